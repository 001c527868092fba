// SPDX-License-Identifier: MIT
#pragma once

// The settings file of the (temporary) configuration folder, written and read as plain text.

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace tiko::testing {

inline QString SettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/Brenk Tiko.ini";
}

inline void RemoveSettings() {
    QDir(SettingsPath()).removeRecursively();
    QFile::remove(SettingsPath());
}

inline void WriteSettings(const QByteArray& contents) {
    RemoveSettings();
    QDir().mkpath(QFileInfo(SettingsPath()).absolutePath());
    QFile file(SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(contents), contents.size());
}

inline QByteArray ReadSettingsText() {
    QFile file(SettingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A test that starts and ends with no settings file.
class WithoutStoredSettings : public ::testing::Test {
  protected:
    void SetUp() override { RemoveSettings(); }
    void TearDown() override { RemoveSettings(); }
};

} // namespace tiko::testing
