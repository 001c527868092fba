// SPDX-License-Identifier: MIT
#pragma once

#include "picture/Colours.h"
#include "picture/QtColour.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QString>
#include <algorithm>
#include <cmath>

namespace tiko {

// What both diagrams share, so that they read as one family: light text and lines on black, the
// same type in the same sizes.
namespace diagram_look {

constexpr Rgb kBackground{16, 16, 16};
constexpr Rgb kPanelBackground{0, 0, 0};
inline const QColor kGrid(52, 52, 52);
inline const QColor kAxis(150, 150, 150);
inline const QColor kText(235, 235, 235);
inline const QColor kQuietText(170, 170, 170);
constexpr double kTickLength = 5;

// Texts' sizes in pixels.
constexpr int kTitleSize = 20;
constexpr int kSettingsSize = 15;
constexpr int kCaptionSize = 15;
constexpr int kSmallSize = 13;

inline QFont Font(int pixels, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The font for a text that must stay within the width, as a title must within the picture: its
// size, or smaller where the text is wider at it (a long run's seconds, a longer language).
inline QFont FittedFont(const QString& text, double width, int pixels, bool bold = false) {
    QFont font = Font(pixels, bold);
    const double wide = QFontMetricsF(font).horizontalAdvance(text);
    if (wide > width) {
        font.setPixelSize(std::max(1, static_cast<int>(pixels * width / wide)));
    }
    return font;
}

// A value as an axis shows it, in the user's number format: as many decimals as the ticks'
// spacing needs.
inline QString TickLabel(double value, double step) {
    const int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
    return QLocale().toString(value, 'f', decimals);
}

} // namespace diagram_look

} // namespace tiko
