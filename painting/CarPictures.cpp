// SPDX-License-Identifier: MIT
#include "painting/CarPictures.h"

#include "picture/PixelGrid.h"
#include "picture/QtColour.h"

#include <QPainter>

namespace tiko {

// Loads each lane's template and sprite sheet, and keeps a ready framed image for every look a car
// can have. CutSheets has to run before Framed is used: it sets the sheets' columns first, because
// FrameAll builds the framed images from the cells through Picture. Until then Framed returns null
// images.
CarPictures::CarPictures()
    : northTemplate_(":/assets/template-north.png"), southTemplate_(":/assets/template-south.png"),
      carsN_(QImage(":/assets/cars-north.png")), carsS_(QImage(":/assets/cars-south.png")) {}

void CarPictures::CutSheets() {
    carsN_.SetColumns(kColourCells);
    carsS_.SetColumns(kColourCells);
    FrameAll();
}

void CarPictures::FrameAll() {
    for (const Lane lane : kLanes) {
        for (int slot = 0; slot <= kColourCells; ++slot) {
            const std::optional<int> cell =
                slot < kColourCells ? std::optional<int>(slot) : std::nullopt;
            QImage framed(kCarImageWidth, kCarImageHeight, QImage::Format_RGB32);
            framed.fill(ToQColor(kRoadColour));
            QPainter painter(&framed);
            // Drawn one pixel in, so the road-coloured fill stays visible as the frame.
            painter.drawImage(1, 1, Picture(lane, cell));
            framed_[static_cast<std::size_t>(lane)][static_cast<std::size_t>(slot)] = framed;
        }
    }
}

const QImage& CarPictures::Framed(Lane lane, std::optional<int> cell) const {
    // No cell, -1 or 7 all lead to the last slot, the template's, so the index stays in range.
    const bool known = cell && *cell >= 0 && *cell < kColourCells;
    const auto slot = static_cast<std::size_t>(known ? *cell : kColourCells);
    return framed_[static_cast<std::size_t>(lane)][slot];
}

QImage CarPictures::Picture(Lane lane, std::optional<int> cell) const {
    const bool north = lane == Lane::North;
    if (cell) {
        const QImage picture = (north ? carsN_ : carsS_).Cell(*cell);
        // A cell the sheet cannot supply falls through to the template.
        if (!picture.isNull()) {
            return picture;
        }
    }
    return north ? northTemplate_ : southTemplate_;
}

} // namespace tiko
