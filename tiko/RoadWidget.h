// SPDX-License-Identifier: MIT
#pragma once

#include "painting/RoadPainter.h"
#include "sim/CarImageTable.h"
#include "sim/TrafficState.h"

#include <QRegion>
#include <QWidget>
#include <optional>

namespace tiko {

// The road seen from above: black, with its five markings, and the visible cars drawn over
// them from the car image records. Cars take no input of their own.
class RoadWidget : public QWidget {
    Q_OBJECT

  public:
    RoadWidget(const CarImageTable& cars, const CarPictures& pictures, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // True when a visible car image covers the point (in the widget's pixels).
    bool IsCarAt(QPoint point) const;
    // Repaints where cars were at the last call and where they are now: the rest of the road
    // has not changed.
    void UpdateCars();
    // What a screen reader says of the road: how many cars each lane has. Told afresh about once
    // a second of the frame clock, not at every frame.
    void DescribeTraffic(const TrafficState& traffic, std::int32_t nowMs);

  signals:
    // A double-click on the road or a marking; one on a car is ignored.
    void roadDoubleClicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    const CarImageTable& cars_;
    RoadPainter painter_;
    QRegion carsShown_;                       // where the cars stood when UpdateCars() last ran
    std::optional<std::int32_t> describedAt_; // clock reading of the last description
    static constexpr std::int32_t kDescribeEveryMs = 1000;
};

} // namespace tiko
