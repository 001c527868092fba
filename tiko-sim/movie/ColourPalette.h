// SPDX-License-Identifier: MIT
#pragma once

#include <QRgb>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace tiko {

// A palette of up to 256 colours for a format that stores indices (GIF), and each colour's index:
// a colour of the palette is kept exactly, any other takes the nearest one.
class ColourPalette {
  public:
    static constexpr int kSize = 256;

    explicit ColourPalette(const std::vector<QRgb>& colours);

    // The entries as FFmpeg's palette holds them, opaque, unused ones black.
    const std::array<std::uint32_t, kSize>& Entries() const { return entries_; }
    std::uint8_t IndexOf(QRgb colour) {
        if (colour != lastColour_) {
            lastColour_ = colour;
            lastIndex_ = Look(colour);
        }
        return lastIndex_;
    }

  private:
    std::uint8_t Look(QRgb colour);
    std::uint8_t Nearest(QRgb colour) const;

    std::array<std::uint32_t, kSize> entries_{};
    int used_ = 0;
    std::unordered_map<QRgb, std::uint8_t> indices_;
    QRgb lastColour_;
    std::uint8_t lastIndex_ = 0;
};

} // namespace tiko
