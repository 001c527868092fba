// SPDX-License-Identifier: MIT
#include "settings/SettingsLocation.h"

#include "settings/SliderRecords.h"

#include <QCoreApplication>
#include <QFile>

namespace tiko {

namespace {

// Gives the texts of this file their translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::SettingsLocation)
};

// The folder's path with its empty and "." parts left out, which name the same folder whatever
// the links are; ".." stays for the path's walk, which goes up from the real folder a link leads
// to, as the system does, and not from the link.
QString FileIn(const QString& folder) {
    QStringList parts;
    for (const QString& part : folder.split('/')) {
        if (!part.isEmpty() && part != ".") {
            parts << part;
        }
    }
    const QString file = QString(kSettingsApplication) + ".ini";
    return (folder.startsWith('/') ? "/" : "") + (parts << file).join('/');
}

// Bytes that cannot be decoded do not come back the same, so a difference means the QString would
// name another file.
bool SurvivesAsQString(const QByteArray& name) {
    return QFile::encodeName(QFile::decodeName(name)) == name;
}

} // namespace

UserSettingsFile LocateUserSettings() {
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    const QByteArray home = qgetenv("HOME");
    QByteArray folder;
    // An unset or empty variable yields an empty array, which fails this test as a relative path
    // does, and HOME decides.
    if (configHome.startsWith('/')) {
        folder = configHome;
    } else if (home.startsWith('/')) {
        folder = home + "/.config";
    } else if (home.isEmpty()) {
        return {FileIn("~/.config"), Text::tr("there is no home folder: HOME is not set")};
    } else {
        return {FileIn("~/.config"),
                Text::tr("there is no home folder: HOME (\"%1\") is not an absolute path")
                    .arg(QFile::decodeName(home))};
    }
    const QString path = FileIn(QFile::decodeName(folder));
    if (!SurvivesAsQString(folder)) {
        return {path,
                Text::tr("the name of its folder is not valid UTF-8, and Tiko cannot use it")};
    }
    return {path, {}};
}

QStringList SystemSettingsFiles() {
    const QByteArray folders = qgetenv("XDG_CONFIG_DIRS");
    QStringList files;
    // The default replaces only an unset or empty variable; a list whose entries are all rejected
    // yields no files. The empty entry in "/a::/b" is skipped as not absolute.
    for (const QByteArray& folder :
         (folders.isEmpty() ? QByteArray("/etc/xdg") : folders).split(':')) {
        if (folder.startsWith('/') && SurvivesAsQString(folder)) {
            files << FileIn(QFile::decodeName(folder));
        }
    }
    return files;
}

} // namespace tiko
