// SPDX-License-Identifier: MIT
#include "SimRun.h"

#include "ClockMath.h"
#include "HeadlessTraffic.h"
#include "ParameterDerivation.h"
#include "SteadyClock.h"
#include "TerminalView.h"
#include "TrafficListing.h"
#include "VirtualClock.h"

#include <cerrno>
#include <cstring>
#include <memory>

namespace tiko {

namespace {

constexpr int kOutputFailed = 1;

std::unique_ptr<HeadlessClock> MakeClock(const SimOptions& options) {
    if (options.clock == ClockKind::Virtual) {
        return std::make_unique<VirtualClock>(options.startTime);
    }
    return std::make_unique<SteadyClock>();
}

// Writes one line; false once the stream has failed, with errno saying why.
bool WriteLine(std::FILE* out, std::string& line) {
    // The break goes into the caller's own string, so text and break leave in one fwrite; the
    // string has to be filled anew before the next call.
    line += '\n';
    return std::fwrite(line.data(), 1, line.size(), out) == line.size() && !std::ferror(out);
}

int OutputFailed(int error) {
    std::fprintf(stderr, "tiko-sim: cannot write the output: %s\n", std::strerror(error));
    return kOutputFailed;
}

} // namespace

int RunSimulation(const SimOptions& options, std::FILE* out, const std::atomic<bool>& interrupted) {
    SliderPositions positions = options.positions;
    Globals parameters;
    DeriveAllParameters(positions, parameters);
    const auto clock = MakeClock(options);
    HeadlessTraffic traffic(*clock, positions, parameters);
    std::unique_ptr<TerminalView> view;
    if (options.view) {
        view = std::make_unique<TerminalView>(options.colour);
    }
    FrameLengths lengths;
    std::string line;
    // Frames count from 1, so a limit of 3 runs frames 1 to 3, and listEvery 10 lists frames 10,
    // 20 and so on. A limit of 0 goes straight to the summary.
    for (std::int64_t frame = 1; !options.frames || frame <= *options.frames; ++frame) {
        if (!traffic.loop().RunFrame()) {
            break;
        }
        const std::int32_t now = clock->Milliseconds();
        lengths.Add(ClockElapsed(traffic.globals().FrameStart, now));
        if (options.listEvery > 0 && frame % options.listEvery == 0) {
            ListCars(line, frame, now, traffic.traffic(), traffic.images());
            if (!WriteLine(out, line)) {
                return OutputFailed(errno);
            }
        }
        if (view && !view->Draw(frame, traffic.traffic(), traffic.images())) {
            // Giving the terminal back makes calls that can change errno, so it is saved first.
            // The view has to go before the message is printed, or the message could vanish with
            // the alternate screen.
            const int error = errno;
            view.reset();
            return OutputFailed(error);
        }
        if (interrupted || (view && view->QuitPressed())) {
            break;
        }
    }
    // The summary comes after the terminal is given back; on the alternate screen it would be lost
    // as soon as that screen closes.
    view.reset();
    line = Summary(traffic.traffic(), lengths);
    // A write may get no further than the stream's buffer, so a full disk can show up only at the
    // flush.
    if (!WriteLine(out, line) || std::fflush(out) != 0) {
        return OutputFailed(errno);
    }
    return 0;
}

} // namespace tiko
