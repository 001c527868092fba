// SPDX-License-Identifier: MIT
#pragma once

#include "painting/CarPictures.h"
#include "picture/PixelGrid.h"
#include "sim/CarImageTable.h"

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QRgb>
#include <vector>

class QPainter;

namespace tiko {

// The road as every picture of it shows it: the black surface with its five markings, and over
// them each visible car's image, its picture in a black frame, at its place on the pixel grid and
// cut off at the road's edges. The window repaints the places that changed with it; a movie paints
// whole frames.
class RoadPainter {
  public:
    explicit RoadPainter(const CarPictures& pictures) : pictures_(pictures) {}

    // Visits every visible car, templates never, with its image's rectangle on the pixel grid.
    template <typename Visit>
    static void ForEachVisibleCar(const CarImageTable& cars, Visit visit) {
        for (const Lane lane : kLanes) {
            cars.ForEachCar(lane, [&](std::int64_t, const CarRecord& car) {
                if (car.visible) {
                    visit(lane, car,
                          QRect(ToPixels(car.left), ToPixels(car.top), kCarImageWidth,
                                kCarImageHeight));
                }
            });
        }
    }

    // Paints the road within `area` (in the road's pixels) and the cars over it, on a device of
    // `ratio` device pixels to the road's pixel.
    void Paint(QPainter& painter, const CarImageTable& cars, const QRegion& area, qreal ratio);
    // The whole road into `frame`, made the road's size in RGB32 where it is not.
    void PaintFrame(QImage& frame, const CarImageTable& cars);
    // Every colour a picture of the road can hold, each once.
    std::vector<QRgb> Colours();

  private:
    const QImage& Background(qreal ratio);

    const CarPictures& pictures_;
    QImage background_;
};

} // namespace tiko
