// SPDX-License-Identifier: MIT
#pragma once

#include "CarImageTable.h"
#include "CarPictures.h"

#include <QRegion>
#include <QWidget>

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

  signals:
    // A double-click on the road or a marking; one on a car is ignored.
    void roadDoubleClicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    template <typename Visit> void ForEachVisibleCar(Visit visit) const;
    static void PaintMarkings(QPainter& painter);
    const QImage& Background();

    const CarImageTable& cars_;
    const CarPictures& pictures_;
    QImage background_;
    QRegion carsShown_; // where the cars stood when UpdateCars() last ran
};

} // namespace tiko
