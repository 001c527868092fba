// SPDX-License-Identifier: MIT
// The lock that takes saves in turn, and the new copy written into its file: whatever stands
// where the lock file goes, nothing waits for it; programs killed at any moment of a save leave
// the old file or the new one whole, and no file but the lock file; programs saving at once
// lose none of their saves.
#include "files/ConfigFile.h"
#include "ini/IniText.h"
#include "settings/SettingsStore.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/NotRegularFiles.h"
#include "tests/support/SettingsFile.h"
#include "tests/support/SyscallFilter.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <ucontext.h>

namespace tiko::testing {
namespace {

const QByteArray kOldSettings = "[General]\ntheme=dark\n[Options]\nFrame%20Rate=2\n";

SliderPositions WithFrameRate(int position) {
    SliderPositions positions;
    positions.SetPosition(Slider::Consistency, position);
    return positions;
}

class LockPath : public ::testing::TestWithParam<NotRegularFile> {
  protected:
    QTemporaryDir folder;
};

// Whatever stands where the lock file goes is refused at once and left as it is; the save runs
// in a child, so that one that waits for a writer is stopped by the deadline and fails the test.
TEST_P(LockPath, holdingAnythingButARegularFileFailsTheSaveAtOnceAndIsLeftAlone) {
    const NotRegularFile c = GetParam();
    const ConfigFolder config(folder.path());
    const QString settings = SettingsIn(folder.path());
    Write(settings, kOldSettings);
    if (!c.make(settings + ".lock")) {
        GTEST_SKIP() << "cannot make " << c.name << " here";
    }
    const QByteArray lock = QFile::encodeName(settings + ".lock");
    struct stat before {};
    struct stat beforeTarget {};
    ASSERT_EQ(lstat(lock, &before), 0);
    stat(lock, &beforeTarget);
    const ChildResult child = RunInChild(
        [](int out) {
            const SaveResult saved = SettingsStore().WritePositions(WithFrameRate(9));
            Say(out, saved.reason);
            return saved.ok ? 0 : 1;
        },
        5000);
    ASSERT_TRUE(child.ended) << "the save still waited after 5 s";
    EXPECT_EQ(child.exitCode, 1);
    EXPECT_NE(child.said.find("lock file"), std::string::npos) << child.said;
    EXPECT_NE(child.said.find(c.reasonMentions), std::string::npos) << child.said;
    EXPECT_EQ(Contents(settings), kOldSettings);
    // Left as it was, and so is what a link leads to.
    struct stat after {};
    struct stat afterTarget {};
    ASSERT_EQ(lstat(lock, &after), 0);
    stat(lock, &afterTarget);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(afterTarget.st_size, beforeTarget.st_size);
    EXPECT_EQ(afterTarget.st_mtim.tv_nsec, beforeTarget.st_mtim.tv_nsec);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LockPath,
    ::testing::Values(
        NotRegularFile{"fifo", MakeFifo, "named pipe"},
        NotRegularFile{"folder", MakeFolder, "folder"},
        NotRegularFile{"device", MakeNullDevice, "device"},
        // A link is not followed, not even to a regular file: the lock is the file's own.
        NotRegularFile{"linkToAFile",
                       [](const QString& at) {
                           const QString target = QFileInfo(at).absolutePath() + "/elsewhere";
                           QFile file(target);
                           return file.open(QIODevice::WriteOnly) && file.write("mine") == 4 &&
                                  QFile::link(target, at);
                       },
                       "symbolic link"},
        NotRegularFile{"danglingLink",
                       [](const QString& at) {
                           return QFile::link(QFileInfo(at).absolutePath() + "/nowhere", at);
                       },
                       "symbolic link"},
        // Writing into a lock file with another name would spoil that other file.
        NotRegularFile{"hardLink",
                       [](const QString& at) {
                           const QString other = QFileInfo(at).absolutePath() + "/notes.txt";
                           QFile file(other);
                           return file.open(QIODevice::WriteOnly) && file.write("mine") == 4 &&
                                  ::link(QFile::encodeName(other), QFile::encodeName(at)) == 0;
                       },
                       "other names"}),
    [](const auto& info) { return std::string(info.param.name); });

// The other program of the next test, run in this one's flock(2): it writes its settings into
// the lock file this program has just opened and renames it into place, as a save does, and then
// lets this program's flock succeed on that file, now the settings file.
QByteArray rivalLock;
QByteArray rivalSettings;
bool rivalDone = false;

void RivalSavesDuringTheFlock(int, siginfo_t*, void* context) {
    if (!rivalDone) {
        rivalDone = true;
        const int fd = ::open(rivalLock.constData(), O_WRONLY | O_TRUNC);
        const char text[] = "[Options]\nFrame%20Rate=4\n[Rival]\nsaved=1\n";
        [[maybe_unused]] const ssize_t written = ::write(fd, text, sizeof text - 1);
        ::close(fd);
        ::rename(rivalLock.constData(), rivalSettings.constData());
    }
#if defined(__x86_64__)
    static_cast<ucontext_t*>(context)->uc_mcontext.gregs[REG_RAX] = 0;
#elif defined(__aarch64__)
    static_cast<ucontext_t*>(context)->uc_mcontext.regs[0] = 0;
#endif
}

// A lock taken on a file its holder has just put in the settings' place is no lock of the
// settings: the save takes the lock afresh, reads what the other program saved, and keeps it.
TEST(LockPath, renamedIntoPlaceBetweenItsOpenAndItsLockIsTakenAfresh) {
    QTemporaryDir folder;
    const ConfigFolder config(folder.path());
    Write(SettingsIn(folder.path()), kOldSettings);
    rivalSettings = QFile::encodeName(SettingsIn(folder.path()));
    rivalLock = rivalSettings + ".lock";
    const ChildResult child = RunInChild([](int out) {
        if (!TrapSyscalls({SYS_flock}, RivalSavesDuringTheFlock)) {
            Say(out, "no seccomp filter here");
            return 77;
        }
        const SaveResult saved = SettingsStore().WritePositions(WithFrameRate(9));
        Say(out, saved.reason);
        return saved.ok ? 0 : 1;
    });
    ASSERT_TRUE(child.ended);
    if (child.exitCode == 77) {
        GTEST_SKIP() << child.said;
    }
    EXPECT_EQ(child.exitCode, 0) << child.said;
    const QVariantMap settings = ReadWithQSettings(Contents(SettingsIn(folder.path())));
    EXPECT_EQ(settings.value("Options/Frame Rate"), "9");
    EXPECT_EQ(settings.value("Rival/saved"), "1");
    EXPECT_FALSE(QFile::exists(SettingsIn(folder.path()) + ".lock"));
}

// A large file, so that a save takes long enough to be killed in the middle of its writing.
QByteArray LargeSettings() {
    QByteArray text = "[Options]\nFrame%20Rate=2\nCar%20Speed=5\nSafe%20Distance=5\nTraffic%20N=5\n"
                      "Traffic%20S=5\n[Padding]\n";
    for (int line = 0; line < 4000; ++line) {
        text += "line" + QByteArray::number(line) + "=" + QByteArray(40, 'x') + "\n";
    }
    return text + "[Mine]\nkeep=1\n";
}

// What a kill may leave: the settings file, whole, and at most the lock file.
void ExpectWholeAndAlone(const QString& folder, const QByteArray& original) {
    const QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                    QDir::Hidden | QDir::System);
    const QStringList allowed{"Brenk Tiko.ini", "Brenk Tiko.ini.lock"};
    for (const QString& name : left) {
        EXPECT_TRUE(allowed.contains(name)) << "left behind: " << qPrintable(name);
    }
    const QByteArray now = Contents(SettingsIn(folder));
    const qsizetype rate = now.indexOf("Frame%20Rate=") + 13;
    ASSERT_GT(rate, 13) << "no Frame Rate left";
    QByteArray expected = original;
    expected.replace("Frame%20Rate=2", "Frame%20Rate=" + now.mid(rate, 1));
    EXPECT_EQ(now.size(), expected.size()) << "a torn file";
    EXPECT_TRUE(now.startsWith(expected.left(rate)) && now.endsWith("[Mine]\nkeep=1\n"));
}

// Programs saving in a loop, killed at random moments, fifty times: each kill leaves the old file
// or a new one whole, and no file but the lock file, which the next save takes over.
TEST(SettingsKills, leaveTheFileWholeAndNoFileButTheLockFile) {
    QTemporaryDir folder;
    const ConfigFolder config(folder.path());
    const QByteArray original = LargeSettings();
    Write(SettingsIn(folder.path()), original);
    for (int kill = 0; kill < 50; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int save = 0;; ++save) {
                SettingsStore().WritePositions(WithFrameRate(1 + save % 9));
            }
        }
        // A save of this file takes some milliseconds, most of them its flush to the disk: some
        // kills come between two saves, most in the middle of one.
        ::usleep(QRandomGenerator::global()->bounded(500, 60000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ExpectWholeAndAlone(folder.path(), original);
        if (::testing::Test::HasFailure()) {
            FAIL() << "after kill " << kill + 1;
        }
    }
    const SaveResult saved = SettingsStore().WritePositions(WithFrameRate(9));
    ASSERT_TRUE(saved.ok) << qPrintable(saved.reason);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"Brenk Tiko.ini"}); // a save that succeeds leaves no lock file
}

