// SPDX-License-Identifier: MIT
#pragma once

#include "picture/Colours.h"

#include <QColor>

namespace tiko {

// Converts colours to Qt's type, fully opaque, and back from a QRgb, dropping its alpha.
inline QColor ToQColor(Rgb colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

inline Rgb ToRgb(QRgb colour) {
    return {qRed(colour), qGreen(colour), qBlue(colour)};
}

} // namespace tiko
