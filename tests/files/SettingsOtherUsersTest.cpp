// SPDX-License-Identifier: MIT
// The settings file among other users' files. A symbolic link of another user leads a save only
// to that user's own file in that user's own folder, so that root saving with a user's HOME
// (sudo -E) can follow the user's dotfile links and never writes a file that user could not; a
// read still follows every link. A lock file another user left or planted is never written into:
// it is removed and made afresh where the folder allows that, else the save is refused.
#include "files/ConfigFile.h"
#include "settings/SettingsStore.h"
#include "tests/support/OtherUsers.h"
#include "tests/support/SettingsFile.h"
#include "tests/support/SyscallFilter.h"

#include <QDir>
#include <QFileInfo>
#include <csignal>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <ucontext.h>

namespace tiko::testing {
namespace {

constexpr uid_t kRoot = 0;
const QByteArray kOld = "[Options]\nFrame%20Rate=3\n";

SliderPositions NewPositions() {
    SliderPositions positions;
    positions.SetPosition(Slider::Consistency, 9);
    return positions;
}

// Saves the positions as `user`, after reading them; ends with 0 where the save was done, and
// says the Frame Rate read and the reason.
ChildResult ReadAndSaveAs(uid_t user, const QString& configHome) {
    return RunAsUser(user, [&](int out) {
        ::umask(022);
        const ConfigFolder config(configHome);
        SliderPositions read;
        SettingsStore().ReadPositions(read);
        const SaveResult saved = SettingsStore().WritePositions(NewPositions());
        Say(out, QString("read %1; %2").arg(read.Position(Slider::Consistency)).arg(saved.reason));
        return saved.ok ? 0 : 1;
    });
}

struct Status {
    uid_t owner = 0;
    mode_t mode = 0;
    QByteArray contents;
};

std::optional<Status> StatusOf(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path), &status) != 0) {
        return std::nullopt;
    }
    return Status{status.st_uid, status.st_mode & 07777, Contents(path)};
}

void MakeFolderOf(const QString& path, uid_t owner) {
    ASSERT_TRUE(QDir().mkpath(path));
    ASSERT_EQ(::chmod(QFile::encodeName(path), 0755), 0);
    ASSERT_TRUE(GiveTo(path, owner));
}

void MakeFileOf(const QString& path, uid_t owner) {
    Write(path, kOld);
    ASSERT_TRUE(GiveTo(path, owner));
}

void MakeLinkOf(const QString& target, const QString& at, uid_t owner) {
    ASSERT_EQ(::symlink(QFile::encodeName(target), QFile::encodeName(at)), 0) << qPrintable(at);
    ASSERT_TRUE(GiveTo(at, owner));
}

struct LinkCase {
    const char* name;
    uid_t saver;
    // Lays out the case under `root`; returns the file the links lead to. The configuration
    // folder is root/config, of the saver.
    std::function<QString(const QString& root)> make;
    bool saved;
};

std::ostream& operator<<(std::ostream& out, const LinkCase& c) {
    return out << c.name;
}

class OthersLink : public ::testing::TestWithParam<LinkCase> {};

