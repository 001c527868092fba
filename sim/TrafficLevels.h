// SPDX-License-Identifier: MIT
#pragma once

#include "sim/Lane.h"

namespace tiko {

// How busy each lane is: 0 tries to admit a car at every tick, 20 admits none. Read live at
// every tick, never copied.
class TrafficLevels {
  public:
    virtual ~TrafficLevels() = default;

    virtual int Level(Lane lane) = 0;
};

inline constexpr int kQuietestLevel = 20;

} // namespace tiko
