// SPDX-License-Identifier: MIT
#include "sim/SeededRandom.h"

#include <bit>

namespace tiko {

namespace {

// SplitMix64's finaliser spreads nearby seeds (ticks a quarter second apart) over the state.
std::uint64_t Mix(std::uint64_t value) {
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

} // namespace

void SeededRandom::Reseed(float seed) {
    // The seed's 32 bits below the stream's, so that no two pairs of them share a state.
    state_ = Mix(std::bit_cast<std::uint32_t>(seed) | stream_ << 32);
}

float SeededRandom::Next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    const auto output = static_cast<std::uint32_t>(((state_ >> 18) ^ state_) >> 27);
    const unsigned rotation = static_cast<unsigned>(state_ >> 59);
    const std::uint32_t bits = std::rotr(output, static_cast<int>(rotation));
    // 24 bits fill a float's mantissa exactly, so the result stays below 1.
    return static_cast<float>(bits >> 8) * (1.0f / 16777216.0f);
}

} // namespace tiko
