// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QVariantMap>
#include <optional>

namespace tiko {

// Every key of an INI text and its value, as QSettings reads them from a file of that text
// ("Options/Frame Rate" for the key "Frame%20Rate" of the section "[Options]"). The whole text is
// read before any key is looked up: QSettings otherwise answers a key that is set both at the top
// level ("Options\Frame%20Rate=3") and in its section differently depending on what was asked
// first. Nothing where the text cannot be handed to QSettings.
std::optional<QVariantMap> ReadIniSettings(const QByteArray& text);

} // namespace tiko
