// SPDX-License-Identifier: MIT
#include "ini/IniLines.h"

namespace tiko {

namespace {

const QByteArrayView kUtf8Mark("\xEF\xBB\xBF");

// What is skipped before a line: blanks and empty lines.
bool IsBlankOrLineEnd(char c) {
    return IsIniSpace(c) || IsIniLineEnd(c);
}

// "\r\n" and "\n\r" are one line end where a backslash escapes them.
bool ArePair(char first, char second) {
    return IsIniLineEnd(first) && IsIniLineEnd(second) && first != second;
}

// "[Options]" opens "Options/"; "[General]" the top level. A header without its ']' still
// counts, up to the line's end.
QString SectionOf(QByteArrayView header) {
    const qsizetype close = header.indexOf(']');
    const QByteArrayView name = header.first(close < 0 ? header.size() : close).sliced(1).trimmed();
    if (name.compare("general", Qt::CaseInsensitive) == 0) {
        return {};
    }
    if (name.compare("%general", Qt::CaseInsensitive) == 0) {
        return QString::fromLatin1(name.sliced(1)) + '/';
    }
    return UnescapedIniKey(name) + '/';
}

class Splitter {
  public:
    explicit Splitter(QByteArrayView text)
        : text_(text), pos_(text.startsWith(kUtf8Mark) ? kUtf8Mark.size() : 0) {}

    IniLayout Split() {
        QString section;
        IniLine line;
        while (NextLine(line)) {
            const QByteArrayView content = text_.sliced(line.start, line.end - line.start);
            if (content.startsWith('[')) {
                line.header = true;
                section = SectionOf(content);
            }
            line.section = section;
            layout_.lines.push_back(line);
        }
        return layout_;
    }

  private:
    void SkipBlanks(qsizetype& i) const {
        while (i < text_.size() && IsBlankOrLineEnd(text_[i])) {
            ++i;
        }
    }

    // Skips what the backslash before `i` escapes; notes what it leaves open at the text's end.
    qsizetype SkipEscaped(qsizetype i, IniEnding& ending) const {
        const qsizetype escaped = i;
        if (i < text_.size()) {
            ++i;
            if (i < text_.size() && ArePair(text_[i - 1], text_[i])) {
                ++i;
            }
        }
        if (i == text_.size()) {
            ending = escaped == i                                       ? IniEnding::Escape
                     : i - escaped == 1 && IsIniLineEnd(text_[escaped]) ? IniEnding::EscapedBreak
                                                                        : IniEnding::MidLine;
        }
        return i;
    }

    // Reads the line from pos_ on, skipping blanks and whole comment lines before it; false
    // where nothing else is left.
    bool NextLine(IniLine& line) {
        const qsizetype size = text_.size();
        qsizetype start = pos_;
        SkipBlanks(start);
        qsizetype i = start;
        qsizetype equals = -1;
        bool quoted = false;
        IniEnding escapeAtEnd = IniEnding::MidLine;
        bool escapedToEnd = false;
        while (i < size) {
            const char c = text_[i++];
            const bool first = i == start + 1;
            if (c == '=') {
                if (!quoted && equals < 0) {
                    equals = i - 1;
                }
            } else if (IsIniLineEnd(c)) {
                if (first) {
                    start = i;
                } else if (!quoted) {
                    --i;
                    break;
                }
            } else if (c == '\\') {
                i = SkipEscaped(i, escapeAtEnd);
                escapedToEnd = i == size;
            } else if (c == '"') {
                quoted = !quoted;
            } else if (c == ';') {
                if (first) {
                    while (i < size && !IsIniLineEnd(text_[i])) {
                        ++i;
                    }
                    SkipBlanks(i);
                    start = i;
                } else if (!quoted) {
                    --i;
                    break;
                }
            }
        }
        if (i == size && pos_ < size) {
            layout_.endsInQuote = quoted;
            layout_.ending = escapedToEnd                               ? escapeAtEnd
                             : quoted || !IsIniLineEnd(text_[size - 1]) ? IniEnding::MidLine
                                                                        : IniEnding::LineEnd;
        }
        pos_ = i;
        line = {start, i, equals, false, {}};
        return i > start;
    }

    QByteArrayView text_;
    qsizetype pos_;
    IniLayout layout_;
};

} // namespace

IniLayout SplitIni(QByteArrayView text) {
    return Splitter(text).Split();
}

QString UnescapedIniKey(QByteArrayView key) {
    const QString text = QString::fromUtf8(key);
    QString result;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] == '\\') {
            result += '/';
            ++i;
            continue;
        }
        if (text[i] == '%') {
            // Looks at the next character only: copying the rest of the key at every '%' made
            // a long key cost the square of its length.
            const bool wide = i + 1 < text.size() && text[i + 1] == 'U';
            const qsizetype from = i + (wide ? 2 : 1);
            const qsizetype digits = wide ? 4 : 2;
            bool ok = false;
            const ushort code =
                from + digits <= text.size() ? text.sliced(from, digits).toUShort(&ok, 16) : 0;
            if (ok) {
                result += QChar(code);
                i = from + digits;
                continue;
            }
        }
        result += text[i++];
    }
    return result;
}

} // namespace tiko
