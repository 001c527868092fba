// SPDX-License-Identifier: MIT
#pragma once

// A test that runs the window's frame loop inside the application's event loop waits for a
// moment of its own: cars on the road, a menu opened, the window closed. Should that moment not
// come in time, the deadline stops the frame loop and ends the event loop with a status of its
// own, so that the test fails within seconds instead of waiting for CTest to end it.

#include "tiko/Road.h"

#include <QCoreApplication>
#include <QTimer>

namespace tiko::testing {

class LoopDeadline {
  public:
    static constexpr int kStatus = 124;

    LoopDeadline(Road& road, int milliseconds) {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [&road] {
            road.frameLoop().RequestStop();
            QCoreApplication::exit(kStatus);
        });
        timer_.start(milliseconds);
    }

  private:
    QTimer timer_;
};

} // namespace tiko::testing
