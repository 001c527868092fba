// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <optional>

namespace tiko {

// The settings file's text in the INI form that QSettings reads and writes: "[Section]" lines,
// "key=value" lines with keys percent-encoded ("Frame%20Rate"), values optionally quoted,
// comments after ';' or '#'. Only what the program needs is understood; every other byte of a
// file is kept as it stands when the program writes its own keys back.

// The value of a key in a section, or nothing where the key is absent. A value that is a list
// (commas outside quotes) comes back as written, which no position parser accepts.
std::optional<QString> IniValue(const QByteArray& text, const QString& section, const QString& key);

// The text with the given keys of the section set to their values: lines already holding one of
// the keys are rewritten in place, the others are added at the end of the section (which is
// added at the end of the text where it is missing). Nothing else changes.
QByteArray WithIniValues(const QByteArray& text, const QString& section,
                         const std::map<QString, QString>& values);

} // namespace tiko
