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
#include <span>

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

// The colour at a share from 0 to 1 along stops spaced evenly, mixed linearly between the two
// it falls between.
inline QColor Gradient(std::span<const QRgb> stops, double share) {
    const double scaled = std::clamp(share, 0.0, 1.0) * static_cast<double>(stops.size() - 1);
    const auto stop = std::min(static_cast<std::size_t>(scaled), stops.size() - 2);
    const double within = scaled - static_cast<double>(stop);
    const auto mix = [within](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * within));
    };
    const QRgb from = stops[stop];
    const QRgb to = stops[stop + 1];
    return {mix(qRed(from), qRed(to)), mix(qGreen(from), qGreen(to)), mix(qBlue(from), qBlue(to))};
}

// A value as an axis shows it, in the user's number format: as many decimals as the ticks'
// spacing needs.
inline QString TickLabel(double value, double step) {
    const int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
    return QLocale().toString(value, 'f', decimals);
}

} // namespace diagram_look

} // namespace tiko
