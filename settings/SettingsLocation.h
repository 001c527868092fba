// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

namespace tiko {

// Where the settings files are, by the XDG Base Directory rules: the user's in $XDG_CONFIG_HOME,
// or else in ~/.config; an administrator's in each folder of $XDG_CONFIG_DIRS, or else in
// /etc/xdg. A relative folder in these variables is ignored, as the rules ask.

struct UserSettingsFile {
    QString path;    // where it cannot be used, the path as well as it can be shown
    QString problem; // why it cannot be used; empty where it can
};

// The user's file. It cannot be used where there is no home folder (HOME unset, and no absolute
// XDG_CONFIG_HOME), or where its folder's name does not survive being made a QString (it is not
// valid UTF-8), since Qt opens files only by QString.
UserSettingsFile LocateUserSettings();

// The administrator's files, the first folder first.
QStringList SystemSettingsFiles();

} // namespace tiko
