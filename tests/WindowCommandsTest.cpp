// SPDX-License-Identifier: MIT
#include "LoopDeadline.h"
#include "MemoryPositionStore.h"
#include "Options.h"
#include "Road.h"
#include "SimFakes.h"

#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace tiko::testing {
namespace {

// Each test builds its own Road on this store, which replaces the settings file. Tests that need
// cars fill it before they construct the Road.
class WindowCommandsTest : public ::testing::Test {
  protected:
    // Where the busiest traffic comes from: both lanes at level 0, fast cars close together.
    void StoreBusyTraffic(int south = 0) {
        // At distance position 1 cars need a gap of only 750 twips, and speed 9 clears the entry
        // quickly. South at 20 admits no car, which leaves the north lane alone.
        SliderPositions busy;
        busy.SetPosition(Slider::TrafficN, 0);
        busy.SetPosition(Slider::TrafficS, south);
        busy.SetPosition(Slider::Speed, 9);
        busy.SetPosition(Slider::Distance, 1);
        store.stored = busy;
    }
    MemoryPositionStore store;
};

// The menu's handler is called directly, with no event loop running, so each check sees the state
// that handler has just set. Opening the menu again must not enable the entry by itself.
TEST_F(WindowCommandsTest, optionsEntryStaysDisabledWhileTheDialogIsVisible) {
    Road road(store, Road::LoopStart::ByCaller);
    road.Tiko_Menu_Click();
    EXPECT_TRUE(road.ViewOptions_Menu->isEnabled()); // hidden dialog
    road.Form_DblClick();
    for (int opening = 0; opening < 3; ++opening) {
        road.Tiko_Menu_Click();
        EXPECT_FALSE(road.ViewOptions_Menu->isEnabled());
    }
    road.options()->hide(); // only the dialog's close enables the entry again
    road.Tiko_Menu_Click();
    EXPECT_FALSE(road.ViewOptions_Menu->isEnabled());
    road.options()->close();
    EXPECT_TRUE(road.ViewOptions_Menu->isEnabled());
}

// Docked means both coordinates match: one pixel to the left, and after docking again one pixel
// down, must each offer the command again.
TEST_F(WindowCommandsTest, dockIsOfferedUnlessTheWindowStandsExactlyDocked) {
    Road road(store, Road::LoopStart::ByCaller);
    road.ShowCentred();
    road.Tiko_Menu_Click();
    EXPECT_TRUE(road.Dock_Menu->isEnabled());
    road.Dock_Menu_Click();
    const QRect screen = road.screen()->geometry();
    EXPECT_EQ(road.frameGeometry().topRight(), screen.topRight());
    road.Tiko_Menu_Click();
    EXPECT_FALSE(road.Dock_Menu->isEnabled());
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
    // The third pass shows that switching off leaves a state from which it can be switched on
    // again.
    for (const bool expected : {true, false, true}) {
        road.AlwaysOnTop_Menu->trigger();
        EXPECT_EQ(road.AlwaysOnTop_Menu->isChecked(), expected);
        // The widget and its native window keep flags of their own, so both are compared; one of
        // them could otherwise go stale unnoticed.
        EXPECT_EQ(road.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), expected);
        EXPECT_EQ(road.windowFlags().testFlag(Qt::WindowStaysOnTopHint), expected);
        EXPECT_EQ(road.winId(), id);
        EXPECT_EQ(road.geometry(), geometry);
        // The window is still centred, so Dock must stay on offer after the change of stacking.
        road.Tiko_Menu_Click();
        EXPECT_TRUE(road.Dock_Menu->isEnabled());
    }
}

// Run by the Wayland end-to-end check under weston; elsewhere there is nothing to see.
TEST_F(WindowCommandsTest, onWaylandDockAndAlwaysOnTopAreOffAndUnchecked) {
    // A prefix is compared because Qt has more than one Wayland platform name, such as
    // wayland-egl.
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
    // The xcb platform together with a set WAYLAND_DISPLAY means an X11 client inside a Wayland
    // session; xcb alone would be a plain X server.
    if (QGuiApplication::platformName() != "xcb" ||
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        GTEST_SKIP() << "runs on XWayland only (see wayland_window)";
    }
    Road road(store, Road::LoopStart::ByCaller);
    road.ShowCentred();
    // The window manager maps and places the window asynchronously, so its position is read only
    // after a pause. The same holds after docking below.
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
    EXPECT_EQ(road.frameGeometry().topRight(), road.screen()->geometry().topRight());
}

