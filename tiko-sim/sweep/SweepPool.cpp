// SPDX-License-Identifier: MIT
#include "tiko-sim/sweep/SweepPool.h"

#include "settings/ParameterDerivation.h"
#include "tiko-sim/report/EdieFigures.h"
#include "tiko-sim/report/TrafficFigures.h"
#include "tiko-sim/run/ProgressWatcher.h"
#include "tiko-sim/run/RunFrames.h"

#include <algorithm>
#include <utility>

namespace tiko {

namespace {

// How often a wait for the next run looks at the interrupt.
constexpr std::chrono::milliseconds kInterruptCheck(50);

} // namespace

SweepPool::SweepPool(const RunPlan& plan, const Sweep& sweep, int threads)
    : plan_(plan), sweep_(sweep), results_(static_cast<std::size_t>(sweep_.Runs())),
      ended_(static_cast<std::size_t>(sweep_.Runs())),
      working_(std::clamp(threads, 1, sweep_.Runs())) {
    for (int thread = 0; thread < working_; ++thread) {
        threads_.emplace_back([this] { Work(); });
    }
}

SweepPool::~SweepPool() {
    Stop();
}

void SweepPool::Work() {
    for (int run = nextToRun_++; run < sweep_.Runs() && !stop_; run = nextToRun_++) {
        std::optional<SweepResult> result = RunAt(sweep_.from + run);
        {
            const std::lock_guard lock(mutex_);
            results_[static_cast<std::size_t>(run)] = std::move(result);
            ended_[static_cast<std::size_t>(run)] = true;
        }
        settled_.notify_one();
    }
    {
        const std::lock_guard lock(mutex_);
        --working_;
    }
    settled_.notify_one();
}

std::optional<SweepResult> SweepPool::RunAt(int position) {
    RunPlan run = plan_;
    run.positions = sweep_.At(plan_.positions, position);
    DeriveAllParameters(run.positions, run.parameters);
    TrafficFigures figures;
    EdieFigures road;
    ProgressWatcher progress(framesRun_);
    const RunEnd end = RunFrames(run, {&figures, &road, &progress}, stop_);
    if (end.frames < *run.frames) {
        return std::nullopt;
    }
    ++runsDone_;
    return SweepResult{run.positions, figures.Figures(), road.Figures()};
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
    const auto frames = static_cast<double>(*plan_.frames) * sweep_.Runs();
    return {runsDone_, sweep_.Runs(), frames > 0 ? static_cast<double>(framesRun_) / frames : 1};
}

} // namespace tiko
