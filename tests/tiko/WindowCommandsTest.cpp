// SPDX-License-Identifier: MIT
#include "tests/support/MemoryPositionStore.h"
#include "tests/support/SimFakes.h"
#include "tests/tiko/LoopDeadline.h"
#include "tiko/Options.h"
#include "tiko/Road.h"

#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace tiko::testing {
namespace {

// Runs the road window's commands directly, through its slots, menu actions and key events, and
// checks menu states, window placement and stacking, and what the frame loop does meanwhile. Tests
// that build the Road with LoopStart::ByCaller never enter QApplication::exec(). The others
// schedule their steps on timers first, then enter it under a LoopDeadline, so a loop that fails
// to end cannot hang the run. The position store belongs to the fixture and so outlives the Road
// that each test creates as a local.
class WindowCommandsTest : public ::testing::Test {
  protected:
    // Where the busiest traffic comes from: both lanes at level 0, fast cars close together.
    void StoreBusyTraffic(int south = 0) {
        // Level 0 in both lanes holds for the default only: with south = 20 the northern lane
        // alone is busy.
        SliderPositions busy;
        busy.SetPosition(Slider::TrafficN, 0);
        busy.SetPosition(Slider::TrafficS, south);
        busy.SetPosition(Slider::Speed, 9);
        busy.SetPosition(Slider::Distance, 1);
        store.stored = busy;
    }
    MemoryPositionStore store;
};

TEST_F(WindowCommandsTest, optionsEntryStaysDisabledWhileTheDialogIsVisible) {
    Road road(store, Road::LoopStart::ByCaller);
    road.Tiko_Menu_Click();
    EXPECT_TRUE(road.ViewOptions_Menu->isEnabled()); // hidden dialog
    road.Form_DblClick();
    // Repeated rounds show that updating the menu does not toggle the entry back.
    for (int opening = 0; opening < 3; ++opening) {
        road.Tiko_Menu_Click();
        EXPECT_FALSE(road.ViewOptions_Menu->isEnabled());
    }
    road.options()->hide(); // only the dialog's close enables the entry again
    road.Tiko_Menu_Click();
    EXPECT_FALSE(road.ViewOptions_Menu->isEnabled());
    road.options()->close();
    // No Tiko_Menu_Click comes between the close and this check, so closing must itself enable the
    // entry.
    EXPECT_TRUE(road.ViewOptions_Menu->isEnabled());
}

TEST_F(WindowCommandsTest, dockIsOfferedUnlessTheWindowStandsExactlyDocked) {
    Road road(store, Road::LoopStart::ByCaller);
    road.ShowCentred();
    road.Tiko_Menu_Click();
    EXPECT_TRUE(road.Dock_Menu->isEnabled());
    road.Dock_Menu_Click();
    // The outer frame is compared, not the client area, so the window's decoration has to fit
    // inside the available area as well.
    EXPECT_EQ(road.frameGeometry().topRight(), road.screen()->availableGeometry().topRight());
    road.Tiko_Menu_Click();
    EXPECT_FALSE(road.Dock_Menu->isEnabled());
    // One pixel off in a single direction already counts as undocked; x is tried here, y after
    // docking again.
    road.move(road.pos() + QPoint(-1, 0));
    road.Tiko_Menu_Click();
    EXPECT_TRUE(road.Dock_Menu->isEnabled());
    road.Dock_Menu_Click();
    road.move(road.pos() + QPoint(0, 1));
    road.Tiko_Menu_Click();
    EXPECT_TRUE(road.Dock_Menu->isEnabled());
}

// The native window is kept: its id, position and size survive each change of stacking.
TEST_F(WindowCommandsTest, alwaysOnTopTogglesCheckAndStackingThreeTimes) {
    Road road(store, Road::LoopStart::ByCaller);
    road.ShowCentred();
    const WId id = road.winId();
    const QRect geometry = road.geometry();
    for (const bool expected : {true, false, true}) {
        road.AlwaysOnTop_Menu->trigger();
        EXPECT_EQ(road.AlwaysOnTop_Menu->isChecked(), expected);
        // QWidget keeps its own copy of the window flags, so changing the QWindow alone would
        // leave the widget's copy stale; both must agree with the check mark.
        EXPECT_EQ(road.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), expected);
        EXPECT_EQ(road.windowFlags().testFlag(Qt::WindowStaysOnTopHint), expected);
        EXPECT_EQ(road.winId(), id);
        EXPECT_EQ(road.geometry(), geometry);
        road.Tiko_Menu_Click();
        EXPECT_TRUE(road.Dock_Menu->isEnabled());
    }
}

