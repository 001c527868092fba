// SPDX-License-Identifier: MIT
#include "tests/tiko/e2e/AtSpiBus.h"

#include "tests/tiko/e2e/WaitFor.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QRegularExpression>

namespace tiko::testing {

namespace {

// Brings up a chain of processes in which each stage needs the one before: a session bus, the
// accessibility launcher on it, then the accessibility bus whose address the launcher hands out. A
// stage that fails leaves address_ empty, which is what Ready() reports. Queries each run gdbus
// once and pick strings out of its printed reply, so a failed call travels through the parsing as
// empty text. Event registration instead uses a lasting Qt connection, and signals come from one
// long-running gdbus monitor whose output accumulates.
constexpr const char* kLauncher = "/usr/libexec/at-spi-bus-launcher";
// Names the Qt connection in Listen and again in the destructor; the two must match for it to be
// closed.
constexpr const char* kListener = "tiko-test-screen-reader";

// The first string in what gdbus prints for a reply, "('slider',)" or "(<'Safe Distance'>,)",
// with GVariant's quoting undone.
QString FirstString(const QString& reply) {
    // GVariant switches to double quotes when the text holds an apostrophe, so whichever quote
    // comes first is also the one that ends the string.
    const qsizetype open = reply.indexOf(QRegularExpression("['\"]"));
    if (open < 0) {
        return {};
    }
    const QChar quote = reply[open];
    QString text;
    for (qsizetype i = open + 1; i < reply.size() && reply[i] != quote; ++i) {
        if (reply[i] == '\\' && i + 1 < reply.size()) {
            ++i;
        }
        text += reply[i];
    }
    return text;
}

void Stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) {
        return;
    }
    // Asks politely first, giving the process three seconds to clean up its own children, before
    // killing it.
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(1000);
    }
}

} // namespace

AtSpiBus::AtSpiBus() {
    // With --nofork the daemon stays a direct child that Stop can end. The unix:dir form lets it
    // choose the socket's name, so the real address has to be read from its output.
    session_.start("dbus-daemon", {"--session", "--nofork", "--print-address=1",
                                   "--address=unix:dir=" + runtime_.path()});
    if (!session_.waitForStarted() ||
        !WaitFor([this] { return session_.waitForReadyRead(100) && session_.canReadLine(); },
                 10000)) {
        return;
    }
    sessionAddress_ = QString::fromUtf8(session_.readLine()).trimmed();
    // The launcher starts the accessibility bus in its runtime folder, and the registry on it.
    launcher_.setProcessEnvironment(SessionEnvironment());
    launcher_.start(kLauncher, {"--launch-immediately"});
    if (!launcher_.waitForStarted()) {
        return;
    }
    // The launcher may not own its bus name yet; a failed attempt prints nothing on standard
    // output, leaves address_ empty and is repeated.
    WaitFor(
        [this] {
            QProcess gdbus;
            gdbus.setProcessEnvironment(SessionEnvironment());
            gdbus.start("gdbus", {"call", "--session", "--dest", "org.a11y.Bus", "--object-path",
                                  "/org/a11y/bus", "--method", "org.a11y.Bus.GetAddress"});
            gdbus.waitForFinished(5000);
            address_ = FirstString(QString::fromUtf8(gdbus.readAllStandardOutput()));
            return !address_.isEmpty();
        },
        10000);
}

AtSpiBus::~AtSpiBus() {
    // Clients go before the buses they are connected to, and the session bus goes last.
    QDBusConnection::disconnectFromBus(kListener);
    Stop(monitor_);
    Stop(launcher_); // and with it the accessibility bus and its registry
    Stop(session_);
}

QProcessEnvironment AtSpiBus::SessionEnvironment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DBUS_SESSION_BUS_ADDRESS", sessionAddress_);
    environment.insert("XDG_RUNTIME_DIR", runtime_.path());
    // Keeps the helper processes away from the X display of whoever runs the tests.
    environment.remove("DISPLAY");
    return environment;
}

