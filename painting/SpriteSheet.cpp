// SPDX-License-Identifier: MIT
#include "painting/SpriteSheet.h"

namespace tiko {

void SpriteSheet::SetColumns(int columns) {
    cells_.clear();
    if (columns <= 0) {
        return;
    }
    const int width = picture_.width() / columns;
    for (int c = 0; c < columns; ++c) {
        // Converted once here so that painting a car needs no conversion.
        cells_.append(picture_.copy(c * width, 0, width, picture_.height())
                          .convertToFormat(QImage::Format_RGB32));
    }
}

QImage SpriteSheet::Cell(int c) const {
    return c >= 0 && c < cells_.size() ? cells_[c] : QImage();
}

} // namespace tiko
