// SPDX-License-Identifier: MIT
#pragma once

#include "tiko-sim/run/FrameWatcher.h"

#include <atomic>
#include <cstdint>

namespace tiko {

// Counts the frames run into a counter that another thread reads, some frames at a time, so that
// runs side by side seldom write the one counter. A run on the real clock, a few dozen frames a
// second, counts each frame: a line that moved 64 frames at a time would stand still for seconds.
class ProgressWatcher final : public FrameWatcher {
  public:
    static constexpr std::int64_t kFramesAtATime = 64;

    explicit ProgressWatcher(std::atomic<std::int64_t>& frames,
                             std::int64_t framesAtATime = kFramesAtATime)
        : frames_(frames), framesAtATime_(framesAtATime) {}
    ~ProgressWatcher() override { frames_.fetch_add(unsaid_, std::memory_order_relaxed); }
    ProgressWatcher(const ProgressWatcher&) = delete;
    ProgressWatcher& operator=(const ProgressWatcher&) = delete;

    Watched Watch(const Frame&) override {
        if (++unsaid_ == framesAtATime_) {
            frames_.fetch_add(unsaid_, std::memory_order_relaxed);
            unsaid_ = 0;
        }
        return Watched::GoOn;
    }

  private:
    std::atomic<std::int64_t>& frames_;
    std::int64_t framesAtATime_;
    std::int64_t unsaid_ = 0;
};

} // namespace tiko
