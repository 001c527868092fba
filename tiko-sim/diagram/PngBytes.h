// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>

namespace tiko {

// A picture as the bytes of a PNG file, in 8-bit RGB, made for speed: each row stored as its
// difference to the row above and packed at zlib's fastest level. A busy diagram comes out some
// 30% larger than with every filter tried at the default level, in a quarter of the time. Empty
// where libpng could not make it.
std::optional<QByteArray> PngBytes(const QImage& image);

} // namespace tiko
