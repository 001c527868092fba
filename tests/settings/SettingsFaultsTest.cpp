// SPDX-License-Identifier: MIT
// The settings file under attack: a full disk, links and special files where it should be, locks
// held by others or left by the dead, files the program did not write, huge files, files of other
// users, and the user's own files beside it.
#include "files/ConfigFile.h"
#include "settings/SettingsStore.h"
#include "tests/support/NotRegularFiles.h"
#include "tests/support/OtherUsers.h"
#include "tests/support/SettingsFile.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <csignal>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace tiko::testing {
namespace {

SliderPositions NewPositions() {
    SliderPositions positions;
    positions.SetPosition(Slider::Consistency, 9);
    positions.SetPosition(Slider::TrafficN, 0);
    return positions;
}

const QByteArray kOldSettings = "[General]\ntheme=dark\n[Options]\nFrame%20Rate=2\nWindow=left\n";

class SettingsFaults : public ::testing::Test {
  protected:
    QTemporaryDir folder;
};

// The test's folder as a disk of 12 KiB (a tmpfs) holding the old settings.
class SmallDisk : public SettingsFaults {
  protected:
    void SetUp() override {
        if (mount("tmpfs", QFile::encodeName(folder.path()), "tmpfs", 0, "size=12k") != 0) {
            GTEST_SKIP() << "cannot mount a small tmpfs here (it needs root): "
                         << std::strerror(errno);
        }
        mounted_ = true;
        Write(SettingsIn(folder.path()), kOldSettings);
    }
    void TearDown() override {
        if (mounted_) {
            umount(QFile::encodeName(folder.path()));
        }
    }

    const ConfigFolder config_{folder.path()};
    bool mounted_ = false;
};

// Room for the lock file, which takes no block while it is empty, but not for the new copy
// written into it: the old file stays whole and the user learns the real reason.
TEST_F(SmallDisk, filledLeavesTheOldFileWholeAndSaysSo) {
    Write(folder.path() + "/filler", QByteArray(8192, 'x'));
    const SaveResult saved = SettingsStore().WritePositions(NewPositions());
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(saved.reason.contains("no space left")) << qPrintable(saved.reason);
    EXPECT_TRUE(saved.reason.contains("disk full")) << qPrintable(saved.reason);
    EXPECT_EQ(Contents(SettingsIn(folder.path())), kOldSettings);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              (QStringList{"Brenk Tiko.ini", "filler"})); // no copy left behind
}

// No room at all: not even the lock file can be made, for the disk has no file left to give
// (every inode is used), and the user learns why.
TEST_F(SmallDisk, withoutRoomForOneMoreFileSaysTheDiskIsFullAtTheLock) {
    struct statvfs disk {};
    ASSERT_EQ(statvfs(QFile::encodeName(folder.path()), &disk), 0);
    const QByteArray inodes =
        "size=12k,nr_inodes=" + QByteArray::number(quint64(disk.f_files - disk.f_ffree));
    ASSERT_EQ(mount("tmpfs", QFile::encodeName(folder.path()), "tmpfs", MS_REMOUNT, inodes), 0)
        << std::strerror(errno);
    const SaveResult saved = SettingsStore().WritePositions(NewPositions());
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(saved.reason.contains("lock file")) << qPrintable(saved.reason);
    EXPECT_TRUE(saved.reason.contains("no space left")) << qPrintable(saved.reason);
    EXPECT_EQ(Contents(SettingsIn(folder.path())), kOldSettings);
}

// Starts the second program, which saves the file while holding its lock for `holdMs`, and
// waits until it holds the lock.
void StartHoldingTheLock(QProcess& holder, const QString& path, int holdMs) {
    holder.start(SETTINGS_LOCK_HOLDER, {path, QString::number(holdMs)});
    ASSERT_TRUE(holder.waitForStarted(10000));
    ASSERT_TRUE(holder.waitForReadyRead(10000)) << holder.readAllStandardError().toStdString();
    ASSERT_EQ(holder.readAllStandardOutput(), "locked\n");
}