// Run by the Wayland end-to-end check under weston; elsewhere there is nothing to see.
TEST_F(WindowCommandsTest, onWaylandDockAndAlwaysOnTopAreOffAndUnchecked) {
    // Qt's Wayland plugins have several names, such as wayland and wayland-egl, hence the prefix
    // test.
    if (!QGuiApplication::platformName().startsWith("wayland")) {
        GTEST_SKIP() << "runs on a Wayland platform only (see wayland_window)";
    }
    Road road(store, Road::LoopStart::ByCaller);
    road.ShowCentred();
    road.Tiko_Menu_Click();
    EXPECT_FALSE(road.Dock_Menu->isEnabled());
    EXPECT_FALSE(road.AlwaysOnTop_Menu->isEnabled());
    EXPECT_FALSE(road.AlwaysOnTop_Menu->isChecked());
    EXPECT_TRUE(road.ViewOptions_Menu->isEnabled());
    EXPECT_TRUE(road.Exit_Menu->isEnabled());
}

// Run by the Wayland end-to-end check on XWayland inside weston, where tiko goes by default.
TEST_F(WindowCommandsTest, onXWaylandDockAndAlwaysOnTopAreOnAndWork) {
    // The xcb platform alone would also match a plain X11 session; WAYLAND_DISPLAY tells that the
    // X server runs within a Wayland one.
    if (QGuiApplication::platformName() != "xcb" ||
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        GTEST_SKIP() << "runs on XWayland only (see wayland_window)";
    }
    Road road(store, Road::LoopStart::ByCaller);
    road.ShowCentred();
    // Window placement is asynchronous, so events are processed for a while before the menu
    // compares positions; the wait after docking serves the same end.
    QTest::qWait(300);
    road.Tiko_Menu_Click();
    EXPECT_TRUE(road.Dock_Menu->isEnabled());
    EXPECT_TRUE(road.AlwaysOnTop_Menu->isEnabled());
    for (const bool expected : {true, false, true}) {
        road.AlwaysOnTop_Menu->trigger();
        EXPECT_EQ(road.AlwaysOnTop_Menu->isChecked(), expected);
        EXPECT_EQ(road.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), expected);
    }
    road.Dock_Menu_Click();
    QTest::qWait(300);
    EXPECT_EQ(road.frameGeometry().topRight(), road.screen()->availableGeometry().topRight());
}

TEST_F(WindowCommandsTest, doubleClickShowsTheDialogModelesslyAndBringsItForwardAgain) {
    Road road(store, Road::LoopStart::ByCaller);
    road.Form_DblClick();
    Options* dialog = road.options();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    // An arbitrary position acts as a marker: a second double-click that built or centred the
    // dialog anew would lose it.
    dialog->move(10, 20);
    road.Form_DblClick();
    EXPECT_EQ(road.options(), dialog);
    EXPECT_EQ(dialog->pos(), QPoint(10, 20));
}

// Keyed by car index, so that one car can be found again in a later snapshot and rbegin() gives
// the newest car.
std::map<std::int64_t, float> NorthTops(const Road& road) {
    std::map<std::int64_t, float> tops;
    for (const auto& [index, car] : ElementsOf(road.carImages(), Lane::North)) {
        tops[index] = car.top;
    }
    return tops;
}

// What holds up the frame loop in the pump where it was opened: the menu, and the options
// dialog shown modally from it.
struct Hold {
    const char* name;
    std::function<void(Road&)> open; // returns once it is open, or (modal) once it is closed
    std::function<bool(Road&)> isOpen;
    std::function<void(Road&)> close;
};

// GoogleTest prints a parameter through this operator when a case fails; otherwise it would show
// raw bytes.
std::ostream& operator<<(std::ostream& out, const Hold& hold) {
    return out << hold.name;
}

