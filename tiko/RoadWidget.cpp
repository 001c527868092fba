// SPDX-License-Identifier: MIT
#include "tiko/RoadWidget.h"

#include "sim/ClockMath.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace tiko {

// The car table is held by reference and must outlive the widget.
RoadWidget::RoadWidget(const CarImageTable& cars, const CarPictures& pictures, QWidget* parent)
    : QWidget(parent), cars_(cars), painter_(pictures) {
    setFixedSize(kRoadWidth, kRoadHeight);
    // Qt no longer clears the background first, so paintEvent() has to cover the whole region
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize RoadWidget::sizeHint() const {
    return {kRoadWidth, kRoadHeight};
}

void RoadWidget::DescribeTraffic(const TrafficState& traffic, std::int32_t nowMs) {
    // The first call finds describedAt_ empty and describes at once. After that, with a
    // description at 2000, a call at 2999 returns here and one at 3000 goes on.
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
    RoadPainter::ForEachVisibleCar(cars_, [&](Lane, const CarRecord&, const QRect& image) {
        hit = hit || image.contains(point);
    });
    return hit;
}

void RoadWidget::UpdateCars() {
    QRegion cars;
    RoadPainter::ForEachVisibleCar(
        cars_, [&](Lane, const CarRecord&, const QRect& image) { cars += image; });
    // The old places are included so that a car that moved is wiped from where it stood;
    // carsShown_ may be replaced only after this.
    update(cars + carsShown_);
    carsShown_ = cars;
}

void RoadWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter_.Paint(painter, cars_, event->region(), devicePixelRatioF());
}

void RoadWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !IsCarAt(event->position().toPoint())) {
        emit roadDoubleClicked();
    }
}

} // namespace tiko
