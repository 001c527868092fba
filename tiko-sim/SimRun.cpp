// SPDX-License-Identifier: MIT
#include "tiko-sim/SimRun.h"

#include "files/FileReasons.h"
#include "program/CommandLineText.h"
#include "tiko-sim/SimErrors.h"
#include "tiko-sim/diagram/TimeSpaceDiagram.h"
#include "tiko-sim/movie/MovieFormat.h"
#include "tiko-sim/movie/MovieWatcher.h"
#include "tiko-sim/report/FrameLengths.h"
#include "tiko-sim/report/SummaryJson.h"
#include "tiko-sim/report/SummaryTable.h"
#include "tiko-sim/report/TrafficFigures.h"
#include "tiko-sim/report/TrafficListing.h"
#include "tiko-sim/report/TrafficSeries.h"
#include "tiko-sim/report/TripRows.h"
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

// A stretch's end asked for in seconds, in the milliseconds the plans take.
std::optional<double> Milliseconds(std::optional<double> seconds) {
    return seconds ? std::optional(*seconds * 1000) : std::nullopt;
}

// How far work has come of a total known before it starts.
Progress ProgressOf(std::int64_t done, std::int64_t total) {
    return {done, total, total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 0};
}

// The files a run records as it goes: each car's trip and the traffic over time.
class Records {
  public:
    // Starts the files the options ask for; what to end with where one cannot be written.
    std::optional<CommandLineAnswer> Start(const SimOptions& options, const Globals& parameters) {
        QString reason;
        if (options.trips && !(trips_ = TripRows::Begin(*options.trips, options.Setup(),
                                                        parameters.FrameDelay, reason))) {
            return FileFailure(*options.trips, reason);
        }
        if (options.series && !(series_ = TrafficSeries::Begin(*options.series, options.Setup(),
                                                               options.intervalSeconds, reason))) {
            return FileFailure(*options.series, reason);
        }
        return std::nullopt;
    }

    TripRows* Trips() const { return trips_.get(); }
    TrafficSeries* Series() const { return series_.get(); }

    // Writes the rest of each file, the trips of the cars still on the road among it, and puts
    // it in its place; the status to end with where one could not be written, else 0.
    int Finish(const SimOptions& options, const TrafficFigures& figures) {
        if (trips_) {
            figures.TellCarsOnTheRoad();
            if (const QString reason = trips_->Finish(); !reason.isEmpty()) {
                return FileFailed(*options.trips, reason);
            }
        }
        if (series_) {
            if (const QString reason = series_->Finish(); !reason.isEmpty()) {
                return FileFailed(*options.series, reason);
            }
        }
        return 0;
    }

    // Why the run could not go on: a record names its file, else the output failed.
    int Failed(const SimOptions& options, int error) const {
        if (trips_ && trips_->Error() != 0) {
            return FileFailed(*options.trips, Because(trips_->Error()));
        }
        if (series_ && series_->Error() != 0) {
            return FileFailed(*options.series, Because(series_->Error()));
        }
        return OutputFailed(error);
    }

  private:
    std::unique_ptr<TripRows> trips_;
    std::unique_ptr<TrafficSeries> series_;
};

// The watchers the options ask for: the figures always, the listing, the diagram, the movie, the
// view and the records.
class Watchers {
  public:
    Watchers(const SimOptions& options, std::FILE* out, const Records& records,
             const std::atomic<bool>& interrupted)
        : figures(records.Trips()), series_(records.Series()) {
        if (options.listEvery > 0) {
            // On the real clock a line is news: each goes out whole as soon as it is made.
            listing_.emplace(out, options.listEvery, options.clock == ClockKind::Real);
        }
        if (options.view) {
            view_ = std::make_unique<TerminalView>(options.colours, out, interrupted);
        }
    }