// Two programs saving at once: the second waits for the first one's lock, and neither save is
// lost.
TEST_F(SettingsFaults, aSaveWaitsForAnotherProgramThatHoldsTheLockForAWhile) {
    const ConfigFolder config(folder.path());
    Write(SettingsIn(folder.path()), kOldSettings);
    QProcess holder;
    StartHoldingTheLock(holder, SettingsIn(folder.path()), 300);
    const SaveResult saved = SettingsStore().WritePositions(NewPositions());
    EXPECT_TRUE(saved.ok) << qPrintable(saved.reason);
    ASSERT_TRUE(holder.waitForFinished(10000));
    EXPECT_EQ(holder.exitCode(), 0) << holder.readAllStandardError().toStdString();
    const QVariantMap settings = ReadWithQSettings(Contents(SettingsIn(folder.path())));
    EXPECT_EQ(settings.value("Holder/saved"), "1");
    EXPECT_EQ(settings.value("Options/Frame Rate"), "9");
    EXPECT_EQ(settings.value("theme"), "dark");
}

// The lock belongs to the file, not to the path's spelling: saves through two links to one file
// take turns.
TEST_F(SettingsFaults, savesThroughTwoLinksToOneFileTakeOneLock) {
    const ConfigFolder config(folder.path() + "/config");
    QDir().mkpath(folder.path() + "/config");
    QDir().mkpath(folder.path() + "/dotfiles");
    const QString target = folder.path() + "/dotfiles/tiko.ini";
    Write(target, kOldSettings);
    ASSERT_TRUE(QFile::link(target, folder.path() + "/other-link.ini"));
    ASSERT_TRUE(QFile::link("../dotfiles/tiko.ini", SettingsIn(folder.path() + "/config")));
    QProcess holder;
    StartHoldingTheLock(holder, folder.path() + "/other-link.ini", 300);
    const SaveResult saved = SettingsStore().WritePositions(NewPositions());
    EXPECT_TRUE(saved.ok) << qPrintable(saved.reason);
    ASSERT_TRUE(holder.waitForFinished(10000));
    const QVariantMap settings = ReadWithQSettings(Contents(target));
    EXPECT_EQ(settings.value("Holder/saved"), "1");
    EXPECT_EQ(settings.value("Options/Frame Rate"), "9");
    EXPECT_FALSE(QFile::exists(SettingsIn(folder.path() + "/config") + ".lock"));
}

// Root saving a user's file (sudo with that user's HOME) leaves it the user's, who can still read
// and save it.
TEST_F(SettingsFaults, rootSavingAnotherUsersFileKeepsItsOwnerGroupAndMode) {
    if (!CanMakeOthersFiles()) {
        GTEST_SKIP() << "only root can save a file of another user";
    }
    const ConfigFolder config(folder.path());
    const QByteArray path = QFile::encodeName(SettingsIn(folder.path()));
    Write(SettingsIn(folder.path()), kOldSettings);
    ASSERT_EQ(chown(path, kNobody, kAnotherUser), 0) << std::strerror(errno);
    ASSERT_EQ(chmod(path, 0640), 0);
    const SaveResult saved = SettingsStore().WritePositions(NewPositions());
    ASSERT_TRUE(saved.ok) << qPrintable(saved.reason);
    struct stat status {};
    ASSERT_EQ(stat(path, &status), 0);
    EXPECT_EQ(status.st_uid, kNobody);
    EXPECT_EQ(status.st_gid, kAnotherUser);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_TRUE(Contents(SettingsIn(folder.path())).contains("Frame%20Rate=9\n"));
}

