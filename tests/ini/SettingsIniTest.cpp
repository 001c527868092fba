// SPDX-License-Identifier: MIT
// Settings files written by hand or by other programs, each read and saved by the program and
// read by QSettings itself, the judge: the program reads what QSettings reads, and after a save
// QSettings reads every other key as before and the program's five keys with their new values.
#include "ini/IniSettings.h"
#include "settings/SettingsStore.h"
#include "tests/support/SettingsFile.h"

#include <QMetaType>

namespace tiko::testing {
namespace {

// What QSettings reads as text under a key, or "-" where it reads nothing, a list or another
// type.
QString TextOf(const QVariant& value) {
    const bool text =
        value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray;
    return text ? value.toString() : QStringLiteral("-");
}

std::string Described(const QVariantMap& settings) {
    std::string text;
    for (auto it = settings.begin(); it != settings.end(); ++it) {
        text += it.key().toStdString() + " = " + it->typeName() + " " +
                it->toString().toStdString() + "\n";
    }
    return text;
}

// The positions saved in every case, none of them a design position.
SliderPositions NewPositions() {
    SliderPositions positions;
    positions.SetPosition(Slider::Consistency, 9);
    positions.SetPosition(Slider::Speed, 2);
    positions.SetPosition(Slider::Distance, 3);
    positions.SetPosition(Slider::TrafficN, 0);
    positions.SetPosition(Slider::TrafficS, 20);
    return positions;
}

// The lines a save adds where no line sets the keys.
const QByteArray kAdded =
    "Frame%20Rate=9\nCar%20Speed=2\nSafe%20Distance=3\nTraffic%20N=0\nTraffic%20S=20\n";

struct IniCase {
    const char* name;
    QByteArray file;
    const char* qsettingsReads; // the text QSettings reads under "Options/Frame Rate", or "-"
    int frameRate;              // where the program puts the Frame Rate slider, 5 unless set
    QByteArray savedAs = {};    // the whole file after the save, where it matters byte for byte
};

std::ostream& operator<<(std::ostream& out, const IniCase& c) {
    return out << c.name;
}

class IniFiles : public ::testing::TestWithParam<IniCase> {
  protected:
    void SetUp() override { RemoveSettings(); }
};

TEST_P(IniFiles, areReadAndSavedAsQSettingsReadsThem) {
    const IniCase c = GetParam();
    WriteSettings(c.file);
    const QVariantMap before = ReadWithQSettings(c.file);
    EXPECT_EQ(TextOf(before.value("Options/Frame Rate")), c.qsettingsReads);
    SliderPositions positions;
    SettingsStore().ReadPositions(positions);
    EXPECT_EQ(positions.Position(Slider::Consistency), c.frameRate);

    const SaveResult saved = SettingsStore().WritePositions(NewPositions());
    ASSERT_TRUE(saved.ok) << qPrintable(saved.reason);
    QVariantMap expected = before;
    for (const SliderRecord& setting : kSliders) {
        expected.insert(QString("Options/") + setting.key,
                        QString::number(NewPositions().Position(setting.slider)));
    }
    EXPECT_EQ(Described(ReadWithQSettings(ReadSettingsText())), Described(expected));
    if (!c.savedAs.isEmpty()) {
        EXPECT_EQ(ReadSettingsText().toStdString(), c.savedAs.toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, IniFiles,
    ::testing::Values(
        // Values written as QSettings' escapes, continued lines, keys and sections spelled as
        // QSettings spells or reads them.
        IniCase{"escapedLetter", "[Options]\nFrame%20Rate=3\\z", "3", 3},
        IniCase{"backslashAtTheEnd", "[Options]\nFrame%20Rate=3\\", "3", 3,
                "[Options]\nFrame%20Rate=9\n" + kAdded.mid(15)},
        IniCase{"escapedSemicolon", "[Options]\nFrame%20Rate=3\\;", "3", 3},
        IniCase{"hexEscape", "[Options]\nFrame%20Rate=\\x33\n", "3", 3},
        IniCase{"octalEscape", "[Options]\nFrame%20Rate=\\063\n", "3", 3},
        IniCase{"continuedLine", "[Options]\nFrame%20Rate=\\\n3\n", "3", 3},
        IniCase{"wideEscapeInKey", "[Options]\nFrame%U0020Rate=3\n", "3", 3},
        IniCase{"topLevelBackslash", "Options\\Frame%20Rate=3\n", "3", 3,
                "Options\\Frame%20Rate=9\n[Options]\n" + kAdded.mid(15)},
        IniCase{"topLevelSlash", "Options/Frame%20Rate=3\n", "3", 3},
        // Where both set a key, [Options] wins over the top level wherever it stands.
        IniCase{"topLevelAndSection",
                "[Options]\nFrame%20Rate=4\n[General]\nOptions\\Frame%20Rate=3\n", "4", 4},
        IniCase{"commentInHeader", "[Options;x]\nFrame%20Rate=3\n", "3", 3},
        // Lines added end as the file's lines do where they all end alike, else in "\n".
        IniCase{"carriageReturnsOnly", "[Options]\rFrame%20Rate=3\r", "3", 3,
                "[Options]\rFrame%20Rate=9\rCar%20Speed=2\rSafe%20Distance=3\rTraffic%20N=0\r"
                "Traffic%20S=20\r"},
        IniCase{"firstLineEndsInACarriageReturn", "a=1\r[Other]\nx=1\n", "-", 5,
                "a=1\r[Other]\nx=1\n[Options]\n" + kAdded},
        IniCase{"crLfThenLf", "[Other]\r\nx=1\n", "-", 5, "[Other]\r\nx=1\n[Options]\n" + kAdded},
        IniCase{"byteArray", "[Options]\nFrame%20Rate=@ByteArray(3)\n", "3", 3},
        IniCase{"list", "[Options]\nFrame%20Rate=3,4\n", "-", 5},
        IniCase{"otherType", "[Options]\nFrame%20Rate=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x3)\n", "-",
                5},
        // Quotes that run across line ends, and '#', which starts no comment.
        IniCase{"strayQuote", "\"\n[Options]\nFrame%20Rate=3\n", "-", 5,
                "\"\n[Options]\nFrame%20Rate=3\n\"\n[Options]\n" + kAdded},
        IniCase{"quoteInHashLine", "[Options]\n# the \"fast one\nFrame%20Rate=3\n", "-", 5,
                "[Options]\n# the \"fast one\nFrame%20Rate=3\n\"\n" + kAdded},
        // Texts whose last line would swallow what a save appends.
        IniCase{"onlyABackslash", "\\", "-", 5, "\\\n\n[Options]\n" + kAdded},
        IniCase{"pathEndingInBackslash", "[Other]\nPath=C:\\temp\\", "-", 5,
                "[Other]\nPath=C:\\temp\\\n\n[Options]\n" + kAdded},
        IniCase{"unclosedQuote", "e=\"", "-", 5, "e=\"\"\n[Options]\n" + kAdded},
        IniCase{"quoteAndEscapedLineEnd", "e=\"abc\\\r", "-", 5},
        IniCase{"continuedIntoAKey", "[Options]\nFoo=bar\\\nFrame%20Rate=3", "-", 5,
                "[Options]\nFoo=bar\\\nFrame%20Rate=3\n" + kAdded},
        IniCase{"byteOrderMark", "\xEF\xBB\xBF[Options]\nFrame%20Rate=3\n", "3", 3,
                "\xEF\xBB\xBF[Options]\nFrame%20Rate=9\n" + kAdded.mid(15)},
        // Every line that sets a key gets the new value, and the lines between stay.
        IniCase{"keyTwice", "[Options]\nFrame%20Rate=3\nFrame%20Rate=4\n", "4", 4,
                "[Options]\nFrame%20Rate=9\nFrame%20Rate=9\n" + kAdded.mid(15)},
        IniCase{"sectionTwice", "[Options]\nFrame%20Rate=3\n[Other]\nx=1\n[Options]\n", "3", 3,
                "[Options]\nFrame%20Rate=9\n[Other]\nx=1\n[Options]\n" + kAdded.mid(15)},
        IniCase{"commentBetweenKeys", "[Options]\nFrame%20Rate=3\n; keep me\nCar%20Speed=4\n", "3",
                3, "[Options]\nFrame%20Rate=9\n; keep me\nCar%20Speed=2\n" + kAdded.mid(29)},
        IniCase{"commentAfterValueAndCrLf",
                "[Options]\r\nFrame%20Rate = 3 ; slow\r\n[Other]\r\nx=\"a;b\"\r\n", "3", 3,
                "[Options]\r\nFrame%20Rate = 9 ; slow\r\nCar%20Speed=2\r\nSafe%20Distance=3\r\n"
                "Traffic%20N=0\r\nTraffic%20S=20\r\n[Other]\r\nx=\"a;b\"\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// QSettings keeps what it has read under a file name; the program hands it one text after
// another under the same few names, and must get each one's own keys back.
TEST(IniSettings, readsEachTextAfreshThoughOneTextFollowsAnotherOfTheSameSize) {
    for (int i = 0; i < 100; ++i) {
        const auto read =
            ReadIniSettings("[Options]\nFrame%20Rate=" + QByteArray::number(i % 10) + "\n");
        ASSERT_TRUE(read.has_value());
        ASSERT_EQ(read->value("Options/Frame Rate"), QString::number(i % 10)) << "text " << i;
    }
}

} // namespace
} // namespace tiko::testing
