// SPDX-License-Identifier: MIT
#pragma once

#include "Lane.h"
#include "SpriteSheet.h"

#include <optional>

namespace tiko {

// What each lane's cars can look like: the lane's template picture and its sprite sheet.
class CarPictures {
  public:
    CarPictures();

    // Divides both sheets into their seven colour cells.
    void CutSheets();
    // The picture for a car that shows the given cell, or its template's own picture.
    QImage Picture(Lane lane, std::optional<int> cell) const;

  private:
    QImage northTemplate_;
    QImage southTemplate_;
    SpriteSheet CarsN;
    SpriteSheet CarsS;
};

} // namespace tiko