    // Starts the diagram the options ask for; what to end with where it cannot start: a stretch
    // beyond the run, or a file that cannot be written.
    std::optional<CommandLineAnswer> StartDiagram(const SimOptions& options,
                                                  const Globals& parameters) {
        if (!options.plot) {
            return std::nullopt;
        }
        // A run on the virtual clock that nothing but its plan can change, as the view's user
        // could, can be run again frame for frame.
        const bool repeatable = options.clock == ClockKind::Virtual && !options.view;
        const PlotPlan plan{static_cast<double>(*options.frames) * parameters.FrameDelay,
                            static_cast<double>(parameters.FrameDelay),
                            Milliseconds(options.plotFrom), Milliseconds(options.plotTo),
                            repeatable};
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

    // Starts the movie the options ask for; what to end with where it cannot start: a stretch
    // beyond the run or without a frame, a file that cannot be written, or no encoder to load.
    std::optional<CommandLineAnswer> StartMovie(const SimOptions& options,
                                                const Globals& parameters) {
        if (!options.movie) {
            return std::nullopt;
        }
        const MoviePlan plan{static_cast<double>(*options.frames) * parameters.FrameDelay,
                             static_cast<double>(parameters.FrameDelay),
                             Milliseconds(options.movieFrom),
                             Milliseconds(options.movieTo),
                             options.movieSpeed,
                             options.movieScale};
        if (plan.fromMs && *plan.fromMs >= plan.plannedMs) {
            return Refusal(kSimProgram,
                           Text::tr("--movie-from %1 is not within the run's %2 s")
                               .arg(Seconds(*options.movieFrom), Seconds(plan.plannedMs / 1000)));
        }
        QString reason = WhyNoMovieAt(*options.movie);
        const MovieModule* module = reason.isEmpty() ? MovieModule::Load(reason) : nullptr;
        if (!module) {
            return MovieFailure(*options.movie, reason);
        }
        movie_ = std::make_unique<MovieWatcher>(*module, *options.movie, plan);
        if (movie_->FramesToFilm() == 0) {
            return Refusal(kSimProgram, Text::tr("--movie has no frame to film: no frame of the "
                                                 "run ends between %1 s and %2 s")
                                            .arg(Seconds(movie_->FromMs() / 1000),
                                                 Seconds(movie_->ToMs() / 1000)));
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
        add(series_);
        add(diagram_.get());
        add(movie_.get());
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
        if (movie_) {
            progress_ = std::make_unique<ProgressLine>(
                stderr, ProgressUnit::MovieFrames,
                [this, total = movie_->FramesToFilm()] {
                    return ProgressOf(movie_->FramesFilmed(), total);
                },
                kProgressAfter);
            return;
        }
        counting_.emplace(framesRun_,
                          options.clock == ClockKind::Real ? 1 : ProgressWatcher::kFramesAtATime);
        const std::int64_t total = options.frames.value_or(0);
        progress_ = std::make_unique<ProgressLine>(
            stderr, ProgressUnit::Frames, [this, total] { return ProgressOf(framesRun_, total); },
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
    bool FinishDiagram(const SimOptions& options, const RunEnd& end, const RunEnding& ending,
                       QString& error) {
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
        return diagram_->Finish(
            {options.positions, end.frames, runMs, figures.Figures(), options.sources, ending},
            error);
    }

    // Ends the movie of the run as it went and puts it in its file's place; the status to end
    // with. A run that a signal ended before the stretch to film began makes none, which is said.
    int FinishMovie(const SimOptions& options, const RunEnd& end) {
        if (!movie_) {
            return 0;
        }
        if (!movie_->Began()) {
            Warn(Text::tr("%1: the run ended at %2 s, before the stretch to film began; no movie "
                          "was made")
                     .arg(kSimProgram, Seconds(static_cast<double>(end.elapsedMs) / 1000)));
            return 0;
        }
        const QString error = movie_->Finish();
        return error.isEmpty() ? 0 : MovieFailed(*options.movie, error);
    }

    FrameLengths lengths;
    TrafficFigures figures;

  private:
    TrafficSeries* series_;
    std::optional<TrafficListing> listing_;
    std::unique_ptr<TimeSpaceDiagram> diagram_;
    std::unique_ptr<MovieWatcher> movie_;
    std::unique_ptr<TerminalView> view_;
    std::atomic<std::int64_t> framesRun_{0};
    std::optional<ProgressWatcher> counting_;
    std::unique_ptr<ProgressLine> progress_; // after what it reads
};

// The closing summary: a table for a person at a terminal, else one JSON line.
int Report(std::FILE* out, const SimOptions& options, const RunEnd& end, const RunEnding& ending,
           const Watchers& watchers) {
    RunSetup setup = options.Setup();
    if (end.positions != options.positions) {
        setup.endedWith = end.positions;
    }
    const RunFigures figures = watchers.figures.Figures();
    const std::string summary =
        options.summaryForPeople
            ? SummaryTable(setup, ending, figures, watchers.lengths).toStdString()
            : SummaryJson(setup, ending, watchers.lengths, figures);
    return WriteLine(out, summary) && std::fflush(out) == 0 ? 0 : OutputFailed(errno);
}

// How the run ended: short of its frames or not, and by which signal, where one came.
RunEnding EndingOf(const SimOptions& options, const RunEnd& end, const SignalFlag& interrupted) {
    return {options.frames && end.frames < *options.frames, interrupted.Signal()};
}

} // namespace

int RunSimulation(const SimOptions& options, std::FILE* out, const SignalFlag& interrupted) {
    const RunPlan plan = options.Plan();
    Records records;
    if (const auto failed = records.Start(options, plan.parameters)) {
        return Print(kSimProgram, *failed);
    }
    Watchers watchers(options, out, records, interrupted.Raised());
    std::optional<CommandLineAnswer> failed = watchers.StartDiagram(options, plan.parameters);
    if (!failed) {
        failed = watchers.StartMovie(options, plan.parameters);
    }
    if (failed) {
        watchers.CloseView();
        return Print(kSimProgram, *failed);
    }
    // After the movie, whose frames it counts where there is one.
    watchers.StartProgress(options);
    const RunEnd end = RunFrames(plan, watchers.All(), interrupted.Raised());
    watchers.CloseView();
    if (end.error != 0) {
        return records.Failed(options, end.error);
    }
    const RunEnding ending = EndingOf(options, end, interrupted);
    // The summary first: a picture that cannot be written does not take the run's figures with it.
    const int reported = Report(out, options, end, ending, watchers);
    const int recorded = records.Finish(options, watchers.figures);
    const int filmed = watchers.FinishMovie(options, end);
    QString error;
    if (!watchers.FinishDiagram(options, end, ending, error)) {
        return PlotFailed(*options.plot, error);
    }
    for (const int status : {reported, recorded, filmed}) {
        if (status != 0) {
            return status;
        }
    }
    // A run that a signal cut short ends as the shell expects of a program the signal ended; one
    // without an end has no frames to be short of.
    return ending.early && ending.signal != 0 ? kSignalledStatus + ending.signal : 0;
}

} // namespace tiko
