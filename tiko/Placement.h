// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <algorithm>

namespace tiko {

// Where the top-left corner of a window's outer frame goes for the window to stand centred in
// an area (a screen less its panels). A window larger than the area keeps its top-left corner,
// and so its title bar and menu, inside it.
inline QPoint CentredTopLeft(QSize outer, const QRect& area) {
    return {std::max(area.left(), area.left() + (area.width() - outer.width()) / 2),
            std::max(area.top(), area.top() + (area.height() - outer.height()) / 2)};
}

} // namespace tiko
