// SPDX-License-Identifier: MIT
#pragma once

// The real tiko program on a private X display, with its own settings folder.

#include "tests/tiko/e2e/X11Session.h"

#include <QColor>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace tiko::testing {

// A car found on a screenshot: its body colour and the rows it covers on the road.
struct CarOnScreen {
    QColor colour;
    int top;
    int bottom;
};

class TikoUnderX : public ::testing::Test {
  protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Starts tiko with this settings file (none if empty) and waits for its window.
    void StartTiko(const QByteArray& settings = {}, const QStringList& environment = {});
    // Asks the window to close as the window manager's close button does.
    void CloseWindow();
    // Types keys into the Tiko window, as a user would: "alt+t", "a".
    void Keys(const QStringList& keys);
    // Double-clicks the road at a point given in road pixels.
    void DoubleClickRoad(QPoint at);
    // Opens the options dialog by a double-click on the road and returns its window.
    QString OpenOptions(QPoint at);
    // The outer frame of a window on the screen.
    QRect OuterFrame(const QString& window);
    // Whether the window manager stacks one window above another.
    static bool Above(const QString& upper, const QString& lower);
    QByteArray SettingsText() const;
    QString SettingsFile() const { return config_.path() + "/Brenk Tiko.ini"; }
    // The road's 81 x 472 pixels (times the scale) on the screen: the bottom of the client area.
    QRect RoadOnScreen(int scale = 1);
    // The cars wholly on the road in one lane of a screenshot, top to bottom.
    std::vector<CarOnScreen> CarsInLane(const QImage& screen, const QRect& road, bool north);
    // The first pixel of a lane, in road pixels, that is neither black nor part of a car's
    // picture: whole cars, and cars that the road's ends cut, are the lane's only colours.
    std::optional<QPoint> StrayPixel(const QImage& screen, const QRect& road, bool north);

    static X11Session* x_;
    QTemporaryDir config_;
    std::unique_ptr<QProcess> tiko_;
    QString window_;
};

bool IsSpriteColour(const QColor& colour);

} // namespace tiko::testing
