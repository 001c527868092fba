// SPDX-License-Identifier: MIT
#include "tiko-sim/movie/ColourPalette.h"

#include "picture/QtColour.h"

#include <algorithm>
#include <limits>

namespace tiko {

namespace {

// Builds a palette from the given colours, then answers every later colour with an index. Nearest
// matches are remembered in the same map as the exact entries, so each colour is searched for
// once.
constexpr QRgb kOpaque = 0xff000000;

} // namespace

ColourPalette::ColourPalette(const std::vector<QRgb>& colours) {
    entries_.fill(kOpaque);
    for (const QRgb colour : colours) {
        // The size test comes first, so a colour past the 256th never enters the map; a duplicate
        // uses up no index.
        if (used_ < kSize && indices_.emplace(colour | kOpaque, used_).second) {
            entries_[static_cast<std::size_t>(used_++)] = colour | kOpaque;
        }
    }
    lastColour_ = entries_[0];
}

std::uint8_t ColourPalette::Look(QRgb colour) {
    colour |= kOpaque;
    const auto known = indices_.find(colour);
    if (known != indices_.end()) {
        return known->second;
    }
    const std::uint8_t nearest = Nearest(colour);
    indices_.emplace(colour, nearest);
    return nearest;
}

std::uint8_t ColourPalette::Nearest(QRgb colour) const {
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    // An empty palette still compares with entry 0, opaque black.
    for (int index = 0; index < std::max(used_, 1); ++index) {
        const int distance =
            SquaredDistance(ToRgb(colour), ToRgb(entries_[static_cast<std::size_t>(index)]));
        if (distance < bestDistance) {
            best = index;
            bestDistance = distance;
        }
    }
    return static_cast<std::uint8_t>(best);
}

} // namespace tiko
