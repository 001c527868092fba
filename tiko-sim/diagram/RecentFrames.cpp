// SPDX-License-Identifier: MIT
#include "tiko-sim/diagram/RecentFrames.h"

#include <cmath>
#include <limits>

namespace tiko {

void RecentFrames::Add(double ms, const TrafficState& traffic, const CarImageTable& images) {
    Frame frame{ms, {traffic.N.First, traffic.S.First}, {0, 0}};
    for (const Lane lane : kLanes) {
        IndexWindow<std::int8_t>& cells = cells_[lane];
        CarIndex next = frame.first[lane];
        images.ForEachCar(lane, [&](CarIndex k, const CarRecord& car) {
            // An index without an image still takes a slot, so that place gives index: with first
            // 5 and images at 5 and 8, four slots are pushed, the middle two not a number, and the
            // count is 4. This needs the images in rising index order.
            for (; next < k; ++next, ++frame.cars[lane]) {
                tops_.Push(std::numeric_limits<float>::quiet_NaN());
            }
            tops_.Push(car.top);
            ++frame.cars[lane];
            ++next;
            if (cells.Empty()) {
                cells.Restart(k);
            }
            // Only an index at or past the window's end is stored, so later frames leave a car's
            // colour alone.
            if (k >= cells.End()) {
                cells.ExtendTo(k, static_cast<std::int8_t>(car.cell.value_or(-1)));
            }
        });
    }
    frames_.Push(frame);
    while (frames_[0].ms < ms - keepMs_) {
        // The tops go first, while the oldest frame's counts can still be read.
        tops_.Pop(frames_[0].cars.north + frames_[0].cars.south);
        frames_.Pop(1);
    }
    for (const Lane lane : kLanes) {
        cells_[lane].DropBelow(frames_[0].first[lane]);
    }
}

void RecentFrames::Replay(double fromMs, CarTraces& traces) const {
    std::size_t top = 0;
    for (std::size_t f = 0; f < frames_.Size(); ++f) {
        const Frame& frame = frames_[f];
        for (const Lane lane : kLanes) {
            if (frame.ms < fromMs) {
                // The tops carry no frame boundaries, so a skipped frame's slots must still be
                // counted past, or later frames would read the wrong cars.
                top += frame.cars[lane];
                continue;
            }
            traces.Left(lane, frame.first[lane]);
            for (CarIndex k = frame.first[lane]; k < frame.first[lane] + frame.cars[lane]; ++k) {
                const float at = tops_[top++];
                if (std::isnan(at)) {
                    continue;
                }
                const std::int8_t cell = cells_[lane][k];
                traces.Seen(lane, k, {frame.ms, at},
                            cell < 0 ? std::nullopt : std::optional<int>(cell));
            }
        }
    }
}

} // namespace tiko
