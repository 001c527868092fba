// SPDX-License-Identifier: MIT
#pragma once

#include "painting/SpriteSheet.h"
#include "sim/Lane.h"

#include <array>
#include <optional>

namespace tiko {

// What each lane's cars can look like: the lane's template picture and its sprite sheet.
class CarPictures {
  public:
    CarPictures();

    // Divides both sheets into their seven colour cells and frames every picture a car can
    // show; no car is drawn before.
    void CutSheets();
    // The picture for a car that shows the given cell, or its template's own picture.
    QImage Picture(Lane lane, std::optional<int> cell) const;
    // The whole car image as the road shows it: the picture in its 1-pixel black frame, made
    // once, so that a frame draws each car with a single copy.
    const QImage& Framed(Lane lane, std::optional<int> cell) const;

  private:
    void FrameAll();

    QImage northTemplate_;
    QImage southTemplate_;
    SpriteSheet carsN_; // the design's sprite sheets CarsN and CarsS
    SpriteSheet carsS_;
    // Per lane: the framed pictures of the seven cells, then of the template.
    std::array<std::array<QImage, kColourCells + 1>, 2> framed_;
};

} // namespace tiko
