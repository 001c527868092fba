// SPDX-License-Identifier: MIT
#include "tiko-sim/terminal/FittedText.h"

#include <algorithm>

namespace tiko {

namespace {

// Fits a line to a width by joining its pieces, dropping the one with the least keep and joining
// again until it fits or one piece is left.
QString Joined(const std::vector<LinePiece>& pieces, const QString& separator) {
    QString line;
    for (const LinePiece& piece : pieces) {
        line += (line.isEmpty() ? QString() : separator) + piece.text;
    }
    return line;
}

} // namespace

QString FittedText(std::vector<LinePiece> pieces, const QString& separator, int width) {
    QString line = Joined(pieces, separator);
    while (line.size() > width && pieces.size() > 1) {
        pieces.erase(std::min_element(
            pieces.begin(), pieces.end(),
            [](const LinePiece& a, const LinePiece& b) { return a.keep < b.keep; }));
        line = Joined(pieces, separator);
    }
    // A negative width becomes 0, since left() would return the whole string for it.
    return line.left(std::max(width, 0));
}

} // namespace tiko
