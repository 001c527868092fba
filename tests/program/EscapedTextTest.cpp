// SPDX-License-Identifier: MIT
#include "program/EscapedText.h"

#include <gtest/gtest.h>

namespace tiko {
namespace {

struct EscapeCase {
    const char16_t* text;
    const char16_t* shown;
};

std::ostream& operator<<(std::ostream& out, const EscapeCase& c) {
    return out << qPrintable(QStringView(c.shown).toString());
}

class EscapedText : public ::testing::TestWithParam<EscapeCase> {};

// What the terminal would act on or not show, in the middle of a word, is shown as an escape;
// what it shows as a character, in any script, stays as it is.
TEST_P(EscapedText, showsWhatActsOrHidesAsAnEscapeAndKeepsEveryVisibleCharacter) {
    const QString text = QStringView(GetParam().text).toString();
    EXPECT_EQ(WithControlsEscaped("a" + text + "b"),
              "a" + QStringView(GetParam().shown).toString() + "b");
}

INSTANTIATE_TEST_SUITE_P(
    Characters, EscapedText,
    ::testing::Values(
        // Controls.
        EscapeCase{u"\n", u"\\n"}, EscapeCase{u"\t", u"\\t"}, EscapeCase{u"\r", u"\\r"},
        EscapeCase{u"\x1b]0;X\a", u"\\e]0;X\\x07"}, EscapeCase{u"\x7f", u"\\x7f"},
        EscapeCase{u"\x85", u"\\x85"}, EscapeCase{u"\x9b", u"\\x9b"},
        // Bidirectional embeddings, overrides, isolates and marks.
        EscapeCase{u"\u202a\u202b\u202c\u202d\u202e", u"\\u202a\\u202b\\u202c\\u202d\\u202e"},
        EscapeCase{u"\u2066\u2067\u2068\u2069", u"\\u2066\\u2067\\u2068\\u2069"},
        EscapeCase{u"\u200e\u200f\u061c", u"\\u200e\\u200f\\u061c"},
        // Zero-width characters, the byte order mark, the soft hyphen.
        EscapeCase{u"\u200b\u200c\u200d\u2060", u"\\u200b\\u200c\\u200d\\u2060"},
        EscapeCase{u"\ufeff", u"\\ufeff"}, EscapeCase{u"\u00ad", u"\\xad"},
        // Line and paragraph separators, which some terminals and editors break the line at.
        EscapeCase{u"\u2028\u2029", u"\\u2028\\u2029"},
        // A format character beyond the first 65536, a language tag: one escape, not two halves.
        EscapeCase{u"\U000e0001", u"\\U000e0001"},
        // Visible characters: accented, right-to-left letters, Chinese, an emoji, a combining
        // accent, the replacement character, a backslash.
        EscapeCase{u"\u00e9t\u00e9", u"\u00e9t\u00e9"},
        EscapeCase{u"\u05e9\u0639", u"\u05e9\u0639"}, EscapeCase{u"\u4e2d", u"\u4e2d"},
        EscapeCase{u"\U0001f600", u"\U0001f600"}, EscapeCase{u"e\u0301", u"e\u0301"},
        EscapeCase{u"\ufffd", u"\ufffd"}, EscapeCase{u"\\", u"\\"}, EscapeCase{u" ", u" "}));

} // namespace
} // namespace tiko