TEST_P(OthersLink, leadsASaveOnlyToAFileOfItsOwnerInAFolderOfItsOwner) {
    if (!CanMakeOthersFiles()) {
        GTEST_SKIP() << "only root can make links and files of other users";
    }
    const LinkCase c = GetParam();
    const QTemporaryDir folder;
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()), 0755), 0);
    const QString root = folder.path();
    MakeFolderOf(root + "/config", c.saver);
    const QString target = c.make(root);
    const std::optional<Status> before = StatusOf(target);
    const QStringList beside = QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files);

    const ChildResult child = ReadAndSaveAs(c.saver, root + "/config");
    ASSERT_TRUE(child.ended);
    ASSERT_NE(child.exitCode, 77) << child.said;
    // Reading follows the links all the same: a read cannot harm.
    EXPECT_EQ(child.said.rfind(before ? "read 3;" : "read 5;", 0), 0u) << child.said;
    const std::optional<Status> after = StatusOf(target);
    if (!c.saved) {
        EXPECT_EQ(child.exitCode, 1) << child.said;
        EXPECT_NE(child.said.find("belongs to another user"), std::string::npos) << child.said;
        ASSERT_EQ(after.has_value(), before.has_value());
        if (before) {
            EXPECT_EQ(after->contents, before->contents);
        }
        EXPECT_EQ(QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files), beside);
        return;
    }
    EXPECT_EQ(child.exitCode, 0) << child.said;
    ASSERT_TRUE(before && after);
    EXPECT_TRUE(after->contents.contains("Frame%20Rate=9\n")) << after->contents.constData();
    EXPECT_EQ(after->owner, before->owner);
    EXPECT_EQ(after->mode, before->mode);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OthersLink,
    ::testing::Values(
        // sudo -E tiko: root, with a user's home whose settings file is a link to root's file.
        LinkCase{"toRootsFile", kRoot,
                 [](const QString& root) {
                     MakeFolderOf(root + "/etc", kRoot);
                     MakeFileOf(root + "/etc/passwd", kRoot);
                     MakeLinkOf(root + "/etc/passwd", root + "/config/Brenk Tiko.ini", kNobody);
                     return root + "/etc/passwd";
                 },
                 false},
        // The user's own dotfiles, linked into place: root follows them and the file stays the
        // user's.
        LinkCase{"toItsOwnersFile", kRoot,
                 [](const QString& root) {
                     MakeFolderOf(root + "/dotfiles", kNobody);
                     MakeFileOf(root + "/dotfiles/tiko.ini", kNobody);
                     MakeLinkOf("../dotfiles/tiko.ini", root + "/config/Brenk Tiko.ini", kNobody);
                     return root + "/dotfiles/tiko.ini";
                 },
                 true},
        LinkCase{"throughTwoOfItsOwnersLinks", kRoot,
                 [](const QString& root) {
                     MakeFolderOf(root + "/dotfiles", kNobody);
                     MakeFileOf(root + "/dotfiles/tiko.ini", kNobody);
                     MakeLinkOf("tiko.ini", root + "/dotfiles/current.ini", kNobody);
                     MakeLinkOf("../dotfiles/current.ini", root + "/config/Brenk Tiko.ini",
                                kNobody);
                     return root + "/dotfiles/tiko.ini";
                 },
                 true},
        // The lock file and the rename would be made in root's folder.
        LinkCase{"toItsOwnersFileInRootsFolder", kRoot,
                 [](const QString& root) {
                     MakeFolderOf(root + "/etc", kRoot);
                     MakeFileOf(root + "/etc/tiko.ini", kNobody);
                     MakeLinkOf(root + "/etc/tiko.ini", root + "/config/Brenk Tiko.ini", kNobody);
                     return root + "/etc/tiko.ini";
                 },
                 false},
        // A new file would be root's, in the user's folder.
        LinkCase{"toAMissingFileOfItsOwnersFolder", kRoot,
                 [](const QString& root) {
                     MakeFolderOf(root + "/dotfiles", kNobody);
                     MakeLinkOf(root + "/dotfiles/tiko.ini", root + "/config/Brenk Tiko.ini",
                                kNobody);
                     return root + "/dotfiles/tiko.ini";
                 },
                 false},
        // The whole configuration folder a user's link to root's folder.
        LinkCase{"asTheFolderToRootsFolder", kRoot,
                 [](const QString& root) {
                     MakeFolderOf(root + "/etc", kRoot);
                     MakeFileOf(root + "/etc/Brenk Tiko.ini", kRoot);
                     QDir(root).rmdir("config");
                     MakeLinkOf(root + "/etc", root + "/config", kNobody);
                     return root + "/etc/Brenk Tiko.ini";
                 },
                 false},
        // One user's link to a second user's link to that user's file: each link leads to a file
        // of another user than its own.
        LinkCase{"toAnotherUsersLink", kRoot,
                 [](const QString& root) {
                     MakeFolderOf(root + "/other", kAnotherUser);
                     MakeFileOf(root + "/other/tiko.ini", kAnotherUser);
                     MakeLinkOf("tiko.ini", root + "/other/link.ini", kAnotherUser);
                     MakeLinkOf(root + "/other/link.ini", root + "/config/Brenk Tiko.ini", kNobody);
                     return root + "/other/tiko.ini";
                 },
                 false},
        // Root's links can lead nowhere root could not write: a user saves through them.
        LinkCase{"ofRootToTheUsersFile", kNobody,
                 [](const QString& root) {
                     MakeFolderOf(root + "/dotfiles", kNobody);
                     MakeFileOf(root + "/dotfiles/tiko.ini", kNobody);
                     MakeLinkOf(root + "/dotfiles/tiko.ini", root + "/config/Brenk Tiko.ini",
                                kRoot);
                     return root + "/dotfiles/tiko.ini";
                 },
                 true}),
    [](const auto& info) { return std::string(info.param.name); });

// The file a user's link leads to, swapped for a hard link to root's file as the save takes its
// lock and swapped back while it edits: what the save read is checked as well as what it
// replaces, so no text of root's file reaches the user's.
QByteArray swapFile;
QByteArray swapRootsFile;

#if defined(__x86_64__)
void SwapForRootsAtTheFlock(int, siginfo_t*, void* context) {
    ::rename(swapFile.constData(), (swapFile + ".aside").constData());
    ::link(swapRootsFile.constData(), swapFile.constData());
    static_cast<ucontext_t*>(context)->uc_mcontext.gregs[REG_RAX] = 0;
}
#endif

