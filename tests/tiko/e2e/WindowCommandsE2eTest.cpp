// SPDX-License-Identifier: MIT
#include "tests/tiko/e2e/TikoUnderX.h"

#include <QThread>

namespace tiko::testing {
namespace {

using WindowCommandsE2e = TikoUnderX;

bool KeptAbove(X11Session& x, const QString& window) {
    return x.Property(window, "_NET_WM_STATE").contains("_NET_WM_STATE_ABOVE");
}

TEST_F(WindowCommandsE2e, alwaysOnTopThroughTheMenuTurnsTheAboveStateOnOffOn) {
    StartTiko();
    EXPECT_FALSE(KeptAbove(*x_, window_));
    for (const bool expected : {true, false, true}) {
        Keys({"alt+t", "a"});
        QThread::msleep(300);
        EXPECT_EQ(KeptAbove(*x_, window_), expected);
    }
    EXPECT_EQ(x_->WaitForWindow("Tiko"), window_); // the same native window throughout
}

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
    StartTiko("[Options]\nTraffic%20N=20\nTraffic%20S=20\n");
    const QString dialog = OpenOptions(QPoint(42, 300));
    ASSERT_FALSE(dialog.isEmpty());
    x_->Tool("xdotool", {"windowmove", dialog, "20", "30"});
    QThread::msleep(300);
    const QRect moved = x_->ClientGeometry(dialog);
    DoubleClickRoad(QPoint(42, 300));
    QThread::msleep(500);
    EXPECT_EQ(x_->WaitForWindow("Brenk Tiko Options"), dialog);
    EXPECT_EQ(x_->ClientGeometry(dialog), moved);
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
    x_->Tool("xdotool", {"key", "--clearmodifiers", "Right"});
    Keys({"alt+t", "e"});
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
    ASSERT_TRUE(Above(coverWindow, dialog));
    DoubleClickRoad(QPoint(42, 20)); // road the cover leaves free, above the dialog
    QThread::msleep(500);
    EXPECT_TRUE(Above(dialog, coverWindow));
    EXPECT_EQ(x_->ActiveWindow().toStdString(), dialog.toStdString());
    cover->kill();
    cover->waitForFinished(1000);
}

// Closing the main window while the dialog is open never saves it, time after time.
TEST_F(WindowCommandsE2e, closingTheMainWindowWithTheDialogOpenSavesNothingTimeAfterTime) {
    const QByteArray stored = "[Options]\nTraffic%20N=20\nTraffic%20S=20\n";
    for (int round = 0; round < 5; ++round) {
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
