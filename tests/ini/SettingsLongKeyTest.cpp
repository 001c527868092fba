// SPDX-License-Identifier: MIT
// A settings file of almost 1 MiB whose one key is a run of escapes, '%' over and over: it is read
// and saved as any file, QSettings reading the key as before. CTest gives these cases a short
// time limit (tests/CMakeLists.txt): decoding that cost the square of the key's length took half
// a minute here, while the options dialog was on the screen and other programs' saves failed.
#include "settings/SettingsStore.h"
#include "tests/support/SettingsFile.h"

namespace tiko::testing {
namespace {

constexpr qsizetype kFileSize = 1024 * 1024 - 200; // room left for the keys a save adds

class LongKeys : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override { RemoveSettings(); }
    void TearDown() override { RemoveSettings(); }
};

TEST_P(LongKeys, ofEscapesAreReadAndSavedAsQSettingsReadsThem) {
    const QByteArray head = "[Other]\n";
    const QByteArray tail = "=1\n";
    const QByteArray pattern = GetParam();
    const QByteArray key =
        pattern.repeated((kFileSize - head.size() - tail.size()) / pattern.size());
    const QByteArray text = head + key + tail;
    WriteSettings(text);
    const QVariantMap before = ReadWithQSettings(text);
    ASSERT_EQ(before.size(), 1);
    SliderPositions read;
    read.SetPosition(Slider::Speed, 7);
    SettingsStore().ReadPositions(read);
    EXPECT_EQ(read.Position(Slider::Speed), 5);
    SliderPositions saved;
    saved.SetPosition(Slider::Speed, 2);
    const SaveResult result = SettingsStore().WritePositions(saved);
    ASSERT_TRUE(result.ok) << qPrintable(result.reason);
    const QVariantMap after = ReadWithQSettings(ReadSettingsText());
    EXPECT_EQ(after.value(before.firstKey()), "1");
    EXPECT_EQ(after.value("Options/Car Speed"), "2");
    EXPECT_TRUE(ReadSettingsText().startsWith(text));
}

INSTANTIATE_TEST_SUITE_P(Patterns, LongKeys, ::testing::Values("%", "%U", "%2"));

} // namespace
} // namespace tiko::testing
