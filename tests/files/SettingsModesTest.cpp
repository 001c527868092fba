// SPDX-License-Identifier: MIT
// The mode of the settings file after a save: exactly the old file's mode bits, whoever saves it
// (root too, for whom no mode stops a write), and for a new file the mode every new file gets
// from the umask, as before.
#include "settings/SettingsStore.h"
#include "tests/support/OtherUsers.h"
#include "tests/support/SettingsFile.h"

#include <sys/stat.h>

namespace tiko::testing {
namespace {

mode_t ModeOf(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path), &status) == 0 ? status.st_mode & 07777 : 0177777;
}

SliderPositions NewPositions() {
    SliderPositions positions;
    positions.SetPosition(Slider::Consistency, 9);
    return positions;
}

// Saves in a child, as an unprivileged user where the test runs as root; its exit status says
// whether the save was done.
ChildResult SaveAsAUser(const QString& folder) {
    if (CanMakeOthersFiles()) {
        GiveTo(folder, kNobody);
        GiveTo(SettingsIn(folder), kNobody);
    }
    return RunAsUser(kNobody, [](int out) {
        const SaveResult saved = SettingsStore().WritePositions(NewPositions());
        Say(out, saved.reason);
        return saved.ok ? 0 : 1;
    });
}

class KeptMode : public ::testing::TestWithParam<mode_t> {
  protected:
    QTemporaryDir folder;
    const ConfigFolder config{folder.path()};
};

class KeptModeForRoot : public KeptMode {};

TEST_P(KeptModeForRoot, isExactlyTheOldFilesAfterRootSavesIt) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root can save a file whose mode forbids it";
    }
    const QString path = SettingsIn(folder.path());
    Write(path, "[Options]\nFrame%20Rate=2\n");
    ASSERT_EQ(chmod(QFile::encodeName(path), GetParam()), 0);
    const SaveResult saved = SettingsStore().WritePositions(NewPositions());
    ASSERT_TRUE(saved.ok) << qPrintable(saved.reason);
    EXPECT_TRUE(Contents(path).contains("Frame%20Rate=9\n"));
    EXPECT_EQ(ModeOf(path), GetParam()) << std::oct << ModeOf(path);
}

INSTANTIATE_TEST_SUITE_P(Modes, KeptModeForRoot,
                         ::testing::Values(0444, 0400, 0000, 0640, 0604, 0755, 04644, 02640,
                                           01600));

class KeptModeForAUser : public KeptMode {};

TEST_P(KeptModeForAUser, isExactlyTheOldFilesAfterItsUserSavesIt) {
    const QString path = SettingsIn(folder.path());
    Write(path, "[Options]\nFrame%20Rate=2\n");
    ASSERT_EQ(chmod(QFile::encodeName(path), GetParam()), 0);
    const ChildResult child = SaveAsAUser(folder.path());
    ASSERT_TRUE(child.ended);
    ASSERT_EQ(child.exitCode, 0) << child.said;
    EXPECT_TRUE(Contents(path).contains("Frame%20Rate=9\n"));
    EXPECT_EQ(ModeOf(path), GetParam()) << std::oct << ModeOf(path);
}

INSTANTIATE_TEST_SUITE_P(Modes, KeptModeForAUser,
                         ::testing::Values(0600, 0640, 0604, 0666, 0700, 02660));

struct NewFileCase {
    const char* name;
    mode_t umask;
    mode_t leftLock; // the mode of a lock file a killed save left; 0 for none
    mode_t expected;
};

std::ostream& operator<<(std::ostream& out, const NewFileCase& c) {
    return out << c.name;
}

class NewFileMode : public ::testing::TestWithParam<NewFileCase> {
  protected:
    QTemporaryDir folder;
    const ConfigFolder config{folder.path()};
};

// A new file gets what the umask leaves of 0666, as every new file does, even where a lock file
// left by a killed save, with a mode of its own, becomes the new file.
TEST_P(NewFileMode, isWhatTheUmaskLeaves) {
    const NewFileCase c = GetParam();
    const QString path = SettingsIn(folder.path());
    if (c.leftLock != 0) {
        Write(path + ".lock", "[Options]\nFrame%20Ra");
        ASSERT_EQ(chmod(QFile::encodeName(path + ".lock"), c.leftLock), 0);
    }
    const ChildResult child = RunInChild([&](int out) {
        ::umask(c.umask);
        const SaveResult saved = SettingsStore().WritePositions(NewPositions());
        Say(out, saved.reason);
        return saved.ok ? 0 : 1;
    });
    ASSERT_TRUE(child.ended);
    ASSERT_EQ(child.exitCode, 0) << child.said;
    EXPECT_EQ(ModeOf(path), c.expected) << std::oct << ModeOf(path);
    EXPECT_FALSE(QFile::exists(path + ".lock"));
}

INSTANTIATE_TEST_SUITE_P(Table, NewFileMode,
                         ::testing::Values(NewFileCase{"umask022", 022, 0, 0644},
                                           NewFileCase{"umask077", 077, 0, 0600},
                                           NewFileCase{"umask002", 002, 0, 0664},
                                           NewFileCase{"leftLockFile", 027, 0604, 0640}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tiko::testing
