// SPDX-License-Identifier: MIT
// Where `tiko-sim --plot` writes: the regular file the path finally names, or a new one there,
// through links as the settings file is reached, and never a device or a FIFO a path or a link
// names. The picture takes the old file's mode exactly; a new one gets what the umask leaves.
#include "tests/tiko-sim/SimRunOutput.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace tiko::testing {
namespace {

const QByteArray kPngStart("\x89PNG\r\n\x1a\n", 8);

SimOutput Plot(const QString& path, std::string& said) {
    SimOptions options = RunOf(50, {});
    options.plot = path;
    ::testing::internal::CaptureStderr();
    SimOutput output = RunAndRead(options);
    said = ::testing::internal::GetCapturedStderr();
    return output;
}

QByteArray Start(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(8) : QByteArray();
}

struct NoFileCase {
    const char* name;
    mode_t kind; // of what stands there: S_IFCHR or S_IFIFO
    bool linked; // the path is a link to it
    const char* reasonMentions;
};

std::ostream& operator<<(std::ostream& out, const NoFileCase& c) {
    return out << c.name;
}

class PlotOntoNoFile : public ::testing::TestWithParam<NoFileCase> {
  protected:
    QTemporaryDir folder;
};

// A device node of our own (the one of /dev/full) or a FIFO, named or linked to: the run says
// why not, and the node stays the node it was.
TEST_P(PlotOntoNoFile, isRefusedAndLeftAsItWas) {
    const NoFileCase c = GetParam();
    const QByteArray node = QFile::encodeName(folder.path() + "/node");
    if (mknod(node, c.kind | 0666, c.kind == S_IFCHR ? makedev(1, 7) : 0) != 0) {
        GTEST_SKIP() << "cannot make the node here (a device needs root): " << std::strerror(errno);
    }
    const QString path = c.linked ? folder.path() + "/f.png" : QFile::decodeName(node);
    if (c.linked) {
        ASSERT_TRUE(QFile::link("node", path));
    }
    std::string said;
    EXPECT_EQ(Plot(path, said).status, 1);
    EXPECT_NE(said.find(c.reasonMentions), std::string::npos) << said;
    struct stat after {};
    ASSERT_EQ(lstat(node, &after), 0);
    EXPECT_EQ(after.st_mode & S_IFMT, c.kind);
    EXPECT_EQ(QFileInfo(path).isSymLink(), c.linked);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::System | QDir::Hidden).size(),
              c.linked ? 2 : 1); // no lock file, no copy
}

INSTANTIATE_TEST_SUITE_P(Table, PlotOntoNoFile,
                         ::testing::Values(NoFileCase{"linkToADevice", S_IFCHR, true, "device"},
                                           NoFileCase{"device", S_IFCHR, false, "device"},
                                           NoFileCase{"linkToAFifo", S_IFIFO, true, "named pipe"},
                                           NoFileCase{"fifo", S_IFIFO, false, "named pipe"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Through a linked folder and a relative link in it, as dotfiles are laid out: the picture goes
// where the system opens the path, and nowhere else.
TEST(PlotFile, goesThroughLinksWhereTheSystemOpensThePath) {
    QTemporaryDir folder;
    const QString root = folder.path();
    QDir().mkpath(root + "/real/pictures");
    ASSERT_TRUE(QFile::link("real/pictures", root + "/pictures"));
    ASSERT_TRUE(QFile::link("../road.png", root + "/real/pictures/latest.png"));
    std::string said;
    ASSERT_EQ(Plot(root + "/pictures/latest.png", said).status, 0) << said;
    EXPECT_EQ(Start(root + "/real/road.png"), kPngStart);
    EXPECT_FALSE(QFile::exists(root + "/road.png"));
    EXPECT_TRUE(QFileInfo(root + "/real/pictures/latest.png").isSymLink());
}

// A name relative to the current folder, as a user types it: the picture goes there, also through
// a link in it.
TEST(PlotFile, aRelativeNameIsTakenFromTheCurrentFolder) {
    QTemporaryDir folder;
    const QString root = folder.path();
    QDir().mkpath(root + "/real");
    ASSERT_TRUE(QFile::link("real", root + "/linked"));
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(root));
    std::string said;
    const int plain = Plot("road.png", said).status;
    const int linked = Plot("linked/../real/road2.png", said).status;
    QDir::setCurrent(before);
    ASSERT_EQ(plain, 0) << said;
    ASSERT_EQ(linked, 0) << said;
    EXPECT_EQ(Start(root + "/road.png"), kPngStart);
    EXPECT_EQ(Start(root + "/real/road2.png"), kPngStart);
}

class PlotMode : public ::testing::TestWithParam<mode_t> {};

// Root replacing a picture keeps its mode, even one that forbids root's own write.
TEST_P(PlotMode, ofAnOldPictureIsKeptExactly) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root can replace a file whose mode forbids it";
    }
    QTemporaryDir folder;
    const QString path = folder.path() + "/road.png";
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    old.close();
    ASSERT_EQ(chmod(QFile::encodeName(path), GetParam()), 0);
    std::string said;
    ASSERT_EQ(Plot(path, said).status, 0) << said;
    EXPECT_EQ(Start(path), kPngStart);
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(path), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, GetParam()) << std::oct << (status.st_mode & 07777);
}

INSTANTIATE_TEST_SUITE_P(Modes, PlotMode, ::testing::Values(0444, 0400, 0000, 0640, 0604));

TEST(PlotFile, aNewPictureGetsWhatTheUmaskLeaves) {
    QTemporaryDir folder;
    const mode_t umask = ::umask(027);
    std::string said;
    const int status = Plot(folder.path() + "/road.svg", said).status;
    ::umask(umask);
    ASSERT_EQ(status, 0) << said;
    struct stat file {};
    ASSERT_EQ(stat(QFile::encodeName(folder.path() + "/road.svg"), &file), 0);
    EXPECT_EQ(file.st_mode & 07777, 0640u) << std::oct << (file.st_mode & 07777);
}

} // namespace
} // namespace tiko::testing
