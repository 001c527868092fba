// SPDX-License-Identifier: MIT
#include "tests/tiko/e2e/TikoUnderX.h"

#include <QFile>
#include <QThread>

namespace tiko::testing {

// Runs the tiko program on an X display and measures its windows and road from the screen. One
// display serves a whole suite, while each test has its own process and settings folder. StartTiko
// must come first, as it finds the window id that the key, click and road helpers use. The car
// checks work on a screenshot alone: a lane's middle column is split into coloured runs, from
// which CarsInLane builds its cars and StrayPixel learns where colour is allowed.
X11Session* TikoUnderX::x_ = nullptr;

void TikoUnderX::SetUpTestSuite() {
    x_ = new X11Session();
}

void TikoUnderX::TearDownTestSuite() {
    delete x_;
    x_ = nullptr;
}

void TikoUnderX::SetUp() {
    ASSERT_TRUE(x_->Ready()) << "Xvfb with openbox did not start: " << qPrintable(x_->Failure());
}

void TikoUnderX::TearDown() {
    if (tiko_ && tiko_->state() != QProcess::NotRunning) {
        tiko_->kill();
        // Lets the process end before the fixture's members, its settings folder among them, are
        // destroyed.
        tiko_->waitForFinished(3000);
    }
}

void TikoUnderX::StartTiko(const QByteArray& settings, const QStringList& environment) {
    if (!settings.isEmpty()) {
        // The file closes, and so is flushed, at the end of this block, before tiko starts.
        QFile file(SettingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(settings);
    }
    // Launch inserts the variables in order, so a caller's entry replaces one of the same name
    // given here.
    tiko_ = x_->Launch(
        TIKO_BINARY, {},
        QStringList{"XDG_CONFIG_HOME=" + config_.path(), "XDG_RUNTIME_DIR=" + config_.path()} +
            environment);
    window_ = x_->WaitForWindow("Tiko");
    ASSERT_FALSE(window_.isEmpty()) << "the Tiko window did not appear";
    if (x_->HasWindowManager()) {
        x_->Tool("xdotool", {"windowactivate", "--sync", window_});
    }
}

void TikoUnderX::CloseWindow() {
    // Returns without waiting for the program to end; a test that needs the end waits on tiko_.
    x_->Tool("wmctrl", {"-i", "-c", window_});
}

void TikoUnderX::Keys(const QStringList& keys) {
    x_->Tool("xdotool", {"windowactivate", "--sync", window_});
    for (const QString& key : keys) {
        x_->Tool("xdotool", {"key", "--clearmodifiers", key});
        QThread::msleep(250); // let a menu open before the next key
    }
}

void TikoUnderX::DoubleClickRoad(QPoint at) {
    const QRect road = RoadOnScreen();
    // Waiting for the pointer to arrive would wait for ever if it stood there already.
    x_->Tool("xdotool", {"mousemove", "0", "0"});
    x_->Tool("xdotool", {"mousemove", "--sync", QString::number(road.left() + at.x()),
                         QString::number(road.top() + at.y()), "click", "--repeat", "2", "--delay",
                         "80", "1"});
}

// Each try waits up to two seconds for the dialog; an empty string means that all three failed.
QString TikoUnderX::OpenOptions(QPoint at) {
    // A window that has only just appeared may not take clicks yet: try again a few times.
    for (int attempt = 0; attempt < 3; ++attempt) {
        DoubleClickRoad(at);
        const QString dialog = x_->WaitForWindow("Brenk Tiko Options", 2000);
        if (!dialog.isEmpty()) {
            return dialog;
        }
    }
    return {};
}

QRect TikoUnderX::OuterFrame(const QString& window) {
    const QRect client = x_->ClientGeometry(window);
    const FrameExtents frame = x_->Extents(window);
    return client.adjusted(-frame.left, -frame.top, frame.right, frame.bottom);
}

bool TikoUnderX::Above(const QString& upper, const QString& lower) {
    const QStringList stacking = x_->Stacking();
    // The list runs from bottom to top. Both must be in it, as a missing lower window would have
    // index -1 and pass for one below.
    return stacking.contains(upper) && stacking.contains(lower) &&
           stacking.indexOf(upper) > stacking.indexOf(lower);
}

QByteArray TikoUnderX::SettingsText() const {
    QFile file(SettingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QRect TikoUnderX::RoadOnScreen(int scale) {
    const QRect client = x_->ClientGeometry(window_);
    // QRect's bottom() is the last row inside, hence the + 1: a client area of rows 50 to 549 puts
    // the road at rows 78 to 549.
    return QRect(client.left(), client.bottom() + 1 - 472 * scale, 81 * scale, 472 * scale);
}

namespace {

// Where a lane's cars stand across it, in road pixels: north cars at left 8, south cars at 48,
// each picture 24 pixels wide inside a black frame of one pixel; the lanes lie between the
// markings at 4, 40 and 76.
struct LaneColumns {
    int laneLeft, laneRight;       // the black surface between two markings
    int pictureLeft, pictureRight; // a car's picture
    int middle;                    // no row of a car's picture is black here
};

LaneColumns ColumnsOf(bool north) {
    return north ? LaneColumns{5, 39, 9, 32, 19} : LaneColumns{41, 75, 49, 72, 59};
}

// The runs of rows, on the screen, where a lane's middle column is not black.
std::vector<std::pair<int, int>> ColouredRuns(const QImage& screen, const QRect& road, bool north) {
    const int x = road.left() + ColumnsOf(north).middle;
    std::vector<std::pair<int, int>> runs;
    int runStart = -1;
    // Goes one row past the road, which counts as not coloured without being read, so that a run
    // reaching the last row is closed too.
    for (int y = road.top(); y <= road.bottom() + 1; ++y) {
        const bool coloured = y <= road.bottom() && screen.pixelColor(x, y) != QColor(Qt::black);
        if (coloured && runStart < 0) {
            runStart = y;
        } else if (!coloured && runStart >= 0) {
            runs.emplace_back(runStart, y - 1);
            runStart = -1;
        }
    }
    return runs;
}

constexpr int kPictureHeight = 32;

bool IsWholeCar(const std::pair<int, int>& run, const QRect& road) {
    // A run touching either end is refused even at full height. With the road's top at 78, rows 79
    // to 110 make a whole car and rows 78 to 109 do not.
    return run.first > road.top() && run.second < road.bottom() &&
           run.second - run.first + 1 == kPictureHeight;
}

} // namespace

std::vector<CarOnScreen> TikoUnderX::CarsInLane(const QImage& screen, const QRect& road,
                                                bool north) {
    const int x = road.left() + ColumnsOf(north).middle;
    std::vector<CarOnScreen> cars;
    for (const auto& run : ColouredRuns(screen, road, north)) {
        if (IsWholeCar(run, road)) {
            // The colour is read 16 rows into the picture; the rows are stored relative to the
            // road's top.
            cars.push_back({screen.pixelColor(x, run.first + kPictureHeight / 2),
                            run.first - road.top(), run.second - road.top()});
        }
    }
    return cars;
}

std::optional<QPoint> TikoUnderX::StrayPixel(const QImage& screen, const QRect& road, bool north) {
    const LaneColumns columns = ColumnsOf(north);
    std::vector<bool> carRow(road.height(), false);
    for (const auto& run : ColouredRuns(screen, road, north)) {
        // A longer run at an end is no single car, so its pixels count as stray.
        const bool cutByAnEnd = (run.first == road.top() || run.second == road.bottom()) &&
                                run.second - run.first + 1 <= kPictureHeight;
        if (IsWholeCar(run, road) || cutByAnEnd) {
            for (int y = run.first; y <= run.second; ++y) {
                carRow[y - road.top()] = true;
            }
        }
    }
    for (int y = 0; y < road.height(); ++y) {
        for (int x = columns.laneLeft; x <= columns.laneRight; ++x) {
            const bool onAPicture =
                carRow[y] && x >= columns.pictureLeft && x <= columns.pictureRight;
            // Even in a car's rows the columns beside the picture must be black, which covers the
            // car's frame.
            if (!onAPicture &&
                screen.pixelColor(road.left() + x, road.top() + y) != QColor(Qt::black)) {
                return QPoint(x, y);
            }
        }
    }
    return std::nullopt;
}

bool IsSpriteColour(const QColor& colour) {
    static const QColor kBodies[] = {{255, 0, 0}, {255, 255, 0}, {0, 255, 0},    {0, 255, 255},
                                     {0, 0, 255}, {255, 0, 255}, {222, 222, 222}};
    // The match is exact, so a blended or slightly different shade fails.
    return std::find(std::begin(kBodies), std::end(kBodies), colour) != std::end(kBodies);
}

} // namespace tiko::testing