// A file of one's own in a group one is not in (copied there by root, say) is still saved: the
// new file can only take the user's own group, and that is no reason to lose the user's choice.
TEST_F(SettingsFaults, aUsersOwnFileInAGroupTheUserIsNotInIsSavedAllTheSame) {
    if (!CanMakeOthersFiles()) {
        GTEST_SKIP() << "only root can give a user's file a group the user is not in";
    }
    const ConfigFolder config(folder.path());
    const QByteArray path = QFile::encodeName(SettingsIn(folder.path()));
    Write(SettingsIn(folder.path()), kOldSettings);
    ASSERT_TRUE(GiveTo(folder.path(), kNobody)) << std::strerror(errno);
    ASSERT_EQ(chown(path, kNobody, 0), 0) << std::strerror(errno);
    const ChildResult child = RunAsUser(kNobody, [](int out) {
        const SaveResult saved = SettingsStore().WritePositions(NewPositions());
        Say(out, saved.reason);
        return saved.ok ? 0 : 1;
    });
    ASSERT_TRUE(child.ended);
    ASSERT_NE(child.exitCode, 77) << child.said;
    EXPECT_EQ(child.exitCode, 0) << "the save was refused: " << child.said;
    EXPECT_TRUE(Contents(SettingsIn(folder.path())).contains("Frame%20Rate=9\n"));
    struct stat saved {};
    ASSERT_EQ(stat(path, &saved), 0);
    EXPECT_EQ(saved.st_uid, kNobody);
}

// People keep their configuration in a dotfiles folder and link it into place.
TEST_F(SettingsFaults, aLinkToARegularFileStaysALinkAndItsTargetIsUpdatedWithItsMode) {
    const ConfigFolder config(folder.path() + "/config");
    QDir().mkpath(folder.path() + "/config");
    QDir().mkpath(folder.path() + "/dotfiles");
    const QString target = folder.path() + "/dotfiles/tiko.ini";
    Write(target, kOldSettings);
    chmod(QFile::encodeName(target), 0640);
    ASSERT_TRUE(QFile::link("../dotfiles/tiko.ini", SettingsIn(folder.path() + "/config")));
    const SaveResult saved = SettingsStore().WritePositions(NewPositions());
    ASSERT_TRUE(saved.ok) << qPrintable(saved.reason);
    EXPECT_TRUE(QFileInfo(SettingsIn(folder.path() + "/config")).isSymLink());
    EXPECT_TRUE(Contents(target).contains("Frame%20Rate=9\n"));
    EXPECT_TRUE(Contents(target).contains("theme=dark\n"));
    struct stat status {};
    stat(QFile::encodeName(target), &status);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

class NoRegularFile : public SettingsFaults,
                      public ::testing::WithParamInterface<NotRegularFile> {};

// Reading opens nothing but a regular file and never waits; saving writes nothing there.
TEST_P(NoRegularFile, readsAsDefaultsAtOnceAndIsNeverWritten) {
    const NotRegularFile c = GetParam();
    const ConfigFolder config(folder.path());
    const QString path = SettingsIn(folder.path());
    if (!c.make(path)) {
        GTEST_SKIP() << "cannot make " << c.name << " here";
    }
    struct stat before {};
    stat(QFile::encodeName(path), &before);
    QElapsedTimer timer;
    timer.start();
    SliderPositions positions;
    positions.SetPosition(Slider::Speed, 7);
    const std::string warning = SettingsStore().ReadPositions(positions).join('\n').toStdString();
    EXPECT_EQ(positions.Position(Slider::Speed), 5);
    EXPECT_NE(warning.find("are not read"), std::string::npos) << warning;
    const SaveResult saved = SettingsStore().WritePositions(NewPositions());
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(saved.reason.contains(c.reasonMentions)) << qPrintable(saved.reason);
    struct stat after {};
    stat(QFile::encodeName(path), &after);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_ino, before.st_ino);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NoRegularFile,
    ::testing::Values(
        NotRegularFile{"fifo", MakeFifo, "pipe"}, NotRegularFile{"folder", MakeFolder, "folder"},
        // A device node of our own: were the save to replace it, no real device would suffer.
        NotRegularFile{"linkToDevice",
                       [](const QString& at) {
                           const QString node = QFileInfo(at).absolutePath() + "/null";
                           if (geteuid() == 0) {
                               if (!MakeNullDevice(node)) {
                                   return false;
                               }
                           } else {
                               QFile::link("/dev/null", node);
                           }
                           return QFile::link(node, at);
                       },
                       "device"},
        NotRegularFile{"linkToFifo",
                       [](const QString& at) {
                           const QString fifo = QFileInfo(at).absolutePath() + "/pipe";
                           return MakeFifo(fifo) && QFile::link(fifo, at);
                       },
                       "pipe"},
        NotRegularFile{"tooLarge",
                       [](const QString& at) {
                           QFile file(at);
                           return file.open(QIODevice::WriteOnly) &&
                                  file.write(QByteArray(kLargestConfigFile + 1, '\n')) > 0;
                       },
                       "too large"}),
    [](const auto& info) { return std::string(info.param.name); });

