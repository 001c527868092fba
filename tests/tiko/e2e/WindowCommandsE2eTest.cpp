// SPDX-License-Identifier: MIT
#include "tests/tiko/e2e/TikoUnderX.h"
#include "tests/tiko/e2e/WaitFor.h"

#include <QThread>
#include <ostream>

// A corner reads as x,y in a failure.
static void PrintTo(const QPoint& point, std::ostream* out) {
    *out << point.x() << "," << point.y();
}

namespace tiko::testing {
namespace {

using WindowCommandsE2e = TikoUnderX;

// Property gives what xprop prints, or an empty string when it fails, so false means either that
// the state is not set or that it could not be read.
bool KeptAbove(X11Session& x, const QString& window) {
    return x.Property(window, "_NET_WM_STATE").contains("_NET_WM_STATE_ABOVE");
}

TEST_F(WindowCommandsE2e, alwaysOnTopThroughTheMenuTurnsTheAboveStateOnOffOn) {
    StartTiko();
    EXPECT_FALSE(KeptAbove(*x_, window_));
    // Each pass presses the same keys, so the expected states alternate only from the unset start
    // checked above.
    for (const bool expected : {true, false, true}) {
        Keys({"alt+t", "a"});
        QThread::msleep(300);
        EXPECT_EQ(KeptAbove(*x_, window_), expected);
    }
    EXPECT_EQ(x_->WaitForWindow("Tiko"), window_); // the same native window throughout
}

// The window manager sets and clears "above" itself (as a user does through its window menu):
// the check mark follows, so that each later choice turns the state the other way.
TEST_F(WindowCommandsE2e, alwaysOnTopFollowsTheAboveStateTheWindowManagerSets) {
    StartTiko();
    const auto setAbove = [&](const char* change, bool expected) {
        x_->Tool("wmctrl", {"-i", "-r", window_, "-b", QString(change) + ",above"});
        return WaitFor([&] { return KeptAbove(*x_, window_) == expected; }, 2000);
    };
    const auto choose = [&](bool expected) {
        Keys({"alt+t", "a"});
        return WaitFor([&] { return KeptAbove(*x_, window_) == expected; }, 2000);
    };
    ASSERT_TRUE(setAbove("add", true));
    EXPECT_TRUE(choose(false)) << "the choice after the window manager's own \"above\"";
    EXPECT_TRUE(choose(true));
    ASSERT_TRUE(setAbove("remove", false));
    EXPECT_TRUE(choose(true)) << "the choice after the window manager cleared \"above\"";
}

TEST_F(WindowCommandsE2e, dockPutsTheOuterFramesTopRightCornerOnTheScreens) {
    StartTiko();
    const QSize before = OuterFrame(window_).size();
    Keys({"alt+t", "d"});
    QThread::msleep(500);
    const QRect outer = OuterFrame(window_);
    // QRect::right() is left + width - 1, so on the 1280 pixel wide screen the last column is
    // 1279.
    EXPECT_EQ(outer.right(), X11Session::kScreen.width() - 1);
    EXPECT_EQ(outer.top(), 0);
    EXPECT_EQ(outer.size(), before);
}

// A panel across the top of the screen, as a desktop's task bar stands there: a window of the
// dock kind that keeps its rows for itself (a strut), which openbox then takes off the work area
// it publishes. It goes, and the work area is whole again, when the panel ends.
class TopPanel {
  public:
    static constexpr int kHeight = 30;

    explicit TopPanel(X11Session& x) : x_(x) {
        const QString width = QString::number(x.Screen().width());
        process_ =
            x.Launch("xmessage", {"-name", "tiko-panel", "-geometry",
                                  width + "x" + QString::number(kHeight) + "+0+0", "-buttons", "",
                                  "-bg", "#303030", "-fg", "white", "a panel with a strut"});
        const QString panel = x.WaitForWindow("tiko-panel");
        if (panel.isEmpty()) {
            return;
        }
        // The window manager reads a window's kind when it takes the window on: shown afresh.
        x.Tool("xprop", {"-id", panel, "-f", "_NET_WM_WINDOW_TYPE", "32a", "-set",
                         "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DOCK"});
        x.Tool("xprop",
               {"-id", panel, "-f", "_NET_WM_STRUT_PARTIAL", "32c", "-set", "_NET_WM_STRUT_PARTIAL",
                QString("0, 0, %1, 0, 0, 0, 0, 0, 0, %2, 0, 0")
                    .arg(kHeight)
                    .arg(x.Screen().width() - 1)});
        x.Tool("xdotool", {"windowunmap", "--sync", panel});
        x.Tool("xdotool", {"windowmap", "--sync", panel});
        ready_ = WaitFor([&] { return WorkArea() == WorkAreaBelow(); }, 5000);
    }
    ~TopPanel() {
        process_->kill();
        process_->waitForFinished(1000);
        WaitFor([&] { return WorkArea() == QRect(QPoint(), x_.Screen()); }, 5000);
    }

