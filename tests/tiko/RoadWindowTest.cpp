// SPDX-License-Identifier: MIT
#include "painting/RoadPainter.h"
#include "picture/Markings.h"
#include "picture/PixelGrid.h"
#include "settings/SettingsStore.h"
#include "tests/support/MemoryPositionStore.h"
#include "tests/support/SettingsFile.h"
#include "tests/support/SimFakes.h"
#include "tests/tiko/LoopDeadline.h"
#include "tiko/Road.h"
#include "tiko/RoadWidget.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace tiko::testing {
namespace {

// Checks the road window's size, menu, painted picture, screen reader text, car generator and
// closing. Most tests build the Road with LoopStart::ByCaller and call CarGen_Timer and RunFrame
// by hand, so that cars and frames come in a fixed order without QApplication::exec. Two tests
// leave the loop to the window, run exec and end it by closing the window, with a LoopDeadline as
// the limit. Slider positions go into the in-memory store before the Road is built from it, and
// results are read from the grabbed picture, the car records or the traffic counters.
QImage Grab(QWidget* widget) {
    // One fixed format, because QImage's == also compares formats: equal pixels in two formats
    // would count as different pictures.
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The road as the screen shows it: what the window's repaints have left in its backing store.
QImage OnScreen(const RoadWidget* road) {
    const QRect where(road->mapTo(road->window(), QPoint(0, 0)), road->size());
    return road->screen()
        ->grabWindow(road->window()->winId(), where.x(), where.y(), where.width(), where.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Where two pictures first differ, or nothing where they are the same.
std::string FirstDifference(const QImage& shown, const QImage& painted) {
    if (shown.size() != painted.size()) {
        return "sizes differ";
    }
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != painted.pixel(x, y)) {
                return QString("at %1,%2: %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(shown.pixel(x, y), 8, 16)
                    .arg(painted.pixel(x, y), 8, 16)
                    .toStdString();
            }
        }
    }
    return {};
}

// The store belongs to the fixture, so it outlives the Road that a test body builds on it.
class RoadWindowTest : public WithoutStoredSettings {
  protected:
    // Stores these positions in memory; the others stay at their design position.
    void Store(std::initializer_list<std::pair<Slider, int>> positions) {
        // Starts from a fresh set, so a second call replaces what the first one stored instead of
        // adding to it.
        SliderPositions stored;
        for (const auto& [slider, position] : positions) {
            stored.SetPosition(slider, position);
        }
        store.stored = stored;
    }
    MemoryPositionStore store;
};

TEST_F(RoadWindowTest, hasItsCaptionFixedRoadSizeAndNoMinimiseOrMaximise) {
    Road road(store, Road::LoopStart::ByCaller);
    road.show();
    EXPECT_EQ(road.windowTitle(), "Tiko");
    EXPECT_EQ(road.roadWidget()->size(), QSize(81, 472));
    // QRect::bottom() is the last row inside the rectangle, top + height - 1, so the first row
    // below the menu bar is one further.
    EXPECT_EQ(road.roadWidget()->geometry().top(), road.menuBar()->geometry().bottom() + 1);
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(road.minimumSize(), road.maximumSize());
    EXPECT_EQ(road.width(), 81);
    EXPECT_FALSE(road.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(road.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(road.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(RoadWindowTest, menuHasItsSixEntriesWithTheirMnemonics) {
    Road road(store, Road::LoopStart::ByCaller);
    EXPECT_EQ(road.Tiko_Menu->title(), "&Tiko");
    QStringList entries;
    for (const QAction* action : road.Tiko_Menu->actions()) {
        // Separators are actions too; the dash stands in for them so that their places are
        // compared along with the texts.
        entries << (action->isSeparator() ? "-" : action->text());
        EXPECT_TRUE(action->isEnabled());
        EXPECT_TRUE(action->shortcut().isEmpty());
    }
    EXPECT_EQ(entries,
              (QStringList{"Tiko &Options...", "-", "&Always On Top", "&Dock", "-", "&Exit"}));
    EXPECT_TRUE(road.AlwaysOnTop_Menu->isCheckable());
    EXPECT_FALSE(road.AlwaysOnTop_Menu->isChecked());
}

// Every column is black but the five markings: orange edges, a white dashed centre line.
TEST_F(RoadWindowTest, emptyRoadShowsOnlyItsMarkingsAndNoTemplates) {
    Road road(store, Road::LoopStart::ByCaller);
    const QImage image = Grab(road.roadWidget());
    ASSERT_EQ(image.size(), QSize(81, 472));
    const QColor orange(255, 128, 0);
    for (int x = 0; x < 81; ++x) {
        for (int y = 0; y < 472; ++y) {
            QColor expected = Qt::black;
            if (x == 0 || x == 4 || x == 76 || x == 80) {
                expected = orange;
            } else if (x == 40 && y % (kDashOn + kDashOff) < kDashOn) {
                expected = Qt::white;
            }
            // ASSERT stops at the first wrong pixel; EXPECT could report up to 81 x 472 = 38232 of
            // them.
            ASSERT_EQ(image.pixelColor(x, y), expected) << "at " << x << "," << y;
        }
    }
}

// Cars drawn where their records say, each its sprite cell framed in black.
TEST_F(RoadWindowTest, carsAppearInBothLanesAsTheirSpriteCells) {
    Store({{Slider::TrafficN, 0}, {Slider::TrafficS, 0}, {Slider::Speed, 9}});
    Road road(store, Road::LoopStart::ByCaller);
    // Three ticks with six frames after each, 18 frames in all, give the first cars time to drive
    // fully onto the road.
    for (int tick = 0; tick < 3; ++tick) {
        road.CarGen_Timer();
        for (int frame = 0; frame < 6; ++frame) {
            road.frameLoop().RunFrame();
        }
    }
    const QImage image = Grab(road.roadWidget());
    CarPictures pictures;
    pictures.CutSheets();
    int carsChecked = 0;
    for (const Lane lane : kLanes) {
        for (const auto& [index, car] : ElementsOf(road.carImages(), lane)) {
            if (index == 0) {
                continue;
            }
            ASSERT_TRUE(car.visible && car.cell.has_value());
            // 26 x 34 is the 24 x 32 picture with a one-pixel frame on each side; adjusted(1, 1,
            // -1, -1) below takes that frame off again before the comparison.
            const QRect frame(ToPixels(car.left), ToPixels(car.top), 26, 34);
            const QRect onRoad = frame.intersected(image.rect());
            if (onRoad.height() < 34) {
                continue; // still entering the road
            }
            EXPECT_EQ(image.pixelColor(frame.topLeft()), QColor(Qt::black));
            const QImage drawn = image.copy(frame.adjusted(1, 1, -1, -1));
            EXPECT_EQ(drawn, pictures.Picture(lane, car.cell).convertToFormat(QImage::Format_RGB32))
                << kLaneNames[lane] << " car " << index;
            ++carsChecked;
        }
    }
    // Without a least number the test would pass with every car skipped as still entering.
    EXPECT_GE(carsChecked, 2);
    EXPECT_GT(road.traffic().N.Last, 0);
    EXPECT_GT(road.traffic().S.Last, 0);
}

// Where the screen differs from the picture once the window has repainted what it asked to: Qt
// paints an update at the window's next frame, a few milliseconds on.
std::string ShownOnceRepainted(const RoadWidget* road, const QImage& picture) {
    QElapsedTimer waited;
    waited.start();
    std::string difference;
    do {
        QTest::qWait(5);
        difference = FirstDifference(OnScreen(road), picture);
    } while (!difference.empty() && waited.elapsed() < 500);
    return difference;
}

// The window repaints only where cars were and are, and what it shows, on the screen and rendered
// whole, is what the shared painting paints whole from the same cars, pixel for pixel: cars in
// both lanes, entering and leaving the road at its ends.
TEST_F(RoadWindowTest, showsTheRoadTheSharedPaintingPaintsFromTheSameCars) {
    Store({{Slider::Consistency, 1},
           {Slider::TrafficN, 0},
           {Slider::TrafficS, 0},
           {Slider::Speed, 9}});
    Road road(store, Road::LoopStart::ByCaller);
    road.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&road));
    CarPictures pictures;
    pictures.CutSheets();
    RoadPainter painter(pictures);
    QImage frame;
    int cutOff = 0;
    for (int tick = 0; tick < 40; ++tick) {
        road.CarGen_Timer();
        for (int step = 0; step < 4; ++step) {
            road.frameLoop().RunFrame();
        }
        // The generator's own timer may have put a car at an entry during the frame's wait,
        // after the frame asked for its repaint: the window asks again, as its next frame does.
        painter.PaintFrame(frame, road.carImages());
        ASSERT_EQ(FirstDifference(Grab(road.roadWidget()), frame), "") << "tick " << tick;
        road.roadWidget()->UpdateCars();
        ASSERT_EQ(ShownOnceRepainted(road.roadWidget(), frame), "") << "tick " << tick;
        RoadPainter::ForEachVisibleCar(road.carImages(), [&](Lane, const CarRecord&, QRect car) {
            cutOff += !frame.rect().contains(car) && frame.rect().intersects(car);
        });
    }
    EXPECT_GE(road.traffic().N.First, 2) << "no north car left the road";
    EXPECT_GE(road.traffic().S.First, 2) << "no south car left the road";
    EXPECT_GT(cutOff, 0) << "no car seen at the road's ends";
}

// Read from the picture alone, not from the code that cut it: a car's headlights are pale
// yellow, its tail lights dark red. North cars drive up the left lane, front at the top; south
// cars drive down the right lane, front at the bottom.
TEST_F(RoadWindowTest, carsFaceTheWayTheyDriveInTheirOwnLane) {
    Store({{Slider::TrafficN, 0}, {Slider::TrafficS, 0}, {Slider::Speed, 9}});
    Road road(store, Road::LoopStart::ByCaller);
    std::map<Lane, int> carsSeen;
    // Reading carsSeen[lane] inserts a 0 for a lane not seen yet. The counts are sightings, not
    // different cars: one car fully on the road in two rounds counts twice. Twenty rounds are the
    // limit if a lane stays empty.
    for (int round = 0; round < 20 && (carsSeen[Lane::North] < 2 || carsSeen[Lane::South] < 2);
         ++round) {
        road.CarGen_Timer();
        for (int frame = 0; frame < 8; ++frame) {
            road.frameLoop().RunFrame();
        }
        const QImage image = Grab(road.roadWidget());
        // Gives the rows that hold the colour, counted from the picture's top, in rising order and
        // each once, since the break leaves a row at its first hit. So front() is the topmost such
        // row.
        const auto rowsWith = [&](const QRect& picture, QRgb colour) {
            std::vector<int> rows;
            for (int y = picture.top(); y <= picture.bottom(); ++y) {
                for (int x = picture.left(); x <= picture.right(); ++x) {
                    if (image.pixel(x, y) == colour) {
                        rows.push_back(y - picture.top());
                        break;
                    }
                }
            }
            return rows;
        };
        for (const Lane lane : kLanes) {
            road.carImages().ForEachCar(lane, [&](std::int64_t index, const CarRecord& car) {
                const QRect picture(ToPixels(car.left) + 1, ToPixels(car.top) + 1, 24, 32);
                // A car partly off the picture is passed over, as image.pixel needs coordinates
                // inside the image. The return leaves only the lambda, and the next car follows.
                if (!image.rect().contains(picture)) {
                    return;
                }
                const bool north = lane == Lane::North;
                // Column 40 is the middle of the 81 columns, where the centre line runs.
                EXPECT_EQ(picture.center().x() < 40, north) << "car in the wrong lane";
                const auto head = rowsWith(picture, qRgb(255, 255, 180));
                const auto tail = rowsWith(picture, qRgb(160, 0, 0));
                // front() on an empty vector is undefined, so both lists must hold something
                // first. Inside the lambda a failed ASSERT ends the check of this car only.
                ASSERT_FALSE(head.empty() || tail.empty()) << kLaneNames[lane] << " car " << index;
                // Both sides are truth values, so one line serves both lanes. A head light first
                // found in row 2 of 32 gives true, right for north; first found in row 27 it gives
                // false, right for south.
                EXPECT_EQ(head.front() < 8, north) << kLaneNames[lane] << " car " << index;
                EXPECT_EQ(tail.front() > 24, north) << kLaneNames[lane] << " car " << index;
                ++carsSeen[lane];
            });
        }
    }
    EXPECT_GE(carsSeen[Lane::North], 2);
    EXPECT_GE(carsSeen[Lane::South], 2);
}

// A screen reader finds the road by its name, and its description counts the cars of each lane,
// told afresh about once a second rather than at every frame.
TEST_F(RoadWindowTest, theRoadIsNamedAndDescribedForAScreenReader) {
    Store({{Slider::TrafficN, 0}, {Slider::TrafficS, 20}});
    Road road(store, Road::LoopStart::ByCaller);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(road.roadWidget());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Road");
    road.frameLoop().RunFrame();
    const QString empty = accessible->text(QAccessible::Description);
    EXPECT_TRUE(empty.contains("left lane, driving up: 0")) << qPrintable(empty);
    // This car is on the road by the next frame, yet the description must still be the old text,
    // because hardly any time has passed since it was told.
    road.CarGen_Timer();
    road.frameLoop().RunFrame();
    EXPECT_EQ(accessible->text(QAccessible::Description), empty) << "told again within a second";
    // 21 x 50 = 1050 ms, just past the second after which the text is told again.
    for (int frame = 0; frame < 21; ++frame) { // 21 frames of 50 ms
        road.frameLoop().RunFrame();
    }
    const QString later = accessible->text(QAccessible::Description);
    EXPECT_TRUE(later.contains("left lane, driving up: 1")) << qPrintable(later);
    EXPECT_TRUE(later.contains("right lane, driving down: 0")) << qPrintable(later);
}

TEST_F(RoadWindowTest, startUpDerivesTheParametersFromTheSettingsFile) {
    // Qt writes a space in an INI key as %20, so the first key is "Frame Rate". This test reads a
    // real file through SettingsStore instead of the fixture's store.
    WriteSettings("[Options]\nFrame%20Rate=9\nCar%20Speed=1\nSafe%20Distance=1\n");
    SettingsStore file;
    Road road(file, Road::LoopStart::ByCaller);
    EXPECT_EQ(road.globals().FrameDelay, 90);
    EXPECT_EQ(road.globals().BaseSpeed, 0);
    EXPECT_EQ(road.globals().SafeDistance, 750);
}

// The window's generator ticks four times a second. With the busiest left lane every tick
// admits a car (its entry clears within 160 ms), so cars come 250 ms apart on average.
TEST_F(RoadWindowTest, theGeneratorTicksFourTimesASecond) {
    Store({{Slider::Consistency, 1},
           {Slider::Speed, 9},
           {Slider::Distance, 1},
           {Slider::TrafficN, 0},
           {Slider::TrafficS, 20}});
    // Without ByCaller the window starts its own loop and generator once it is shown and exec
    // runs.
    Road road(store);
    QElapsedTimer clock;
    std::vector<qint64> admissions;
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, &road, [&] {
        // Each poll records at most one car: with Last at 3 and two times noted, a third is added.
        // Polling every millisecond keeps the noted time close to the tick.
        if (road.traffic().N.Last > static_cast<double>(admissions.size())) {
            admissions.push_back(clock.elapsed());
        }
        if (admissions.size() == 9) {
            road.close();
        }
    });
    const LoopDeadline deadline(road, 15000);
    clock.start();
    watch.start();
    road.ShowCentred();
    ASSERT_EQ(QApplication::exec(), 0) << "no nine cars within 15 s";
    // Nine times enclose eight gaps: a first car at 500 ms and a ninth at 2500 ms give 2000 / 8 =
    // 250. Dividing by 8.0 keeps the fraction.
    const double meanGap = (admissions.back() - admissions.front()) / 8.0;
    // The limits let the mean fall 10% below 250 ms or rise 60% above it.
    EXPECT_GE(meanGap, 225) << "cars came faster than a tick apart";
    EXPECT_LE(meanGap, 400) << "cars came further apart than a tick";
}

TEST_F(RoadWindowTest, aDoubleClickOnTheRoadIsReportedButOneOnACarIsNot) {
    Store({{Slider::TrafficN, 0}});
    Road road(store, Road::LoopStart::ByCaller);
    road.CarGen_Timer();
    for (int frame = 0; frame < 8; ++frame) {
        road.frameLoop().RunFrame();
    }
    // A copy of the record, so it stays valid whatever ElementsOf returns. at() throws if the tick
    // admitted no car.
    const CarRecord car = ElementsOf(road.carImages(), Lane::North).at(1);
    const QPoint onCar(ToPixels(car.left) + 10, ToPixels(car.top) + 10);
    ASSERT_TRUE(road.roadWidget()->rect().contains(onCar));
    QSignalSpy spy(road.roadWidget(), &RoadWidget::roadDoubleClicked);
    QTest::mouseDClick(road.roadWidget(), Qt::LeftButton, {}, onCar);
    EXPECT_EQ(spy.count(), 0);
    QTest::mouseDClick(road.roadWidget(), Qt::LeftButton, {}, QPoint(0, 5)); // on a marking
    // The spy counts from its creation, so 1 here means that the click on the car added nothing.
    EXPECT_EQ(spy.count(), 1);
}

// The loop runs inside the first activation's handler, and frames go by; a later activation,
// which arrives from inside one of its pumps, returns at once instead of entering a second loop;
// closing the window stops the loop from inside a pump and the application leaves its event loop
// with status 0, saving nothing.
TEST_F(RoadWindowTest, firstActivationRunsTheLoopUntilTheWindowIsClosed) {
    Road road(store);
    std::int32_t frameStartEarlier = 0;
    std::int32_t frameStartLater = 0;
    // A second loop would have returned only once a stop was requested.
    bool laterActivationReturnedAtOnce = false;
    QTimer::singleShot(300, &road, [&] { frameStartEarlier = road.globals().FrameStart; });
    QTimer::singleShot(400, &road, [&] {
        frameStartLater = road.globals().FrameStart;
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&road, &activation);
        laterActivationReturnedAtOnce = !road.frameLoop().StopRequested();
        road.close();
    });
    const LoopDeadline deadline(road, 15000);
    road.ShowCentred();
    EXPECT_EQ(QApplication::exec(), 0) << "closing did not end the loop within 15 s";
    EXPECT_GT(frameStartLater, frameStartEarlier) << "no frame ran";
    EXPECT_TRUE(laterActivationReturnedAtOnce);
    EXPECT_TRUE(road.frameLoop().StopRequested());
    EXPECT_EQ(store.writes, 0);
}

} // namespace
} // namespace tiko::testing
