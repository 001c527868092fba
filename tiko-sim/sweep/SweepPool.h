// SPDX-License-Identifier: MIT
#pragma once

#include "tiko-sim/report/SweepResults.h"
#include "tiko-sim/run/RunPlan.h"
#include "tiko-sim/terminal/ProgressLine.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tiko {

// How many threads a sweep asked for and got: fewer where the system refused more (a limit on
// processes or on memory).
struct SweepThreads {
    int wanted = 0;
    int started = 0;
    std::string refusal; // the system's reason, where fewer started
};

// Runs a sweep's runs side by side, on as many threads as asked for, each run as the plan says
// but at its own positions of the swept sliders, on its own traffic through the same frames as a
// single run, and hands back what each run's traffic did in the sweep's order. Each position is
// run `replications` times, one after the other in that order, with the seeds from the plan's
// on, so a run's result depends on its position and seed alone. Each thread holds one run at a
// time: memory follows the threads, not the runs. Where not one thread can be started, the thread
// that asks for the results makes the runs itself, one after another.
class SweepPool {
  public:
    SweepPool(const RunPlan& plan, const Sweep& sweep, int replications, int threads);
    // Stops and waits for the threads.
    ~SweepPool();
    SweepPool(const SweepPool&) = delete;
    SweepPool& operator=(const SweepPool&) = delete;

    // The next run's result in the sweep's order, once it is done. Empty once there is none
    // left: after the last run, or at the first run that a stop cut short or never began. Stops the
    // pool as soon as `interrupted` is raised while it waits.
    std::optional<SweepResult> Next(const std::atomic<bool>& interrupted);
    // Ends the runs under way between two frames and starts no more.
    void Stop() { stop_ = true; }
    // Runs done of all, and the share of all frames run; from any thread.
    Progress Measure() const;
    const SweepThreads& Threads() const { return threads_; }

  private:
    static constexpr std::size_t kCacheLine = 64;

    void StartThreads(int wanted);
    void Work();
    // Makes the next run, ending it once `stop` is raised; false where none is left.
    bool RunNext(const std::atomic<bool>& stop);
    std::optional<SweepResult> RunAt(int run, const std::atomic<bool>& stop);
    int Runs() const { return sweep_.Runs() * replications_; }

    RunPlan plan_;
    Sweep sweep_;
    int replications_;
    // Each on a cache line of its own: every run reads the stop flag at every frame, and a counter
    // written beside it would take the line from the other threads each time.
    alignas(kCacheLine) std::atomic<bool> stop_{false};
    alignas(kCacheLine) std::atomic<int> nextToRun_{0};
    alignas(kCacheLine) std::atomic<std::int64_t> framesRun_{0};
    alignas(kCacheLine) std::atomic<std::int64_t> runsDone_{0};

    std::mutex mutex_; // over the results and the threads still working
    std::condition_variable settled_;
    std::vector<std::optional<SweepResult>> results_;
    std::vector<bool> ended_; // by run: its thread is done with it, with a result or without
    int working_ = 0;
    std::size_t nextToGive_ = 0;

    SweepThreads threads_;
    std::vector<std::jthread> workers_; // last, so that they end before what they use goes
};

} // namespace tiko
