#pragma once

#include "EventPump.h"

#include <QTimer>

namespace tiko {

// The frame loop's pump on Qt's own event processing. Waiting sleeps in Qt's event loop until
// an event arrives or a precise timer marks the end of the frame, so the program idles.
class QtEventPump final : public EventPump {
  public:
    QtEventPump();

    void PumpEvents() override;
    void WaitForEvents(std::int32_t timeoutMs) override;

  private:
    QTimer frameDue_;
};

} // namespace tiko
