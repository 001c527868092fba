// SPDX-License-Identifier: MIT
#pragma once

#include "sim/RandomSource.h"

#include <cstdint>

namespace tiko {

// A small reseedable generator: the seed's bits set the state, a PCG step gives each number.
// A stream number besides picks one of 2^32 sets of draws that share no state, whatever the
// seeds: stream 0 is the window's, and each further stream draws other numbers at the same times
// of day.
class SeededRandom : public RandomSource {
  public:
    explicit SeededRandom(std::uint32_t stream = 0) : stream_(stream) {}

    void Reseed(float seed) override;
    float Next() override;

  private:
    std::uint64_t stream_;
    std::uint64_t state_ = 0x853c49e6748fea9bULL;
};

} // namespace tiko
