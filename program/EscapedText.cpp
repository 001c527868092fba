// SPDX-License-Identifier: MIT
#include "program/EscapedText.h"

#include <QList>

namespace tiko {

namespace {

// Characters that are not seen but act: the controls, the format characters (bidirectional
// embeddings, overrides and isolates, zero-width spaces and joiners, the byte order mark) and the
// line and paragraph separators.
bool Acts(char32_t code) {
    switch (QChar::category(code)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

QString Escaped(char32_t code) {
    switch (code) {
    case '\n':
        return QStringLiteral("\\n");
    case '\t':
        return QStringLiteral("\\t");
    case '\r':
        return QStringLiteral("\\r");
    case 0x1B:
        return QStringLiteral("\\e");
    default:
        break;
    }
    const auto hex = [code](const char* prefix, int digits) {
        return QLatin1String(prefix) +
               QStringLiteral("%1").arg(uint(code), digits, 16, QChar(u'0'));
    };
    return code <= 0xFF ? hex("\\x", 2) : code <= 0xFFFF ? hex("\\u", 4) : hex("\\U", 8);
}

} // namespace

QString WithControlsEscaped(const QString& text) {
    QString shown;
    for (const char32_t code : text.toUcs4()) { // whole characters, not halves of a pair
        if (Acts(code)) {
            shown += Escaped(code);
        } else {
            shown += QString::fromUcs4(&code, 1);
        }
    }
    return shown;
}

} // namespace tiko
