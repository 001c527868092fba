#include "SettingsStore.h"

#include "SettingText.h"

#include <QFileInfo>
#include <QSettings>

namespace tiko {

namespace {

// QSettings gives $XDG_CONFIG_HOME/<organisation>.ini when no application name is given.
class OptionsSection : public QSettings {
  public:
    OptionsSection() : QSettings(QSettings::IniFormat, QSettings::UserScope, kSettingsApplication) {
        beginGroup(kSettingsSection);
    }
};

QString WriteFailureReason(const QString& path) {
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (file.isDir()) {
        return QStringLiteral("a folder stands where the settings file should be");
    }
    if (!folder.exists()) {
        return QStringLiteral("its folder does not exist and cannot be created");
    }
    if (!folder.isWritable()) {
        return QStringLiteral("its folder is read-only");
    }
    if (file.exists() && !file.isWritable()) {
        return QStringLiteral("the file is read-only");
    }
    return QStringLiteral("the file could not be written (is the disk full?)");
}

} // namespace

QString SettingsStore::ReadSetting(const QString& key, const QString& defaultText) const {
    return OptionsSection().value(key, defaultText).toString();
}

void SettingsStore::ReadPositions(SliderPositions& positions) const {
    for (const SettingInfo& setting : kSettings) {
        const QString text = ReadSetting(setting.key, kDefaultSettingText);
        const auto position = ParsePosition(text.toStdString());
        if (position) {
            positions.SetPosition(setting.slider, *position);
        }
    }
}

SaveResult SettingsStore::WritePositions(const SliderPositions& positions) const {
    OptionsSection store;
    for (const SettingInfo& setting : kSettings) {
        const std::string text = FormatPosition(positions.Position(setting.slider));
        store.setValue(setting.key, QString::fromStdString(text));
    }
    store.sync();
    if (store.status() == QSettings::NoError) {
        return {true, store.fileName(), {}};
    }
    return {false, store.fileName(), WriteFailureReason(store.fileName())};
}

QString SettingsStore::FilePath() const {
    return OptionsSection().fileName();
}

} // namespace tiko
