// SPDX-License-Identifier: MIT
// tiko-sim films its run as its command line asks, read back with FFmpeg's own decoders against
// the JSON listing of the same run: a frame for each frame the stretch and the speed choose, each
// on screen as long as its frame lasted on the run's clock, and at sampled frames every car's
// sprite at the pixels the listing gives. A signal ends the movie whole with the frames filmed so
// far; a file that cannot be written is refused before the run; a disk that fills keeps the old
// file and the run's summary.
#include "tests/support/NotRegularFiles.h"
#include "tests/tiko-sim/FilmedPixels.h"
#include "tests/tiko-sim/MovieReader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tiko::testing {
namespace {

// What a run of the program left: its status, its listings and summary, what it said.
struct SimRun {
    bool exited = false; // by itself, not killed
    int status = -1;
    QList<QJsonObject> listings;
    QJsonObject summary;
    QString said;
};

QProcessEnvironment InEnglish() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LANGUAGE", "en");
    environment.insert("LC_ALL", "C.UTF-8");
    return environment;
}

SimRun Ended(QProcess& sim) {
    SimRun run;
    run.exited = sim.waitForFinished(60000) && sim.exitStatus() == QProcess::NormalExit;
    run.status = sim.exitCode();
    run.said = QString::fromUtf8(sim.readAllStandardError());
    for (const QByteArray& line : sim.readAllStandardOutput().split('\n')) {
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        if (object.contains("summary")) {
            run.summary = object["summary"].toObject();
        } else if (!object.isEmpty()) {
            run.listings.append(object);
        }
    }
    return run;
}

SimRun RunSim(const QStringList& arguments) {
    QProcess sim;
    sim.setProcessEnvironment(InEnglish());
    sim.start(TIKO_SIM_BINARY, arguments);
    return Ended(sim);
}

// Busy lanes, so that every frame shows cars.
const QStringList kBusy{"--traffic-n", "0", "--traffic-s", "0", "--car-speed", "9"};

struct FilmCase {
    const char* name;
    const char* file;
    std::int64_t frames;
    QStringList arguments; // how it is filmed, besides the busy lanes
    // The stretch it must film, in ms of the run's clock: the frames that end after the one and
    // at or before the other; and every how many of them one is filmed.
    std::int64_t fromMs;
    std::int64_t toMs;
    int every;
    int scale;
    int padding; // black columns at the right
    bool lossless;
};

std::ostream& operator<<(std::ostream& out, const FilmCase& c) {
    return out << c.name;
}

CarRecord RecordOf(const QJsonObject& car) {
    CarRecord record{static_cast<float>(car["left"].toDouble()),
                     static_cast<float>(car["top"].toDouble()),
                     car["visible"].toBool(),
                     {}};
    if (!car["cell"].isNull()) {
        record.cell = car["cell"].toInt();
    }
    return record;
}

// The frames the movie must hold, as the listing gives them: those that end within the stretch,
// every so many, each lasting as long as its frame did on the run's clock (the listing's clock
// at the frame's end, which a virtual run starts at 0).
struct Filmed {
    std::vector<QJsonObject> listings;
    std::vector<int> durations;
};

Filmed FilmedOf(const QList<QJsonObject>& listings, const FilmCase& c) {
    Filmed filmed;
    std::int64_t lastEndMs = 0;
    std::int64_t inStretch = 0;
    for (const QJsonObject& listing : listings) {
        const auto endMs = static_cast<std::int64_t>(listing["clock_ms"].toDouble());
        if (endMs > c.fromMs && endMs <= c.toMs && inStretch++ % c.every == 0) {
            filmed.listings.push_back(listing);
            filmed.durations.push_back(static_cast<int>(endMs - lastEndMs));
        }
        lastEndMs = endMs;
    }
    return filmed;
}

class FilmedCommand : public ::testing::TestWithParam<FilmCase> {
  protected:
    QTemporaryDir folder;
};

constexpr std::size_t kSampleEvery = 10;

