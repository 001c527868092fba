// SPDX-License-Identifier: MIT
#include "settings/SettingsStore.h"

#include "files/ConfigFile.h"
#include "ini/IniSettings.h"
#include "ini/IniText.h"
#include "settings/SettingText.h"
#include "settings/SettingsLocation.h"

#include <QCoreApplication>

namespace tiko {

namespace {

// Gives the texts of this file their translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::SettingsStore)
};

QString Unread(const QString& path, const QString& reason) {
    return Text::tr("%1: the settings in \"%2\" are not read (%3); the defaults stand in for "
                    "them.")
        .arg(QCoreApplication::applicationName(), path, reason);
}

// The settings of a file read, as QSettings reads them from a copy of the text read; where no
// copy can be made, from the file itself, which is still the file that was checked.
std::optional<QVariantMap> SettingsOf(const ConfigRead& file, QString& problem) {
    if (auto settings = ReadIniSettings(file.contents, &problem)) {
        return settings;
    }
    return StillAsRead(file) ? ReadIniFile(file.finalPath, &problem) : std::nullopt;
}

// Every file read, the user's first where it can be used, each read as QSettings reads it.
std::vector<QVariantMap> ReadFiles(const UserSettingsFile& user, QStringList& problems) {
    QStringList paths;
    if (user.problem.isEmpty()) {
        paths << user.path;
    }
    for (const QString& path : SystemSettingsFiles()) {
        if (!paths.contains(path)) {
            paths << path;
        }
    }
    std::vector<QVariantMap> files;
    for (const QString& path : paths) {
        const ConfigRead file = ReadConfigFile(path);
        if (file.outcome == ConfigRead::Outcome::Refused) {
            problems << Unread(path, file.reason);
        } else if (file.outcome == ConfigRead::Outcome::Read) {
            QString problem;
            if (const auto settings = SettingsOf(file, problem)) {
                files.push_back(*settings);
            } else {
                problems << Unread(
                    path, Text::tr("its text cannot be handed to QSettings: %1").arg(problem));
            }
        }
    }
    return files;
}

// What QSettings reads as text, or as bytes ("@ByteArray(3)"), is the setting's text; a list or
// any other type is no number.
std::optional<std::int32_t> PositionOf(const QVariant& value) {
    if (value.typeId() != QMetaType::QString && value.typeId() != QMetaType::QByteArray) {
        return std::nullopt;
    }
    return ParsePosition(value.toString().toStdString());
}

QVariant StoredValue(const std::vector<QVariantMap>& files, const SliderRecord& record) {
    const QString key = QString(kSettingsSection) + '/' + record.key;
    for (const QVariantMap& file : files) {
        if (file.contains(key)) {
            return file.value(key);
        }
    }
    return QString::number(record.design);
}

} // namespace

QStringList SettingsStore::ReadPositions(SliderPositions& positions) const {
    QStringList problems;
    const UserSettingsFile user = LocateUserSettings();
    if (!user.problem.isEmpty()) {
        problems << Text::tr("%1: the settings cannot be read from or saved to \"%2\": %3; the "
                             "defaults stand in for them.")
                        .arg(QCoreApplication::applicationName(), user.path, user.problem);
    }
    const std::vector<QVariantMap> files = ReadFiles(user, problems);
    for (const SliderRecord& record : kSliders) {
        if (const auto position = PositionOf(StoredValue(files, record))) {
            positions.SetPosition(record.slider, *position);
        }
    }
    return problems;
}

SaveResult SettingsStore::WritePositions(const SliderPositions& positions) const {
    const UserSettingsFile user = LocateUserSettings();
    if (!user.problem.isEmpty()) {
        return {false, user.path, user.problem};
    }
    IniValues values;
    for (const SliderRecord& record : kSliders) {
        values.emplace_back(
            record.key, QString::fromStdString(FormatPosition(positions.Position(record.slider))));
    }
    const ConfigWrite written = UpdateConfigFile(user.path, [&](const QByteArray& present) {
        return EditIniValues(present, kSettingsSection, values);
    });
    return {written.ok, user.path, written.reason};
}

} // namespace tiko
