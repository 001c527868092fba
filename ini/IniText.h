// SPDX-License-Identifier: MIT
#pragma once

#include "files/ConfigFile.h"

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace tiko {

// Keys of one section and their new values, in the order in which missing keys are added. The
// values are plain texts such as "5": no quote, backslash, comma, ';' or line end.
using IniValues = std::vector<std::pair<QString, QString>>;

// The settings file's text with the keys of the section set to the values, in the INI form that
// QSettings reads. Every line that sets one of the keys gets its new value (QSettings takes the
// last of several, wherever they are), and the keys that no line sets are added after the last
// line of the section, or in a new section at the end of the text; every other byte stays.
QByteArray WithIniValues(const QByteArray& text, const QString& section, const IniValues& values);

// WithIniValues, checked through QSettings before anything is written: the new text, where every
// other key reads as before and the keys read their new values; otherwise why not.
ConfigEdit EditIniValues(const QByteArray& text, const QString& section, const IniValues& values);

} // namespace tiko