TEST_P(FilmedCommand, holdsTheStretchsFramesForTheirDurationsWithEachCarWhereTheListingSays) {
    const FilmCase c = GetParam();
    const QString path = folder.filePath(c.file);
    const SimRun run = RunSim(
        QStringList{"--frames", QString::number(c.frames), "--list-every", "1", "--movie", path} +
        kBusy + c.arguments);
    ASSERT_TRUE(run.exited && run.status == 0) << qPrintable(run.said);
    ASSERT_EQ(run.listings.size(), c.frames);
    const Filmed filmed = FilmedOf(run.listings, c);
    const std::vector<Showing> expected = AsShown(path, filmed.durations);

    MovieReader movie(path);
    ASSERT_EQ(movie.error(), "");
    EXPECT_EQ(movie.Size(), QSize(81 * c.scale + c.padding, 472 * c.scale));
    std::size_t index = 0;
    std::size_t carsSeen = 0;
    for (std::optional<ShownFrame> shown; (shown = movie.Next()); ++index) {
        ASSERT_LT(index, expected.size()) << "more frames than filmed";
        const std::string frameName = "frame " + std::to_string(index);
        EXPECT_EQ(shown->startMs, expected[index].startMs) << frameName;
        EXPECT_EQ(shown->durationMs, expected[index].durationMs) << frameName;
        if (index % kSampleEvery != 0) {
            continue;
        }
        const QJsonObject& listing = filmed.listings[expected[index].filmed];
        for (const Lane lane : kLanes) {
            for (const QJsonValue car :
                 listing[QLatin1String(kLaneNames[lane])]["cars"].toArray()) {
                const CarRecord record = RecordOf(car.toObject());
                if (record.visible) {
                    ExpectCar(shown->picture, lane, record, {c.scale, c.lossless},
                              frameName + " (run frame " +
                                  std::to_string(listing["frame"].toInt()) + ")");
                    carsSeen += WhollyOnTheRoad(record) ? 1 : 0;
                }
            }
        }
    }
    EXPECT_EQ(index, expected.size());
    EXPECT_GE(carsSeen, 3 * (expected.size() / kSampleEvery));
    EXPECT_FALSE(QFile::exists(path + ".lock"));
}