TEST_F(WindowCommandsTest, doubleClickShowsTheDialogModelesslyAndBringsItForwardAgain) {
    Road road(store, Road::LoopStart::ByCaller);
    road.Form_DblClick();
    Options* dialog = road.options();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    // A place of the test's own choosing, so that a second dialog or a fresh placement would show
    // in the position.
    dialog->move(10, 20);
    road.Form_DblClick();
    EXPECT_EQ(road.options(), dialog);
    EXPECT_EQ(dialog->pos(), QPoint(10, 20));
}

using Tops = std::map<std::pair<Lane, std::int64_t>, float>;

// A snapshot by value, so it can be compared after the cars have moved. The map is ordered by lane
// and then by index, so its first entry is the oldest car of the first lane that has any.
Tops AllTops(const Road& road) {
    Tops tops;
    for (const Lane lane : kLanes) {
        road.carImages().ForEachCar(lane, [&](std::int64_t index, const CarRecord& car) {
            tops[{lane, index}] = car.top;
        });
    }
    return tops;
}

// An open menu holds the frame loop in the pump where it opened, as the modal dialog does: no
// car moves while it is open, ticks still come and may place one car at each entry, and the
// cars move on once it has closed.
TEST_F(WindowCommandsTest, carsStandStillWhileTheMenuIsOpen) {
    StoreBusyTraffic();
    Road road(store);
    Tops whenOpened, whileOpen, afterwards;
    bool menuWasOpen = false;
    // The signal comes just before the menu is shown, so this snapshot holds the last positions
    // before the cars stop.
    QObject::connect(road.Tiko_Menu, &QMenu::aboutToShow, &road,
                     [&] { whenOpened = AllTops(road); });
    QTimer carsOnTheRoad;
    carsOnTheRoad.setInterval(5);
    QObject::connect(&carsOnTheRoad, &QTimer::timeout, &road, [&] {
        // Cars are numbered from 1, so Last reaching 3 means that three have been admitted to the
        // lane, whether or not they are still on the road.
        if (road.traffic().N.Last < 3 || road.traffic().S.Last < 3) {
            return;
        }
        // Stopped before the key press, since the timer would otherwise fire again while the menu
        // is open and press Alt+T once more.
        carsOnTheRoad.stop();
        QTest::keyClick(&road, Qt::Key_T, Qt::AltModifier);
        QTimer::singleShot(700, &road, [&] { // more than two ticks
            menuWasOpen = road.Tiko_Menu->isVisible();
            whileOpen = AllTops(road);
            QTest::keyClick(road.Tiko_Menu, Qt::Key_Escape);
            // Time for the frame loop to go on after the menu has closed; only then is the last
            // snapshot taken and the window closed, which ends exec().
            QTimer::singleShot(300, &road, [&] {
                afterwards = AllTops(road);
                road.close();
            });
        });
    });
    carsOnTheRoad.start();
    // Must live until exec() returns: it bounds the wait to 15 seconds if the cars or the menu
    // never come.
    const LoopDeadline deadline(road, 15000);
    road.ShowCentred();
    ASSERT_EQ(QApplication::exec(), 0) << "no three cars in each lane, or no end, within 15 s";
    ASSERT_TRUE(menuWasOpen) << "Alt+T did not open the menu";
    ASSERT_FALSE(whenOpened.empty());
    std::map<Lane, int> newCars;
    // A car known before must have exactly its old top, without tolerance, since even one step
    // would be a movement. Any other car must still stand at its lane's entry.
    for (const auto& [car, top] : whileOpen) {
        if (whenOpened.count(car)) {
            EXPECT_EQ(top, whenOpened.at(car)) << kLaneNames[car.first] << " car " << car.second;
        } else {
            ++newCars[car.first];
            EXPECT_EQ(top, Geometry(car.first).entryTop) << "a new car away from its entry";
        }
    }
    for (const Lane lane : kLanes) {
        // A lane without a new car gets a 0 here from the map's operator[], which passes.
        EXPECT_LE(newCars[lane], 1) << kLaneNames[lane];
    }
    const auto oldest = *whileOpen.begin();
    ASSERT_TRUE(afterwards.count(oldest.first));
    EXPECT_NE(afterwards.at(oldest.first), oldest.second) << "the cars did not move on";
}

