// SPDX-License-Identifier: MIT
#pragma once

#include "sim/CarImageTable.h"
#include "sim/IndexWindow.h"
#include "sim/TrafficState.h"
#include "tiko-sim/diagram/CarTraces.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tiko {

// The last frames of a run as they were seen: each frame's clock and each lane's cars' tops, and
// each car's colour once. Frames older than a span of the run's clock are forgotten, so memory
// follows the cars of that span. Keeping a frame is a store per car, less than following the
// cars' lines, which is left to the end, for the frames that are drawn.
class RecentFrames {
  public:
    explicit RecentFrames(double keepMs) : keepMs_(keepMs) {}

    // After each frame: the run's clock and the cars at the frame's end.
    void Add(double ms, const TrafficState& traffic, const CarImageTable& images);
    // Shows the frames kept from fromMs on to the traces, oldest first, as they were seen.
    void Replay(double fromMs, CarTraces& traces) const;

  private:
    struct Frame {
        double ms = 0;
        PerLane<CarIndex> first; // its cars' tops are those of first, first + 1 and so on
        PerLane<std::uint16_t> cars;
    };

    // A queue in a ring that grows to hold the span and no more: adding to it is a store.
    template <typename T> class Ring {
      public:
        std::size_t Size() const { return size_; }
        T& operator[](std::size_t i) { return slots_[(head_ + i) & mask_]; }
        const T& operator[](std::size_t i) const { return slots_[(head_ + i) & mask_]; }
        void Push(const T& value) {
            if (size_ == slots_.size()) {
                Grow();
            }
            slots_[(head_ + size_++) & mask_] = value;
        }
        void Pop(std::size_t count) {
            head_ = (head_ + count) & mask_;
            size_ -= count;
        }

      private:
        void Grow() {
            std::vector<T> grown(slots_.empty() ? 1024 : 2 * slots_.size());
            for (std::size_t i = 0; i < size_; ++i) {
                grown[i] = (*this)[i];
            }
            slots_.swap(grown);
            head_ = 0;
            mask_ = slots_.size() - 1;
        }

        std::vector<T> slots_;
        std::size_t head_ = 0;
        std::size_t size_ = 0;
        std::size_t mask_ = 0;
    };

    double keepMs_;
    Ring<Frame> frames_;
    // Each frame's cars' tops, the left lane's and then the right lane's; not a number for an
    // index without an image.
    Ring<float> tops_;
    PerLane<IndexWindow<std::int8_t>> cells_; // each car's colour, -1 for its lane's template
};

} // namespace tiko
