// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QString>
#include <vector>

namespace tiko {

// An INI text cut into the lines QSettings reads, which are not always its physical lines: a
// backslash escapes the next character, a line end too, and so continues the line; a '"' opens a
// quote that runs across line ends; ';' outside quotes starts a comment that runs to the line
// end, and '#' starts none. Only the editor of the program's own keys needs this: reading is
// left to QSettings itself.

// A line end, and a blank within a line, as QSettings reads them.
constexpr bool IsIniLineEnd(char c) {
    return c == '\n' || c == '\r';
}
constexpr bool IsIniSpace(char c) {
    return c == ' ' || c == '\t';
}

struct IniLine {
    qsizetype start = 0;
    qsizetype end = 0;     // the line is [start, end): up to its line end or comment
    qsizetype equals = -1; // its first '=' outside quotes; -1 where there is none
    bool header = false;   // a "[section]" line
    QString section;       // the section it opens or belongs to as a key prefix ("Options/"),
                           // empty at the top level
};

// What the text's last character leaves open, which decides what must come before anything
// appended to it.
enum class IniEnding {
    LineEnd,      // a line end that ends a line (or no text at all)
    MidLine,      // the middle of a line
    Escape,       // a backslash that escapes whatever comes next
    EscapedBreak, // a backslash and a line end, which the other line-end character would join
};

struct IniLayout {
    std::vector<IniLine> lines;
    IniEnding ending = IniEnding::LineEnd;
    bool endsInQuote = false;
};

IniLayout SplitIni(QByteArrayView text);

// A key or section name as QSettings decodes it: '\' stands for '/', "%XX" and "%UXXXX" for the
// character with that code.
QString UnescapedIniKey(QByteArrayView key);

} // namespace tiko
