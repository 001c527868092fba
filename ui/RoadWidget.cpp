// SPDX-License-Identifier: MIT
#include "RoadWidget.h"

#include "Markings.h"
#include "Twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace tiko {

// Both tables are held by reference and read at each paint, so they must outlive the widget.
RoadWidget::RoadWidget(const CarImageTable& cars, const CarPictures& pictures, QWidget* parent)
    : QWidget(parent), cars_(cars), pictures_(pictures) {
    setFixedSize(kRoadWidth, kRoadHeight);
    // Qt no longer clears the background first, so paintEvent must cover every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize RoadWidget::sizeHint() const {
    return {kRoadWidth, kRoadHeight};
}

// Visits every visible car, templates never, with its image's rectangle on the pixel grid.
template <typename Visit> void RoadWidget::ForEachVisibleCar(Visit visit) const {
    for (const Lane lane : kLanes) {
        cars_.ForEachCar(lane, [&](std::int64_t, const CarRecord& car) {
            if (car.visible) {
                // Left and top are rounded separately while the size stays fixed, so a car never
                // changes size as it moves: a left of 130 twips gives 8.67, hence pixel 9, and the
                // image covers columns 9 to 34.
                const QRect image(ToPixels(car.left), ToPixels(car.top), kCarImageWidth,
                                  kCarImageHeight);
                visit(lane, car, image);
            }
        });
    }
}

bool RoadWidget::IsCarAt(QPoint point) const {
    bool hit = false;
    // The visit cannot stop early, so an earlier hit is carried through the remaining cars.
    ForEachVisibleCar(
        [&](Lane, const CarRecord&, const QRect& image) { hit = hit || image.contains(point); });
    return hit;
}

void RoadWidget::PaintMarkings(QPainter& painter) {
    for (const Marking& marking : kMarkings) {
        const int x = ToPixels(static_cast<float>(marking.xTwips));
        if (!marking.dashed) {
            painter.fillRect(x, 0, 1, kRoadHeight, marking.colour);
            continue;
        }
        // Dashes start at the top edge; one that runs past the bottom is clipped by the painter.
        for (int y = 0; y < kRoadHeight; y += kDashOn + kDashOff) {
            painter.fillRect(x, y, 1, kDashOn, marking.colour);
        }
    }
}

// Pixel art is drawn without smoothing, so the cars stay sharp on a high-density screen.
void RoadWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.fillRect(rect(), Qt::black);
    PaintMarkings(painter);
    ForEachVisibleCar([&](Lane lane, const CarRecord& car, const QRect& image) {
        // Blacks out the markings beneath the whole 26 x 34 image; the picture then goes in one
        // pixel right and down, leaving a black border on all four sides.
        painter.fillRect(image, Qt::black);
        painter.drawImage(image.topLeft() + QPoint(1, 1), pictures_.Picture(lane, car.cell));
    });
}

void RoadWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !IsCarAt(event->position().toPoint())) {
        emit roadDoubleClicked();
    }
}

} // namespace tiko
