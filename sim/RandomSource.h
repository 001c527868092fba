// SPDX-License-Identifier: MIT
#pragma once

namespace tiko {

class RandomSource {
  public:
    virtual ~RandomSource() = default;

    virtual void Reseed(float seed) = 0;
    // The next number r, 0 <= r < 1.
    virtual float Next() = 0;
};

} // namespace tiko
