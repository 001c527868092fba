// SPDX-License-Identifier: MIT
#include "tests/tiko/e2e/X11Session.h"

#include "tests/tiko/e2e/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <cstdio>

namespace tiko::testing {

namespace {

int Number(const QString& text, const QString& label) {
    const QRegularExpression pattern(QRegularExpression::escape(label) + R"(\s*(-?\d+))");
    const auto match = pattern.match(text);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Focus on a click, no raise; move by the title bar; nothing else bound.
constexpr const char* kOpenboxConfig = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <desktops><number>1</number></desktops>
  <keyboard/>
  <mouse>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/></mousebind>
    </context>
    <context name="Titlebar">
      <mousebind button="Left" action="Drag"><action name="Move"/></mousebind>
    </context>
  </mouse>
</openbox_config>
)";

// The same deadlines as tools/x11-session.sh: on a busy machine (builds beside the tests, a load
// of 9 on two cores) the server took up to 2.3 s to accept clients and openbox up to 1.8 s to
// own the screen. Each gets far more, and one more try where it did not come up at all.
constexpr int kStartDeadlineMs = 30000;
constexpr int kStartAttempts = 2;

// Waits for a part of the session to come up; gives up at once should the part have ended.
bool WaitForPart(const QProcess& part, const std::function<bool()>& up) {
    bool ended = false;
    return WaitFor(
               [&] {
                   ended = part.state() == QProcess::NotRunning;
                   return ended || up();
               },
               kStartDeadlineMs) &&
           !ended;
}

} // namespace

X11Session::X11Session(QSize screen, WindowManager manager) : screen_(screen) {
    ready_ = StartWithRetry("Xvfb", server_, [this] { return StartServer(); }) &&
             (manager == WindowManager::Later || StartWindowManager());
}

// The server picks a free display itself and prints its number once it accepts clients. It
// must not reset when its last client leaves, as each X tool the tests run does: a reset drops
// whoever is connecting at that moment, openbox at its start or Tiko.
bool X11Session::StartServer() {
    server_.start("Xvfb", {"-displayfd", "1", "-screen", "0",
                           QString("%1x%2x24").arg(screen_.width()).arg(screen_.height()),
                           "-nolisten", "tcp", "-noreset"});
    if (!server_.waitForStarted(kStartDeadlineMs) || !WaitForPart(server_, [this] {
            return server_.waitForReadyRead(100) && server_.canReadLine();
        })) {
        return false;
    }
    display_ = ":" + QString::fromUtf8(server_.readLine()).trimmed();
    return true;
}

bool X11Session::StartWindowManager() {
    const QString config = config_.filePath("rc.xml");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write(kOpenboxConfig) < 0) {
        return false;
    }
    file.close();
    windowManager_.setProcessEnvironment(Environment());
    return StartWithRetry("openbox", windowManager_, [this, config] {
        windowManager_.start("openbox", {"--sm-disable", "--config-file", config});
        return windowManager_.waitForStarted(kStartDeadlineMs) &&
               WaitForPart(windowManager_, [this] {
                   return Tool("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}, 2000)
                       .contains("window id");
               });
    });
}

bool X11Session::StartWithRetry(const QString& name, QProcess& process,
                                const std::function<bool()>& start) {
    for (int attempt = 1; attempt <= kStartAttempts; ++attempt) {
        if (start()) {
            return true;
        }
        const QString what =
            process.state() == QProcess::NotRunning
                ? QString("ended before it came up: %1")
                      .arg(QString::fromLocal8Bit(process.readAllStandardOutput() +
                                                  process.readAllStandardError())
                               .trimmed())
                : QString("did not come up within %1 s").arg(kStartDeadlineMs / 1000);
        failure_ = QString("%1 %2 (try %3 of %4)").arg(name, what).arg(attempt).arg(kStartAttempts);
        std::fprintf(stderr, "X11Session: %s\n", qPrintable(failure_));
        Stop(process);
    }
    return false;
}

void X11Session::Stop(QProcess& process) {
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(1000);
    }
    process.readAll();
}

QString X11Session::ActiveWindow() {
    return WindowIds(Tool("xprop", {"-root", "_NET_ACTIVE_WINDOW"})).value(0);
}

QStringList X11Session::Stacking() {
    return WindowIds(Tool("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"}));
}

// The window ids in what xprop prints, in decimal as xdotool gives them.
QStringList X11Session::WindowIds(const QString& list) {
    QStringList windows;
    const QRegularExpression id("0x[0-9a-f]+");
    for (auto match = id.globalMatch(list); match.hasNext();) {
        windows << QString::number(match.next().captured(0).toULongLong(nullptr, 16));
    }
    return windows;
}

X11Session::~X11Session() {
    Stop(windowManager_);
    Stop(server_);
}

QProcessEnvironment X11Session::Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display_);
    return environment;
}

QString X11Session::Tool(const QString& program, const QStringList& arguments, int timeoutMs) {
    QProcess tool;
    tool.setProcessEnvironment(Environment());
    tool.start(program, arguments);
    if (!tool.waitForFinished(timeoutMs) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0) {
        tool.kill();
        tool.waitForFinished(1000);
        return {};
    }
    return QString::fromUtf8(tool.readAllStandardOutput());
}

std::unique_ptr<QProcess> X11Session::Launch(const QString& program, const QStringList& arguments,
                                             const QStringList& environment) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment combined = Environment();
    combined.remove("QT_QPA_PLATFORM");
    for (const QString& setting : environment) {
        combined.insert(setting.section('=', 0, 0), setting.section('=', 1));
    }
    process->setProcessEnvironment(combined);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(program, arguments);
    process->waitForStarted();
    return process;
}

QString X11Session::WaitForWindow(const QString& title, int timeoutMs) {
    QString window;
    WaitFor(
        [&] {
            window = Tool("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$"}, 2000)
                         .split('\n', Qt::SkipEmptyParts)
                         .value(0);
            return !window.isEmpty();
        },
        timeoutMs);
    return window;
}

QRect X11Session::ClientGeometry(const QString& window) {
    const QString info = Tool("xwininfo", {"-id", window});
    return QRect(Number(info, "Absolute upper-left X:"), Number(info, "Absolute upper-left Y:"),
                 Number(info, "Width:"), Number(info, "Height:"));
}

FrameExtents X11Session::Extents(const QString& window) {
    const QStringList values =
        Property(window, "_NET_FRAME_EXTENTS").section('=', 1).split(',', Qt::SkipEmptyParts);
    if (values.size() != 4) {
        return {};
    }
    return {values[0].trimmed().toInt(), values[1].trimmed().toInt(), values[2].trimmed().toInt(),
            values[3].trimmed().toInt()};
}

QString X11Session::Property(const QString& window, const QString& property) {
    return Tool("xprop", {"-id", window, property}).trimmed();
}

QImage X11Session::Screenshot() {
    QProcess import;
    import.setProcessEnvironment(Environment());
    import.start("import", {"-window", "root", "png:-"});
    import.waitForFinished(10000);
    return QImage::fromData(import.readAllStandardOutput(), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace tiko::testing
