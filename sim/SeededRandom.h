// SPDX-License-Identifier: MIT
#pragma once

#include "sim/RandomSource.h"

#include <cstdint>

namespace tiko {

// A small reseedable generator: the seed's bits set the state, a PCG step gives each number.
class SeededRandom : public RandomSource {
  public:
    void Reseed(float seed) override;
    float Next() override;

  private:
    std::uint64_t state_ = 0x853c49e6748fea9bULL;
};

} // namespace tiko
