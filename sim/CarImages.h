// SPDX-License-Identifier: MIT
#pragma once

#include "sim/Lane.h"

namespace tiko {

enum class CarImageError {
    None,
    IndexOutOfRange, // a negative index, which names no element
    MissingElement,
    ElementExists,
};

template <typename T> struct CarImageResult {
    T value{};
    CarImageError error = CarImageError::None;

    bool ok() const { return error == CarImageError::None; }
};

// What the simulation does with the images of its cars. Element 0 of each lane is the lane's
// invisible template; element k >= 1 is car k. Every operation but CreateCar and CarExists fails
// with MissingElement for an element that does not exist; a failure changes nothing.
class CarImages {
  public:
    virtual ~CarImages() = default;

    // Creates element k as a copy of the template: invisible, at the template's position.
    virtual CarImageError CreateCar(Lane lane, CarIndex k) = 0;
    // Fails only for an index that is no valid element number.
    virtual CarImageResult<bool> CarExists(Lane lane, CarIndex k) = 0;
    virtual CarImageError SetCarLeft(Lane lane, CarIndex k, float left) = 0;
    virtual CarImageError SetCarTop(Lane lane, CarIndex k, float top) = 0;
    virtual CarImageResult<float> GetCarTop(Lane lane, CarIndex k) = 0;
    virtual CarImageError ShowCar(Lane lane, CarIndex k) = 0;
    // Gives element k the picture of colour cell 0..6 of the lane's sprite sheet.
    virtual CarImageError SetCarCell(Lane lane, CarIndex k, int cell) = 0;
    virtual CarImageError DestroyCar(Lane lane, CarIndex k) = 0;
};

} // namespace tiko