QStringList AtSpiBus::Environment() const {
    return {"DBUS_SESSION_BUS_ADDRESS=" + sessionAddress_, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"};
}

// The registry keeps a listener only while its connection lasts, so this one stays open.
bool AtSpiBus::Listen(const QStringList& events) {
    // Qt holds a named connection until disconnectFromBus, so it survives this local variable.
    QDBusConnection listener = QDBusConnection::connectToBus(address_, kListener);
    for (const QString& event : events) {
        QDBusMessage call =
            QDBusMessage::createMethodCall("org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                                           "org.a11y.atspi.Registry", "RegisterEvent");
        call << event << QStringList() << QString();
        // An error reply and a timeout both end here; events registered earlier in the list stay
        // registered.
        if (listener.call(call, QDBus::Block, 5000).type() != QDBusMessage::ReplyMessage) {
            return false;
        }
    }
    return true;
}

QString AtSpiBus::Call(const Accessible& object, const QString& method,
                       const QStringList& arguments) {
    QProcess gdbus;
    gdbus.start("gdbus", QStringList{"call", "--address", address_, "--dest", object.bus,
                                     "--object-path", object.path, "--method", method} +
                             arguments);
    // Covers a timeout as well as an error exit; killing matters only for a process that is still
    // running.
    if (!gdbus.waitForFinished(10000) || gdbus.exitCode() != 0) {
        gdbus.kill();
        gdbus.waitForFinished(1000);
        return {};
    }
    return QString::fromUtf8(gdbus.readAllStandardOutput()).trimmed();
}

QStringList AtSpiBus::Children(const Accessible& object) {
    // "([(':1.0', objectpath '/org/a11y/atspi/accessible/1'), (':1.0', '/org/...')],)"
    QStringList paths;
    // The type word is optional because GVariant prints it for the first array element only. The
    // bus name is matched but not captured.
    const QRegularExpression child(R"(\('[^']*', (?:objectpath )?'([^']*)'\))");
    const QString reply = Call(object, "org.a11y.atspi.Accessible.GetChildren");
    for (auto match = child.globalMatch(reply); match.hasNext();) {
        paths << match.next().captured(1);
    }
    return paths;
}

Accessible AtSpiBus::Application(const QString& name, int timeoutMs) {
    const Accessible registry{"org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"};
    // Unlike in Children, the bus name is captured too, since each program has its own.
    const QRegularExpression application(R"(\('([^']*)', (?:objectpath )?'([^']*)'\))");
    Accessible found;
    WaitFor(
        [&] {
            const QString reply = Call(registry, "org.a11y.atspi.Accessible.GetChildren");
            for (auto match = application.globalMatch(reply); match.hasNext();) {
                const auto next = match.next();
                const Accessible candidate{next.captured(1), next.captured(2)};
                if (Text(candidate, "Name") == name) {
                    found = candidate;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    // Still default-constructed after a timeout, so IsValid() is false.
    return found;
}

Accessible AtSpiBus::Find(const Accessible& root, const QString& role, const QString& name) {
    QStringList queue{root.path};
    while (!queue.isEmpty()) {
        // Children are looked up on the root's bus. Taking from the front and appending at the
        // back gives the breadth-first order, with the root itself compared first.
        const Accessible object{root.bus, queue.takeFirst()};
        if (RoleName(object) == role && Text(object, "Name") == name) {
            return object;
        }
        queue << Children(object);
    }
    return {};
}

QString AtSpiBus::RoleName(const Accessible& object) {
    return FirstString(Call(object, "org.a11y.atspi.Accessible.GetRoleName"));
}

// Get wraps the value in a variant, which FirstString skips over; a failed call and an empty
// property look the same to the caller.
QString AtSpiBus::Text(const Accessible& object, const QString& property) {
    return FirstString(Call(object, "org.freedesktop.DBus.Properties.Get",
                            {"org.a11y.atspi.Accessible", property}));
}

// The decimal makes gdbus parse a double: 7 is sent as <7.0>, whereas <7> would be an integer.
// Success prints the empty tuple, failure yields empty text and so false.
bool AtSpiBus::SetValue(const Accessible& object, double value) {
    return Call(object, "org.freedesktop.DBus.Properties.Set",
                {"org.a11y.atspi.Value", "CurrentValue",
                 "<" + QString::number(value, 'f', 1) + ">"}) == "()";
}

bool AtSpiBus::Watch(const QString& bus) {
    // Line-buffered, for gdbus prints to a pipe through stdio; it says so once it watches.
    monitor_.start("stdbuf", {"-oL", "gdbus", "monitor", "--address", address_, "--dest", bus});
    // Returning before the monitor announces itself could lose the first signals. The announcement
    // remains in the text that Heard gives back.
    return monitor_.waitForStarted() &&
           WaitFor([this] { return Heard().contains("Monitoring signals"); }, 5000);
}

QString AtSpiBus::Heard() {
    monitor_.waitForReadyRead(100); // without an event loop, only a wait reads the pipe
    // Output is appended and never cleared, so each call returns the whole history and can be
    // polled for a line.
    heard_ += QString::fromUtf8(monitor_.readAllStandardOutput());
    return heard_;
}

} // namespace tiko::testing