TEST(OthersLink, neverReadsAFileOfAnotherOwnerSwappedInDuringTheSave) {
#if !defined(__x86_64__)
    GTEST_SKIP() << "the trap of flock(2) is written for x86-64";
#endif
    if (!CanMakeOthersFiles()) {
        GTEST_SKIP() << "only root can make links and files of other users";
    }
    const QTemporaryDir folder;
    const QString root = folder.path();
    MakeFolderOf(root + "/config", kRoot);
    MakeFolderOf(root + "/dotfiles", kNobody);
    MakeFileOf(root + "/dotfiles/tiko.ini", kNobody);
    MakeLinkOf(root + "/dotfiles/tiko.ini", root + "/config/Brenk Tiko.ini", kNobody);
    Write(root + "/secret", "[Secret]\nkey=of root\n");
    swapFile = QFile::encodeName(root + "/dotfiles/tiko.ini");
    swapRootsFile = QFile::encodeName(root + "/secret");
    const ChildResult child = RunInChild([&](int out) {
#if defined(__x86_64__)
        if (!TrapSyscalls({SYS_flock}, SwapForRootsAtTheFlock)) {
            Say(out, "no seccomp filter here");
            return 77;
        }
#endif
        const ConfigWrite written =
            UpdateConfigFile(SettingsIn(root + "/config"), [&](const QByteArray& text) {
                ::rename((swapFile + ".aside").constData(), swapFile.constData());
                return ConfigEdit{text + "[Options]\nFrame%20Rate=9\n", {}};
            });
        Say(out, written.reason);
        return written.ok ? 0 : 1;
    });
    ASSERT_TRUE(child.ended);
    if (child.exitCode == 77) {
        GTEST_SKIP() << child.said;
    }
    EXPECT_EQ(child.exitCode, 1);
    EXPECT_NE(child.said.find("belongs to another user"), std::string::npos) << child.said;
    // The swap back, where the refused save made no edit.
    ::rename((swapFile + ".aside").constData(), swapFile.constData());
    EXPECT_EQ(Contents(root + "/dotfiles/tiko.ini"), kOld);
    EXPECT_EQ(Contents(root + "/secret"), "[Secret]\nkey=of root\n");
}

struct LockCase {
    const char* name;
    uid_t saver;
    mode_t folderMode; // of a folder shared by every user, of root
    bool settingsFileOfTheSaver;
    bool saved;
};

std::ostream& operator<<(std::ostream& out, const LockCase& c) {
    return out << c.name;
}

class OthersLockFile : public ::testing::TestWithParam<LockCase> {};

// Another user's lock file of mode 0666 in a folder everyone may write: written into, it would
// become the settings file, that user's and writable by all.
TEST_P(OthersLockFile, isRemovedAndMadeAfreshOrRefused) {
    if (!CanMakeOthersFiles()) {
        GTEST_SKIP() << "only root can make a lock file of another user";
    }
    const LockCase c = GetParam();
    const QTemporaryDir folder;
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()), c.folderMode), 0);
    const QString settings = SettingsIn(folder.path());
    if (c.settingsFileOfTheSaver) {
        MakeFileOf(settings, c.saver);
        ASSERT_EQ(::chmod(QFile::encodeName(settings), 0600), 0);
    }
    MakeFileOf(settings + ".lock", kAnotherUser);
    ASSERT_EQ(::chmod(QFile::encodeName(settings + ".lock"), 0666), 0);

    const ChildResult child = ReadAndSaveAs(c.saver, folder.path());
    ASSERT_TRUE(child.ended);
    ASSERT_NE(child.exitCode, 77) << child.said;
    const std::optional<Status> file = StatusOf(settings);
    const std::optional<Status> lock = StatusOf(settings + ".lock");
    if (!c.saved) {
        EXPECT_EQ(child.exitCode, 1) << child.said;
        EXPECT_NE(child.said.find("belongs to another user"), std::string::npos) << child.said;
        EXPECT_NE(child.said.find("permission denied"), std::string::npos) << child.said;
        ASSERT_TRUE(lock);
        EXPECT_EQ(lock->owner, kAnotherUser);
        EXPECT_EQ(lock->contents, kOld);
        EXPECT_EQ(file.has_value(), c.settingsFileOfTheSaver);
        return;
    }
    EXPECT_EQ(child.exitCode, 0) << child.said;
    EXPECT_FALSE(lock) << "left: its owner " << lock->owner;
    ASSERT_TRUE(file);
    EXPECT_EQ(file->owner, c.saver);
    EXPECT_EQ(file->mode, c.settingsFileOfTheSaver ? 0600u : 0644u) << std::oct << file->mode;
    EXPECT_TRUE(file->contents.contains("Frame%20Rate=9\n")) << file->contents.constData();
}

INSTANTIATE_TEST_SUITE_P(
    Table, OthersLockFile,
    ::testing::Values(LockCase{"inASharedFolder", kNobody, 0777, false, true},
                      LockCase{"besideTheUsersFileInASharedFolder", kNobody, 0777, true, true},
                      // Only its owner may remove it from a sticky folder, as from /tmp.
                      LockCase{"inAStickyFolder", kNobody, 01777, false, false},
                      LockCase{"savedByRootInASharedFolder", kRoot, 0777, false, true},
                      LockCase{"savedByRootInAStickyFolder", kRoot, 01777, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tiko::testing
