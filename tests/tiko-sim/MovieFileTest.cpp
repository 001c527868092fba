// SPDX-License-Identifier: MIT
// Where a movie is written: a file whose name asks for a known format, refused before the first
// frame where no regular file can be written; and put in the file's place whole or not at all,
// so that a full disk, a read-only disk or a movie left unfinished keeps the old file as it was
// and leaves no copy behind.
#include "tests/support/NotRegularFiles.h"
#include "tests/tiko-sim/FilmedTraffic.h"
#include "tests/tiko-sim/MovieReader.h"
#include "tiko-sim/movie/MovieFormat.h"
#include "tiko-sim/movie/MovieWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/mount.h>

namespace tiko::testing {
namespace {

const QByteArray kOldMovie = "the old movie";

void Write(const QString& path, const QByteArray& contents) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size());
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What stands in the folder, hidden files and the copy beside the movie included.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                  QDir::NoDotAndDotDot);
}

MovieWriter::Frames RoadFrames() {
    return {QSize(kRoadWidth, kRoadHeight), 1, {qRgb(0, 0, 0)}};
}

class MovieName : public ::testing::TestWithParam<const char*> {};

// A name that asks for no format is refused before the run and at the start alike, with the
// names that do; nothing is made.
TEST_P(MovieName, ofNoKnownFormatIsRefusedWithTheKnownOnes) {
    QTemporaryDir folder;
    const QString path = folder.filePath(GetParam());
    const QString known = ".webm, .mp4, .gif, .png, .apng";
    EXPECT_TRUE(WhyNoMovieAt(path).contains(known)) << qPrintable(WhyNoMovieAt(path));
    QString reason;
    EXPECT_FALSE(MovieWriter::Start(path, RoadFrames(), reason));
    EXPECT_TRUE(reason.contains(known)) << qPrintable(reason);
    EXPECT_TRUE(Entries(folder.path()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Names, MovieName,
                         ::testing::Values("road.avi", "road", "road.webm.part", "road.svg"),
                         [](const auto& info) {
                             return QString(info.param).replace('.', '_').toStdString();
                         });

TEST(MovieName, ofAKnownFormatIsTakenInAnyCase) {
    QTemporaryDir folder;
    for (const char* name : {"road.webm", "ROAD.MP4", "road.Gif", "road.png", "road.APNG"}) {
        EXPECT_EQ(WhyNoMovieAt(folder.filePath(name)), "") << name;
    }
}

struct NoFileCase {
    NotRegularFile file;
    bool linked; // the movie's name is a link to it
};

std::ostream& operator<<(std::ostream& out, const NoFileCase& c) {
    return out << c.file.name << (c.linked ? " linked to" : "");
}

class MovieOntoNoFile : public ::testing::TestWithParam<NoFileCase> {};

// A folder, a FIFO or a device, named or linked to: refused before the first frame and at the
// start, and left as it was.
TEST_P(MovieOntoNoFile, isRefusedAndLeftAsItWas) {
    const NoFileCase c = GetParam();
    QTemporaryDir folder;
    const QString thing = folder.filePath("thing.webm");
    if (!c.file.make(thing)) {
        GTEST_SKIP() << "cannot make a " << c.file.name << " here: " << std::strerror(errno);
    }
    const QString path = c.linked ? folder.filePath("road.webm") : thing;
    if (c.linked) {
        ASSERT_TRUE(QFile::link("thing.webm", path));
    }
    const QStringList before = Entries(folder.path());
    EXPECT_TRUE(WhyNoMovieAt(path).contains(c.file.reasonMentions))
        << qPrintable(WhyNoMovieAt(path));
    QString reason;
    EXPECT_FALSE(MovieWriter::Start(path, RoadFrames(), reason));
    EXPECT_TRUE(reason.contains(c.file.reasonMentions)) << qPrintable(reason);
    EXPECT_EQ(Entries(folder.path()), before); // no copy beside it
    struct stat status {};
    ASSERT_EQ(lstat(QFile::encodeName(thing), &status), 0);
    EXPECT_FALSE(S_ISREG(status.st_mode));
}

const NotRegularFile kFifo{"fifo", MakeFifo, "named pipe"};
const NotRegularFile kFolder{"folder", MakeFolder, "folder"};
const NotRegularFile kDevice{"device", MakeNullDevice, "device"};

INSTANTIATE_TEST_SUITE_P(Table, MovieOntoNoFile,
                         ::testing::Values(NoFileCase{kFifo, false}, NoFileCase{kFifo, true},
                                           NoFileCase{kFolder, false}, NoFileCase{kDevice, false},
                                           NoFileCase{kDevice, true}),
                         [](const auto& info) {
                             return std::string(info.param.file.name) +
                                    (info.param.linked ? "Linked" : "");
                         });

// The test's folder as a disk of its own (a tmpfs of 64 KiB), holding an old movie.
class MovieOnASmallDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        if (mount("tmpfs", QFile::encodeName(folder.path()), "tmpfs", 0, "size=64k") != 0) {
            GTEST_SKIP() << "cannot mount a small tmpfs here (it needs root): "
                         << std::strerror(errno);
        }
        mounted_ = true;
        Write(path, kOldMovie);
    }
    void TearDown() override {
        if (mounted_) {
            umount(QFile::encodeName(folder.path()));
        }
    }

    QTemporaryDir folder;
    const QString path = folder.filePath("road.webm");
    bool mounted_ = false;
};

