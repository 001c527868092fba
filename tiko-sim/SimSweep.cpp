// SPDX-License-Identifier: MIT
#include "tiko-sim/SimSweep.h"

#include "program/CommandLineText.h"
#include "tiko-sim/SimErrors.h"
#include "tiko-sim/diagram/FundamentalPainter.h"
#include "tiko-sim/diagram/PictureFile.h"
#include "tiko-sim/report/Replications.h"
#include "tiko-sim/report/SweepCsv.h"
#include "tiko-sim/report/SweepTable.h"
#include "tiko-sim/sweep/SweepPool.h"
#include "tiko-sim/terminal/ProgressLine.h"

#include <QCoreApplication>
#include <cerrno>
#include <memory>

namespace tiko {

namespace {

// Gives the texts of this file their translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::SimSweep)
};

// The rows, as the options ask for them. On a terminal they are written with the progress line
// taken away, since it may stand on the same terminal.
class SweepOutput {
  public:
    SweepOutput(const SimOptions& options, const RunSetup& setup, std::FILE* out,
                ProgressLine* progress)
        : out_(out), progress_(options.summaryForPeople ? progress : nullptr),
          table_(*options.sweep, options.repeat),
          csv_(setup, options.repeat, options.sweep->Runs()), forPeople_(options.summaryForPeople) {
    }

    // False once the output has failed, with errno saying why.
    bool Heading(const RunSetup& setup) {
        return Write(forPeople_ ? table_.Heading(setup).toStdString() : csv_.Header() + '\n');
    }
    // The rows of the sweep's run-th position, from 1.
    bool Rows(const SweepResult& result, int run) {
        return Write(forPeople_ ? table_.Rows(result).toStdString() : csv_.Rows(result, run));
    }

  private:
    bool Write(const std::string& text) {
        bool written = false;
        const auto write = [&] {
            written = std::fwrite(text.data(), 1, text.size(), out_) == text.size() &&
                      std::fflush(out_) == 0;
        };
        if (progress_) {
            progress_->Above(write);
        } else {
            write();
        }
        return written;
    }

    std::FILE* out_;
    ProgressLine* progress_;
    SweepTable table_;
    SweepCsv csv_;
    bool forPeople_;
};

// The picture of the sweep, where the options ask for one.
class SweepPicture {
  public:
    explicit SweepPicture(const SimOptions& options) {
        if (options.plot) {
            file_ = std::make_unique<PictureFile>(
                *options.plot, *PlotFormatOf(*options.plot),
                QSize(FundamentalGeometry::kWidth, FundamentalGeometry::kHeight),
                Text::tr("Tiko fundamental diagram"));
        }
    }

    // Why the file cannot be written, said before the sweep; empty where it can.
    QString WhyNotWritable() const { return file_ ? file_->WhyNotWritable() : QString(); }

    // Draws what was done into the file; empty where it was written or none was asked for.
    QString Draw(const FundamentalPlot& plot) {
        if (!file_) {
            return {};
        }
        FundamentalPainter painter(file_->NewPicture(), plot);
        return file_->Write(painter.End());
    }

  private:
    std::unique_ptr<PictureFile> file_;
};

// Writes each position's rows once its replications are done and keeps them for the picture;
// returns why the output failed, 0 where it did not. A position whose replications a signal cut
// short has no row.
int WriteRows(SweepPool& pool, SweepOutput& output, int replications,
              const std::atomic<bool>& interrupted, std::vector<SweepResult>& done) {
    std::vector<SweepResult> runs;
    while (std::optional<SweepResult> result = pool.Next(interrupted)) {
        runs.push_back(std::move(*result));
        if (static_cast<int>(runs.size()) < replications) {
            continue;
        }
        done.push_back(Replicated(runs));
        runs.clear();
        if (!output.Rows(done.back(), static_cast<int>(done.size()))) {
            return errno;
        }
    }
    return 0;
}

// What the sweep's rows say of where its positions came from: the swept sliders from the
// command line, which sweeps them.
RunSetup SetupOf(const SimOptions& options) {
    RunSetup setup = options.Setup();
    for (const SliderRecord& record : kSliders) {
        if (options.sweep->Sweeps(record.slider)) {
            setup.sources[static_cast<std::size_t>(record.slider)] = PositionSource::CommandLine;
        }
    }
    return setup;
}

// Says that a signal ended the sweep short of its runs, and how far it came.
void SayEndedEarly(const SimOptions& options, std::size_t done) {
    const int runs = options.sweep->Runs();
    Warn(options.repeat == 1 ? Text::tr("%1: the sweep was ended after %2 of its %3 runs")
                                   .arg(kSimProgram)
                                   .arg(done)
                                   .arg(runs)
                             : Text::tr("%1: the sweep was ended after %2 of its %3 positions, "
                                        "each run %4 times")
                                   .arg(kSimProgram)
                                   .arg(done)
                                   .arg(runs)
                                   .arg(options.repeat));
}

// Says once where the sweep got fewer threads than it asked for.
void SayThreadsRefused(const SweepThreads& threads) {
    if (threads.started == threads.wanted) {
        return;
    }
    const QString refusal = QString::fromLocal8Bit(threads.refusal.c_str());
    Warn(threads.started > 0
             ? Text::tr("%1: only %2 of the %3 threads asked for could be started (%4); the "
                        "sweep goes on with them")
                   .arg(kSimProgram)
                   .arg(threads.started)
                   .arg(threads.wanted)
                   .arg(refusal)
             : Text::tr("%1: no thread could be started for the sweep (%2); its runs go one "
                        "after another")
                   .arg(kSimProgram, refusal));
}

std::unique_ptr<ProgressLine> ProgressOf(const SimOptions& options, const SweepPool& pool) {
    if (!options.progress) {
        return nullptr;
    }
    return std::make_unique<ProgressLine>(
        stderr, ProgressUnit::Runs, [&pool] { return pool.Measure(); },
        std::chrono::milliseconds(0));
}

} // namespace

int RunSweep(const SimOptions& options, std::FILE* out, const SignalFlag& interrupted) {
    SweepPicture picture(options);
    if (const QString error = picture.WhyNotWritable(); !error.isEmpty()) {
        return PlotFailed(*options.plot, error);
    }
    const RunSetup setup = SetupOf(options);
    SweepPool pool(options.Plan(), *options.sweep, options.repeat, options.threads);
    SayThreadsRefused(pool.Threads());
    std::unique_ptr<ProgressLine> progress = ProgressOf(options, pool);
    SweepOutput output(options, setup, out, progress.get());
    FundamentalPlot plot{*options.sweep, setup, options.repeat, {}};
    const int error = output.Heading(setup) ? WriteRows(pool, output, options.repeat,
                                                        interrupted.Raised(), plot.results)
                                            : errno;
    pool.Stop();
    progress.reset();
    if (error != 0) {
        return OutputFailed(error);
    }
    // Ended by a signal: what was finished stands, the user is told that it is not all, and the
    // status says which signal ended it.
    const bool early = plot.results.size() < static_cast<std::size_t>(options.sweep->Runs());
    const int status = early ? kSignalledStatus + interrupted.Signal() : 0;
    plot.endedEarly = early;
    if (early) {
        SayEndedEarly(options, plot.results.size());
        if (plot.results.empty() && options.plot) {
            Warn(Text::tr("%1: no run was finished; no plot was drawn").arg(kSimProgram));
            return status;
        }
    }
    if (const QString reason = picture.Draw(plot); !reason.isEmpty()) {
        return PlotFailed(*options.plot, reason);
    }
    return status;
}

} // namespace tiko
