// SPDX-License-Identifier: MIT
// Where the settings file goes, by the XDG Base Directory rules, and what the program says where
// it cannot go anywhere.
#include "settings/SettingsStore.h"
#include "tests/support/SettingsFile.h"

#include <QDirIterator>
#include <sys/stat.h>

namespace tiko::testing {
namespace {

struct Place {
    const char* name;
    std::optional<QByteArray> configHome; // XDG_CONFIG_HOME; "%1" is a fresh folder
    std::optional<QByteArray> home;       // HOME
    const char* file;                     // where the settings are saved, in the fresh folder
    const char* problem;                  // otherwise, what the program says
};

std::ostream& operator<<(std::ostream& out, const Place& c) {
    return out << c.name;
}

// Settings that the program must read where they are its own, and ignore where they are not.
constexpr const char* kStored = "cfg/Brenk Tiko.ini";

class SettingsPlaces : public ::testing::TestWithParam<Place> {
  protected:
    void SetUp() override {
        saved_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder_.path())); // where a relative folder would go
        QDir().mkpath("cfg");
        QFile stored(kStored);
        ASSERT_TRUE(stored.open(QIODevice::WriteOnly));
        stored.write("[Options]\nFrame%20Rate=8\n");
    }
    void TearDown() override { QDir::setCurrent(saved_); }

    std::optional<QByteArray> InFolder(const std::optional<QByteArray>& value) const {
        return value ? std::optional(
                           QByteArray(*value).replace("%1", QFile::encodeName(folder_.path())))
                     : std::nullopt;
    }

    QStringList FilesInFolder() const {
        QStringList files;
        QDirIterator it(folder_.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            files << QDir(folder_.path()).relativeFilePath(it.next());
        }
        files.sort();
        return files;
    }

    QTemporaryDir folder_;
    QString saved_;
};

TEST_P(SettingsPlaces, areTheXdgFoldersOrNoneWithOneLineSayingWhy) {
    const Place c = GetParam();
    ScopedEnvironment environment;
    environment.Set("XDG_CONFIG_HOME", InFolder(c.configHome))
        .Set("HOME", InFolder(c.home))
        .Set("XDG_CONFIG_DIRS", InFolder("%1/etc"));
    SliderPositions positions;
    const QStringList problems = SettingsStore().ReadPositions(positions);
    const std::string said = problems.join('\n').toStdString();
    const SaveResult saved = SettingsStore().WritePositions(SliderPositions());

    const bool ownsTheStoredFile = c.file && QByteArray(c.file) == kStored;
    EXPECT_EQ(positions.Position(Slider::Consistency), ownsTheStoredFile ? 8 : 5);
    QStringList expectedFiles{kStored};
    if (c.file) {
        EXPECT_TRUE(saved.ok) << qPrintable(saved.reason);
        EXPECT_EQ(said, "");
        expectedFiles << c.file;
    } else {
        EXPECT_FALSE(saved.ok);
        EXPECT_TRUE(saved.reason.contains(c.problem)) << qPrintable(saved.reason);
        EXPECT_NE(said.find(c.problem), std::string::npos) << said;
        EXPECT_EQ(problems.size(), 1) << said;
    }
    expectedFiles.removeDuplicates();
    expectedFiles.sort();
    EXPECT_EQ(FilesInFolder(), expectedFiles);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SettingsPlaces,
    ::testing::Values(
        Place{"configHome", "%1/cfg", "%1/home", kStored, nullptr},
        Place{"configHomeWithoutHome", "%1/cfg", std::nullopt, kStored, nullptr},
        Place{"noConfigHome", std::nullopt, "%1/home", "home/.config/Brenk Tiko.ini", nullptr},
        Place{"emptyConfigHome", "", "%1/home", "home/.config/Brenk Tiko.ini", nullptr},
        // The rules say to ignore a relative folder, which would depend on the current folder.
        Place{"relativeConfigHome", "cfg", "%1/home", "home/.config/Brenk Tiko.ini", nullptr},
        Place{"noHome", std::nullopt, std::nullopt, nullptr, "no home folder: HOME is not set"},
        Place{"relativeHome", std::nullopt, "home", nullptr, "not an absolute path"},
        // Qt names files by QString, which cannot hold these bytes: no other folder stands in.
        Place{"folderNameNotUtf8", "%1/cfg/\xff\xfe", "%1/home", nullptr, "not valid UTF-8"}),
    [](const auto& info) { return std::string(info.param.name); });

mode_t ModeOf(const QString& path) {
    struct stat status {};
    stat(QFile::encodeName(path), &status);
    return status.st_mode & 07777;
}

// New folders are the user's alone, as the XDG rules ask; a folder that stands keeps its mode.
TEST(SettingsFolders, areMadeForTheUserAloneWhereMissing) {
    QTemporaryDir folder;
    ASSERT_TRUE(QDir().mkdir(folder.filePath("open")));
    ASSERT_EQ(chmod(QFile::encodeName(folder.filePath("open")), 0755), 0);
    ScopedEnvironment environment;
    environment.Set("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath("open/a/b")));
    const SaveResult saved = SettingsStore().WritePositions(SliderPositions());
    ASSERT_TRUE(saved.ok) << qPrintable(saved.reason);
    EXPECT_EQ(ModeOf(folder.filePath("open")), 0755u);
    EXPECT_EQ(ModeOf(folder.filePath("open/a")), 0700u);
    EXPECT_EQ(ModeOf(folder.filePath("open/a/b")), 0700u);
}

} // namespace
} // namespace tiko::testing
