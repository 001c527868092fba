// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>

namespace tiko {

// A picture as the bytes of a PNG file, in 8-bit RGB without alpha, made for speed: each row
// stored as its difference to the row above and packed at zlib's fastest level. A diagram's
// flat panels and axes pack nearly as small that way as at the default level and with every
// filter tried, in a fifth of the time. Empty where libpng could not make it.
std::optional<QByteArray> PngBytes(const QImage& image);

} // namespace tiko
