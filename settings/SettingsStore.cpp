// SPDX-License-Identifier: MIT
#include "SettingsStore.h"

#include "ConfigFile.h"
#include "IniText.h"
#include "SettingText.h"

#include <QCoreApplication>
#include <QSet>
#include <QStandardPaths>
#include <cstdio>

namespace tiko {

namespace {

const QString kFileName = QString(kSettingsApplication) + ".ini";

// A file that stands there but is not read is reported once per run, not at every load.
void ReportUnread(const QString& path, const QString& reason) {
    static QSet<QString> reported;
    if (reported.contains(path + reason)) {
        return;
    }
    reported.insert(path + reason);
    const QString line =
        QCoreApplication::translate("tiko::SettingsStore",
                                    "%1: the settings in \"%2\" are not read (%3); the "
                                    "defaults stand in for them.")
            .arg(QCoreApplication::applicationName(), path, reason);
    std::fprintf(stderr, "%s\n", qPrintable(line));
}

} // namespace

QString SettingsStore::FilePath() const {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' +
           kFileName;
}

QStringList SettingsStore::SearchPaths() const {
    QStringList paths{FilePath()};
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        const QString path = folder + '/' + kFileName;
        if (!paths.contains(path)) {
            paths << path;
        }
    }
    return paths;
}

void SettingsStore::ReadPositions(SliderPositions& positions) const {
    std::vector<QByteArray> files;
    for (const QString& path : SearchPaths()) {
        const ConfigRead file = ReadConfigFile(path);
        if (file.outcome == ConfigRead::Outcome::Read) {
            files.push_back(file.contents);
        } else if (file.outcome == ConfigRead::Outcome::Refused) {
            ReportUnread(path, file.reason);
        }
    }
    for (const SettingInfo& setting : kSettings) {
        QString text = QString::number(kDesignPosition);
        for (const QByteArray& file : files) {
            if (const auto stored = IniValue(file, kSettingsSection, setting.key)) {
                text = *stored;
                break;
            }
        }
        if (const auto position = ParsePosition(text.toStdString())) {
            positions.SetPosition(setting.slider, *position);
        }
    }
}

SaveResult SettingsStore::WritePositions(const SliderPositions& positions) const {
    std::map<QString, QString> values;
    for (const SettingInfo& setting : kSettings) {
        values[setting.key] =
            QString::fromStdString(FormatPosition(positions.Position(setting.slider)));
    }
    const QString path = FilePath();
    const ConfigWrite written = UpdateConfigFile(path, [&](const QByteArray& present) {
        return WithIniValues(present, kSettingsSection, values);
    });
    return {written.ok, path, written.reason};
}

} // namespace tiko
