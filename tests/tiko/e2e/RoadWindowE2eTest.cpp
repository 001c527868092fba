// SPDX-License-Identifier: MIT
#include "tests/tiko/e2e/TikoUnderX.h"

#include <QThread>
#include <algorithm>

namespace tiko::testing {
namespace {

using RoadWindowE2e = TikoUnderX;

TEST_F(RoadWindowE2e, opensCentredWithAnUnresizableRoadOf81By472Pixels) {
    StartTiko();
    const QRect client = x_->ClientGeometry(window_);
    EXPECT_EQ(client.width(), 81);
    EXPECT_GT(client.height(), 472); // the road below the menu bar
    const QRect outer = OuterFrame(window_);
    const QPoint screenCentre(X11Session::kScreen.width() / 2, X11Session::kScreen.height() / 2);
    EXPECT_LE((outer.center() - screenCentre).manhattanLength(), 3)
        << "outer frame centred at " << outer.center().x() << "," << outer.center().y();
    // Docks and task bars tie the window to its launcher (StartupWMClass=tiko) by its class.
    EXPECT_TRUE(x_->Property(window_, "WM_CLASS").endsWith("\"tiko\""))
        << qPrintable(x_->Property(window_, "WM_CLASS"));
    // The window's own icon, in the small sizes a task bar or a window list shows.
    const QString icon = x_->Property(window_, "_NET_WM_ICON");
    for (const char* size : {"32 x 32", "48 x 48", "64 x 64"}) {
        EXPECT_TRUE(icon.contains(QString("Icon (%1)").arg(size))) << size;
    }
    const QString hints = x_->Property(window_, "WM_NORMAL_HINTS");
    const QString size = QString("%1 by %2").arg(client.width()).arg(client.height());
    EXPECT_TRUE(hints.contains("program specified minimum size: " + size)) << qPrintable(hints);
    EXPECT_TRUE(hints.contains("program specified maximum size: " + size)) << qPrintable(hints);
    // The window manager is told that the window can be closed and moved, but neither minimised
    // nor maximised (the Motif hints' functions and decorations, which Qt sets from the window's
    // flags). openbox reads these functions for moving and resizing only: it still draws its
    // iconify and maximise buttons and offers both in its window menu.
    const QStringList motif = x_->Property(window_, "_MOTIF_WM_HINTS").section('=', 1).split(',');
    ASSERT_GE(motif.size(), 3) << qPrintable(motif.join(','));
    const uint functions = motif[1].trimmed().toUInt(nullptr, 16);
    const uint decorations = motif[2].trimmed().toUInt(nullptr, 16);
    constexpr uint kMinimise = 0x08, kMaximise = 0x10, kClose = 0x20;
    constexpr uint kMinimiseButton = 0x20, kMaximiseButton = 0x40;
    EXPECT_EQ(functions & (kMinimise | kMaximise), 0u) << std::hex << functions;
    EXPECT_NE(functions & kClose, 0u) << std::hex << functions;
    EXPECT_EQ(decorations & (kMinimiseButton | kMaximiseButton), 0u) << std::hex << decorations;
}

TEST_F(RoadWindowE2e, screenshotShowsTheBlackRoadWithItsMarkings) {
    StartTiko("[Options]\nTraffic%20N=20\nTraffic%20S=20\n"); // an empty road
    QThread::msleep(500);
    const QRect road = RoadOnScreen();
    const QImage screen = x_->Screenshot();
    const QColor orange(255, 128, 0);
    int whiteDashRows = 0;
    for (int y = road.top(); y <= road.bottom(); ++y) {
        for (const int x : {0, 4, 76, 80}) {
            ASSERT_EQ(screen.pixelColor(road.left() + x, y), orange) << x << "," << y - road.top();
        }
        for (const int x : {1, 2, 3, 5, 20, 39, 41, 60, 75, 77, 79}) {
            ASSERT_EQ(screen.pixelColor(road.left() + x, y), QColor(Qt::black)) << x << "," << y;
        }
        const QColor centre = screen.pixelColor(road.left() + 40, y);
        ASSERT_TRUE(centre == QColor(Qt::white) || centre == QColor(Qt::black));
        whiteDashRows += centre == QColor(Qt::white);
    }
    EXPECT_GT(whiteDashRows, 472 / 2);
    EXPECT_LT(whiteDashRows, 472);
}

TEST_F(RoadWindowE2e, carsOfSpriteColoursDriveUpTheLeftLaneAndDownTheRight) {
    StartTiko("[Options]\nTraffic%20N=0\nTraffic%20S=0\n");
    const QRect road = RoadOnScreen();
    std::vector<CarOnScreen> north, south;
    for (int attempt = 0; attempt < 50 && (north.empty() || south.empty()); ++attempt) {
        QThread::msleep(100);
        const QImage screen = x_->Screenshot();
        north = CarsInLane(screen, road, true);
        south = CarsInLane(screen, road, false);
    }
    ASSERT_FALSE(north.empty()) << "no whole car in the left lane within five seconds";
    ASSERT_FALSE(south.empty()) << "no whole car in the right lane within five seconds";
    for (const auto& car : north) {
        EXPECT_TRUE(IsSpriteColour(car.colour)) << qPrintable(car.colour.name());
    }
    QThread::msleep(250);
    const QImage later = x_->Screenshot();
    const auto movedBy = [&](const CarOnScreen& before, const std::vector<CarOnScreen>& after,
                             int direction) {
        return std::any_of(after.begin(), after.end(), [&](const CarOnScreen& car) {
            const int moved = (car.top - before.top) * direction;
            return car.colour == before.colour && moved > 0 && moved < 120;
        });
    };
    EXPECT_TRUE(movedBy(north.front(), CarsInLane(later, road, true), -1))
        << "north car did not move up";
    EXPECT_TRUE(movedBy(south.back(), CarsInLane(later, road, false), +1))
        << "south car did not move down";
}

// The window's own pixels as the X server holds them, frame after frame: each lane is black
// apart from whole cars and the cars that the road's ends cut. A repaint that misses the places
// the cars have left smears them along the lane; a grab of the widget, which paints it whole,
// could not show that.
TEST_F(RoadWindowE2e, eachLaneIsBlackApartFromItsCarsFrameAfterFrame) {
    StartTiko("[Options]\nTraffic%20N=0\nTraffic%20S=0\nCar%20Speed=9\n");
    const QRect road = RoadOnScreen();
    int wholeCars = 0;
    for (int look = 0; look < 12; ++look) {
        QThread::msleep(250);
        const QImage screen = x_->Screenshot();
        for (const bool north : {true, false}) {
            const auto stray = StrayPixel(screen, road, north);
            ASSERT_FALSE(stray.has_value())
                << (north ? "left" : "right") << " lane, look " << look << ": "
                << qPrintable(screen.pixelColor(road.topLeft() + *stray).name()) << " at "
                << stray->x() << "," << stray->y() << " outside every car";
            wholeCars += static_cast<int>(CarsInLane(screen, road, north).size());
        }
    }
    EXPECT_GE(wholeCars, 12) << "too few cars on the road to show a trail";
}

// At a device pixel ratio of 2 every logical pixel is a 2 x 2 block of one colour: the markings
// stay one logical pixel wide and the cars are scaled without smoothing.
TEST_F(RoadWindowE2e, atScale2TheRoadAndItsCarsStaySharp) {
    StartTiko("[Options]\nTraffic%20N=0\nTraffic%20S=0\n", {"QT_SCALE_FACTOR=2"});
    ASSERT_EQ(x_->ClientGeometry(window_).width(), 162);
    QThread::msleep(1500);
    const QRect road = RoadOnScreen(2);
    const QImage screen = x_->Screenshot().copy(road);
    const QColor orange(255, 128, 0);
    int carBlocks = 0;
    for (int y = 0; y < screen.height(); y += 2) {
        for (int x = 0; x < screen.width(); x += 2) {
            const QColor colour = screen.pixelColor(x, y);
            ASSERT_TRUE(colour == screen.pixelColor(x + 1, y) &&
                        colour == screen.pixelColor(x, y + 1) &&
                        colour == screen.pixelColor(x + 1, y + 1))
                << "blurred at " << x << "," << y;
            const int logicalX = x / 2;
            if (logicalX == 0 || logicalX == 4 || logicalX == 76 || logicalX == 80) {
                ASSERT_EQ(colour, orange) << logicalX << "," << y / 2;
            } else if (logicalX == 3 || logicalX == 5 || logicalX == 39 || logicalX == 41) {
                ASSERT_EQ(colour, QColor(Qt::black)) << logicalX << "," << y / 2;
            }
            carBlocks +=
                (logicalX > 8 && logicalX < 74 && logicalX != 40 && colour != QColor(Qt::black));
        }
    }
    EXPECT_GT(carBlocks, 100) << "no cars drawn";
    const QString dialog = OpenOptions(QPoint(84, 100)); // in device pixels, between the lanes
    ASSERT_FALSE(dialog.isEmpty());
    EXPECT_EQ(x_->ClientGeometry(dialog).size(), QSize(626, 338));
}

// The wait sleeps until the frame's time is up, no longer: frames last FrameDelay (50 ms at the
// defaults), however few events arrive. Bounds are generous for a loaded machine.
TEST_F(RoadWindowE2e, framesLastTheirFrameDelay) {
    const QString log = config_.filePath("frames");
    StartTiko({}, {"TIKO_FRAME_LOG=" + log});
    QThread::msleep(3000);
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::vector<int> lengths;
    qint64 previous = -1;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.isEmpty()) {
            continue;
        }
        const qint64 start = line.toLongLong();
        if (previous >= 0) {
            lengths.push_back(static_cast<int>(start - previous));
        }
        previous = start;
    }
    ASSERT_GE(lengths.size(), 20u) << "too few frames logged";
    std::sort(lengths.begin(), lengths.end());
    EXPECT_GE(lengths.front(), 50) << "a frame shorter than FrameDelay";
    EXPECT_LE(lengths[lengths.size() / 2], 55) << "frames take longer than FrameDelay";
}

