// SPDX-License-Identifier: MIT
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tiko {

// Values for a run of consecutive indices [Front(), End()), kept in a ring addressed by the index
// itself. Indices count up for ever, yet memory follows the length of the run: adding at either
// end and dropping at either end cost O(1), amortised, and a value never moves once it is in.
template <typename T> class IndexWindow {
  public:
    IndexWindow() = default;
    // With room for `room` indices from the start.
    explicit IndexWindow(std::size_t room) { Reserve(room); }

    bool Empty() const { return front_ == end_; }
    std::int64_t Front() const { return front_; }
    std::int64_t End() const { return end_; }
    std::size_t Size() const { return static_cast<std::size_t>(end_ - front_); }
    std::size_t Capacity() const { return slots_.size(); }

    bool Contains(std::int64_t k) const {
        return static_cast<std::uint64_t>(k - front_) < static_cast<std::uint64_t>(end_ - front_);
    }
    // Only for an index the window contains; or, where the window has room, the place where k
    // would be, which may hold another index's value.
    T& operator[](std::int64_t k) { return slots_[static_cast<std::size_t>(k) & mask_]; }
    const T& operator[](std::int64_t k) const {
        return slots_[static_cast<std::size_t>(k) & mask_];
    }

    // Makes k part of the run; every index added on the way holds `fill`.
    void ExtendTo(std::int64_t k, const T& fill) {
        if (k >= end_) {
            Reserve(static_cast<std::size_t>(k + 1 - front_));
            for (; end_ <= k; ++end_) {
                (*this)[end_] = fill;
            }
        } else if (k < front_) {
            Reserve(static_cast<std::size_t>(end_ - k));
            while (front_ > k) {
                (*this)[--front_] = fill;
            }
        }
    }

    void DropFront() { ++front_; }
    void DropBack() { --end_; }

    // Forgets every index below k; an empty window then starts at k.
    void DropBelow(std::int64_t k) {
        if (k >= end_) {
            Restart(k);
        } else if (k > front_) {
            front_ = k;
        }
    }

    // The same, handing each index forgotten to `gone` first, oldest first: for following the
    // cars on the road, whose oldest leave as the lane's first index moves on.
    template <typename Gone> void DropBelow(std::int64_t k, Gone gone) {
        for (; front_ < k && front_ < end_; ++front_) {
            gone(front_, (*this)[front_]);
        }
        DropBelow(k);
    }

    // Empties the window; the next index added starts the run at k.
    void Restart(std::int64_t k) { front_ = end_ = k; }

    template <typename Visit> void ForEach(Visit visit) const {
        for (std::int64_t k = front_; k < end_; ++k) {
            visit(k, (*this)[k]);
        }
    }
    template <typename Visit> void ForEach(Visit visit) {
        for (std::int64_t k = front_; k < end_; ++k) {
            visit(k, (*this)[k]);
        }
    }

  private:
    static constexpr std::size_t kSmallest = 16;

    // Capacity is a power of two, so an index finds its slot with a mask.
    void Reserve(std::size_t count) {
        if (count <= slots_.size()) {
            return;
        }
        std::vector<T> grown(std::bit_ceil(count < kSmallest ? kSmallest : count));
        const std::size_t grownMask = grown.size() - 1;
        for (std::int64_t k = front_; k < end_; ++k) {
            grown[static_cast<std::size_t>(k) & grownMask] = (*this)[k];
        }
        slots_.swap(grown);
        mask_ = grownMask;
    }

    std::vector<T> slots_;
    std::size_t mask_ = 0;
    std::int64_t front_ = 0;
    std::int64_t end_ = 0;
};

} // namespace tiko
