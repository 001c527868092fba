// SPDX-License-Identifier: MIT
#include "TikoUnderX.h"

#include <QFile>
#include <QThread>

namespace tiko::testing {

// Shared by all tests of a suite, while each test launches its own tiko.
X11Session* TikoUnderX::x_ = nullptr;

// GoogleTest calls this once before the suite's first test, so the X server and window manager
// start only once.
void TikoUnderX::SetUpTestSuite() {
    x_ = new X11Session();
}

void TikoUnderX::TearDownTestSuite() {
    delete x_;
    x_ = nullptr;
}

// A failure here skips the test's body but not TearDown(), which is why that checks for a null
// process.
void TikoUnderX::SetUp() {
    ASSERT_TRUE(x_->Ready()) << "Xvfb with openbox did not start";
}

void TikoUnderX::TearDown() {
    if (tiko_ && tiko_->state() != QProcess::NotRunning) {
        // Waits for the killed process to end, so its window does not linger on the shared screen
        // into the next test.
        tiko_->kill();
        tiko_->waitForFinished(3000);
    }
}

void TikoUnderX::StartTiko(const QByteArray& settings, const QStringList& environment) {
    // Written before the launch, and closed at the end of this block, so tiko finds the full
    // contents at its start. With empty settings no file is written.
    if (!settings.isEmpty()) {
        QFile file(SettingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(settings);
    }
    // Pointing XDG_CONFIG_HOME at the test's own folder keeps the user's real settings out of
    // reach.
    tiko_ = x_->Launch(
        TIKO_BINARY, {},
        QStringList{"XDG_CONFIG_HOME=" + config_.path(), "XDG_RUNTIME_DIR=" + config_.path()} +
            environment);
    window_ = x_->WaitForWindow("Tiko");
    ASSERT_FALSE(window_.isEmpty()) << "the Tiko window did not appear";
    // xdotool activates a window by asking the window manager, so without one there is nobody to
    // answer.
    if (x_->HasWindowManager()) {
        x_->Tool("xdotool", {"windowactivate", "--sync", window_});
    }
}

// Asks the window to close as its close button would, so tiko can end by itself; -i says that the
// window is given by its id.
void TikoUnderX::CloseWindow() {
    x_->Tool("wmctrl", {"-i", "-c", window_});
}

// Keys go to whichever window has the focus, so the road is activated first, even when the dialog
// was in front.
void TikoUnderX::Keys(const QStringList& keys) {
    x_->Tool("xdotool", {"windowactivate", "--sync", window_});
    for (const QString& key : keys) {
        x_->Tool("xdotool", {"key", "--clearmodifiers", key});
        QThread::msleep(250); // let a menu open before the next key
    }
}

// The point is counted from the road's top left corner, not the window's. The two clicks come 80
// ms apart, close enough to count as a double click.
void TikoUnderX::DoubleClickRoad(QPoint at) {
    const QRect road = RoadOnScreen();
    // Waiting for the pointer to arrive would wait for ever if it stood there already.
    x_->Tool("xdotool", {"mousemove", "0", "0"});
    x_->Tool("xdotool", {"mousemove", "--sync", QString::number(road.left() + at.x()),
                         QString::number(road.top() + at.y()), "click", "--repeat", "2", "--delay",
                         "80", "1"});
}

// Each try waits up to two seconds for the dialog. An empty result means that it never came, which
// the caller has to check.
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
    // The extents widen the client area outwards: with a top extent of 20, a client at y 20 gives
    // a frame at y 0.
    return client.adjusted(-frame.left, -frame.top, frame.right, frame.bottom);
}

bool TikoUnderX::Above(const QString& upper, const QString& lower) {
    const QStringList stacking = x_->Stacking();
    // The list runs from the bottom window to the top one. Both must be in it, since a missing
    // lower window has index -1 and would count as lying below.
    return stacking.contains(upper) && stacking.contains(lower) &&
           stacking.indexOf(upper) > stacking.indexOf(lower);
}

QByteArray TikoUnderX::SettingsText() const {
    QFile file(SettingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QRect TikoUnderX::RoadOnScreen(int scale) {
    const QRect client = x_->ClientGeometry(window_);
    // Measured up from the client's bottom edge, which leaves out whatever stands above the road.
    // QRect's bottom() is the last row inside: for a client of rows 0 to 499 the road starts at
    // 500 - 472 = 28.
    return QRect(client.left(), client.bottom() + 1 - 472 * scale, 81 * scale, 472 * scale);
}

std::vector<CarOnScreen> TikoUnderX::CarsInLane(const QImage& screen, const QRect& road,
                                                bool north) {
    // The middle column of the lane's car pictures: no row of a car is black there.
    const int x = road.left() + (north ? 19 : 59);
    std::vector<CarOnScreen> cars;
    int runStart = -1;
    // Goes one row past the road, where body is false without reading a pixel, so a run that
    // reaches the last row is ended too.
    for (int y = road.top(); y <= road.bottom() + 1; ++y) {
        const bool body = y <= road.bottom() && screen.pixelColor(x, y) != QColor(Qt::black);
        if (body && runStart < 0) {
            runStart = y;
        } else if (!body && runStart >= 0) {
            // A car cut off by either edge of the road is left out, as is any run not 32 rows
            // long. A run from row 100 ends at y 132: its last row is 131 and its colour is taken
            // at row 116.
            const bool whole = runStart > road.top() && y - 1 < road.bottom() && y - runStart == 32;
            if (whole) {
                cars.push_back({screen.pixelColor(x, runStart + 16), runStart - road.top(),
                                y - 1 - road.top()});
            }
            runStart = -1;
        }
    }
    return cars;
}

// Matches exactly, so a colour blended by scaling or smoothing is not a sprite colour.
bool IsSpriteColour(const QColor& colour) {
    static const QColor kBodies[] = {{255, 0, 0}, {255, 255, 0}, {0, 255, 0},    {0, 255, 255},
                                     {0, 0, 255}, {255, 0, 255}, {222, 222, 222}};
    return std::find(std::begin(kBodies), std::end(kBodies), colour) != std::end(kBodies);
}

} // namespace tiko::testing
