// SPDX-License-Identifier: MIT
#include "tiko/QtEventPump.h"

#include <QCoreApplication>

namespace tiko {

// Runs Qt's event processing for the frame loop: a pump or a wait that handles events restarts the
// clock that spaces out the pumps, then stays in WaitWhileHeld until the hold is released.
QtEventPump::QtEventPump() {
    frameDue_.setSingleShot(true);
    frameDue_.setTimerType(Qt::PreciseTimer);
}

void QtEventPump::PumpEvents() {
    if (sinceEvents_.isValid() && sinceEvents_.nsecsElapsed() < kPumpEveryNs) {
        return;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    sinceEvents_.start();
    WaitWhileHeld();
}

void QtEventPump::WaitForEvents(std::int32_t timeoutMs) {
    frameDue_.start(timeoutMs);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // Another event may have ended the wait early; a timer left running could cut a later one
    // short.
    frameDue_.stop();
    sinceEvents_.start();
    WaitWhileHeld();
}

void QtEventPump::WaitWhileHeld() {
    while (held_) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

} // namespace tiko
