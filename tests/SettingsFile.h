#pragma once

// The settings file of the (temporary) configuration folder, written and read as plain text.

#include <QDateTime>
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

// Each write gets its own modification time, so the settings store never mistakes a new file
// of the same size for the one it has already read.
inline void WriteSettings(const QByteArray& contents) {
    static qint64 stamp = 1'000'000;
    RemoveSettings();
    QDir().mkpath(QFileInfo(SettingsPath()).absolutePath());
    QFile file(SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
    file.flush();
    file.setFileTime(QDateTime::fromSecsSinceEpoch(++stamp), QFileDevice::FileModificationTime);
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
