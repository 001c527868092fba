// SPDX-License-Identifier: MIT
#include "tests/tiko/e2e/TikoUnderX.h"
#include "tests/tiko/e2e/WaitFor.h"

#include <QThread>

namespace tiko::testing {
namespace {

using OptionsE2e = TikoUnderX;

constexpr QPoint kOnTheRoadNotOnACar(42, 300); // just right of the centre line, empty road

TEST_F(OptionsE2e, opensCentredAsAFixedSizeDialogWithoutATaskBarEntry) {
    StartTiko("[Options]\nTraffic%20N=20\nTraffic%20S=20\n");
    const QString dialog = OpenOptions(kOnTheRoadNotOnACar);
    ASSERT_FALSE(dialog.isEmpty()) << "a double-click on the road did not open the options";
    const QRect outer = OuterFrame(dialog);
    const QPoint screenCentre(X11Session::kScreen.width() / 2, X11Session::kScreen.height() / 2);
    EXPECT_LE((outer.center() - screenCentre).manhattanLength(), 3)
        << "centred at " << outer.center().x() << "," << outer.center().y();
    EXPECT_EQ(x_->ClientGeometry(dialog).size(), QSize(313, 169));
    EXPECT_TRUE(x_->Property(dialog, "_NET_WM_WINDOW_TYPE").contains("_NET_WM_WINDOW_TYPE_DIALOG"));
    EXPECT_TRUE(x_->Property(dialog, "WM_TRANSIENT_FOR").contains("window id"));
    const QString hints = x_->Property(dialog, "WM_NORMAL_HINTS");
    EXPECT_TRUE(hints.contains("program specified minimum size: 313 by 169")) << qPrintable(hints);
    EXPECT_TRUE(hints.contains("program specified maximum size: 313 by 169")) << qPrintable(hints);
}

// Centred frame included: as much screen left of the outer frame as right of it, and as much
// above as below, give or take the odd pixel that cannot be split.
void ExpectCentredOnTheScreen(const QRect& outer, const char* when) {
    const QSize screen = X11Session::kScreen;
    const int left = outer.left();
    const int right = screen.width() - 1 - outer.right();
    const int above = outer.top();
    const int below = screen.height() - 1 - outer.bottom();
    EXPECT_LE(std::abs(left - right), 1)
        << when << ": " << left << " px left, " << right << " px right of the dialog's frame";
    EXPECT_LE(std::abs(above - below), 1)
        << when << ": " << above << " px above, " << below << " px below the dialog's frame";
}

// Every load centres the dialog again, however it was opened and wherever the user had put it.
TEST_F(OptionsE2e, opensCentredFrameIncludedAfterEveryClose) {
    StartTiko("[Options]\nTraffic%20N=20\nTraffic%20S=20\n");
    const auto open = [this](bool byMenu) {
        if (byMenu) {
            Keys({"alt+t", "o"});
            return x_->WaitForWindow("Brenk Tiko Options", 5000);
        }
        return OpenOptions(kOnTheRoadNotOnACar);
    };
    const char* const openings[] = {"first opened by a double-click", "reopened by the menu",
                                    "reopened by a double-click"};
    for (int opening = 0; opening < 3; ++opening) {
        const QString dialog = open(opening == 1);
        ASSERT_FALSE(dialog.isEmpty()) << openings[opening] << ": the options did not open";
        const QRect outer = OuterFrame(dialog);
        ASSERT_GT(outer.height(), x_->ClientGeometry(dialog).height()) << "no window frame";
        ExpectCentredOnTheScreen(outer, openings[opening]);
        x_->Tool("xdotool", {"windowmove", dialog, "20", "30"});
        x_->Tool("wmctrl", {"-i", "-c", dialog});
        const bool closed =
            WaitFor([&] { return x_->WaitForWindow("Brenk Tiko Options", 0) != dialog; }, 5000);
        ASSERT_TRUE(closed) << openings[opening] << ": the dialog did not close";
    }
}

TEST_F(OptionsE2e, closingTheDialogThroughTheWindowManagerSavesTheSettings) {
    StartTiko("[Options]\nTraffic%20N=20\nTraffic%20S=20\n");
    const QString dialog = OpenOptions(kOnTheRoadNotOnACar);
    ASSERT_FALSE(dialog.isEmpty());
    x_->Tool("xdotool", {"windowactivate", "--sync", dialog});
    x_->Tool("xdotool", {"key", "--clearmodifiers", "Right"}); // Safe Distance has the focus
    x_->Tool("wmctrl", {"-i", "-c", dialog});
    QThread::msleep(500);
    const QByteArray saved = SettingsText();
    for (const char* line : {"Frame%20Rate=5", "Car%20Speed=5", "Safe%20Distance=6",
                             "Traffic%20N=20", "Traffic%20S=20"}) {
        EXPECT_TRUE(saved.contains(line)) << line << " not in\n" << saved.constData();
    }
    EXPECT_EQ(tiko_->state(), QProcess::Running);
}

// The left lane's slider moved to its bottom end ("Quiet"): no new car enters that lane, while
// the right lane keeps getting cars.
TEST_F(OptionsE2e, quietestLeftLaneGetsNoNewCarsWhileTheRightLaneKeepsComing) {
    StartTiko("[Options]\nTraffic%20N=0\nTraffic%20S=0\nCar%20Speed=9\nSafe%20Distance=1\n");
    const QString dialog = OpenOptions(QPoint(42, 2));
    ASSERT_FALSE(dialog.isEmpty());
    x_->Tool("xdotool", {"windowactivate", "--sync", dialog});
    for (const char* key : {"Tab", "Tab", "Tab", "End"}) { // Distance, Speed, Consistency, TrafficN
        x_->Tool("xdotool", {"key", "--clearmodifiers", key});
    }
    // The cars on the road when the slider moved need at most five seconds to leave it; some more
    // for a loaded machine.
    QThread::msleep(6500);
    const QRect road = RoadOnScreen();
    int southCars = 0;
    for (int look = 0; look < 10; ++look) {
        const QImage screen = x_->Screenshot();
        EXPECT_TRUE(CarsInLane(screen, road, true).empty()) << "a new car in the left lane";
        southCars += static_cast<int>(CarsInLane(screen, road, false).size());
        QThread::msleep(200);
    }
    EXPECT_GT(southCars, 0);
}

} // namespace
} // namespace tiko::testing
