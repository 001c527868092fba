// SPDX-License-Identifier: MIT
// Test main for widget tests: Qt's offscreen platform unless another is chosen, and the per-user
// configuration folder moved to a temporary folder so no test sees the user's settings.
#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QTemporaryDir config;
    if (!config.isValid() || setenv("XDG_CONFIG_HOME", qPrintable(config.path()), 1) != 0) {
        return 1;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0); // the Wayland check chooses its own platform
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
