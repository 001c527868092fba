// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace tiko {

class Clock {
  public:
    virtual ~Clock() = default;

    // Milliseconds from an arbitrary origin; wraps modulo 2^32 like any 32-bit counter.
    virtual std::int32_t Milliseconds() = 0;
    // Seconds since local midnight, with their fraction; seeds the car generator.
    virtual float SecondsSinceMidnight() = 0;
};

} // namespace tiko
