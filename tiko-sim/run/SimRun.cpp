// SPDX-License-Identifier: MIT
#include "SimRun.h"

#include "ClockMath.h"
#include "CommandLineText.h"
#include "HeadlessTraffic.h"
#include "ParameterDerivation.h"
#include "SteadyClock.h"
#include "SummaryTable.h"
#include "TerminalView.h"
#include "TimeSpaceDiagram.h"
#include "TrafficFigures.h"
#include "TrafficListing.h"
#include "VirtualClock.h"

#include <QCoreApplication>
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

// The start time reaches the virtual clock alone; a real run ignores it.
std::unique_ptr<HeadlessClock> MakeClock(const SimOptions& options) {
    if (options.clock == ClockKind::Virtual) {
        return std::make_unique<VirtualClock>(options.startTime);
    }
    return std::make_unique<SteadyClock>();
}

// Writes one line; false once the stream has failed, with errno saying why.
bool WriteLine(std::FILE* out, std::string& line) {
    // The newline goes into the caller's own string, so the string must be filled afresh before it
    // is written again.
    line += '\n';
    return std::fwrite(line.data(), 1, line.size(), out) == line.size() && !std::ferror(out);
}

int OutputFailed(const QString& reason) {
    return Print("tiko-sim", {kOutputFailed, Text::tr("cannot write the output: %1").arg(reason)});
}

int OutputFailed(int error) {
    return OutputFailed(QString::fromLocal8Bit(std::strerror(error)));
}

int PlotFailed(const QString& path, const QString& reason) {
    return Print("tiko-sim",
                 {kOutputFailed, Text::tr("cannot write the plot \"%1\": %2").arg(path, reason)});
}

// Needs both a plot path and a number of frames in the options, as it dereferences them unchecked.
// The planned length is frames times FrameDelay: 1000 frames at 50 ms give 50000 ms.
std::unique_ptr<TimeSpaceDiagram> StartDiagram(const SimOptions& options, const Globals& globals,
                                               QString& error) {
    const PlotRun planned{options.positions, *options.frames,
                          static_cast<double>(*options.frames) * globals.FrameDelay};
    return TimeSpaceDiagram::Start(*options.plot, *PlotFormatOf(*options.plot), planned, error);
}

} // namespace

// Sets up the traffic, runs it frame by frame, then finishes the plot and writes the summary. An
// interrupt or a quit key leaves only the loop, so a run cut short still gets both and returns 0;
// a failed write or plot returns at once, without a summary.
int RunSimulation(const SimOptions& options, std::FILE* out, const std::atomic<bool>& interrupted) {
    SliderPositions positions = options.positions;
    Globals parameters;
    // Comes before the diagram is started, which reads FrameDelay from these parameters.
    DeriveAllParameters(positions, parameters);
    const auto clock = MakeClock(options);
    HeadlessTraffic traffic(*clock, positions, parameters);
    std::unique_ptr<TimeSpaceDiagram> diagram;
    // Started ahead of the loop, so that a plot that cannot be begun ends the run before its first
    // frame.
    if (options.plot) {
        QString error;
        diagram = StartDiagram(options, parameters, error);
        if (!diagram) {
            return PlotFailed(*options.plot, error);
        }
    }
    std::unique_ptr<TerminalView> view;
    if (options.view) {
        view = std::make_unique<TerminalView>(options.colour);
    }
    FrameLengths lengths;
    TrafficFigures figures;
    std::uint64_t elapsedMs = 0;
    std::int32_t frameEnd = clock->Milliseconds();
    std::string line;
    std::int64_t framesRun = 0;
    // Without a frame count the loop runs until something breaks it; with a count of 0 no frame
    // runs, yet the summary is still written.
    for (std::int64_t frame = 1; !options.frames || frame <= *options.frames; ++frame) {
        if (!traffic.loop().RunFrame()) {
            break;
        }
        // Set only once RunFrame has succeeded, so the frame that ends the run is not counted.
        framesRun = frame;
        const std::int32_t now = clock->Milliseconds();
        // Measured from the frame's own start, unlike the figures below: with FrameStart at 1010,
        // now at 1050 and the last frame's end at 1000, this adds 40 and the figures take 50.
        lengths.Add(ClockElapsed(traffic.globals().FrameStart, now));
        // The figures and the diagram take the clock from one frame's end to the next, so that
        // the time between frames (listing, drawing) is counted too.
        const std::uint32_t sinceLastFrame = ClockElapsed(frameEnd, now);
        frameEnd = now;
        elapsedMs += sinceLastFrame;
        figures.AddFrame(sinceLastFrame, traffic.traffic());
        if (diagram) {
            diagram->AddFrame(static_cast<double>(elapsedMs), traffic.traffic(), traffic.images());
        }
        // The first test also keeps a listEvery of 0 from being divided by; with 10, frames 10, 20
        // and so on are listed.
        if (options.listEvery > 0 && frame % options.listEvery == 0) {
            ListCars(line, frame, now, traffic.traffic(), traffic.images());
            if (!WriteLine(out, line)) {
                return OutputFailed(errno);
            }
        }
        if (view && !view->Draw(frame, traffic.traffic(), traffic.images())) {
            // Kept before the view is destroyed, as its cleanup may change errno.
            const int error = errno;
            view.reset();
            return OutputFailed(error);
        }
        if (interrupted || (view && view->QuitPressed())) {
            break;
        }
    }
    // The view goes before the plot's errors or the summary are printed.
    view.reset();
    if (diagram) {
        QString error;
        // Takes the frames and time really run, which fall short of the planned ones after an
        // early end.
        if (!diagram->Finish({options.positions, framesRun, static_cast<double>(elapsedMs)},
                             error)) {
            return PlotFailed(*options.plot, error);
        }
    }
    const RunFigures run = figures.Figures();
    if (options.summaryForPeople) {
        line = SummaryTable(run, lengths).toStdString();
    } else {
        line = Summary(lengths, run);
    }
    // The flush brings out failures that buffering has hidden until now.
    if (!WriteLine(out, line) || std::fflush(out) != 0) {
        return OutputFailed(errno);
    }
    return 0;
}

int OutputClosed() {
    return OutputFailed(Text::tr("standard output is closed"));
}

} // namespace tiko
