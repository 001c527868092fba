/*
 * Runs Qt's pending events, either without blocking or with a bounded wait.
 */
#include "QtEventPump.h"

#include <QCoreApplication>

namespace tiko {

QtEventPump::QtEventPump() {
    frameDue_.setSingleShot(true);
    frameDue_.setTimerType(Qt::PreciseTimer);
}

void QtEventPump::PumpEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtEventPump::WaitForEvents(std::int32_t timeoutMs) {
    // The timeout is itself an event, without which a quiet queue would block the wait
    // indefinitely.
    frameDue_.start(timeoutMs);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    frameDue_.stop();
}

} // namespace tiko
