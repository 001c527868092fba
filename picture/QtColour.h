// SPDX-License-Identifier: MIT
#pragma once

#include "picture/Colours.h"

#include <QColor>

namespace tiko {

inline QColor ToQColor(Rgb colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

} // namespace tiko
