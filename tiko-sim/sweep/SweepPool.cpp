// SPDX-License-Identifier: MIT
#include "tiko-sim/sweep/SweepPool.h"

#include "settings/ParameterDerivation.h"
#include "tiko-sim/report/EdieFigures.h"
#include "tiko-sim/report/TrafficFigures.h"
#include "tiko-sim/run/ProgressWatcher.h"
#include "tiko-sim/run/RunFrames.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace tiko {

namespace {

// How often a wait for the next run looks at the interrupt.
constexpr std::chrono::milliseconds kInterruptCheck(50);

} // namespace

SweepPool::SweepPool(const RunPlan& plan, const Sweep& sweep, int replications, int threads)
    : plan_(plan), sweep_(sweep), replications_(replications),
      results_(static_cast<std::size_t>(Runs())), ended_(static_cast<std::size_t>(Runs())) {
    StartThreads(std::clamp(threads, 1, Runs()));
}

SweepPool::~SweepPool() {
    Stop();
}

// A system that refuses a thread (a limit on processes, or on memory for its stack) leaves the
// sweep to the threads it did start.
void SweepPool::StartThreads(int wanted) {
    threads_.wanted = wanted;
    workers_.reserve(static_cast<std::size_t>(wanted));
    for (; threads_.started < wanted; ++threads_.started) {
        {
            const std::lock_guard lock(mutex_);
            ++working_;
        }
        try {
            workers_.emplace_back([this] { Work(); });
        } catch (const std::system_error& error) {
            threads_.refusal = error.code().message();
            const std::lock_guard lock(mutex_);
            --working_;
            break;
        }
    }
}

void SweepPool::Work() {
    while (!stop_ && RunNext(stop_)) {
    }
    {
        const std::lock_guard lock(mutex_);
        --working_;
    }
    settled_.notify_one();
}

bool SweepPool::RunNext(const std::atomic<bool>& stop) {
    const int run = nextToRun_++;
    if (run >= Runs()) {
        return false;
    }
    std::optional<SweepResult> result = RunAt(run, stop);
    {
        const std::lock_guard lock(mutex_);
        results_[static_cast<std::size_t>(run)] = std::move(result);
        ended_[static_cast<std::size_t>(run)] = true;
    }
    settled_.notify_one();
    return true;
}

std::optional<SweepResult> SweepPool::RunAt(int index, const std::atomic<bool>& stop) {
    RunPlan run = plan_;
    run.positions = sweep_.At(plan_.positions, sweep_.from + index / replications_);
    run.seed = plan_.seed + static_cast<std::uint32_t>(index % replications_);
    DeriveAllParameters(run.positions, run.parameters);
    TrafficFigures figures;
    EdieFigures road;
    ProgressWatcher progress(framesRun_);
    const RunEnd end = RunFrames(run, {&figures, &road, &progress}, stop);
    if (end.frames < *run.frames) {
        return std::nullopt;
    }
    ++runsDone_;
    return SweepResult{run.positions, figures.Figures(), road.Figures(), {}};
}

std::optional<SweepResult> SweepPool::Next(const std::atomic<bool>& interrupted) {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (nextToGive_ == results_.size()) {
            return std::nullopt;
        }
        std::optional<SweepResult>& result = results_[nextToGive_];
        if (result) {
            ++nextToGive_;
            return std::exchange(result, std::nullopt);
        }
        // Without a thread of its own, the sweep's runs are made here, one by one, until a signal.
        if (workers_.empty() && !ended_[nextToGive_] && !stop_) {
            lock.unlock();
            RunNext(interrupted);
            lock.lock();
            continue;
        }
        // Cut short, or never to begin, since every thread has ended: the sweep ends here, even
        // where a later run was finished, so that the runs given are the sweep's first ones.
        if (ended_[nextToGive_] || working_ == 0) {
            nextToGive_ = results_.size();
            return std::nullopt;
        }
        if (interrupted) {
            Stop();
        }
        settled_.wait_for(lock, kInterruptCheck);
    }
}

Progress SweepPool::Measure() const {
    const auto frames = static_cast<double>(*plan_.frames) * Runs();
    return {runsDone_, Runs(), frames > 0 ? static_cast<double>(framesRun_) / frames : 1};
}

} // namespace tiko
