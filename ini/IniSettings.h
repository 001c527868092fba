// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace tiko {

// Every key of an INI text and its value, as QSettings reads them from a file of that text
// ("Options/Frame Rate" for the key "Frame%20Rate" of the section "[Options]"). The whole text is
// read before any key is looked up: QSettings otherwise answers a key that is set both at the top
// level ("Options\Frame%20Rate=3") and in its section differently depending on what was asked
// first. QSettings reads only files by name: the text goes into a file in memory, named through
// /proc; where there is no /proc, into a temporary file that is removed as soon as it is read.
// Nothing, with the reason in `problem`, where the text can be put in neither.
std::optional<QVariantMap> ReadIniSettings(const QByteArray& text, QString* problem = nullptr);

// The same, read by QSettings from the named file itself: for a file just checked, where no copy
// of its text can be made (the file-size limit, ulimit -f, is smaller than it, say).
std::optional<QVariantMap> ReadIniFile(const QByteArray& name, QString* problem = nullptr);

} // namespace tiko
