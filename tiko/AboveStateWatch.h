// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <cstdint>

class QWidget;
struct xcb_connection_t;

namespace tiko {

// Tells when a window's "above" state changes on X11, whoever changed it: the program itself,
// the window manager, or the user through the window manager's menu. The window manager keeps
// that state in the window's _NET_WM_STATE, which Qt reads for minimised, maximised and full
// screen but not for staying on top. On other platforms it never signals.
class AboveStateWatch : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

  public:
    explicit AboveStateWatch(const QWidget& window);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  signals:
    // The window's state has been written anew; `above` is what it says now.
    void aboveChanged(bool above);

  private:
    bool KeptAbove(std::uint32_t window) const;

    const QWidget& window_;
    xcb_connection_t* connection_ = nullptr; // only on X11
    std::uint32_t stateAtom_ = 0;
    std::uint32_t aboveAtom_ = 0;
};

} // namespace tiko
