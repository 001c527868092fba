// SPDX-License-Identifier: MIT
// The settings file on a hostile system, each fault made real in a child process: a disk whose
// flush fails, a file-size limit smaller than the file, no /proc, no file descriptor to spare.
// Reading and saving either work or say why; the old file is never given up for a copy that is
// not on the disk, and the user's settings are never ignored without a word.
#include "program/FileSizeLimit.h"
#include "settings/SettingsStore.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/SettingsFile.h"
#include "tests/support/SyscallFilter.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>

namespace tiko::testing {
namespace {

// A file of 3.7 KB, the program's keys among those of other programs.
QByteArray StoredSettings() {
    QByteArray text = "[Options]\nFrame%20Rate=3\nCar%20Speed=7\n[Mine]\n";
    for (int line = 0; text.size() < 3700; ++line) {
        text += "note" + QByteArray::number(line) + "=" + QByteArray(30, 'n') + "\n";
    }
    return text;
}

SliderPositions NewPositions() {
    SliderPositions positions;
    positions.SetPosition(Slider::Consistency, 9);
    return positions;
}

class HostileSystem : public ::testing::Test {
  protected:
    void SetUp() override { Write(SettingsIn(folder.path()), StoredSettings()); }
    QStringList Left() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir folder;
    const ConfigFolder config{folder.path()};
};

// In the child: every fsync and fdatasync fails with `error` from now on, as on a failing disk.
bool FailFlushesWith(int error) {
    return FilterSyscalls({SYS_fsync, SYS_fdatasync},
                          SECCOMP_RET_ERRNO | (error & SECCOMP_RET_DATA));
}

struct FlushCase {
    const char* name;
    int error;
    const char* reasonMentions;
};

std::ostream& operator<<(std::ostream& out, const FlushCase& c) {
    return out << c.name;
}

class FailingFlush : public HostileSystem, public ::testing::WithParamInterface<FlushCase> {};

// A copy the disk did not take is never put in the old file's place.
TEST_P(FailingFlush, keepsTheOldFileWholeAndSaysWhy) {
    const FlushCase c = GetParam();
    const ChildResult child = RunInChild([&](int out) {
        if (!FailFlushesWith(c.error)) {
            Say(out, "no seccomp filter: " + QString::fromLocal8Bit(std::strerror(errno)));
            return 77;
        }
        const SaveResult saved = SettingsStore().WritePositions(NewPositions());
        Say(out, saved.reason);
        return saved.ok ? 0 : 1;
    });
    ASSERT_TRUE(child.ended);
    if (child.exitCode == 77) {
        GTEST_SKIP() << child.said;
    }
    EXPECT_EQ(child.exitCode, 1) << "the save was reported as done";
    EXPECT_NE(child.said.find("flushed to the disk"), std::string::npos) << child.said;
    EXPECT_NE(child.said.find(c.reasonMentions), std::string::npos) << child.said;
    EXPECT_EQ(Contents(SettingsIn(folder.path())), StoredSettings());
    EXPECT_EQ(Left(), QStringList{"Brenk Tiko.ini"});
}

INSTANTIATE_TEST_SUITE_P(Table, FailingFlush,
                         ::testing::Values(FlushCase{"inputOutputError", EIO, "input/output"},
                                           FlushCase{"noSpace", ENOSPC, "no space left"},
                                           FlushCase{"quota", EDQUOT, "quota"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Under a file-size limit smaller than the file, as the programs run: the read works, and a
// save fails with its reason instead of ending the program.
TEST_F(HostileSystem, aFileSizeLimitBelowTheFileLetsItBeReadAndFailsTheSaveWithItsReason) {
    const ChildResult child = RunInChild([](int out) {
        FailWritesPastTheFileSizeLimit();
        const rlimit limit{1024, 1024};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            return 2;
        }
        SliderPositions read;
        for (const QString& problem : SettingsStore().ReadPositions(read)) {
            Say(out, problem);
        }
        const SaveResult saved = SettingsStore().WritePositions(NewPositions());
        Say(out, QString("read %1; saved: %2")
                     .arg(read.Position(Slider::Consistency))
                     .arg(saved.reason));
        return saved.ok ? 1 : 0;
    });
    ASSERT_TRUE(child.ended);
    EXPECT_EQ(child.signal, 0) << "killed by signal " << child.signal;
    EXPECT_EQ(child.exitCode, 0) << child.said;
    EXPECT_NE(child.said.find("read 3;"), std::string::npos) << child.said;
    EXPECT_NE(child.said.find("file-size limit"), std::string::npos) << child.said;
    EXPECT_EQ(child.said.find("are not read"), std::string::npos) << child.said;
    EXPECT_EQ(Contents(SettingsIn(folder.path())), StoredSettings());
    EXPECT_EQ(Left(), QStringList{"Brenk Tiko.ini"});
}

// tiko-sim itself, under `ulimit -f 1`, reads the stored Frame Rate (3: 30 ms frames).
TEST_F(HostileSystem, tikoSimUnderAFileSizeLimitBelowTheFileRunsOnTheStoredSettings) {
    const ChildResult child = RunInChild([](int out) {
        const rlimit limit{1024, 1024};
        dup2(out, STDOUT_FILENO);
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            return 2;
        }
        execl(TIKO_SIM_BINARY, TIKO_SIM_BINARY, "--frames", "10", nullptr);
        return 3;
    });
    ASSERT_TRUE(child.ended);
    EXPECT_EQ(child.signal, 0) << "killed by signal " << child.signal;
    EXPECT_EQ(child.exitCode, 0) << child.said;
    const QJsonObject summary =
        QJsonDocument::fromJson(QByteArray::fromStdString(child.said))["summary"].toObject();
    EXPECT_EQ(summary["frame_ms"]["median"].toInt(), 30) << child.said;
}

// Reads and saves in a child whose /proc is an empty tmpfs, as in a container without it.
TEST_F(HostileSystem, withoutProcTheSettingsAreReadAndSaved) {
    const ChildResult child = RunInChild([](int out) {
        if (unshare(CLONE_NEWNS) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", "/proc", "tmpfs", 0, "size=16k") != 0) {
            Say(out, "cannot hide /proc in a mount namespace here: " +
                         QString::fromLocal8Bit(std::strerror(errno)));
            return 77;
        }
        SliderPositions read;
        for (const QString& problem : SettingsStore().ReadPositions(read)) {
            Say(out, problem);
        }
        const SaveResult saved = SettingsStore().WritePositions(NewPositions());
        Say(out, QString("read %1 %2; saved: %3")
                     .arg(read.Position(Slider::Consistency))
                     .arg(read.Position(Slider::Speed))
                     .arg(saved.ok ? "ok" : saved.reason));
        return 0;
    });
    ASSERT_TRUE(child.ended);
    if (child.exitCode == 77) {
        GTEST_SKIP() << child.said;
    }
    EXPECT_EQ(child.said, "read 3 7; saved: ok\n");
    const QVariantMap settings = ReadWithQSettings(Contents(SettingsIn(folder.path())));
    EXPECT_EQ(settings.value("Options/Frame Rate"), "9");
    EXPECT_EQ(settings.value("Mine/note0"), QString(30, 'n'));
    EXPECT_EQ(Left(), QStringList{"Brenk Tiko.ini"});
}

// With only so many descriptors left (none, one, two, ...), each read and each save either works
// or says that too many files are open: the stored settings are never silently replaced by the
// defaults, and a save said to be done is in the file.
TEST_F(HostileSystem, withFewDescriptorsLeftReadAndSaveWorkOrSayWhy) {
    for (int spare = 0; spare <= 6; ++spare) {
        Write(SettingsIn(folder.path()), StoredSettings());
        const ChildResult child = RunInChild([spare](int out) {
            dup2(out, STDERR_FILENO);
            // A store used once before the limit, for the sanitizers' check of a virtual call
            // needs a descriptor of its own the first time.
            SliderPositions read;
            SettingsStore().ReadPositions(read);
            read = SliderPositions();
            // At most `spare` descriptors are free below the limit: the lowest free one and
            // those after it.
            const int lowest = dup(0);
            close(lowest);
            const rlimit limit{rlim_t(lowest + spare), rlim_t(lowest + spare)};
            if (setrlimit(RLIMIT_NOFILE, &limit) != 0) {
                return 2;
            }
            for (const QString& problem : SettingsStore().ReadPositions(read)) {
                Say(out, problem);
            }
            const SaveResult saved = SettingsStore().WritePositions(NewPositions());
            Say(out, QString("read %1; saved: %2")
                         .arg(read.Position(Slider::Consistency))
                         .arg(saved.ok ? "ok" : saved.reason));
            return 0;
        });
        ASSERT_TRUE(child.ended) << spare << " spare";
        ASSERT_EQ(child.exitCode, 0) << spare << " spare: " << child.said;
        const std::string& said = child.said;
        const bool readOk = said.find("read 3;") != std::string::npos;
        const bool readSaysWhy = said.find("too many files are open") != std::string::npos &&
                                 said.find("are not read") != std::string::npos;
        EXPECT_TRUE(readOk || readSaysWhy) << spare << " spare: " << said;
        const bool savedOk = said.find("saved: ok") != std::string::npos;
        const std::size_t saveSaid = said.find("saved: ");
        EXPECT_TRUE(savedOk ||
                    (saveSaid != std::string::npos &&
                     said.find("too many files are open", saveSaid) != std::string::npos))
            << spare << " spare: " << said;
        EXPECT_EQ(ReadWithQSettings(Contents(SettingsIn(folder.path())))
                      .value("Options/Frame Rate")
                      .toString(),
                  savedOk ? "9" : "3")
            << spare << " spare: " << said;
    }
}

} // namespace
} // namespace tiko::testing
