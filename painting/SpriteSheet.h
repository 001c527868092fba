// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QVector>

namespace tiko {

// A picture holding a row of equally wide cells, cut apart once the column count is known.
class SpriteSheet {
  public:
    explicit SpriteSheet(QImage picture) : picture_(std::move(picture)) {}

    // Cuts the picture into this many cells, counted from 0 left to right.
    void SetColumns(int columns);
    // Cell c's picture; a null image for a cell that does not exist.
    QImage Cell(int c) const;

  private:
    QImage picture_;
    QVector<QImage> cells_;
};

} // namespace tiko
