// SPDX-License-Identifier: MIT
#pragma once

#include "sim/RecentTraffic.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <cstdint>

class QWidget;

namespace tiko {

// The road's tooltip: each lane's figures over the last minute (the cars on the road, the cars
// that left it per minute, their mean speed), in the user's language and number format, told
// afresh about once a second of the frame clock while it is shown. It adds nothing to the
// window's layout, and the road's accessible description, what a screen reader says, stays its
// own.
class RoadFiguresTip : public QObject {
    Q_OBJECT

  public:
    explicit RoadFiguresTip(QWidget& road);

    // After each frame's passes: the clock then, and the traffic and its cars' places.
    void FrameDone(std::int32_t nowMs, const TrafficState& traffic, const CarImageTable& images);

    // The tip's text for these figures, numbers in the default locale's format.
    static QString Text(const RecentFigures& figures);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Show();
    bool Shown() const;

    static constexpr std::int32_t kTellEveryMs = 1000;

    QWidget& road_;
    RecentTraffic recent_;
    QPoint at_;                 // where on the screen the pointer asked for the tip
    QString text_;              // the text last shown
    std::int32_t nowMs_ = 0;    // the frame clock at the last frame
    std::int32_t toldAtMs_ = 0; // and when the text was last shown
};

} // namespace tiko
