// SPDX-License-Identifier: MIT
// Test main for everything that touches the settings store: the per-user configuration folder
// is moved to a temporary folder before anything reads it, so no test sees the user's settings.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QTemporaryDir config;
    if (!config.isValid() || setenv("XDG_CONFIG_HOME", qPrintable(config.path()), 1) != 0) {
        return 1;
    }
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
