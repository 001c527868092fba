// SPDX-License-Identifier: MIT
#include "tiko/RoadWidget.h"

#include "picture/Markings.h"
#include "picture/PixelGrid.h"
#include "picture/QtColour.h"
#include "sim/ClockMath.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace tiko {

RoadWidget::RoadWidget(const CarImageTable& cars, const CarPictures& pictures, QWidget* parent)
    : QWidget(parent), cars_(cars), pictures_(pictures) {
    setFixedSize(kRoadWidth, kRoadHeight);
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
                const QRect image(ToPixels(car.left), ToPixels(car.top), kCarImageWidth,
                                  kCarImageHeight);
                visit(lane, car, image);
            }
        });
    }
}

void RoadWidget::DescribeTraffic(const TrafficState& traffic, std::int32_t nowMs) {
    if (describedAt_ && ClockElapsed(*describedAt_, nowMs) < kDescribeEveryMs) {
        return;
    }
    describedAt_ = nowMs;
    setAccessibleDescription(tr("The road seen from above. Cars in the left lane, driving up: "
                                "%1. Cars in the right lane, driving down: %2.")
                                 .arg(traffic.N.CarsOnRoad())
                                 .arg(traffic.S.CarsOnRoad()));
}

bool RoadWidget::IsCarAt(QPoint point) const {
    bool hit = false;
    ForEachVisibleCar(
        [&](Lane, const CarRecord&, const QRect& image) { hit = hit || image.contains(point); });
    return hit;
}

void RoadWidget::PaintMarkings(QPainter& painter) {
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

// The road without its cars, drawn once at the screen's pixel density: a frame copies it whole
// instead of filling the black surface and some eighty dashes again.
const QImage& RoadWidget::Background() {
    const qreal ratio = devicePixelRatioF();
    if (background_.isNull() || background_.devicePixelRatio() != ratio) {
        background_ = QImage(size() * ratio, QImage::Format_RGB32);
        background_.setDevicePixelRatio(ratio);
        QPainter painter(&background_);
        painter.fillRect(rect(), Qt::black);
        PaintMarkings(painter);
    }
    return background_;
}

void RoadWidget::UpdateCars() {
    QRegion cars;
    ForEachVisibleCar([&](Lane, const CarRecord&, const QRect& image) { cars += image; });
    update(cars + carsShown_);
    carsShown_ = cars;
}

// Pixel art is drawn without smoothing, so the cars stay sharp on a high-density screen.
void RoadWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QImage& background = Background();
    const qreal ratio = background.devicePixelRatio();
    for (const QRect& area : event->region()) {
        painter.drawImage(QRectF(area), background,
                          QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
    }
    ForEachVisibleCar([&](Lane lane, const CarRecord& car, const QRect& image) {
        painter.drawImage(image.topLeft(), pictures_.Framed(lane, car.cell));
    });
}

void RoadWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !IsCarAt(event->position().toPoint())) {
        emit roadDoubleClicked();
    }
}

} // namespace tiko
