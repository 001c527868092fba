// SPDX-License-Identifier: MIT
#include "tiko/AboveStateWatch.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace tiko {

namespace {

// What xcb hands back is the caller's to free.
template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// Waits for the server's answer. The 0 has the server create a name it doesn't know yet, so None
// comes back only when the request itself fails.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const auto cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr),
                                               &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

} // namespace

AboveStateWatch::AboveStateWatch(const QWidget& window) : window_(window) {
    // Qt hands out its X11 interface whatever the platform; only on X11 does it have a
    // connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    connection_ = x11 ? x11->connection() : nullptr;
    // With no connection the filter is never installed, so the event code below can rely on both
    // the connection and the atoms.
    if (!connection_) {
        return;
    }
    stateAtom_ = Atom(connection_, "_NET_WM_STATE");
    aboveAtom_ = Atom(connection_, "_NET_WM_STATE_ABOVE");
    QCoreApplication::instance()->installNativeEventFilter(this);
}

// Qt goes on to handle every event itself as well.
bool AboveStateWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks an event another client sent: 0x9c and 0x1c both count as 28, a
    // property change.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) {
        return false;
    }
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    // internalWinId, unlike winId, doesn't create a native window as a side effect; it is 0 until
    // there is one.
    if (change->atom == stateAtom_ && change->window == window_.internalWinId()) {
        // The event names the property but not its value, so that is read back. Other states share
        // the property, so the signal can repeat the same answer.
        emit aboveChanged(KeptAbove(change->window));
    }
    return false;
}

bool AboveStateWatch::KeptAbove(std::uint32_t window) const {
    constexpr std::uint32_t kMostStates = 64;
    const auto cookie =
        xcb_get_property(connection_, 0, window, stateAtom_, XCB_ATOM_ATOM, 0, kMostStates);
    const Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection_, cookie, nullptr), &std::free);
    if (!reply) {
        return false;
    }
    const auto* states = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 8 bytes are two atoms. A missing or empty property gives 0, and so
    // false.
    const auto count =
        static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / sizeof(xcb_atom_t);
    return std::find(states, states + count, aboveAtom_) != states + count;
}

} // namespace tiko
