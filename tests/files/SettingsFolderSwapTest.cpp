// SPDX-License-Identifier: MIT
// The settings' folder exchanged with another folder, or replaced by a link to it, while a save
// runs: the save lands in the folder it checked, or fails with its reason, and the other folder's
// files, among them a lock file a killed save left there, stay as they were.
#include "files/ConfigFile.h"
#include "ini/IniText.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/SettingsFile.h"
#include "tests/support/SyscallFilter.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <ucontext.h>

namespace tiko::testing {
namespace {

const QByteArray kOtherSettings = "[Folder]\nname=other\n";
const QByteArray kOtherLock = "[Options]\nFrame%20Rate=1\n[Left]\nby=a killed save\n";

std::string TextOf(const QString& path) {
    return QFile::exists(path) ? Contents(path).toStdString() : "(no file)";
}

ConfigEdit FrameRate(const QByteArray& text, int position) {
    return {WithIniValues(text, "Options", {{"Frame Rate", QString::number(position)}}), {}};
}

// Two folders side by side: the settings' own, and another one with a settings file and the lock
// file a killed save left.
struct TwoFolders {
    QTemporaryDir root;
    QByteArray own = QFile::encodeName(root.path() + "/own");
    QByteArray other = QFile::encodeName(root.path() + "/other");

