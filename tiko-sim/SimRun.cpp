// SPDX-License-Identifier: MIT
#include "tiko-sim/SimRun.h"

#include "program/CommandLineText.h"
#include "settings/ParameterDerivation.h"
#include "sim/ClockMath.h"
#include "sim/HeadlessTraffic.h"
#include "sim/SteadyClock.h"
#include "sim/VirtualClock.h"
#include "tiko-sim/report/SummaryJson.h"
#include "tiko-sim/report/SummaryTable.h"
#include "tiko-sim/run/FrameWatchers.h"
#include "tiko-sim/terminal/ProgressLine.h"
#include "tiko-sim/terminal/TerminalView.h"

#include <QCoreApplication>
#include <QLocale>
#include <cerrno>
#include <cstring>
#include <memory>

namespace tiko {

namespace {

// Gives the texts of this file their translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::SimRun)
};

constexpr int kOutputFailed = 1;
// A run shorter than this shows no progress: it is over before anyone would wait for it.
constexpr std::chrono::milliseconds kProgressAfter(2000);

int OutputFailedBecause(const QString& reason) {
    return Print(kSimProgram, {kOutputFailed, Text::tr("cannot write the output: %1").arg(reason)});
}

CommandLineAnswer PlotFailure(const QString& path, const QString& reason) {
    return {kOutputFailed, Text::tr("cannot write the plot \"%1\": %2").arg(path, reason)};
}

QString Seconds(double seconds) {
    return QLocale().toString(seconds, 'f', QLocale::FloatingPointShortest);
}

// Runs frames until the options' end, an interrupt or a watcher's word, showing each frame to
// every watcher. On the virtual clock, which is final, the pump after every car step reads the
// clock without a call.
template <typename ClockT>
RunEnd RunFrames(ClockT& clock, const SimOptions& options,
                 const std::vector<FrameWatcher*>& watchers, const std::atomic<bool>& interrupted) {
    SliderPositions positions = options.positions;
    Globals parameters;
    DeriveAllParameters(positions, parameters);
    HeadlessTraffic traffic(clock, positions, parameters);
    RunEnd end;
    std::int32_t frameEnd = clock.Milliseconds();
    while ((!options.frames || end.frames < *options.frames) && traffic.loop().RunFrame()) {
        const std::int32_t now = clock.Milliseconds();
        const std::uint32_t sinceLast = ClockElapsed(frameEnd, now);
        frameEnd = now;
        end.elapsedMs += sinceLast;
        const Frame frame{
            ++end.frames,    now,           ClockElapsed(traffic.globals().FrameStart, now),
            sinceLast,       end.elapsedMs, traffic.traffic(),
            traffic.images()};
        for (FrameWatcher* watcher : watchers) {
            const Watched watched = watcher->Watch(frame);
            if (watched == Watched::Failed) {
                end.error = errno;
            }
            if (watched != Watched::GoOn) {
                return end;
            }
        }
        if (interrupted) {
            break;
        }
    }
    return end;
}

// The watchers the options ask for: the figures always, the listing, the diagram and the view.
class Watchers {
  public:
    Watchers(const SimOptions& options, std::FILE* out) {
        if (options.listEvery > 0) {
            listing_.emplace(out, options.listEvery);
        }
        if (options.view) {
            view_ = std::make_unique<TerminalView>(options.colour, out);
            viewing_.emplace(*view_);
        }
    }

    // Starts the diagram the options ask for; what to end with where it cannot start: a stretch
    // beyond the run, or a file that cannot be written.
    std::optional<CommandLineAnswer> StartDiagram(const SimOptions& options) {
        if (!options.plot) {
            return std::nullopt;
        }
        Globals parameters;
        DeriveAllParameters(options.positions, parameters);
        const auto ms = [](std::optional<double> seconds) {
            return seconds ? std::optional(*seconds * 1000) : std::nullopt;
        };
        const PlotPlan plan{static_cast<double>(*options.frames) * parameters.FrameDelay,
                            static_cast<double>(parameters.FrameDelay), ms(options.plotFrom),
                            ms(options.plotTo)};
        if (plan.fromMs && *plan.fromMs >= plan.plannedMs) {
            return Refusal(kSimProgram,
                           Text::tr("--plot-from %1 is not within the run's %2 s")
                               .arg(Seconds(*options.plotFrom), Seconds(plan.plannedMs / 1000)));
        }
        QString error;
        diagram_ =
            TimeSpaceDiagram::Start(*options.plot, *PlotFormatOf(*options.plot), plan, error);
        if (!diagram_) {
            return PlotFailure(*options.plot, error);
        }
        drawing_.emplace(*diagram_);
        return std::nullopt;
    }

