#include "SimRun.h"

#include "ClockMath.h"
#include "HeadlessTraffic.h"
#include "ParameterDerivation.h"
#include "SteadyClock.h"
#include "TerminalView.h"
#include "TrafficListing.h"
#include "VirtualClock.h"

#include <memory>

namespace tiko {

namespace {

std::unique_ptr<HeadlessClock> MakeClock(const SimOptions& options) {
    if (options.clock == ClockKind::Virtual) {
        return std::make_unique<VirtualClock>(options.startTime);
    }
    return std::make_unique<SteadyClock>();
}

void PrintLine(std::FILE* out, const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), out);
    std::fputc('\n', out);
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
        view = std::make_unique<TerminalView>();
    }
    FrameLengths lengths;
    for (std::int64_t frame = 1; !options.frames || frame <= *options.frames; ++frame) {
        if (!traffic.loop().RunFrame()) {
            break;
        }
        const std::int32_t now = clock->Milliseconds();
        lengths.Add(ClockElapsed(traffic.globals().FrameStart, now));
        if (options.listEvery > 0 && frame % options.listEvery == 0) {
            PrintLine(out, ListCars(frame, now, traffic.traffic(), traffic.images()));
        }
        if (view) {
            view->Draw(frame, traffic.traffic(), traffic.images());
        }
        if (interrupted || (view && view->QuitPressed())) {
            break;
        }
    }
    view.reset();
    PrintLine(out, Summary(traffic.traffic(), lengths));
    std::fflush(out);
    return 0;
}

} // namespace tiko