    TwoFolders() {
        QDir().mkpath(QFile::decodeName(own));
        QDir().mkpath(QFile::decodeName(other));
        Write(SettingsIn(QFile::decodeName(own)), "[Folder]\nname=own\n");
        Write(SettingsIn(QFile::decodeName(other)), kOtherSettings);
        Write(SettingsIn(QFile::decodeName(other)) + ".lock", kOtherLock);
    }
    QString Settings() const { return SettingsIn(QFile::decodeName(own)); }
};

enum class Swap { Exchange, Link };

// Puts the other folder under the own folder's name: the two exchanged in one step, or the own
// folder moved aside and a link to the other one put in its place. Only system calls, so that a
// signal handler may make them.
void SwapFolders(Swap swap, const char* own, const char* ownMoved, const char* other) {
    if (swap == Swap::Exchange) {
        ::syscall(SYS_renameat2, AT_FDCWD, own, AT_FDCWD, other, RENAME_EXCHANGE);
    } else {
        ::syscall(SYS_renameat2, AT_FDCWD, own, AT_FDCWD, ownMoved, 0);
        ::syscall(SYS_symlinkat, other, AT_FDCWD, own);
    }
}

// Where the two folders are after the swap.
struct Swapped {
    QString checked; // the folder the save began in
    QString other;
};

Swapped After(Swap swap, const TwoFolders& folders) {
    const QString own = QFile::decodeName(folders.own);
    const QString other = QFile::decodeName(folders.other);
    return swap == Swap::Exchange ? Swapped{other, own} : Swapped{own + ".moved", other};
}

enum class Moment { DuringTheEdit, AtTheRename };

struct SwapCase {
    const char* name;
    Moment moment;
    Swap swap;
    bool editRefuses; // the save fails after taking its lock, and removes it
};

std::ostream& operator<<(std::ostream& out, const SwapCase& c) {
    return out << c.name;
}

// What the trap below swaps, set before the save begins.
Swap trapSwap = Swap::Exchange;
QByteArray trapOwn;
QByteArray trapOwnMoved;
QByteArray trapOther;
bool trapSwapped = false;

#if defined(__x86_64__)
// Runs in place of the rename(2) or renameat(2) the save makes: swaps the folders first, once,
// then makes the same rename.
void SwapAtTheRename(int, siginfo_t* info, void* context) {
    if (!trapSwapped) {
        trapSwapped = true;
        SwapFolders(trapSwap, trapOwn.constData(), trapOwnMoved.constData(), trapOther.constData());
    }
    greg_t* registers = static_cast<ucontext_t*>(context)->uc_mcontext.gregs;
    const bool at = info->si_syscall == SYS_renameat;
    const long from = at ? registers[REG_RDI] : AT_FDCWD;
    const long to = at ? registers[REG_RDX] : AT_FDCWD;
    const long result = ::syscall(SYS_renameat2, from, at ? registers[REG_RSI] : registers[REG_RDI],
                                  to, at ? registers[REG_R10] : registers[REG_RSI], 0);
    registers[REG_RAX] = result == 0 ? 0 : -errno;
}
#endif

bool TrapRenames() {
#if defined(__x86_64__)
    return TrapSyscalls({SYS_rename, SYS_renameat}, SwapAtTheRename);
#else
    return false;
#endif
}

class SwappedFolder : public ::testing::TestWithParam<SwapCase> {};

TEST_P(SwappedFolder, leavesTheSaveInTheFolderItCheckedAndTheOtherFolderAsItWas) {
    const SwapCase c = GetParam();
    TwoFolders folders;
    trapSwap = c.swap;
    trapOwn = folders.own;
    trapOwnMoved = folders.own + ".moved";
    trapOther = folders.other;
    const QString settings = folders.Settings();
    const ChildResult child = RunInChild([&](int out) {
        if (c.moment == Moment::AtTheRename && !TrapRenames()) {
            Say(out, "cannot trap rename(2) here: the trap is written for x86-64 with seccomp");
            return 77;
        }
        const ConfigWrite written = UpdateConfigFile(settings, [&](const QByteArray& text) {
            if (c.moment == Moment::DuringTheEdit) {
                SwapFolders(c.swap, trapOwn, trapOwnMoved, trapOther);
            }
            return c.editRefuses ? ConfigEdit{{}, "refused by the test"} : FrameRate(text, 9);
        });
        Say(out, written.reason);
        return written.ok ? 0 : 1;
    });
    ASSERT_TRUE(child.ended);
    if (child.exitCode == 77) {
        GTEST_SKIP() << child.said;
    }
    const Swapped swapped = After(c.swap, folders);
    EXPECT_EQ(TextOf(SettingsIn(swapped.other)), kOtherSettings.toStdString());
    EXPECT_EQ(TextOf(SettingsIn(swapped.other) + ".lock"), kOtherLock.toStdString());
    EXPECT_FALSE(QFile::exists(SettingsIn(swapped.checked) + ".lock"));
    const std::string saved = TextOf(SettingsIn(swapped.checked));
    if (c.editRefuses) {
        EXPECT_EQ(child.exitCode, 1);
        EXPECT_EQ(child.said, "refused by the test\n");
        EXPECT_EQ(saved, "[Folder]\nname=own\n");
    } else {
        EXPECT_EQ(child.exitCode, 0) << child.said;
        EXPECT_EQ(saved, "[Folder]\nname=own\n[Options]\nFrame%20Rate=9\n");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SwappedFolder,
    ::testing::Values(
        SwapCase{"exchangedAtTheRename", Moment::AtTheRename, Swap::Exchange, false},
        SwapCase{"linkedAtTheRename", Moment::AtTheRename, Swap::Link, false},
        SwapCase{"exchangedDuringTheEdit", Moment::DuringTheEdit, Swap::Exchange, false},
        SwapCase{"linkedDuringTheEdit", Moment::DuringTheEdit, Swap::Link, false},
        SwapCase{"exchangedBeforeAFailure", Moment::DuringTheEdit, Swap::Exchange, true},
        SwapCase{"linkedBeforeAFailure", Moment::DuringTheEdit, Swap::Link, true}),
    [](const auto& info) { return std::string(info.param.name); });

ino_t InodeOf(const QByteArray& path) {
    struct stat status {};
    return ::stat(path.constData(), &status) == 0 ? status.st_ino : 0;
}

// Saves one after another while another thread exchanges the two folders as fast as it can, for
// a second: every save said to be done is in one of the two settings files, each file stays in
// its own folder, and no save leaves its lock file behind.
TEST(SwappedFolders, exchangedOverAndOverLoseNoSaveAndMixNoFolders) {
    TwoFolders folders;
    QFile::remove(SettingsIn(QFile::decodeName(folders.other)) + ".lock");
    const ino_t own = InodeOf(folders.own);
    std::mutex folderRest; // held by the test while it looks into the folders
    std::jthread exchanger([&](std::stop_token stop) {
        while (!stop.stop_requested()) {
            {
                const std::lock_guard resting(folderRest);
                SwapFolders(Swap::Exchange, folders.own, nullptr, folders.other);
            }
            std::this_thread::yield();
        }
    });
    const QString settings = folders.Settings();
    int done = 0;
    QElapsedTimer soaked;
    soaked.start();
    for (int save = 1; soaked.elapsed() < 1000; ++save) {
        const ConfigWrite written = UpdateConfigFile(
            settings, [&](const QByteArray& text) { return FrameRate(text, 1 + save % 9); });
        const std::lock_guard resting(folderRest);
        const bool exchanged = InodeOf(folders.own) != own;
        const QVariantMap mine = ReadWithQSettings(
            Contents(SettingsIn(QFile::decodeName(exchanged ? folders.other : folders.own))));
        const QVariantMap other = ReadWithQSettings(
            Contents(SettingsIn(QFile::decodeName(exchanged ? folders.own : folders.other))));
        ASSERT_EQ(mine.value("Folder/name").toString(), "own") << "save " << save;
        ASSERT_EQ(other.value("Folder/name").toString(), "other") << "save " << save;
        if (written.ok) {
            ++done;
            const QString position = QString::number(1 + save % 9);
            ASSERT_TRUE(mine.value("Options/Frame Rate") == position ||
                        other.value("Options/Frame Rate") == position)
                << "save " << save << " is in neither file";
        }
        ASSERT_FALSE(QFile::exists(SettingsIn(QFile::decodeName(folders.own)) + ".lock"));
        ASSERT_FALSE(QFile::exists(SettingsIn(QFile::decodeName(folders.other)) + ".lock"));
    }
    EXPECT_GT(done, 0);
}

} // namespace
} // namespace tiko::testing
