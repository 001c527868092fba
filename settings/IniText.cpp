// SPDX-License-Identifier: MIT
#include "IniText.h"

#include <QByteArrayView>
#include <QUrl>
#include <vector>

namespace tiko {

namespace {

const QByteArray kUtf8Mark("\xEF\xBB\xBF");

struct Line {
    QByteArrayView content; // without its line break
    QByteArrayView ending;  // "\n", "\r\n" or nothing for a last line without one
};

std::vector<Line> SplitLines(QByteArrayView text) {
    std::vector<Line> lines;
    while (!text.isEmpty()) {
        const qsizetype breakAt = text.indexOf('\n');
        const qsizetype length = breakAt < 0 ? text.size() : breakAt;
        QByteArrayView content = text.first(length);
        qsizetype endingLength = breakAt < 0 ? 0 : 1;
        // A carriage return counts as part of a line break only before a line feed.
        if (breakAt >= 0 && content.endsWith('\r')) {
            content.chop(1);
            ++endingLength;
        }
        lines.push_back({content, text.sliced(content.size(), endingLength)});
        text = text.sliced(content.size() + endingLength);
    }
    return lines;
}

QString Decoded(QByteArrayView encoded) {
    return QUrl::fromPercentEncoding(encoded.trimmed().toByteArray());
}

// "[Options]" gives "Options"; a line that is no section header gives nothing.
std::optional<QString> SectionOf(QByteArrayView line) {
    line = line.trimmed();
    if (!line.startsWith('[')) {
        return std::nullopt;
    }
    const qsizetype close = line.indexOf(']');
    return close < 0 ? Decoded(line.sliced(1)) : Decoded(line.sliced(1, close - 1));
}

bool IsComment(QByteArrayView line) {
    line = line.trimmed();
    return line.startsWith(';') || line.startsWith('#');
}

// The key of a "key=value" line, decoded; nothing for any other line.
std::optional<QString> KeyOf(QByteArrayView line) {
    const qsizetype equals = line.indexOf('=');
    if (equals <= 0 || IsComment(line)) {
        return std::nullopt;
    }
    return Decoded(line.first(equals));
}

char Unescaped(char c) {
    switch (c) {
    case 'n':
        return '\n';
    case 't':
        return '\t';
    case 'r':
        return '\r';
    default:
        return c;
    }
}

// A value as QSettings writes it: blanks around it dropped, quoted parts taken as they stand
// with backslash escapes, anything after ';' outside quotes a comment.
QString ValueOf(QByteArrayView line) {
    QByteArrayView raw = line.sliced(line.indexOf('=') + 1).trimmed();
    QByteArray value;
    bool quoted = false;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (c == '\\' && i + 1 < raw.size()) {
            value += Unescaped(raw[++i]);
        } else if (c == ';' && !quoted) {
            break;
        } else {
            value += c;
        }
    }
    return QString::fromUtf8(quoted ? value : value.trimmed());
}

QByteArray EncodedKey(const QString& key) {
    return QUrl::toPercentEncoding(key);
}

QByteArray KeyLine(const QString& key, const QString& value) {
    return EncodedKey(key) + '=' + value.toUtf8();
}

} // namespace

std::optional<QString> IniValue(const QByteArray& text, const QString& section,
                                const QString& key) {
    QByteArrayView view(text);
    if (view.startsWith(QByteArrayView(kUtf8Mark))) {
        view = view.sliced(kUtf8Mark.size());
    }
    std::optional<QString> found;
    bool inSection = false;
    for (const Line& line : SplitLines(view)) {
        if (const auto header = SectionOf(line.content)) {
            inSection = *header == section;
        } else if (inSection && KeyOf(line.content) == key) {
            found = ValueOf(line.content); // the last of several wins, as in QSettings
        }
    }
    return found;
}

QByteArray WithIniValues(const QByteArray& text, const QString& section,
                         const std::map<QString, QString>& values) {
    const std::vector<Line> lines = SplitLines(text);
    const QByteArray newline = lines.empty() || lines.front().ending.isEmpty()
                                   ? QByteArray("\n")
                                   : lines.front().ending.toByteArray();
    // Where the section's last line is: the keys it lacks go right after it.
    std::optional<std::size_t> sectionEnd;
    bool inSection = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const auto header = SectionOf(lines[i].content)) {
            inSection = *header == section;
        }
        if (inSection && !lines[i].content.trimmed().isEmpty()) {
            sectionEnd = i;
        }
    }
    std::map<QString, QString> missing = values;
    QByteArray out;
    inSection = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (const auto header = SectionOf(line.content)) {
            inSection = *header == section;
        }
        const auto key = inSection ? KeyOf(line.content) : std::nullopt;
        if (key && values.count(*key)) {
            out += KeyLine(*key, values.at(*key));
            missing.erase(*key);
        } else {
            out += line.content;
        }
        out += line.ending;
        if (sectionEnd == i) {
            if (line.ending.isEmpty()) {
                out += newline;
            }
            for (const auto& [missingKey, value] : missing) {
                out += KeyLine(missingKey, value) + newline;
            }
            missing.clear();
        }
    }
    if (!sectionEnd) {
        if (!out.isEmpty() && !out.endsWith('\n')) {
            out += newline;
        }
        out += '[' + EncodedKey(section) + ']' + newline;
        for (const auto& [key, value] : values) {
            out += KeyLine(key, value) + newline;
        }
    }
    return out;
}

} // namespace tiko
