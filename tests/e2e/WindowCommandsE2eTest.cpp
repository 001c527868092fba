/*
 * Drives the real tiko program through its menu and mouse on an X server and checks what the
 * window manager and the settings file show afterwards. Each test starts tiko, sends keys or
 * clicks with xdotool, pauses while the window manager catches up, and then reads window
 * properties or geometry from outside the process. Those pauses matter, since X11 requests are
 * carried out asynchronously.
 */
#include "TikoUnderX.h"

#include <QThread>

namespace tiko::testing {
namespace {

using WindowCommandsE2e = TikoUnderX;

// Reads the state that the window manager publishes, not the flag tiko asked for.
bool Above(X11Session& x, const QString& window) {
    return x.Property(window, "_NET_WM_STATE").contains("_NET_WM_STATE_ABOVE");
}

TEST_F(WindowCommandsE2e, alwaysOnTopThroughTheMenuTurnsTheAboveStateOnOffOn) {
    StartTiko();
    EXPECT_FALSE(Above(*x_, window_));
    for (const bool expected : {true, false, true}) {
        Keys({"alt+t", "a"});
        QThread::msleep(300);
        EXPECT_EQ(Above(*x_, window_), expected);
    }
    EXPECT_EQ(x_->WaitForWindow("Tiko"), window_); // the same native window throughout
}

// The outer frame counts, decorations included. Its right edge is the last column inside, hence
// the width less 1, and the size must survive the move.
TEST_F(WindowCommandsE2e, dockPutsTheOuterFramesTopRightCornerOnTheScreens) {
    StartTiko();
    const QSize before = OuterFrame(window_).size();
    Keys({"alt+t", "d"});
    QThread::msleep(500);
    const QRect outer = OuterFrame(window_);
    EXPECT_EQ(outer.right(), X11Session::kScreen.width() - 1);
    EXPECT_EQ(outer.top(), 0);
    EXPECT_EQ(outer.size(), before);
}

TEST_F(WindowCommandsE2e, aSecondDoubleClickLeavesTheOpenDialogWhereItIs) {
    // Level 20 admits no cars in either lane, so nothing moves during the test.
    StartTiko("[Options]\nTraffic%20N=20\nTraffic%20S=20\n");
    const QString dialog = OpenOptions(QPoint(42, 300));
    ASSERT_FALSE(dialog.isEmpty());
    x_->Tool("xdotool", {"windowmove", dialog, "20", "30"});
    QThread::msleep(300);
    // Read back rather than taken as 20, 30, since the window manager may place the client area
    // differently to make room for its frame.
    const QRect moved = x_->ClientGeometry(dialog);
    DoubleClickRoad(QPoint(42, 300));
    QThread::msleep(500);
    EXPECT_EQ(x_->WaitForWindow("Brenk Tiko Options"), dialog);
    EXPECT_EQ(x_->ClientGeometry(dialog), moved);
    // The anchored pattern matches the full title only, so a second dialog would show up as a
    // second line.
    const QStringList all = x_->Tool("xdotool", {"search", "--name", "^Brenk Tiko Options$"})
                                .split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(all.size(), 1);
}

TEST_F(WindowCommandsE2e, exitWithTheDialogOpenEndsWithStatus0AndSavesNothing) {
    const QByteArray stored = "[Options]\nTraffic%20N=20\nTraffic%20S=20\n";
    StartTiko(stored);
    const QString dialog = OpenOptions(QPoint(42, 300));
    ASSERT_FALSE(dialog.isEmpty());
    x_->Tool("xdotool", {"windowactivate", "--sync", dialog});
    // Sent to the dialog before Exit, so that the program ends after input there. The file must
    // still match the stored text byte for byte.
    x_->Tool("xdotool", {"key", "--clearmodifiers", "Right"});
    Keys({"alt+t", "e"});
    ASSERT_TRUE(tiko_->waitForFinished(2000));
    EXPECT_EQ(tiko_->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tiko_->exitCode(), 0);
    EXPECT_EQ(SettingsText(), stored);
}

} // namespace
} // namespace tiko::testing