// A run of up to a minute is filmed whole, a longer one over its last minute; --movie-from and
// --movie-to choose a stretch; --movie-speed films every K-th frame, each for a frame's length;
// at Frame Rate 1 a GIF shows every other frame for 2/100 s, keeping the run's pace.
INSTANTIATE_TEST_SUITE_P(
    Table, FilmedCommand,
    ::testing::Values(
        FilmCase{"webmWholeRun", "road.webm", 240, {}, 0, 12000, 1, 1, 0, false},
        FilmCase{"mp4PaddedToEvenSides", "road.mp4", 120, {}, 0, 6000, 1, 1, 1, false},
        FilmCase{"gifLastMinuteFaster",
                 "road.gif",
                 680,
                 {"--frame-rate", "9", "--movie-speed", "5", "--movie-scale", "2"},
                 1200,
                 61200,
                 5,
                 2,
                 0,
                 true},
        FilmCase{"apngStretchEnlarged",
                 "road.png",
                 200,
                 {"--movie-from", "2", "--movie-to", "5", "--movie-scale", "3"},
                 2000,
                 5000,
                 1,
                 3,
                 0,
                 true},
        FilmCase{
            "gifAtFrameRate1", "smooth.gif", 300, {"--frame-rate", "1"}, 0, 3000, 1, 1, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Waits until the file holds at least `bytes`, for at most 30 s.
bool Grown(const QString& path, qint64 bytes) {
    QElapsedTimer waited;
    waited.start();
    while (QFileInfo(path).size() < bytes && waited.elapsed() < 30000) {
        QThread::msleep(20);
    }
    return QFileInfo(path).size() >= bytes;
}

// Interrupted while it films, the run still films the frame it was in, and the movie takes the
// file's place whole, with every frame run.
TEST(MovieCommand, endsWholeAtASignalWithEveryFrameFilmedSoFar) {
    QTemporaryDir folder;
    const QString path = folder.filePath("road.gif");
    QProcess sim;
    sim.setProcessEnvironment(InEnglish());
    sim.start(TIKO_SIM_BINARY,
              QStringList{"--frames", "100000000", "--movie", path, "--movie-from", "0"} + kBusy);
    ASSERT_TRUE(Grown(path + ".lock", 100000)) << "the movie did not grow";
    ::kill(static_cast<pid_t>(sim.processId()), SIGINT);
    const SimRun run = Ended(sim);
    ASSERT_TRUE(run.exited) << qPrintable(run.said);
    const qint64 frames = run.summary["frames"].toInteger();
    ASSERT_GT(frames, 0) << qPrintable(run.said);
    MovieReader movie(path);
    ASSERT_EQ(movie.error(), "");
    qint64 shown = 0;
    while (movie.Next()) {
        ++shown;
    }
    EXPECT_EQ(shown, frames);
    EXPECT_FALSE(QFile::exists(path + ".lock"));
}

// Interrupted before the stretch, the last minute, begins: no movie, and the user is told.
TEST(MovieCommand, endsWithoutAMovieAtASignalBeforeItsStretch) {
    QTemporaryDir folder;
    QProcess sim;
    sim.setProcessEnvironment(InEnglish());
    sim.start(TIKO_SIM_BINARY, {"--frames", "100000000", "--list-every", "100000", "--movie",
                                folder.filePath("road.webm")});
    ASSERT_TRUE(sim.waitForReadyRead(30000)) << "no listing came";
    ::kill(static_cast<pid_t>(sim.processId()), SIGINT);
    const SimRun run = Ended(sim);
    ASSERT_TRUE(run.exited) << qPrintable(run.said);
    EXPECT_TRUE(run.said.contains("before the stretch to film began; no movie was made"))
        << qPrintable(run.said);
    EXPECT_FALSE(run.summary.isEmpty());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// Reads what the terminal shows until `enough` says it is enough or the writer is gone, for at
// most 30 s.
QByteArray ReadTerminal(int terminal, const std::function<bool(const QByteArray&)>& enough) {
    QByteArray shown;
    QElapsedTimer waited;
    waited.start();
    char buffer[4096];
    for (pollfd reader{terminal, POLLIN, 0}; !enough(shown) && waited.elapsed() < 30000;) {
        if (::poll(&reader, 1, 100) > 0) {
            const ssize_t got = ::read(terminal, buffer, sizeof buffer);
            if (got <= 0) {
                break; // EIO: no writer is left
            }
            shown.append(buffer, got);
        }
    }
    return shown;
}

// On a terminal, a run that films counts the movie's frames, filmed of all, and takes the line
// away when a signal ends it.
TEST(MovieCommand, countsItsFramesOnATerminalWhileItFilms) {
    QTemporaryDir folder;
    int terminal = -1;
    int errorSide = -1;
    ASSERT_EQ(::openpty(&terminal, &errorSide, nullptr, nullptr, nullptr), 0);
    const QByteArray path = QFile::encodeName(folder.filePath("road.gif"));
    const QByteArray config = "XDG_CONFIG_HOME=" + QFile::encodeName(folder.path());
    const char* const arguments[] = {TIKO_SIM_BINARY,  "--frames",     "100000000", "--movie",
                                     path.constData(), "--movie-from", "0",         nullptr};
    const char* const environment[] = {"LANGUAGE=en", "LC_ALL=C.UTF-8", config.constData(),
                                       nullptr};
    const pid_t sim = ::fork();
    if (sim == 0) {
        ::dup2(errorSide, STDERR_FILENO);
        ::dup2(::open("/dev/null", O_WRONLY), STDOUT_FILENO);
        ::execve(arguments[0], const_cast<char* const*>(arguments),
                 const_cast<char* const*>(environment));
        ::_exit(127);
    }
    ::close(errorSide);
    const QRegularExpression counting(R"(filmed [\d,]+ of 100,000,000 frames, \d+%, )");
    const QByteArray shown = ReadTerminal(
        terminal, [&](const QByteArray& text) { return counting.match(text).hasMatch(); });
    ::kill(sim, SIGINT);
    const QByteArray after = ReadTerminal(terminal, [](const QByteArray&) { return false; });
    int status = 0;
    ::waitpid(sim, &status, 0);
    ::close(terminal);
    EXPECT_TRUE(counting.match(shown).hasMatch()) << shown.right(300).constData();
    EXPECT_TRUE(WIFEXITED(status)) << status;
    // The last the line wrote is its clearing: back to its start, and erased from there.
    const QByteArray all = shown + after;
    EXPECT_TRUE(all.endsWith("\r\x1b[J") && all.lastIndexOf("filmed") < all.lastIndexOf("\x1b[J"))
        << all.right(200).toPercentEncoding(" ").constData();
}

class MovieCommandOntoNoFile : public ::testing::TestWithParam<NotRegularFile> {};

// Refused before the run, in one line naming the file: no summary, and the thing left as it was.
TEST_P(MovieCommandOntoNoFile, isRefusedBeforeTheRun) {
    QTemporaryDir folder;
    const QString path = folder.filePath("road.webm");
    ASSERT_TRUE(GetParam().make(path)) << std::strerror(errno);
    const SimRun run = RunSim({"--frames", "100", "--movie", path});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.said.startsWith("tiko-sim: cannot write the movie \"" + path + "\": "))
        << qPrintable(run.said);
    EXPECT_TRUE(run.said.contains(GetParam().reasonMentions)) << qPrintable(run.said);
    EXPECT_EQ(run.said.count('\n'), 1);
    EXPECT_TRUE(run.summary.isEmpty() && run.listings.isEmpty());
    EXPECT_EQ(QDir(folder.path())
                  .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"road.webm"});
    EXPECT_FALSE(QFileInfo(path).isFile());
}

INSTANTIATE_TEST_SUITE_P(Table, MovieCommandOntoNoFile,
                         ::testing::Values(NotRegularFile{"fifo", MakeFifo, "named pipe"},
                                           NotRegularFile{"folder", MakeFolder, "folder"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StretchCase {
    QStringList arguments;
    const char* mustMention;
};

std::ostream& operator<<(std::ostream& out, const StretchCase& c) {
    return out << qPrintable(c.arguments.join(' '));
}

class MovieStretch : public ::testing::TestWithParam<StretchCase> {};

// A stretch that holds no frame of the run is refused before it, as a mistake on the command line.
TEST_P(MovieStretch, withoutAFrameOfTheRunIsRefusedBeforeIt) {
    QTemporaryDir folder;
    const SimRun run =
        RunSim(QStringList{"--movie", folder.filePath("road.gif")} + GetParam().arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.said.contains(GetParam().mustMention)) << qPrintable(run.said);
    EXPECT_TRUE(run.summary.isEmpty());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, MovieStretch,
    ::testing::Values(StretchCase{{"--frames", "100", "--movie-from", "5"},
                                  "--movie-from 5 is not within the run's 5 s"},
                      StretchCase{{"--frames", "100", "--movie-to", "0.04"},
                                  "between 0 s and 0.04 s"},
                      StretchCase{{"--frames", "0"}, "no frame to film"}));

// A disk that fills while the run films (a tmpfs of 64 KiB) ends the movie, not the run: the
// summary comes, then one line on the full disk, status 1, and the old movie stays whole.
TEST(MovieCommand, onAFullDiskKeepsTheOldMovieAndTheSummary) {
    QTemporaryDir folder;
    if (mount("tmpfs", QFile::encodeName(folder.path()), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "cannot mount a small tmpfs here (it needs root): " << std::strerror(errno);
    }
    struct Unmount {
        QByteArray at;
        ~Unmount() { umount(at); }
    } unmount{QFile::encodeName(folder.path())};
    const QString path = folder.filePath("road.webm");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("the old movie") == 13);
    }
    const SimRun run = RunSim(QStringList{"--frames", "1200", "--movie", path} + kBusy);
    QByteArray contents;
    if (QFile kept(path); kept.open(QIODevice::ReadOnly)) {
        contents = kept.readAll();
    }
    const QStringList entries = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.summary["frames"].toInt(), 1200);
    EXPECT_TRUE(run.said.startsWith("tiko-sim: cannot write the movie \"" + path + "\": ") &&
                run.said.contains("no space left") && run.said.count('\n') == 1)
        << qPrintable(run.said);
    EXPECT_EQ(contents, "the old movie");
    EXPECT_EQ(entries, QStringList{"road.webm"});
}

} // namespace
} // namespace tiko::testing
