// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace tiko {

// A figure as the tables and the diagrams show it to a person, in the user's number format.
inline QString Decimal(double value, int decimals) {
    return QLocale().toString(value, 'f', decimals);
}

// The same, or "-" where the figure has no value (no car left, none was on the road).
inline QString Decimal(const std::optional<double>& value, int decimals) {
    return value ? Decimal(*value, decimals) : QStringLiteral("-");
}

// A share from 0 to 1 as per cent with one decimal, or "-".
inline QString Percent(const std::optional<double>& share) {
    return Decimal(share ? std::optional(*share * 100) : std::nullopt, 1);
}

} // namespace tiko
