// SPDX-License-Identifier: MIT
#pragma once

#include "sim/Clock.h"

namespace tiko {

// A clock the headless pump can wait on.
class HeadlessClock : public Clock {
  public:
    virtual void SleepFor(std::int32_t ms) = 0;
};

} // namespace tiko
