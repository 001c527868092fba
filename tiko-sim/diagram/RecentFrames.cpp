// SPDX-License-Identifier: MIT
#include "RecentFrames.h"

namespace tiko {

void RecentFrames::Add(double ms, const TrafficState& traffic, const CarImageTable& images) {
    Frame frame{ms, {traffic.N.First, traffic.S.First}, {0, 0}};
    for (const Lane lane : kLanes) {
        images.ForEachCar(lane, [&](CarIndex k, const CarRecord& car) {
            cars_.Push({car.top, static_cast<std::uint16_t>(k - frame.first[lane]),
                        static_cast<std::int8_t>(car.cell.value_or(-1))});
            ++frame.cars[lane];
        });
    }
    frames_.Push(frame);
    while (frames_[0].ms < ms - keepMs_) {
        cars_.Pop(frames_[0].cars.north + frames_[0].cars.south);
        frames_.Pop(1);
    }
}

void RecentFrames::Replay(double fromMs, CarTraces& traces) const {
    std::size_t car = 0;
    for (std::size_t f = 0; f < frames_.Size(); ++f) {
        const Frame& frame = frames_[f];
        for (const Lane lane : kLanes) {
            if (frame.ms >= fromMs) {
                traces.Left(lane, frame.first[lane]);
            }
            for (int i = 0; i < frame.cars[lane]; ++i, ++car) {
                const Car& seen = cars_[car];
                if (frame.ms >= fromMs) {
                    traces.Seen(lane, frame.first[lane] + seen.offset, {frame.ms, seen.top},
                                seen.cell < 0 ? std::nullopt : std::optional<int>(seen.cell));
                }
            }
        }
    }
}

} // namespace tiko
