// SPDX-License-Identifier: MIT
// The movie as a player shows it, read back with FFmpeg's own decoders: one frame for each frame
// filmed, each on screen as long as it lasted, every car's sprite where its record puts it
// (exactly in GIF and APNG, within the codec's error in VP9 and H.264), north cars facing up and
// south cars down, and the markings where the window draws them.
#include "painting/RoadPainter.h"
#include "picture/Markings.h"
#include "tests/tiko-sim/FilmedPixels.h"
#include "tests/tiko-sim/FilmedTraffic.h"
#include "tests/tiko-sim/MovieReader.h"
#include "tiko-sim/movie/MovieWriter.h"

#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace tiko::testing {
namespace {

// A column of the road's height in one colour.
QImage Column(QRgb colour) {
    QImage column(1, kRoadHeight, QImage::Format_RGB32);
    column.fill(colour);
    return column;
}

// A marking as the window draws it, a column of the road's height: the orange edge lines, and
// the white centre line at pixel 40 in dashes, four pixels on and two off.
QImage ExpectedMarking(int x) {
    if (x != 40) {
        return Column(qRgb(255, 128, 0));
    }
    QImage column = Column(qRgb(0, 0, 0));
    for (int y = 0; y < kRoadHeight; y += 6) {
        for (int on = y; on < std::min(y + 4, kRoadHeight); ++on) {
            column.setPixel(0, on, qRgb(255, 255, 255));
        }
    }
    return column;
}

struct FilmCase {
    const char* name;
    const char* file;
    int scale;
    const char* codec; // the decoder that reads it
    int padding;       // black columns added at the right
    bool lossless;
};

std::ostream& operator<<(std::ostream& out, const FilmCase& c) {
    return out << c.name;
}

// How far from the right luma VP9 and H.264 leave a marking, at most, on average; and H.264's
// padding, where the codec rings at the sharp edge of the last marking beside it, but stays far
// darker than the orange line (luma 146).
constexpr double kMarkingLumaError = 10;
constexpr double kPaddingLumaError = 40;

MovieLook LookOf(const FilmCase& c) {
    return {c.scale, c.lossless};
}

void ExpectMarkings(const QImage& frame, const FilmCase& c, const std::string& frameName) {
    for (const Marking& marking : kMarkings) {
        const int x = Pixels(static_cast<float>(marking.xTwips));
        ExpectShown(frame, ExpectedMarking(x), QPoint(x, 0), LookOf(c), kMarkingLumaError,
                    frameName + ", the marking at " + std::to_string(x));
    }
    for (int x = kRoadWidth; x < kRoadWidth + c.padding; ++x) {
        ExpectShown(frame, Column(qRgb(0, 0, 0)), QPoint(x, 0), LookOf(c), kPaddingLumaError,
                    frameName + ", the padding");
    }
}

class FilmedRoad : public ::testing::TestWithParam<FilmCase> {
  protected:
    QTemporaryDir folder;
};

constexpr int kFrameMs = 50;
constexpr int kFrames = 240;
constexpr int kSampleEvery = 20;

TEST_P(FilmedRoad, showsEveryFrameForItsDurationWithEachCarWhereItsRecordSays) {
    const FilmCase c = GetParam();
    const QString path = folder.filePath(c.file);
    FilmedTraffic traffic(kFrameMs);
    QString reason;
    auto writer = MovieWriter::Start(path, traffic.Frames(c.scale), reason);
    ASSERT_TRUE(writer) << qPrintable(reason);
    ASSERT_EQ(traffic.Film(*writer, std::vector<int>(kFrames, kFrameMs), kSampleEvery), "");
    ASSERT_EQ(writer->Finish(), "");

    MovieReader movie(path);
    ASSERT_EQ(movie.error(), "");
    EXPECT_STREQ(movie.Codec(), c.codec);
    EXPECT_EQ(movie.Size(), QSize(kRoadWidth * c.scale + c.padding, kRoadHeight * c.scale));
    std::size_t index = 0;
    std::size_t carsSeen = 0;
    for (std::optional<ShownFrame> shown; (shown = movie.Next()); ++index) {
        const std::string frameName = "frame " + std::to_string(index);
        EXPECT_EQ(shown->startMs, static_cast<std::int64_t>(index) * kFrameMs) << frameName;
        EXPECT_EQ(shown->durationMs, kFrameMs) << frameName;
        const auto sampled = traffic.samples.find(index);
        if (sampled == traffic.samples.end()) {
            continue;
        }
        for (const SampledCar& car : sampled->second) {
            ExpectCar(shown->picture, car.lane, car.record, LookOf(c), frameName);
        }
        carsSeen +=
            std::count_if(sampled->second.begin(), sampled->second.end(),
                          [](const SampledCar& car) { return WhollyOnTheRoad(car.record); });
        ExpectMarkings(shown->picture, c, frameName);
    }
    EXPECT_EQ(index, static_cast<std::size_t>(kFrames));
    EXPECT_GE(carsSeen, 60u);
}

INSTANTIATE_TEST_SUITE_P(Formats, FilmedRoad,
                         ::testing::Values(FilmCase{"webm", "road.webm", 1, "vp9", 0, false},
                                           FilmCase{"mp4", "road.mp4", 1, "h264", 1, false},
                                           FilmCase{"mp4Enlarged", "road.MP4", 3, "h264", 1, false},
                                           FilmCase{"gif", "road.gif", 1, "gif", 0, true},
                                           FilmCase{"gifEnlarged", "road.gif", 2, "gif", 0, true},
                                           FilmCase{"png", "road.png", 1, "apng", 0, true},
                                           FilmCase{"apngEnlarged", "road.apng", 2, "apng", 0,
                                                    true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TimingCase {
    const char* name;
    const char* file;
    std::vector<int> durations; // of the frames filmed, in ms
};

std::ostream& operator<<(std::ostream& out, const TimingCase& c) {
    return out << c.name;
}

// Frames of the shortest Frame Rate, 10 ms, and a last one of its own length.
std::vector<int> Smooth(int last) {
    std::vector<int> durations(60, 10);
    durations.push_back(last);
    return durations;
}

class MovieTiming : public ::testing::TestWithParam<TimingCase> {};

TEST_P(MovieTiming, showsEachFrameForItsOwnDuration) {
    const TimingCase c = GetParam();
    QTemporaryDir folder;
    const QString path = folder.filePath(c.file);
    FilmedTraffic traffic(c.durations.front());
    QString reason;
    auto writer = MovieWriter::Start(path, traffic.Frames(1), reason);
    ASSERT_TRUE(writer) << qPrintable(reason);
    ASSERT_EQ(traffic.Film(*writer, c.durations, 0), "");
    ASSERT_EQ(writer->Finish(), "");
    const std::vector<Showing> expected = AsShown(path, c.durations);
    MovieReader movie(path);
    ASSERT_EQ(movie.error(), "");
    std::size_t index = 0;
    for (std::optional<ShownFrame> shown; (shown = movie.Next()); ++index) {
        ASSERT_LT(index, expected.size());
        EXPECT_EQ(shown->startMs, expected[index].startMs) << "frame " << index;
        EXPECT_EQ(shown->durationMs, expected[index].durationMs) << "frame " << index;
    }
    EXPECT_EQ(index, expected.size());
}

INSTANTIATE_TEST_SUITE_P(Durations, MovieTiming,
                         ::testing::Values(TimingCase{"webm", "smooth.webm", Smooth(30)},
                                           TimingCase{"mp4", "smooth.mp4", Smooth(30)},
                                           TimingCase{"gif", "smooth.gif", Smooth(30)},
                                           TimingCase{"gifEndingShort", "short.gif", Smooth(10)},
                                           TimingCase{"apng", "smooth.apng", Smooth(30)},
                                           TimingCase{"gifOfRoundedFrames", "rounded.gif",
                                                      std::vector<int>(41, 15)}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tiko::testing
