// SPDX-License-Identifier: MIT
#include "settings/SettingsStore.h"

#include "settings/ParameterDerivation.h"
#include "tests/support/OtherUsers.h"
#include "tests/support/SettingsFile.h"

#include <QFileInfo>
#include <QSettings>
#include <sys/stat.h>
#include <unistd.h>

namespace tiko::testing {
namespace {

// Runs SettingsStore against a real INI file and checks both directions: stored text into slider
// positions, and positions into stored text. The table cases write raw bytes, read them back
// through the store and compare five numbers. The writing tests save, then look at the file itself
// for its keys, its inode and what is left beside it, or at the reason a failed save gives. The
// last fixture does its reading and saving in a child process under another user, so file modes
// take effect, and the parent judges by exit code and reported text.
struct StoredCase {
    const char* name;
    QByteArray file;              // contents of the settings file; empty for no file
    std::array<int, 5> positions; // Consistency, Speed, Distance, TrafficN, TrafficS
};

std::ostream& operator<<(std::ostream& out, const StoredCase& c) {
    return out << c.name;
}

// Each value is placed by its slider's enum value, not by its order in kSliders, so the enum must
// number the five sliders 0 to 4 in the order the table rows use.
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
    // Without contents no file is written, so the read meets a missing file. That differs from a
    // file holding only a newline, which has its own test below.
    if (!c.file.isEmpty()) {
        WriteSettings(c.file);
    }
    SliderPositions positions;
    SettingsStore().ReadPositions(positions);
    EXPECT_EQ(PositionsOf(positions), c.positions);
}

// Rows show the limits as well as the parsing: Car Speed 0 becomes 1 and 2147483647 becomes 9,
// while Traffic N 25 becomes 20. Halves go to the even neighbour, 2.5 to 2 but 3.5 to 4. The
// garbage row passes an explicit length because its first byte is zero, which would otherwise end
// the string at once.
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
        // A number that does not fit 32 bits is abandoned like a word; one that fits goes to
        // the nearer end, however far beyond it.
        StoredCase{
            "beyond32BitsAbandoned",
            "[Options]\nFrame%20Rate=99999999999\nCar%20Speed=2147483648\nSafe%20Distance=2\n"
            "Traffic%20N=-4294967296\nTraffic%20S=-2147483649\n",
            {5, 5, 2, 5, 5}},
        StoredCase{"within32BitsToTheNearerEnd",
                   "[Options]\nCar%20Speed=2147483647\nSafe%20Distance=-2147483648\n",
                   {5, 9, 1, 5, 5}},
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
    // Runs even when an ASSERT ends the test body early.
    void TearDown() override { RemoveSettings(); }
};

TEST_F(WritingSettings, writesEveryKeyAsPlainDigitsAndReadsThemBack) {
    SliderPositions positions;
    // 9, 20 and 0 all differ from the default 5, so a value lost on the way shows up in the
    // reread. Speed and Distance stay at 5 and must be written all the same.
    positions.SetPosition(Slider::Consistency, 9);
    positions.SetPosition(Slider::TrafficN, 20);
    positions.SetPosition(Slider::TrafficS, 0);
    const SaveResult saved = SettingsStore().WritePositions(positions);
    ASSERT_TRUE(saved.ok) << qPrintable(saved.reason);
    EXPECT_EQ(saved.filePath, SettingsPath());
    const QByteArray text = ReadSettingsText();
    // The newline ending each pattern makes the match exact: 5.0 or a quoted number would fail.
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
    // Plain QSettings reads the file independently of the store. It exposes keys of the [General]
    // section without a group prefix, hence the bare "theme".
    QSettings raw(SettingsPath(), QSettings::IniFormat);
    EXPECT_EQ(raw.value("theme").toString(), "dark");
    EXPECT_EQ(raw.value("Options/Window").toString(), "left");
    EXPECT_EQ(raw.value("Options/Frame Rate").toString(), "5");
}

// A failed stat leaves the zeroed struct, so the result is then 0.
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
    // The new file exists before the old one is replaced, so the two cannot share an inode number.
    // Writing in place would keep the number.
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
    // mkpath turns the last path component into a folder too, so the settings file's own name is
    // taken by a directory.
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

// A save or a read in a child, as an unprivileged user, of the settings in a folder of that user.
class WritingSettingsAsAUser : public ::testing::Test {
  protected:
    void SetUp() override {
        Write(settings, "[Options]\nFrame%20Rate=2\n");
        // The file is written by the test process, so it must be handed over for the child to own
        // it.
        GiveTo(settings, kNobody);
    }
    // The body's status, after it has said what it saw; 77 where no child can act as the user.
    ChildResult Run(const std::function<int(int out)>& body) {
        const ChildResult child = RunAsUser(kNobody, [&](int out) {
            // A named object, so that it lives until the body has returned.
            const ConfigFolder config(folder.path());
            return body(out);
        });
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(child.ended);
        return child;
    }

    // Must be declared before settings, whose initializer calls folder.path(); members are
    // initialized in declaration order.
    UserFolder folder;
    const QString settings = SettingsIn(folder.path());
};

TEST_F(WritingSettingsAsAUser, aReadOnlyFolderFailsTheWriteAndKeepsTheOldFile) {
    // Creating a file needs write permission on the folder, so 0555 blocks the save although the
    // old file's own mode is unchanged.
    ASSERT_EQ(chmod(QFile::encodeName(folder.path()), 0555), 0);
    const ChildResult child = Run([](int out) {
        const SaveResult saved = SettingsStore().WritePositions(SliderPositions());
        Say(out, saved.reason);
        return saved.ok ? 0 : 1;
    });
    // Restored before the skip and the checks, so that no early exit leaves the folder read-only.
    chmod(QFile::encodeName(folder.path()), 0755);
    if (child.exitCode == 77) {
        GTEST_SKIP() << child.said;
    }
    EXPECT_EQ(child.exitCode, 1) << "the save was said to be done";
    EXPECT_NE(child.said.find("read-only"), std::string::npos) << child.said;
    EXPECT_EQ(Contents(settings), "[Options]\nFrame%20Rate=2\n");
}

TEST_F(WritingSettingsAsAUser, anUnreadableFileIsReadAsDefaults) {
    // Mode 0 denies even the owner, but not root, which is why the read happens in the
    // unprivileged child.
    ASSERT_EQ(chmod(QFile::encodeName(settings), 0), 0);
    const ChildResult child = Run([](int out) { // ends with the Frame Rate read
        SliderPositions positions;
        Say(out, SettingsStore().ReadPositions(positions).join('\n'));
        // The position doubles as the exit code: 5 is the default, while 2 would mean the stored
        // Frame Rate had been read after all.
        return positions.Position(Slider::Consistency);
    });
    if (child.exitCode == 77) {
        GTEST_SKIP() << child.said;
    }
    EXPECT_EQ(child.exitCode, 5);
    EXPECT_NE(child.said.find("permission denied"), std::string::npos) << child.said;
}

} // namespace
} // namespace tiko::testing