TEST_F(RoadWindowE2e, aCloseRequestEndsTheProgramWithStatus0WithinOneSecond) {
    StartTiko();
    QThread::msleep(300);
    CloseWindow();
    ASSERT_TRUE(tiko_->waitForFinished(1000));
    EXPECT_EQ(tiko_->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tiko_->exitCode(), 0);
    EXPECT_FALSE(QFile::exists(SettingsFile())); // nothing is saved on this path
}

// A session whose window manager starts only after Tiko has opened its window.
class LateWindowManagerE2e : public TikoUnderX {
  protected:
    static void SetUpTestSuite() {
        x_ = new X11Session(X11Session::kScreen, X11Session::WindowManager::Later);
    }
};

// Only the first activation may centre the window again: one that a user has moved before any
// window manager ran stays where it was put when one appears.
TEST_F(LateWindowManagerE2e, aMovedWindowStaysPutWhenAWindowManagerAppears) {
    StartTiko();
    QThread::msleep(500);
    x_->Tool("xdotool", {"windowmove", window_, "20", "30"});
    QThread::msleep(300);
    ASSERT_TRUE(x_->StartWindowManager());
    QThread::msleep(500);
    x_->Tool("xdotool", {"windowactivate", "--sync", window_});
    QThread::msleep(500);
    const QRect client = x_->ClientGeometry(window_);
    EXPECT_LT(client.left(), 100) << "moved back towards the centre";
    EXPECT_LT(client.top(), 130) << "moved back towards the centre";
}

// A screen lower than the window: the window's top-left corner, and so its menu, stay on it.
class SmallScreenE2e : public TikoUnderX {
  protected:
    static void SetUpTestSuite() { x_ = new X11Session(QSize(640, 400)); }
};

TEST_F(SmallScreenE2e, theMenuStaysOnTheScreenAndOpensWithAltT) {
    StartTiko();
    const QRect outer = OuterFrame(window_);
    const QRect client = x_->ClientGeometry(window_);
    EXPECT_GE(outer.top(), 0);
    EXPECT_GE(client.top(), 0);
    EXPECT_LT(client.top() + 10, 400) << "the menu bar is below the screen";
    Keys({"alt+t", "d"}); // Dock, chosen from the menu
    QThread::msleep(500);
    const QRect docked = OuterFrame(window_);
    EXPECT_EQ(docked.right(), 639) << "the menu did not open, or Dock did not run";
}

} // namespace
} // namespace tiko::testing