// Ten seconds of traffic do not fit: the user learns the disk is full, in one line, and the old
// movie stays whole, with no copy left once the writer is gone.
TEST_F(MovieOnASmallDisk, filledKeepsTheOldMovieAndSaysSo) {
    FilmedTraffic traffic(50);
    QString reason;
    auto writer = MovieWriter::Start(path, traffic.Frames(1), reason);
    ASSERT_TRUE(writer) << qPrintable(reason);
    reason = traffic.Film(*writer, std::vector<int>(200, 50), 0);
    if (reason.isEmpty()) {
        reason = writer->Finish();
    }
    writer.reset();
    EXPECT_TRUE(reason.contains("no space left")) << qPrintable(reason);
    EXPECT_FALSE(reason.contains('\n')) << qPrintable(reason);
    EXPECT_EQ(Contents(path), kOldMovie);
    EXPECT_EQ(Entries(folder.path()), QStringList{"road.webm"});
}

// A disk made read-only: refused before the first frame and at the start, the old movie kept.
TEST_F(MovieOnASmallDisk, readOnlyRefusesTheMovieBeforeItsFirstFrame) {
    ASSERT_EQ(mount("tmpfs", QFile::encodeName(folder.path()), "tmpfs", MS_REMOUNT | MS_RDONLY,
                    "size=64k"),
              0)
        << std::strerror(errno);
    EXPECT_TRUE(WhyNoMovieAt(path).contains("read-only")) << qPrintable(WhyNoMovieAt(path));
    QString reason;
    EXPECT_FALSE(MovieWriter::Start(path, RoadFrames(), reason));
    EXPECT_TRUE(reason.contains("read-only")) << qPrintable(reason);
    EXPECT_EQ(Contents(path), kOldMovie);
}

// A movie left unfinished, or finished without a frame, is no movie: the old one stays, and
// nothing is left beside it. One that is finished takes its place.
TEST(MovieFile, isPutInPlaceOnlyWhenFinishedWithFrames) {
    QTemporaryDir folder;
    const QString path = folder.filePath("road.gif");
    Write(path, kOldMovie);
    FilmedTraffic traffic(50);
    QString reason;
    auto unfinished = MovieWriter::Start(path, traffic.Frames(1), reason);
    ASSERT_TRUE(unfinished) << qPrintable(reason);
    ASSERT_EQ(traffic.Film(*unfinished, std::vector<int>(20, 50), 0), "");
    unfinished.reset();
    EXPECT_EQ(Contents(path), kOldMovie);
    EXPECT_EQ(Entries(folder.path()), QStringList{"road.gif"});

    auto empty = MovieWriter::Start(path, traffic.Frames(1), reason);
    ASSERT_TRUE(empty) << qPrintable(reason);
    EXPECT_TRUE(empty->Finish().contains("no frames"));
    empty.reset();
    EXPECT_EQ(Contents(path), kOldMovie);
    EXPECT_EQ(Entries(folder.path()), QStringList{"road.gif"});

    auto finished = MovieWriter::Start(path, traffic.Frames(1), reason);
    ASSERT_TRUE(finished) << qPrintable(reason);
    ASSERT_EQ(traffic.Film(*finished, std::vector<int>(20, 50), 0), "");
    ASSERT_EQ(finished->Finish(), "");
    EXPECT_EQ(Entries(folder.path()), QStringList{"road.gif"});
    MovieReader movie(path);
    EXPECT_EQ(movie.error(), "");
    int frames = 0;
    while (movie.Next()) {
        ++frames;
    }
    EXPECT_EQ(frames, 20);
}

} // namespace
} // namespace tiko::testing