// Ordered by index, so rbegin() is the newest car, the one nearest the entry.
std::map<std::int64_t, float> NorthTops(const Road& road) {
    std::map<std::int64_t, float> tops;
    for (const auto& [index, car] : ElementsOf(road.carImages(), Lane::North)) {
        tops[index] = car.top;
    }
    return tops;
}

// The menu command runs inside a pump of the frame loop: while its dialog is open no car
// moves, yet a generator tick still places one new car at the entry; afterwards they move on.
TEST_F(WindowCommandsTest, carsStandStillWhileTheModalDialogIsOpen) {
    StoreBusyTraffic(20);
    Road road(store);
    std::map<std::int64_t, float> whenOpened, whenClosed;
    bool wasModal = false;
    QTimer entryClear;
    entryClear.setInterval(5);
    QObject::connect(&entryClear, &QTimer::timeout, &road, [&] {
        const auto tops = NorthTops(road);
        // Tops fall as cars drive north. With the entry at 7080, the newest car must have reached
        // 5850 or less, so that the next tick has room to admit one. The size check comes first,
        // since rbegin() on an empty map is not allowed.
        if (tops.size() < 2 || tops.rbegin()->second > 6600 - 750) {
            return;
        }
        entryClear.stop();
        whenOpened = tops;
        // Has to be set before the dialog opens: the menu command below returns only once the
        // dialog is closed, and this timer is what closes it, from inside the dialog's own event
        // loop.
        QTimer::singleShot(1000, &road, [&] {
            wasModal = road.options() && road.options()->isModal() && road.options()->isVisible();
            whenClosed = NorthTops(road);
            road.options()->close();
        });
        road.ViewOptions_Menu_Click();
        // Reached only after the dialog has closed; the 300 ms give the new car time to leave the
        // entry before the window closes.
        QTimer::singleShot(300, &road, [&] { road.close(); });
    });
    entryClear.start();
    const LoopDeadline deadline(road, 15000);
    road.ShowCentred();
    ASSERT_EQ(QApplication::exec(), 0)
        << "no two cars with the entry clear, or no end, within 15 s";
    ASSERT_TRUE(wasModal);
    for (const auto& [index, top] : whenOpened) {
        EXPECT_EQ(whenClosed.at(index), top) << "car " << index << " moved";
    }
    // Exactly one more: zero would mean that ticks stop with the dialog, two that cars pile up at
    // the entry.
    ASSERT_EQ(whenClosed.size(), whenOpened.size() + 1) << "one new car waits at the entry";
    EXPECT_EQ(whenClosed.rbegin()->second, 7080.0f);
    // Read after the loop has ended, from the Road's final state, so a top below 7080 proves that
    // the waiting car drove off.
    EXPECT_LT(NorthTops(road).at(whenClosed.rbegin()->first), 7080.0f) << "it moved on after";
}

TEST_F(WindowCommandsTest, exitEndsTheLoopAndSavesNothingEvenWithTheDialogOpen) {
    Road road(store);
    QTimer::singleShot(300, &road, [&] {
        // The double click opens the dialog modelessly and returns, so Exit is triggered while it
        // is still open. Both run from a timer, inside the running loop that Exit has to end.
        road.Form_DblClick();
        road.Exit_Menu->trigger();
    });
    const LoopDeadline deadline(road, 15000);
    road.ShowCentred();
    EXPECT_EQ(QApplication::exec(), 0) << "Exit did not end the loop within 15 s";
    EXPECT_TRUE(road.frameLoop().StopRequested());
    EXPECT_EQ(store.writes, 0);
}

} // namespace
} // namespace tiko::testing
