// SPDX-License-Identifier: MIT
#include "tiko-sim/run/RunFrames.h"

#include "sim/ClockMath.h"
#include "sim/HeadlessTraffic.h"
#include "sim/SeededRandom.h"
#include "sim/SteadyClock.h"

#include <cerrno>

namespace tiko {

namespace {

// On the virtual clock, which is final, the pump after every car step reads the clock without a
// call.
template <typename ClockT>
RunEnd RunFrames(ClockT& clock, const RunPlan& plan, const std::vector<FrameWatcher*>& watchers,
                 const std::atomic<bool>& interrupted) {
    SliderPositions levels = plan.positions;
    SeededRandom random(plan.seed);
    HeadlessTraffic traffic(clock, levels, plan.parameters, &random);
    RunEnd end;
    std::int32_t frameEnd = clock.Milliseconds();
    while ((!plan.frames || end.frames < *plan.frames) && traffic.loop().RunFrame()) {
        const std::int32_t now = clock.Milliseconds();
        const std::uint32_t sinceLast = ClockElapsed(frameEnd, now);
        frameEnd = now;
        end.elapsedMs += sinceLast;
        const Frame frame{.number = ++end.frames,
                          .clockMs = now,
                          .lengthMs = ClockElapsed(traffic.globals().FrameStart, now),
                          .sinceLastMs = sinceLast,
                          .elapsedMs = end.elapsedMs,
                          .traffic = traffic.traffic(),
                          .images = traffic.images()};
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

} // namespace

RunEnd RunFrames(const RunPlan& plan, const std::vector<FrameWatcher*>& watchers,
                 const std::atomic<bool>& interrupted) {
    if (plan.clock == ClockKind::Virtual) {
        VirtualClock clock(plan.startTime);
        return RunFrames(clock, plan, watchers, interrupted);
    }
    SteadyClock clock;
    return RunFrames(clock, plan, watchers, interrupted);
}

} // namespace tiko