// Three programs saving the one file at once, each its own key over and over: every save each
// reports as done is in the file at the end.
TEST(SettingsSavers, threeAtOnceLoseNothing) {
    QTemporaryDir folder;
    const QString path = SettingsIn(folder.path());
    Write(path, kOldSettings);
    constexpr int kSaves = 150;
    std::vector<pid_t> savers;
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    for (int saver = 0; saver < 3; ++saver) {
        const pid_t child = fork();
        if (child == 0) {
            int done = 0;
            for (int save = 1; save <= kSaves; ++save) {
                const IniValues values{{QString("saver%1").arg(saver), QString::number(save)}};
                const ConfigWrite written = UpdateConfigFile(path, [&](const QByteArray& text) {
                    return ConfigEdit{WithIniValues(text, "Savers", values), {}};
                });
                done = written.ok ? save : done;
                ::usleep(QRandomGenerator::global()->bounded(2000));
            }
            Say(pipeEnds[1], QString("%1 %2").arg(saver).arg(done));
            ::_exit(0);
        }
        savers.push_back(child);
    }
    ::close(pipeEnds[1]);
    for (const pid_t saver : savers) {
        ::waitpid(saver, nullptr, 0);
    }
    QFile said;
    ASSERT_TRUE(said.open(pipeEnds[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    const QVariantMap settings = ReadWithQSettings(Contents(path));
    const QList<QByteArray> lines = said.readAll().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 3);
    for (const QByteArray& line : lines) {
        const QList<QByteArray> saverAndLast = line.split(' ');
        EXPECT_EQ(saverAndLast[1].toInt(), kSaves)
            << "saver " << saverAndLast[0].toStdString() << " had a save refused";
        EXPECT_EQ(settings.value("Savers/saver" + saverAndLast[0]).toString(),
                  QString::fromLatin1(saverAndLast[1]));
    }
    EXPECT_EQ(settings.value("theme"), "dark");
    EXPECT_FALSE(QFile::exists(path + ".lock"));
}

// A lock file left by a killed program on a disk since made read-only: the user learns that the
// file system is read-only, not that another program holds the lock.
TEST(LockPath, leftOnAReadOnlyFileSystemIsNamedAsSuch) {
    QTemporaryDir folder;
    const QByteArray mountPoint = QFile::encodeName(folder.path());
    if (mount("tmpfs", mountPoint, "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "cannot mount a tmpfs here (it needs root): " << std::strerror(errno);
    }
    const ConfigFolder config(folder.path());
    Write(SettingsIn(folder.path()), kOldSettings);
    Write(SettingsIn(folder.path()) + ".lock", "[Options]\nFrame%20Rate=");
    const bool readOnly =
        mount("tmpfs", mountPoint, "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") == 0;
    const SaveResult saved = SettingsStore().WritePositions(WithFrameRate(9));
    umount(mountPoint);
    ASSERT_TRUE(readOnly) << std::strerror(errno);
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(saved.reason.contains("file system is read-only")) << qPrintable(saved.reason);
    EXPECT_FALSE(saved.reason.contains("another program")) << qPrintable(saved.reason);
}

} // namespace
} // namespace tiko::testing