    std::vector<FrameWatcher*> All() {
        std::vector<FrameWatcher*> all{&figures};
        for (FrameWatcher* watcher :
             {Present(drawing_), Present(listing_), Present(viewing_), Present(counting_)}) {
            if (watcher) {
                all.push_back(watcher);
            }
        }
        return all;
    }

    // Shows how far the run has come where the options ask for it: on standard error, a
    // terminal, once the run has lasted a while. Not over the terminal view, nor between the
    // listings of a terminal, which show how far the run has come themselves.
    void StartProgress(const SimOptions& options) {
        if (!options.progress || options.view ||
            (options.listEvery > 0 && options.summaryForPeople)) {
            return;
        }
        counting_.emplace(framesRun_,
                          options.clock == ClockKind::Real ? 1 : ProgressWatcher::kFramesAtATime);
        const std::int64_t total = options.frames.value_or(0);
        progress_ = std::make_unique<ProgressLine>(
            stderr, ProgressUnit::Frames,
            [this, total] {
                const std::int64_t done = framesRun_;
                return Progress{done, total,
                                total > 0 ? static_cast<double>(done) / static_cast<double>(total)
                                          : 0};
            },
            kProgressAfter);
    }

    // Gives the terminal back, the view's screen or the progress line's, before anything else is
    // written.
    void CloseView() {
        viewing_.reset();
        view_.reset();
        progress_.reset();
    }

    // Draws the diagram of the run as it went into its file; true where there is none, or where
    // a signal ended the run before the stretch asked for began, which is said.
    bool FinishDiagram(const SimOptions& options, const RunEnd& end, QString& error) {
        if (!diagram_) {
            return true;
        }
        const auto runMs = static_cast<double>(end.elapsedMs);
        if (!diagram_->Shown(runMs)) {
            Warn(Text::tr("%1: the run ended at %2 s, before the stretch to plot began; no plot "
                          "was drawn")
                     .arg(kSimProgram, Seconds(runMs / 1000)));
            return true;
        }
        return diagram_->Finish({options.positions, end.frames, runMs, {}, figures.Figures()},
                                error);
    }

    FiguresWatcher figures;

  private:
    template <typename T> static FrameWatcher* Present(std::optional<T>& watcher) {
        return watcher ? &*watcher : nullptr;
    }

    std::optional<ListingWatcher> listing_;
    std::unique_ptr<TimeSpaceDiagram> diagram_;
    std::optional<DiagramWatcher> drawing_;
    std::unique_ptr<TerminalView> view_;
    std::optional<ViewWatcher> viewing_;
    std::atomic<std::int64_t> framesRun_{0};
    std::optional<ProgressWatcher> counting_;
    std::unique_ptr<ProgressLine> progress_; // after what it reads
};

// The closing summary: a table for a person at a terminal, else one JSON line.
int Report(std::FILE* out, const SimOptions& options, const FiguresWatcher& figures) {
    RunSetup setup{options.positions, std::nullopt};
    if (options.clock == ClockKind::Virtual) {
        setup.virtualStartSeconds = options.startTime;
    }
    const std::string summary =
        options.summaryForPeople
            ? SummaryTable(setup, figures.Figures(), figures.lengths()).toStdString()
            : SummaryJson(setup, figures.lengths(), figures.Figures());
    return WriteLine(out, summary) && std::fflush(out) == 0 ? 0 : OutputFailed(errno);
}

} // namespace

RunEnd RunFrames(const SimOptions& options, const std::vector<FrameWatcher*>& watchers,
                 const std::atomic<bool>& interrupted) {
    if (options.clock == ClockKind::Virtual) {
        VirtualClock clock(options.startTime);
        return RunFrames(clock, options, watchers, interrupted);
    }
    SteadyClock clock;
    return RunFrames(clock, options, watchers, interrupted);
}

int RunSimulation(const SimOptions& options, std::FILE* out, const std::atomic<bool>& interrupted) {
    Watchers watchers(options, out);
    watchers.StartProgress(options);
    if (const auto failed = watchers.StartDiagram(options)) {
        watchers.CloseView();
        return Print(kSimProgram, *failed);
    }
    const RunEnd end = RunFrames(options, watchers.All(), interrupted);
    watchers.CloseView();
    if (end.error != 0) {
        return OutputFailed(end.error);
    }
    // The summary first: a picture that cannot be written does not take the run's figures with it.
    const int reported = Report(out, options, watchers.figures);
    QString error;
    if (!watchers.FinishDiagram(options, end, error)) {
        return PlotFailed(*options.plot, error);
    }
    return reported;
}

int OutputFailed(int error) {
    return OutputFailedBecause(QString::fromLocal8Bit(std::strerror(error)));
}

int PlotFailed(const QString& path, const QString& reason) {
    return Print(kSimProgram, PlotFailure(path, reason));
}

int OutputClosed() {
    return OutputFailedBecause(Text::tr("standard output is closed"));
}

} // namespace tiko
