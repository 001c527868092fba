// SPDX-License-Identifier: MIT
#include "ini/IniText.h"

#include "ini/IniLines.h"
#include "ini/IniSettings.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>
#include <QSet>
#include <QUrl>
#include <QVariant>
#include <algorithm>

namespace tiko {

namespace {

// Gives the texts of this file their translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::IniText)
};

// The line end at `at`, "\r\n" counted as one.
QByteArrayView LineEndAt(QByteArrayView text, qsizetype at) {
    return text.sliced(at).startsWith("\r\n") ? text.sliced(at, 2) : text.sliced(at, 1);
}

// The text's own line end where all its line ends are alike; "\n" where it has none, or several
// kinds (a stray '\r' in a file of '\n' is no reason to end new lines with it).
QByteArray LineEndOf(QByteArrayView text) {
    QByteArrayView style;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (IsIniLineEnd(text[at])) {
            const QByteArrayView end = LineEndAt(text, at);
            if (!style.isEmpty() && end != style) {
                return "\n";
            }
            style = end;
            at += end.size() - 1;
        }
    }
    return style.isEmpty() ? QByteArray("\n") : style.toByteArray();
}

// What must come between the text and lines appended to it, so that its last line ends there
// and reads as it does now.
QByteArray Closing(const IniLayout& layout, const QByteArray& lineEnd) {
    const QByteArray quote = layout.endsInQuote ? "\"" : "";
    switch (layout.ending) {
    case IniEnding::LineEnd:
        return {};
    case IniEnding::MidLine:
        return quote + lineEnd;
    case IniEnding::Escape: // the escape takes the first line end and continues the line
        return lineEnd + quote + lineEnd;
    case IniEnding::EscapedBreak: // a quote cannot join the escaped line end; a line end could
        return (layout.endsInQuote ? quote : lineEnd) + lineEnd;
    }
    return lineEnd;
}

QByteArray EncodedKey(const QString& key) {
    return QUrl::toPercentEncoding(key);
}

// The whole key a line sets ("Options/Frame Rate"), or nothing.
std::optional<QString> KeyOf(QByteArrayView text, const IniLine& line) {
    if (line.header || line.equals < 0) {
        return std::nullopt;
    }
    return line.section +
           UnescapedIniKey(text.sliced(line.start, line.equals - line.start).trimmed());
}

// The value keeps the blanks around it; everything else up to the line's end or comment goes.
void ReplaceValue(QByteArray& text, const IniLine& line, const QString& value) {
    qsizetype from = line.equals + 1;
    qsizetype to = line.end;
    while (from < to && IsIniSpace(text[from])) {
        ++from;
    }
    while (to > from && IsIniSpace(text[to - 1])) {
        --to;
    }
    text.replace(from, to - from, value.toUtf8());
}

// Gives every line that sets one of the keys its new value; returns the keys it found.
QSet<QString> SetPresentKeys(QByteArray& text, const QString& prefix, const IniValues& values) {
    QSet<QString> present;
    const IniLayout layout = SplitIni(text);
    // From the last line back, so that the places of the lines before stay valid.
    for (auto line = layout.lines.rbegin(); line != layout.lines.rend(); ++line) {
        const auto key = KeyOf(text, *line);
        for (const auto& [name, value] : values) {
            if (key == prefix + name) {
                ReplaceValue(text, *line, value);
                present.insert(name);
            }
        }
    }
    return present;
}

// Where lines added to the section go: after the physical end of its last line (its comment
// included); nothing where the text has no such section.
std::optional<qsizetype> EndOfSection(QByteArrayView text, const IniLayout& layout,
                                      const QString& prefix) {
    const auto last = std::find_if(layout.lines.rbegin(), layout.lines.rend(),
                                   [&](const IniLine& line) { return line.section == prefix; });
    if (last == layout.lines.rend()) {
        return std::nullopt;
    }
    qsizetype at = last->end;
    while (at < text.size() && !IsIniLineEnd(text[at])) {
        ++at;
    }
    if (at < text.size()) {
        at += text.sliced(at).startsWith("\r\n") ? 2 : 1;
    }
    return at;
}

// Settings compared as QDataStream stores their values, so that a value equal to nothing, not
// even itself (a stored NaN), still reads as before.
QByteArray Stored(const QVariant& value) {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << value;
    return bytes;
}

bool SameSettings(const QVariantMap& a, const QVariantMap& b) {
    return a.keys() == b.keys() && std::all_of(a.keyBegin(), a.keyEnd(), [&](const QString& key) {
               return Stored(a[key]) == Stored(b[key]);
           });
}

} // namespace

QByteArray WithIniValues(const QByteArray& text, const QString& section, const IniValues& values) {
    const QString prefix = section + '/';
    QByteArray edited = text;
    const QSet<QString> present = SetPresentKeys(edited, prefix, values);
    const QByteArray lineEnd = LineEndOf(text);
    QByteArray missing;
    for (const auto& [key, value] : values) {
        if (!present.contains(key)) {
            missing += EncodedKey(key) + '=' + value.toUtf8() + lineEnd;
        }
    }
    if (missing.isEmpty()) {
        return edited;
    }
    const IniLayout layout = SplitIni(edited);
    const auto at = EndOfSection(edited, layout, prefix);
    if (!at) {
        return edited + Closing(layout, lineEnd) + '[' + EncodedKey(section) + ']' + lineEnd +
               missing;
    }
    if (*at == edited.size()) {
        return edited + Closing(layout, lineEnd) + missing;
    }
    return edited.insert(*at, missing);
}

ConfigEdit EditIniValues(const QByteArray& text, const QString& section, const IniValues& values) {
    const QByteArray edited = WithIniValues(text, section, values);
    QString problem;
    const auto before = ReadIniSettings(text, &problem);
    const auto after = before ? ReadIniSettings(edited, &problem) : std::nullopt;
    if (!before || !after) {
        return {{},
                Text::tr("its text cannot be handed to QSettings to check the change: %1")
                    .arg(problem)};
    }
    QVariantMap expected = *before;
    for (const auto& [key, value] : values) {
        expected.insert(section + '/' + key, value);
    }
    if (!SameSettings(*after, expected)) {
        return {{},
                Text::tr("Tiko cannot set its options in it without changing how other "
                         "settings in it read")};
    }
    return {edited, {}};
}

} // namespace tiko