    bool Ready() const { return ready_; }
    // The screen less the panel.
    QRect WorkAreaBelow() const {
        return QRect(0, kHeight, x_.Screen().width(), x_.Screen().height() - kHeight);
    }
    // The work area that the window manager publishes for the first desktop.
    QRect WorkArea() {
        const QStringList values = x_.Tool("xprop", {"-root", "_NET_WORKAREA"})
                                       .section('=', 1)
                                       .split(',', Qt::SkipEmptyParts);
        return values.size() < 4 ? QRect()
                                 : QRect(values[0].toInt(), values[1].toInt(), values[2].toInt(),
                                         values[3].toInt());
    }

  private:
    X11Session& x_;
    std::unique_ptr<QProcess> process_;
    bool ready_ = false;
};

// Under a panel across the top, Dock puts the outer frame's top-right corner at the work area's,
// below the panel. There the menu's Dock entry is off, so its key leaves the menu open; a pixel
// away it is on again.
TEST_F(WindowCommandsE2e, dockUnderATopPanelPutsTheWindowAtTheWorkAreasCorner) {
    TopPanel panel(*x_);
    ASSERT_TRUE(panel.Ready()) << "work area " << panel.WorkArea().top() << " px from the top";
    StartTiko();
    const QSize before = OuterFrame(window_).size();
    const auto visibleWindows = [&] {
        return x_->Tool("xdotool", {"search", "--onlyvisible", "--classname", "^tiko$"})
            .split('\n', Qt::SkipEmptyParts)
            .size();
    };
    ASSERT_EQ(visibleWindows(), 1);
    Keys({"alt+t", "d"});
    QThread::msleep(500);
    const QRect docked = OuterFrame(window_);
    EXPECT_EQ(docked.topRight(), panel.WorkAreaBelow().topRight());
    EXPECT_EQ(docked.size(), before);
    Keys({"alt+t", "d"});
    EXPECT_EQ(visibleWindows(), 2) << "Dock was offered where the window stands docked";
    x_->Tool("xdotool", {"key", "--clearmodifiers", "Escape"});
    const QPoint client = x_->ClientGeometry(window_).topLeft(); // where openbox places it
    x_->Tool("wmctrl", {"-i", "-r", window_, "-e",
                        QString("0,%1,%2,-1,-1").arg(client.x() - 1).arg(client.y())});
    QThread::msleep(300);
    ASSERT_EQ(OuterFrame(window_).topRight(), docked.topRight() - QPoint(1, 0));
    Keys({"alt+t", "d"});
    QThread::msleep(500);
    EXPECT_EQ(OuterFrame(window_).topRight(), docked.topRight());
    EXPECT_EQ(visibleWindows(), 1);
}

TEST_F(WindowCommandsE2e, aSecondDoubleClickLeavesTheOpenDialogWhereItIs) {
    StartTiko("[Options]\nTraffic%20N=20\nTraffic%20S=20\n");
    const QString dialog = OpenOptions(QPoint(42, 300));
    ASSERT_FALSE(dialog.isEmpty());
    x_->Tool("xdotool", {"windowmove", dialog, "20", "30"});
    QThread::msleep(300);
    // Read back instead of taking 20, 30 as given, since the window's frame can shift the client
    // area.
    const QRect moved = x_->ClientGeometry(dialog);
    DoubleClickRoad(QPoint(42, 300));
    QThread::msleep(500);
    EXPECT_EQ(x_->WaitForWindow("Brenk Tiko Options"), dialog);
    EXPECT_EQ(x_->ClientGeometry(dialog), moved);
    // WaitForWindow looks at visible windows only and returns the first; this search has no
    // --onlyvisible, so a second dialog would count even if hidden.
    const QStringList all = x_->Tool("xdotool", {"search", "--name", "^Brenk Tiko Options$"})
                                .split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(all.size(), 1);
}

TEST_F(WindowCommandsE2e, exitWithTheDialogOpenEndsWithStatus0AndSavesNothing) {
    const QByteArray stored = "[Options]\nTraffic%20N=20\nTraffic%20S=20\n";
    StartTiko(stored);
    const QString dialog = OpenOptions(QPoint(42, 300));
    ASSERT_FALSE(dialog.isEmpty());
    // xdotool key without a window id goes to the one with the focus, so the dialog has to be
    // active before Right is sent.
    x_->Tool("xdotool", {"windowactivate", "--sync", dialog});
    x_->Tool("xdotool", {"key", "--clearmodifiers", "Right"});
    Keys({"alt+t", "e"});
    // The exit status, exit code and settings file below are final only once the process has
    // ended.
    ASSERT_TRUE(tiko_->waitForFinished(2000));
    EXPECT_EQ(tiko_->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tiko_->exitCode(), 0);
    EXPECT_EQ(SettingsText(), stored);
}

// A double-click on the road while the dialog is open brings the dialog to the front: above the
// window that covered it, and active, though the click went to the road.
TEST_F(WindowCommandsE2e, aSecondDoubleClickBringsTheDialogAboveAWindowThatCoveredIt) {
    StartTiko("[Options]\nTraffic%20N=20\nTraffic%20S=20\n");
    const QString dialog = OpenOptions(QPoint(42, 300));
    ASSERT_FALSE(dialog.isEmpty());
    // xmessage gets the dialog's outer frame as its geometry, such as 400x300+20+30 for 400 by 300
    // pixels at 20, 30, so that it covers the dialog.
    const QRect area = OuterFrame(dialog);
    const auto cover = x_->Launch("xmessage", {"-geometry",
                                               QString("%1x%2+%3+%4")
                                                   .arg(area.width())
                                                   .arg(area.height())
                                                   .arg(area.left())
                                                   .arg(area.top()),
                                               "a window over the options"});
    const QString coverWindow = x_->WaitForWindow("xmessage");
    ASSERT_FALSE(coverWindow.isEmpty());
    x_->Tool("xdotool", {"windowactivate", "--sync", coverWindow});
    QThread::msleep(300);
    // Without the cover on top first, the stacking check after the double-click would pass with
    // nothing raised.
    ASSERT_TRUE(Above(coverWindow, dialog));
    DoubleClickRoad(QPoint(42, 20)); // road the cover leaves free, above the dialog
    QThread::msleep(500);
    EXPECT_TRUE(Above(dialog, coverWindow));
    // Both ids are decimal text, and std::string lets gtest print them readably on a failure.
    EXPECT_EQ(x_->ActiveWindow().toStdString(), dialog.toStdString());
    cover->kill();
    cover->waitForFinished(1000);
}

// Closing the main window while the dialog is open never saves it, time after time.
TEST_F(WindowCommandsE2e, closingTheMainWindowWithTheDialogOpenSavesNothingTimeAfterTime) {
    const QByteArray stored = "[Options]\nTraffic%20N=20\nTraffic%20S=20\n";
    for (int round = 0; round < 5; ++round) {
        // The settings folder belongs to the fixture and is shared by all rounds, so each start
        // gets the stored text again.
        StartTiko(stored);
        const QString dialog = OpenOptions(QPoint(42, 300));
        ASSERT_FALSE(dialog.isEmpty()) << "round " << round;
        x_->Tool("xdotool", {"windowactivate", "--sync", dialog});
        x_->Tool("xdotool", {"key", "--clearmodifiers", "Right"});
        CloseWindow();
        ASSERT_TRUE(tiko_->waitForFinished(3000)) << "round " << round;
        EXPECT_EQ(SettingsText(), stored) << "round " << round;
    }
}

} // namespace
} // namespace tiko::testing
