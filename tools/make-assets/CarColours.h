// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

namespace tiko::art {

// The seven body colours of the sprite cells, left to right. The pictures in assets/ are drawn
// with them, and tiko-sim draws each car's line in the time-space diagram in its car's colour.
inline const QColor kCellColours[] = {
    QColor(255, 0, 0), QColor(255, 255, 0), QColor(0, 255, 0),     QColor(0, 255, 255),
    QColor(0, 0, 255), QColor(255, 0, 255), QColor(222, 222, 222),
};
// The templates' own pictures, shown by a car whose cell was never set.
inline const QColor& kNorthTemplateColour = kCellColours[4];
inline const QColor& kSouthTemplateColour = kCellColours[3];

} // namespace tiko::art
