// SPDX-License-Identifier: MIT
#pragma once

// A private X server (Xvfb) with a small window manager (openbox), started and stopped by the
// tests, and the X tools the tests use to look at windows as a user would.

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace tiko::testing {

struct FrameExtents {
    int left = 0, right = 0, top = 0, bottom = 0;
};

class X11Session {
  public:
    static constexpr QSize kScreen{1280, 1024};

    enum class WindowManager { AtStart, Later };

    explicit X11Session(QSize screen = kScreen, WindowManager manager = WindowManager::AtStart);
    ~X11Session();
    X11Session(const X11Session&) = delete;
    X11Session& operator=(const X11Session&) = delete;

    bool Ready() const { return ready_; }
    // Which part did not come up, when one did not.
    QString Failure() const { return failure_; }
    QString Display() const { return display_; }
    QSize Screen() const { return screen_; }
    bool HasWindowManager() const { return windowManager_.state() == QProcess::Running; }
    // Starts openbox, configured so that a click focuses a window without raising it: what
    // comes to the front does so because a program asked for it.
    bool StartWindowManager();
    // The client windows from bottom to top, as the window manager stacks them.
    QStringList Stacking();
    // The window that has the focus, as the window manager says.
    QString ActiveWindow();

    // Runs an X tool on this display and returns what it printed; empty on failure.
    QString Tool(const QString& program, const QStringList& arguments, int timeoutMs = 10000);
    // Starts a program on this display with the given extra environment ("NAME=value").
    std::unique_ptr<QProcess> Launch(const QString& program, const QStringList& arguments,
                                     const QStringList& environment = {});
    // The id of the visible window with exactly this title, waiting up to timeoutMs for it.
    QString WaitForWindow(const QString& title, int timeoutMs = 10000);
    // Where the window's client area is on the screen.
    QRect ClientGeometry(const QString& window);
    FrameExtents Extents(const QString& window);
    QString Property(const QString& window, const QString& property);
    QImage Screenshot();

  private:
    static QStringList WindowIds(const QString& list);
    // This process's environment with DISPLAY set to this session's display.
    QProcessEnvironment Environment() const;
    bool StartServer();
    // Starts a part of the session, once more if it did not come up, noting which part failed.
    bool StartWithRetry(const QString& name, QProcess& process, const std::function<bool()>& start);
    static void Stop(QProcess& process);

    QString display_;
    QSize screen_;
    QTemporaryDir config_;
    QProcess server_;
    QProcess windowManager_;
    bool ready_ = false;
    QString failure_;
};

} // namespace tiko::testing
