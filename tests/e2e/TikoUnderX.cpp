#include "TikoUnderX.h"

#include <QFile>

namespace tiko::testing {

X11Session* TikoUnderX::x_ = nullptr;

void TikoUnderX::SetUpTestSuite() { x_ = new X11Session(); }

void TikoUnderX::TearDownTestSuite() {
    delete x_;
    x_ = nullptr;
}

void TikoUnderX::SetUp() { ASSERT_TRUE(x_->Ready()) << "Xvfb with openbox did not start"; }

void TikoUnderX::TearDown() {
    if (tiko_ && tiko_->state() != QProcess::NotRunning) {
        tiko_->kill();
        tiko_->waitForFinished(3000);
    }
}

void TikoUnderX::StartTiko(const QByteArray& settings, const QStringList& environment) {
    if (!settings.isEmpty()) {
        QFile file(SettingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(settings);
    }
    tiko_ = x_->Launch(TIKO_BINARY, {}, QStringList{"XDG_CONFIG_HOME=" + config_.path(), "XDG_RUNTIME_DIR=" + config_.path()} + environment);
    window_ = x_->WaitForWindow("Tiko");
    ASSERT_FALSE(window_.isEmpty()) << "the Tiko window did not appear";
}

void TikoUnderX::CloseWindow() { x_->Tool("wmctrl", {"-i", "-c", window_}); }

QRect TikoUnderX::RoadOnScreen() {
    const QRect client = x_->ClientGeometry(window_);
    return QRect(client.left(), client.bottom() - 471, 81, 472);
}

std::vector<CarOnScreen> TikoUnderX::CarsInLane(const QImage& screen, const QRect& road,
                                                bool north) {
    // The middle column of the lane's car pictures: no row of a car is black there.
    const int x = road.left() + (north ? 19 : 59);
    std::vector<CarOnScreen> cars;
    int runStart = -1;
    for (int y = road.top(); y <= road.bottom() + 1; ++y) {
        const bool body = y <= road.bottom() && screen.pixelColor(x, y) != QColor(Qt::black);
        if (body && runStart < 0) {
            runStart = y;
        } else if (!body && runStart >= 0) {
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

bool IsSpriteColour(const QColor& colour) {
    static const QColor kBodies[] = {{255, 0, 0},   {255, 255, 0}, {0, 255, 0},    {0, 255, 255},
                                     {0, 0, 255},   {255, 0, 255}, {222, 222, 222}};
    return std::find(std::begin(kBodies), std::end(kBodies), colour) != std::end(kBodies);
}

} // namespace tiko::testing
