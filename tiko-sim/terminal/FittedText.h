// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <vector>

namespace tiko {

// A piece of a line on a terminal, and how long it stays where the line is too narrow for all of
// them: the piece with the least `keep` goes first.
struct LinePiece {
    QString text;
    int keep = 0;
};

// The pieces in their order, joined by `separator`, those that keep least left out until the rest
// fit `width` columns; the one that keeps most is cut to the width where even it alone is wider.
QString FittedText(std::vector<LinePiece> pieces, const QString& separator, int width);

} // namespace tiko
