// SPDX-License-Identifier: MIT
#pragma once

#include "picture/Colours.h"

#include <QByteArray>
#include <QColor>
#include <QImage>

namespace tiko::art {

inline const QColor kCabinFrame(222, 222, 222);

// One car seen from above, front at the top, on black: 24 x 32 pixels, the body in columns 1
// to 19, lighter on the left and darker on the right, its cabin framed in light grey.
QImage Car(const QColor& body);

// Seven cars in a row, one per cell colour, as a 168 x 32 picture with a 256-entry palette.
QImage NorthSheet();
// The north sheet mirrored top to bottom: the same cars facing down.
QImage SouthSheet(const QImage& north);

// The program's icon at the given size: a stretch of road with a car on it, on transparency.
// At 32 pixels it uses 16 colours.
QImage Icon(int size);
// The same icon drawn as a scalable picture, 32 pixels square at its own size.
QByteArray IconSvg();

} // namespace tiko::art
