// SPDX-License-Identifier: MIT
#include "CarPictures.h"

namespace tiko {

CarPictures::CarPictures()
    : northTemplate_(":/assets/template-north.png"), southTemplate_(":/assets/template-south.png"),
      CarsN(QImage(":/assets/cars-north.png")), CarsS(QImage(":/assets/cars-south.png")) {}

void CarPictures::CutSheets() {
    CarsN.SetColumns(kColourCells);
    CarsS.SetColumns(kColourCells);
}

// A cell whose picture comes back null, like a car without a cell, falls back to the lane's
// template, so the caller gets a null image only if the template itself did not load.
QImage CarPictures::Picture(Lane lane, std::optional<int> cell) const {
    const bool north = lane == Lane::North;
    if (cell) {
        const QImage picture = (north ? CarsN : CarsS).Cell(*cell);
        if (!picture.isNull()) {
            return picture;
        }
    }
    return north ? northTemplate_ : southTemplate_;
}

} // namespace tiko
