// SPDX-License-Identifier: MIT
#include "tiko-sim/run/RunFrames.h"

#include "sim/ClockMath.h"
#include "sim/HeadlessTraffic.h"
#include "sim/SeededRandom.h"
#include "sim/SteadyClock.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace tiko {

namespace {

constexpr std::uint64_t kNever = UINT64_MAX;

// The watchers that watch from `nowMs` on, in their order, and in `nextMs` when the next of the
// others begins to.
std::vector<FrameWatcher*> Watching(const std::vector<FrameWatcher*>& watchers, std::uint64_t nowMs,
                                    std::uint64_t& nextMs) {
    std::vector<FrameWatcher*> watching;
    nextMs = kNever;
    for (FrameWatcher* watcher : watchers) {
        const std::uint64_t fromMs = watcher->WatchesFromMs();
        if (fromMs <= nowMs) {
            watching.push_back(watcher);
        } else {
            nextMs = std::min(nextMs, fromMs);
        }
    }
    return watching;
}

// On the virtual clock, which is final, the pump after every car step reads the clock without a
// call.
template <typename ClockT>
RunEnd RunFrames(ClockT& clock, RunControls& controls, HeadlessTraffic<ClockT>& traffic,
                 const RunPlan& plan, const std::vector<FrameWatcher*>& watchers,
                 const std::atomic<bool>& interrupted) {
    RunEnd end;
    std::int32_t frameEnd = clock.Milliseconds();
    Frame frame{.clockMs = frameEnd,
                .traffic = traffic.traffic(),
                .images = traffic.images(),
                .controls = controls};
    std::uint64_t joinMs = kNever;
    std::vector<FrameWatcher*> watching = Watching(watchers, 0, joinMs);
    bool goOn = true;
    while (goOn && (!plan.frames || end.frames < *plan.frames) && traffic.loop().RunFrame()) {
        const std::int32_t now = clock.Milliseconds();
        const std::uint32_t sinceLast = ClockElapsed(frameEnd, now);
        frameEnd = now;
        end.elapsedMs += sinceLast;
        frame.number = ++end.frames;
        frame.clockMs = now;
        frame.lengthMs = ClockElapsed(traffic.globals().FrameStart, now);
        frame.sinceLastMs = sinceLast;
        frame.elapsedMs = end.elapsedMs;
        if (end.elapsedMs >= joinMs) [[unlikely]] {
            watching = Watching(watchers, end.elapsedMs, joinMs);
        }
        for (FrameWatcher* watcher : watching) {
            const Watched watched = watcher->Watch(frame);
            if (watched == Watched::Failed) {
                end.error = errno;
            }
            if (watched != Watched::GoOn) {
                goOn = false;
                break;
            }
        }
        goOn = goOn && !interrupted;
    }
    for (FrameWatcher* watcher : watchers) {
        watcher->RunEnded(frame);
    }
    return end;
}

// The slider positions are the run's own, which the generator reads live and the watchers may
// move; the random draws are the plan's seeded stream.
template <typename ClockT>
RunEnd RunOn(ClockT& clock, SteadyClock* realClock, const RunPlan& plan,
             const std::vector<FrameWatcher*>& watchers, const std::atomic<bool>& interrupted) {
    SliderPositions positions = plan.positions;
    SeededRandom random(plan.seed);
    HeadlessTraffic traffic(clock, positions, plan.parameters, &random);
    RunControls controls(positions, traffic.globals(), realClock);
    RunEnd end = RunFrames(clock, controls, traffic, plan, watchers, interrupted);
    end.positions = positions;
    return end;
}

} // namespace

RunEnd RunFrames(const RunPlan& plan, const std::vector<FrameWatcher*>& watchers,
                 const std::atomic<bool>& interrupted) {
    if (plan.clock == ClockKind::Virtual) {
        VirtualClock clock(plan.startTime);
        return RunOn(clock, nullptr, plan, watchers, interrupted);
    }
    SteadyClock clock;
    return RunOn(clock, &clock, plan, watchers, interrupted);
}

} // namespace tiko
