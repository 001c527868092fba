// SPDX-License-Identifier: MIT
#pragma once

#include "sim/EventPump.h"

#include <QElapsedTimer>
#include <QTimer>

namespace tiko {

// The frame loop's pump on Qt's own event processing. Waiting sleeps in Qt's event loop until
// an event arrives or a precise timer marks the end of the frame, so the program idles.
//
// The loop pumps after every car step, and a pass steps its cars within microseconds: a pump
// that comes less than a millisecond after the last one answers at once that nothing is due,
// instead of a full turn of Qt's event loop that would cost more than painting the frame. No
// event waits longer than that millisecond, or the frame's own wait, for its handler.
//
// A pulled-down menu holds the pump: from the moment it opens until it closes, the pump in
// which it opened does not return, as a menu's own message loop would keep it. It sleeps in
// Qt's event loop meanwhile, so timers still fire and the menu, the window and its dialogs
// still work; the frame loop, and so every car, stands still.
class QtEventPump final : public EventPump {
  public:
    QtEventPump();

    void PumpEvents() override;
    void WaitForEvents(std::int32_t timeoutMs) override;

    void SetHeld(bool held) { held_ = held; }
    bool Held() const { return held_; }

  private:
    void WaitWhileHeld();

    static constexpr qint64 kPumpEveryNs = 1'000'000;

    QTimer frameDue_;
    QElapsedTimer sinceEvents_; // since events were last handled
    bool held_ = false;
};

} // namespace tiko
