// SPDX-License-Identifier: MIT
#include "EscapedText.h"

namespace tiko {

QString WithControlsEscaped(const QString& text) {
    QString shown;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code == '\n') {
            shown += QStringLiteral("\\n");
        } else if (code == '\t') {
            shown += QStringLiteral("\\t");
        } else if (code == '\r') {
            shown += QStringLiteral("\\r");
        } else if (code == 0x1B) {
            shown += QStringLiteral("\\e");
        } else if (code < 0x20 || (code >= 0x7F && code <= 0x9F)) {
            shown += QStringLiteral("\\x%1").arg(uint(code), 2, 16, QChar(u'0'));
        } else {
            shown += c;
        }
    }
    return shown;
}

} // namespace tiko