const Hold kHolds[] = {
    {"menu", [](Road& road) { QTest::keyClick(&road, Qt::Key_T, Qt::AltModifier); },
     [](Road& road) { return road.Tiko_Menu->isVisible(); },
     [](Road& road) { QTest::keyClick(road.Tiko_Menu, Qt::Key_Escape); }},
    {"modal dialog", [](Road& road) { road.ViewOptions_Menu_Click(); },
     [](Road& road) {
         // The pointer is tested first because the other two calls dereference it; isModal() tells
         // this opening from the modeless one by double-click.
         return road.options() && road.options()->isModal() && road.options()->isVisible();
     },
     [](Road& road) { road.options()->close(); }},
};

class HoldingTheLoop : public WindowCommandsTest, public ::testing::WithParamInterface<Hold> {};

// While it is open no car moves, yet a generator tick still places one new car at the clear
// entry, where it waits; once it has closed, the cars move on.
TEST_P(HoldingTheLoop, carsStandStillWhileItIsOpenAndATickStillPlacesOneCarAtTheEntry) {
    const Hold& hold = GetParam();
    StoreBusyTraffic(20);
    Road road(store);
    std::map<std::int64_t, float> whenOpened, whileOpen, afterwards;
    bool wasOpen = false;
    QTimer entryClear;
    entryClear.setInterval(5);
    QObject::connect(&entryClear, &QTimer::timeout, &road, [&] {
        const auto tops = NorthTops(road);
        // Tops shrink as northern cars advance, so the newest car must have come up to 5850 or
        // less: at 5900 polling goes on, at 5800 the hold opens.
        if (tops.size() < 2 || tops.rbegin()->second > 6600 - 750) {
            return;
        }
        // Opening the modal dialog spins a nested event loop, in which this timer would fire again
        // and open it a second time.
        entryClear.stop();
        whenOpened = tops;
        // Scheduled before hold.open(), since the modal case returns from there only once this
        // callback has closed the dialog.
        QTimer::singleShot(1000, &road, [&] { // four ticks
            wasOpen = hold.isOpen(road);
            whileOpen = NorthTops(road);
            hold.close(road);
            QTimer::singleShot(300, &road, [&] {
                afterwards = NorthTops(road);
                road.close();
            });
        });
        hold.open(road);
    });
    entryClear.start();
    const LoopDeadline deadline(road, 15000);
    road.ShowCentred();
    ASSERT_EQ(QApplication::exec(), 0)
        << "no two cars with the entry clear, or no end, within 15 s";
    // If the hold had never opened, the comparisons below would say nothing about it.
    ASSERT_TRUE(wasOpen);
    for (const auto& [index, top] : whenOpened) {
        EXPECT_EQ(whileOpen.at(index), top) << "car " << index << " moved";
    }
    // Several ticks still add only one car, because the first one placed occupies the entry: two
    // cars at opening become three.
    ASSERT_EQ(whileOpen.size(), whenOpened.size() + 1) << "one new car waits at the entry";
    const auto [newest, top] = *whileOpen.rbegin();
    EXPECT_EQ(top, Geometry(Lane::North).entryTop);
    // Checked first because at() throws for a car that is no longer there.
    ASSERT_TRUE(afterwards.count(newest));
    EXPECT_LT(afterwards.at(newest), top) << "it did not move on after";
}

INSTANTIATE_TEST_SUITE_P(MenuAndModalDialog, HoldingTheLoop, ::testing::ValuesIn(kHolds));

TEST_F(WindowCommandsTest, exitEndsTheLoopAndSavesNothingEvenWithTheDialogOpen) {
    Road road(store);
    QTimer::singleShot(300, &road, [&] {
        // The dialog opens modelessly, so this call returns and Exit runs while the dialog is
        // still showing.
        road.Form_DblClick();
        road.Exit_Menu->trigger();
    });
    const LoopDeadline deadline(road, 15000);
    road.ShowCentred();
    EXPECT_EQ(QApplication::exec(), 0) << "Exit did not end the loop within 15 s";
    EXPECT_TRUE(road.frameLoop().StopRequested());
    // Closing the dialog saves the settings; leaving through Exit must not pass through that save.
    EXPECT_EQ(store.writes, 0);
}

} // namespace
} // namespace tiko::testing
