// SPDX-License-Identifier: MIT
#include "painting/RoadPainter.h"

#include "picture/Markings.h"
#include "picture/QtColour.h"

#include <QPainter>
#include <set>

namespace tiko {

namespace {

// Composes the road in layers: a cached background of surface and markings, then the framed image
// of each visible car. Paint serves both a window's changed area and, through PaintFrame, a whole
// frame at ratio 1. Colours gathers its palette from the same background and framed images, so it
// matches what is painted. The CarPictures must have cut its sheets before Paint or Colours is
// called.
void PaintMarkings(QPainter& painter) {
    for (const Marking& marking : kMarkings) {
        const int x = ToPixels(static_cast<float>(marking.xTwips));
        if (!marking.dashed) {
            painter.fillRect(x, 0, 1, kRoadHeight, ToQColor(marking.colour));
            continue;
        }
        for (int y = 0; y < kRoadHeight; y += kDashOn + kDashOff) {
            painter.fillRect(x, y, 1, kDashOn, ToQColor(marking.colour));
        }
    }
}

void AddColours(const QImage& image, std::set<QRgb>& colours) {
    // One 32-bit format lets each scan line be read as QRgb, and equal colours compare equal
    // whatever the source format.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        colours.insert(line, line + rgb.width());
    }
}

} // namespace

// The road without its cars, drawn once at the device's pixel density: a frame copies it whole
// instead of filling the black surface and some eighty dashes again.
const QImage& RoadPainter::Background(qreal ratio) {
    // Only one density is cached, so a call with another ratio redraws the background.
    if (background_.isNull() || background_.devicePixelRatio() != ratio) {
        background_ = QImage(QSize(kRoadWidth, kRoadHeight) * ratio, QImage::Format_RGB32);
        // Lets the painter below work in road pixels: at ratio 2 the image is twice as wide and
        // high, yet the same coordinates fill it.
        background_.setDevicePixelRatio(ratio);
        QPainter painter(&background_);
        painter.fillRect(0, 0, kRoadWidth, kRoadHeight, ToQColor(kRoadColour));
        PaintMarkings(painter);
    }
    return background_;
}

// Pixel art is drawn without smoothing, so the cars stay sharp on a high-density screen.
void RoadPainter::Paint(QPainter& painter, const CarImageTable& cars, const QRegion& area,
                        qreal ratio) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QImage& background = Background(ratio);
    for (const QRect& part : area) {
        // The source rectangle is in the background's device pixels: at ratio 2, a 30x40 part at
        // (10, 20) is copied from 60x80 at (20, 40).
        painter.drawImage(QRectF(part), background,
                          QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
    }
    // Cars are not tested against `area`; limiting them to it is left to the painter's clip.
    ForEachVisibleCar(cars, [&](Lane lane, const CarRecord& car, const QRect& image) {
        painter.drawImage(image.topLeft(), pictures_.Framed(lane, car.cell));
    });
}

void RoadPainter::PaintFrame(QImage& frame, const CarImageTable& cars) {
    const QSize road(kRoadWidth, kRoadHeight);
    // A fitting frame is reused without clearing, since the background covers all of it.
    if (frame.size() != road || frame.format() != QImage::Format_RGB32) {
        frame = QImage(road, QImage::Format_RGB32);
    }
    QPainter painter(&frame);
    Paint(painter, cars, QRect(QPoint(0, 0), road), 1);
}

std::vector<QRgb> RoadPainter::Colours() {
    std::set<QRgb> colours;
    AddColours(Background(1), colours);
    for (const Lane lane : kLanes) {
        for (int cell = 0; cell < kColourCells; ++cell) {
            AddColours(pictures_.Framed(lane, cell), colours);
        }
        AddColours(pictures_.Framed(lane, std::nullopt), colours);
    }
    // The set has already dropped duplicates, and the colours come out in ascending order.
    return {colours.begin(), colours.end()};
}

} // namespace tiko