// An administrator's defaults are read from $XDG_CONFIG_DIRS, where a FIFO must not hang either.
TEST_F(SettingsFaults, systemWideDefaultsAreReadAfterTheUsersAndAFifoThereIsSkipped) {
    const ConfigFolder config(folder.path() + "/user");
    const QByteArray savedDirs = qgetenv("XDG_CONFIG_DIRS");
    qputenv("XDG_CONFIG_DIRS",
            QFile::encodeName(folder.path() + "/fifo:" + folder.path() + "/etc"));
    for (const char* sub : {"/user", "/fifo", "/etc"}) {
        QDir().mkpath(folder.path() + sub);
    }
    ASSERT_EQ(mkfifo(QFile::encodeName(SettingsIn(folder.path() + "/fifo")), 0644), 0);
    Write(SettingsIn(folder.path() + "/etc"), "[Options]\nFrame%20Rate=9\nCar%20Speed=2\n");
    Write(SettingsIn(folder.path() + "/user"), "[Options]\nCar%20Speed=7\n");
    SliderPositions positions;
    SettingsStore().ReadPositions(positions);
    qputenv("XDG_CONFIG_DIRS", savedDirs);
    EXPECT_EQ(positions.Position(Slider::Consistency), 9); // from the administrator's file
    EXPECT_EQ(positions.Position(Slider::Speed), 7);       // the user's own comes first
}

// A lock file left by a program that was killed while saving, here in the form earlier versions
// wrote (its process, program and host), is taken over, and gone after the save.
TEST_F(SettingsFaults, aLockLeftByAKilledProgramIsTakenOver) {
    const ConfigFolder config(folder.path());
    QProcess killed;
    killed.start("sleep", {"60"});
    ASSERT_TRUE(killed.waitForStarted());
    Write(SettingsIn(folder.path()) + ".lock", QByteArray::number(killed.processId()) +
                                                   "\nsleep\n" +
                                                   QSysInfo::machineHostName().toUtf8() + "\n");
    ::kill(static_cast<pid_t>(killed.processId()), SIGKILL);
    killed.waitForFinished();
    const SaveResult saved = SettingsStore().WritePositions(NewPositions());
    EXPECT_TRUE(saved.ok) << qPrintable(saved.reason);
    EXPECT_TRUE(Contents(SettingsIn(folder.path())).contains("Frame%20Rate=9\n"));
    EXPECT_FALSE(QFile::exists(SettingsIn(folder.path()) + ".lock"));
}

struct ForeignFile {
    const char* name;
    QByteArray contents;
    int frameRate; // what the program reads from it
};

std::ostream& operator<<(std::ostream& out, const ForeignFile& c) {
    return out << c.name;
}

class ForeignFiles : public SettingsFaults, public ::testing::WithParamInterface<ForeignFile> {};

