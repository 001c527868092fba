// SPDX-License-Identifier: MIT
#include "settings/SettingsStore.h"

#include "settings/ParameterDerivation.h"
#include "tests/support/SettingsFile.h"

#include <QFileInfo>
#include <QSettings>
#include <sys/stat.h>
#include <unistd.h>

namespace tiko::testing {
namespace {

struct StoredCase {
    const char* name;
    QByteArray file;              // contents of the settings file; empty for no file
    std::array<int, 5> positions; // Consistency, Speed, Distance, TrafficN, TrafficS
};

std::ostream& operator<<(std::ostream& out, const StoredCase& c) {
    return out << c.name;
}

std::array<int, 5> PositionsOf(const SliderPositions& positions) {
    std::array<int, 5> result{};
    for (const SliderRecord& setting : kSliders) {
        result[static_cast<std::size_t>(setting.slider)] = positions.Position(setting.slider);
    }
    return result;
}

class ReadingSettings : public ::testing::TestWithParam<StoredCase> {
  protected:
    void SetUp() override { RemoveSettings(); }
};

TEST_P(ReadingSettings, storedTextsBecomeSliderPositions) {
    const StoredCase c = GetParam();
    if (!c.file.isEmpty()) {
        WriteSettings(c.file);
    }
    SliderPositions positions;
    SettingsStore().ReadPositions(positions);
    EXPECT_EQ(PositionsOf(positions), c.positions);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReadingSettings,
    ::testing::Values(
        StoredCase{"emptyStore", "", {5, 5, 5, 5, 5}},
        StoredCase{"slowestFrames",
                   "[Options]\nFrame%20Rate=9\nCar%20Speed=1\nSafe%20Distance=1\n",
                   {9, 1, 1, 5, 5}},
        StoredCase{"keysWrittenByHand", "[Options]\nFrame Rate=9\nTraffic S=0\n", {9, 5, 5, 5, 0}},
        // A word is skipped; the keys after it are still read.
        StoredCase{"wordUnderCarSpeed",
                   "[Options]\nCar%20Speed=fast\nSafe%20Distance=2\nTraffic%20N=3\nTraffic%20S=4\n",
                   {5, 5, 2, 3, 4}},
        StoredCase{"blanksAroundNumber", "[Options]\nTraffic%20N=\" 7 \"\n", {5, 5, 5, 7, 5}},
        StoredCase{
            "halvesToEven", "[Options]\nTraffic%20N=2.5\nTraffic%20S=3.5\n", {5, 5, 5, 2, 4}},
        StoredCase{"fractionToNearest", "[Options]\nFrame%20Rate=7.6\n", {8, 5, 5, 5, 5}},
        // A number beyond 32 bits is beyond the slider's range too, and goes to its end.
        StoredCase{"beyond32Bits",
                   "[Options]\nFrame%20Rate=99999999999\nTraffic%20N=-4294967296\n",
                   {9, 5, 5, 0, 5}},
        StoredCase{"outsideRangeClamped",
                   "[Options]\nTraffic%20N=25\nCar%20Speed=0\nSafe%20Distance=-3\nTraffic%20S=-3\n",
                   {5, 1, 1, 20, 0}},
        StoredCase{"otherSectionIgnored", "[Other]\nFrame%20Rate=9\n", {5, 5, 5, 5, 5}},
        StoredCase{
            "garbageBytes", QByteArray("\x00\xff\xfe[[[=\n\x01==\x80", 13), {5, 5, 5, 5, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

class WritingSettings : public ::testing::Test {
  protected:
    void SetUp() override { RemoveSettings(); }
    void TearDown() override {
        chmod(qPrintable(QFileInfo(SettingsPath()).absolutePath()), 0755);
        RemoveSettings();
    }
};

TEST_F(WritingSettings, writesEveryKeyAsPlainDigitsAndReadsThemBack) {
    SliderPositions positions;
    positions.SetPosition(Slider::Consistency, 9);
    positions.SetPosition(Slider::TrafficN, 20);
    positions.SetPosition(Slider::TrafficS, 0);
    const SaveResult saved = SettingsStore().WritePositions(positions);
    ASSERT_TRUE(saved.ok) << qPrintable(saved.reason);
    EXPECT_EQ(saved.filePath, SettingsPath());
    const QByteArray text = ReadSettingsText();
    for (const char* line : {"Frame%20Rate=9\n", "Car%20Speed=5\n", "Safe%20Distance=5\n",
                             "Traffic%20N=20\n", "Traffic%20S=0\n"}) {
        EXPECT_TRUE(text.contains(line)) << line << " missing from\n" << text.constData();
    }
    SliderPositions reread;
    SettingsStore().ReadPositions(reread);
    EXPECT_EQ(PositionsOf(reread), PositionsOf(positions));
}

TEST_F(WritingSettings, keepsKeysAndSectionsItDoesNotKnow) {
    WriteSettings("[General]\ntheme=dark\n[Options]\nFrame%20Rate=2\nWindow=left\n");
    ASSERT_TRUE(SettingsStore().WritePositions(SliderPositions()).ok);
    QSettings raw(SettingsPath(), QSettings::IniFormat);
    EXPECT_EQ(raw.value("theme").toString(), "dark");
    EXPECT_EQ(raw.value("Options/Window").toString(), "left");
    EXPECT_EQ(raw.value("Options/Frame Rate").toString(), "5");
}

ino_t Inode(const QString& path) {
    struct stat status {};
    stat(qPrintable(path), &status);
    return status.st_ino;
}

// A save goes to a new file that then replaces the old one, so a crash part-way through leaves
// the old settings whole.
TEST_F(WritingSettings, replacesTheFileWholeInsteadOfRewritingItInPlace) {
    WriteSettings("[Options]\nFrame%20Rate=2\n");
    const ino_t inodeBefore = Inode(SettingsPath());
    ASSERT_TRUE(SettingsStore().WritePositions(SliderPositions()).ok);
    EXPECT_NE(Inode(SettingsPath()), inodeBefore);
    const QStringList left = QDir(QFileInfo(SettingsPath()).absolutePath()).entryList(QDir::Files);
    EXPECT_EQ(left, QStringList{"Brenk Tiko.ini"});
}

TEST_F(WritingSettings, anEmptyFileIsReadAsDefaultsAndWrittenNormally) {
    WriteSettings("\n");
    SliderPositions positions;
    SettingsStore().ReadPositions(positions);
    EXPECT_EQ(PositionsOf(positions), (std::array<int, 5>{5, 5, 5, 5, 5}));
    EXPECT_TRUE(SettingsStore().WritePositions(positions).ok);
    EXPECT_TRUE(ReadSettingsText().contains("Traffic%20S=5"));
}

TEST_F(WritingSettings, aFolderWhereTheFileShouldBeFailsTheWriteWithItsReason) {
    ASSERT_TRUE(QDir().mkpath(SettingsPath()));
    SliderPositions positions;
    SettingsStore().ReadPositions(positions);
    EXPECT_EQ(positions.Position(Slider::Distance), 5);
    const SaveResult saved = SettingsStore().WritePositions(positions);
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.filePath, SettingsPath());
    EXPECT_TRUE(saved.reason.contains("folder")) << qPrintable(saved.reason);
    EXPECT_TRUE(QFileInfo(SettingsPath()).isDir());
}

bool RunningAsRoot() {
    return geteuid() == 0;
}

TEST_F(WritingSettings, aReadOnlyFolderFailsTheWriteAndKeepsTheOldFile) {
    if (RunningAsRoot()) {
        GTEST_SKIP() << "running as root, for whom folder modes do not stop a write";
    }
    WriteSettings("[Options]\nFrame%20Rate=2\n");
    chmod(qPrintable(QFileInfo(SettingsPath()).absolutePath()), 0555);
    const SaveResult saved = SettingsStore().WritePositions(SliderPositions());
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(saved.reason.contains("read-only")) << qPrintable(saved.reason);
    EXPECT_EQ(ReadSettingsText(), "[Options]\nFrame%20Rate=2\n");
}

TEST_F(WritingSettings, anUnreadableFileIsReadAsDefaults) {
    if (RunningAsRoot()) {
        GTEST_SKIP() << "running as root, for whom file modes do not stop a read";
    }
    WriteSettings("[Options]\nFrame%20Rate=2\n");
    chmod(qPrintable(SettingsPath()), 0);
    SliderPositions positions;
    SettingsStore().ReadPositions(positions);
    EXPECT_EQ(positions.Position(Slider::Consistency), 5);
}

} // namespace
} // namespace tiko::testing
