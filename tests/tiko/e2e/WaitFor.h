// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QThread>
#include <functional>

namespace tiko::testing {

// Looks every 50 ms whether the condition holds, until it does or the deadline has passed;
// whether it held.
inline bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs) {
            return false;
        }
        QThread::msleep(50);
    }
    return true;
}

} // namespace tiko::testing