// Files the program did not write: a save still works, is reported as working, and keeps
// every byte of the file but the lines of its own keys.
TEST_P(ForeignFiles, areSavedIntoWithoutAWordOfFailureAndKeptAsTheyWere) {
    const ForeignFile c = GetParam();
    const ConfigFolder config(folder.path());
    Write(SettingsIn(folder.path()), c.contents);
    SliderPositions read;
    SettingsStore().ReadPositions(read);
    EXPECT_EQ(read.Position(Slider::Consistency), c.frameRate);
    const SaveResult saved = SettingsStore().WritePositions(NewPositions());
    ASSERT_TRUE(saved.ok) << qPrintable(saved.reason);
    EXPECT_TRUE(saved.reason.isEmpty());
    SliderPositions reread;
    SettingsStore().ReadPositions(reread);
    EXPECT_EQ(reread.Position(Slider::Consistency), 9);
    EXPECT_EQ(reread.Position(Slider::TrafficN), 0);
    // Everything before the first line of the program's keys stays; a file without them is
    // kept whole, and the keys are added after it.
    const qsizetype firstKey = c.contents.indexOf("Frame%20Rate");
    const QByteArray kept = firstKey < 0 ? c.contents : c.contents.first(firstKey);
    const QByteArray after = Contents(SettingsIn(folder.path()));
    EXPECT_TRUE(after.startsWith(kept)) << after.toStdString();
    EXPECT_GT(after.size(), kept.size());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ForeignFiles,
    ::testing::Values(
        ForeignFile{"byteOrderMark", "\xEF\xBB\xBF[Options]\nFrame%20Rate=3\n", 3},
        ForeignFile{"hashComment", "# written by hand\n[Options]\nFrame%20Rate=3\n", 3},
        ForeignFile{"semicolonComment", "; mine\n[Options]\nFrame%20Rate=3 ; slow\n", 3},
        ForeignFile{"nulBytes", QByteArray("[Other]\nx=\0\0\0\n[Options]\nFrame%20Rate=3\n", 39),
                    3},
        ForeignFile{"crLf", "[Options]\r\nFrame%20Rate=3\r\nTraffic%20S=4\r\n", 3},
        ForeignFile{"carriageReturnAtTheEnd", "[Options]\nFrame%20Rate=3\nTraffic%20S=4\r", 3},
        ForeignFile{"utf16", QByteArray("\xFF\xFE[\0O\0p\0]\0\n\0", 12), 5},
        ForeignFile{"garbage", QByteArray("\x00\xff\xfe[[[=\n\x01==\x80", 13), 5}),
    [](const auto& info) { return std::string(info.param.name); });

void Age(const QString& path, int seconds) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds),
                     QFileDevice::FileModificationTime);
}

// A save leaves no copy of its own behind, so it has nothing to clean up: the user's own copies
// beside the file, named as the program once named its copies and old, are no business of it.
TEST_F(SettingsFaults, theUsersOwnCopiesBesideTheFileSurviveASave) {
    const ConfigFolder config(folder.path());
    const QString base = SettingsIn(folder.path());
    Write(base, kOldSettings);
    const QStringList copies{base + ".202412", base + ".bak001", base + ".AbC123"};
    for (const QString& path : copies) {
        Write(path, "[Options]\n");
        Age(path, 3600);
    }
    const SaveResult saved = SettingsStore().WritePositions(NewPositions());
    ASSERT_TRUE(saved.ok) << qPrintable(saved.reason);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), copies.size() + 1);
    for (const QString& path : copies) {
        EXPECT_EQ(Contents(path), "[Options]\n") << qPrintable(path);
    }
}

// A save that the next read would refuse as too large would lose the user's choice from then on.
TEST_F(SettingsFaults, aSaveThatWouldMakeTheFileTooLargeIsRefusedAndTheOldFileStays) {
    const ConfigFolder config(folder.path());
    QByteArray large;
    for (int section = 0; large.size() < 1048520 - 200; ++section) {
        large += "[Other" + QByteArray::number(section) + "]\nkey=" + QByteArray(50, 'x') + "\n";
    }
    const QByteArray last = "[Last]\nkey=";
    large += last + QByteArray(1048520 - large.size() - last.size() - 1, 'y') + "\n";
    ASSERT_EQ(large.size(), 1048520);
    Write(SettingsIn(folder.path()), large);
    SliderPositions read;
    read.SetPosition(Slider::Speed, 7);
    SettingsStore().ReadPositions(read);
    EXPECT_EQ(read.Position(Slider::Speed), 5); // read: within the limit, and no key set
    const SaveResult saved = SettingsStore().WritePositions(NewPositions());
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(saved.reason.contains("1 MiB")) << qPrintable(saved.reason);
    EXPECT_EQ(Contents(SettingsIn(folder.path())), large);
}

} // namespace
} // namespace tiko::testing
