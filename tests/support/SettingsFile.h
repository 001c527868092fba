// SPDX-License-Identifier: MIT
#pragma once

// The settings file of the (temporary) configuration folder, written and read as plain text, and
// read by QSettings itself, the judge of what the file holds.

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <vector>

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

// Every key QSettings(path, IniFormat) lists in a file of the text, and the value it gives for
// it. Each text gets a file of its own: under a name it has read before, QSettings hands back
// what it read then if the size and the modification time (in milliseconds) are the same.
inline QVariantMap ReadWithQSettings(const QByteArray& text) {
    static QTemporaryDir folder;
    static int files = 0;
    const QString path = folder.filePath(QString::number(++files) + ".ini");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    file.close();
    QVariantMap values;
    QSettings settings(path, QSettings::IniFormat);
    for (const QString& key : settings.allKeys()) {
        values.insert(key, settings.value(key));
    }
    return values;
}

// Sets environment variables for as long as it lives, then puts back what was there.
class ScopedEnvironment {
  public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            it->second ? qputenv(it->first, *it->second) : qunsetenv(it->first);
        }
    }
    ScopedEnvironment& Set(const char* name, const std::optional<QByteArray>& value) {
        saved_.emplace_back(name, qEnvironmentVariableIsSet(name)
                                      ? std::optional<QByteArray>(qgetenv(name))
                                      : std::nullopt);
        value ? qputenv(name, *value) : qunsetenv(name);
        return *this;
    }

  private:
    std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

// Points the settings at another configuration folder for as long as it lives.
class ConfigFolder : public ScopedEnvironment {
  public:
    explicit ConfigFolder(const QString& folder) {
        Set("XDG_CONFIG_HOME", QFile::encodeName(folder));
    }
};

inline QString SettingsIn(const QString& folder) {
    return folder + "/Brenk Tiko.ini";
}

inline void Write(const QString& path, const QByteArray& contents) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    ASSERT_EQ(file.write(contents), contents.size());
}

inline QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A test that starts and ends with no settings file.
class WithoutStoredSettings : public ::testing::Test {
  protected:
    void SetUp() override { RemoveSettings(); }
    void TearDown() override { RemoveSettings(); }
};

} // namespace tiko::testing
