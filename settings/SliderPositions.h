// SPDX-License-Identifier: MIT
#pragma once

#include "settings/SliderRecords.h"
#include "sim/TrafficLevels.h"

#include <cstdint>

namespace tiko {

// The five slider positions as plain data, each kept within its slider's range. The two traffic
// positions are the lanes' traffic levels, read live by the car generator.
class SliderPositions : public TrafficLevels {
  public:
    SliderPositions();

    int Position(Slider slider) const { return positions_[static_cast<std::size_t>(slider)]; }
    // Puts the slider at the position, or at the nearer end of its range when outside it.
    void SetPosition(Slider slider, std::int64_t position);

    int Level(Lane lane) override;

    bool operator==(const SliderPositions& other) const { return positions_ == other.positions_; }

  private:
    std::array<int, kSliders.size()> positions_;
};

} // namespace tiko
