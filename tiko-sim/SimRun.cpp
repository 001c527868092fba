// SPDX-License-Identifier: MIT
#include "tiko-sim/SimRun.h"

#include "program/CommandLineText.h"
#include "tiko-sim/SimErrors.h"
#include "tiko-sim/diagram/TimeSpaceDiagram.h"
#include "tiko-sim/report/FrameLengths.h"
#include "tiko-sim/report/SummaryJson.h"
#include "tiko-sim/report/SummaryTable.h"
#include "tiko-sim/report/TrafficFigures.h"
#include "tiko-sim/report/TrafficListing.h"
#include "tiko-sim/report/WriteLine.h"
#include "tiko-sim/run/ProgressWatcher.h"
#include "tiko-sim/run/RunFrames.h"
#include "tiko-sim/terminal/ProgressLine.h"
#include "tiko-sim/terminal/TerminalView.h"

#include <QCoreApplication>
#include <QLocale>
#include <cerrno>
#include <memory>

namespace tiko {

namespace {

// Gives the texts of this file their translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::SimRun)
};

// A run shorter than this shows no progress: it is over before anyone would wait for it.
constexpr std::chrono::milliseconds kProgressAfter(2000);

QString Seconds(double seconds) {
    return QLocale().toString(seconds, 'f', QLocale::FloatingPointShortest);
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
        }
    }

    // Starts the diagram the options ask for; what to end with where it cannot start: a stretch
    // beyond the run, or a file that cannot be written.
    std::optional<CommandLineAnswer> StartDiagram(const SimOptions& options,
                                                  const Globals& parameters) {
        if (!options.plot) {
            return std::nullopt;
        }
        const auto ms = [](std::optional<double> seconds) {
            return seconds ? std::optional(*seconds * 1000) : std::nullopt;
        };
        // A run on the virtual clock that nothing but its plan can change, as the view's user
        // could, can be run again frame for frame.
        const bool repeatable = options.clock == ClockKind::Virtual && !options.view;
        const PlotPlan plan{static_cast<double>(*options.frames) * parameters.FrameDelay,
                            static_cast<double>(parameters.FrameDelay), ms(options.plotFrom),
                            ms(options.plotTo), repeatable};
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
        return std::nullopt;
    }

    std::vector<FrameWatcher*> All() {
        std::vector<FrameWatcher*> all{&lengths, &figures};
        const auto add = [&all](FrameWatcher* watcher) {
            if (watcher) {
                all.push_back(watcher);
            }
        };
        add(diagram_.get());
        add(listing_ ? &*listing_ : nullptr);
        add(view_.get());
        add(counting_ ? &*counting_ : nullptr);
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
        view_.reset();
        progress_.reset();
    }

    // Draws the diagram of the run as it went into its file; true where there is none, or where
    // a signal ended the run before the stretch asked for began, which is said. A run that ended
    // before the frames the diagram keeps is run again to where it ended, unseen but by the
    // diagram, which keeps its frames then.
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
        if (!diagram_->Kept(runMs)) {
            diagram_->KeepAgain(runMs);
            RunPlan again = options.Plan();
            again.frames = end.frames;
            const std::atomic<bool> uninterrupted{false};
            RunFrames(again, {diagram_.get()}, uninterrupted);
        }
        return diagram_->Finish({options.positions, end.frames, runMs, figures.Figures()}, error);
    }

    FrameLengths lengths;
    TrafficFigures figures;

  private:
    std::optional<TrafficListing> listing_;
    std::unique_ptr<TimeSpaceDiagram> diagram_;
    std::unique_ptr<TerminalView> view_;
    std::atomic<std::int64_t> framesRun_{0};
    std::optional<ProgressWatcher> counting_;
    std::unique_ptr<ProgressLine> progress_; // after what it reads
};

// The closing summary: a table for a person at a terminal, else one JSON line.
int Report(std::FILE* out, const SimOptions& options, const Watchers& watchers) {
    RunSetup setup{options.positions, std::nullopt};
    if (options.clock == ClockKind::Virtual) {
        setup.virtualStartSeconds = options.startTime;
    }
    const RunFigures figures = watchers.figures.Figures();
    const std::string summary = options.summaryForPeople
                                    ? SummaryTable(setup, figures, watchers.lengths).toStdString()
                                    : SummaryJson(setup, watchers.lengths, figures);
    return WriteLine(out, summary) && std::fflush(out) == 0 ? 0 : OutputFailed(errno);
}

} // namespace

int RunSimulation(const SimOptions& options, std::FILE* out, const std::atomic<bool>& interrupted) {
    const RunPlan plan = options.Plan();
    Watchers watchers(options, out);
    watchers.StartProgress(options);
    if (const auto failed = watchers.StartDiagram(options, plan.parameters)) {
        watchers.CloseView();
        return Print(kSimProgram, *failed);
    }
    const RunEnd end = RunFrames(plan, watchers.All(), interrupted);
    watchers.CloseView();
    if (end.error != 0) {
        return OutputFailed(end.error);
    }
    // The summary first: a picture that cannot be written does not take the run's figures with it.
    const int reported = Report(out, options, watchers);
    QString error;
    if (!watchers.FinishDiagram(options, end, error)) {
        return PlotFailed(*options.plot, error);
    }
    return reported;
}

} // namespace tiko
