// SPDX-License-Identifier: MIT
#pragma once

#include "sim/CarImageTable.h"
#include "sim/TrafficState.h"
#include "tiko-sim/diagram/TimeSpaceDiagram.h"
#include "tiko-sim/report/EdieFigures.h"
#include "tiko-sim/report/FrameLengths.h"
#include "tiko-sim/report/TrafficFigures.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace tiko {

class TerminalView;

// One frame of a run as its watchers see it, at the frame's end.
struct Frame {
    std::int64_t number = 0;       // from 1
    std::int32_t clockMs = 0;      // the clock's reading at the frame's end
    std::uint32_t lengthMs = 0;    // from the frame's start to its end
    std::uint32_t sinceLastMs = 0; // from the last frame's end: the frame and the work between
    std::uint64_t elapsedMs = 0;   // the run's clock from its start to the frame's end
    const TrafficState& traffic;
    const CarImageTable& images;
};

// What a watcher says after a frame.
enum class Watched {
    GoOn,
    End,    // the run is to end here, as it is (the user quit)
    Failed, // the run cannot go on: its output could not be written, errno says why
};

// Watches a run frame by frame: the figures, the listing, the diagram and the terminal view
// each see every frame, and write nowhere but where they were told.
class FrameWatcher {
  public:
    virtual ~FrameWatcher() = default;
    virtual Watched Watch(const Frame& frame) = 0;
};

// The figures the summary gives: the frames' lengths and what the traffic did.
class FiguresWatcher final : public FrameWatcher {
  public:
    Watched Watch(const Frame& frame) override;

    const FrameLengths& lengths() const { return lengths_; }
    RunFigures Figures() const { return figures_.Figures(); }

  private:
    FrameLengths lengths_;
    TrafficFigures figures_;
};

// The traffic on the window's road, by Edie's definitions.
class EdieWatcher final : public FrameWatcher {
  public:
    Watched Watch(const Frame& frame) override;

    PerLane<RoadFigures> Figures() const { return figures_.Figures(); }

  private:
    EdieFigures figures_;
};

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

// Every listEvery-th frame, a JSON line of the cars into the output.
class ListingWatcher final : public FrameWatcher {
  public:
    ListingWatcher(std::FILE* out, std::int64_t listEvery) : out_(out), listEvery_(listEvery) {}
    Watched Watch(const Frame& frame) override;

  private:
    std::FILE* out_;
    std::int64_t listEvery_;
    std::string line_; // one string for every line, in the room it already has
};

// Each frame's cars into the time-space diagram.
class DiagramWatcher final : public FrameWatcher {
  public:
    explicit DiagramWatcher(TimeSpaceDiagram& diagram) : diagram_(diagram) {}
    Watched Watch(const Frame& frame) override;

  private:
    TimeSpaceDiagram& diagram_;
};

// Each frame drawn in the terminal; q ends the run.
class ViewWatcher final : public FrameWatcher {
  public:
    explicit ViewWatcher(TerminalView& view) : view_(view) {}
    Watched Watch(const Frame& frame) override;

  private:
    TerminalView& view_;
};

// Writes one line; false once the stream has failed, with errno saying why.
bool WriteLine(std::FILE* out, const std::string& line);

} // namespace tiko
