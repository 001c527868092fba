// SPDX-License-Identifier: MIT
// The movie as a player shows it, read back with FFmpeg's own decoders: one frame for each frame
// filmed, each on screen as long as it lasted, every car's sprite where its record puts it
// (exactly in GIF and APNG, within the codec's error in VP9 and H.264), north cars facing up and
// south cars down, and the markings where the window draws them.
#include "painting/RoadPainter.h"
#include "picture/Markings.h"
#include "tests/tiko-sim/FilmedTraffic.h"
#include "tests/tiko-sim/MovieReader.h"
#include "tiko-sim/movie/MovieWriter.h"

#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace tiko::testing {
namespace {

constexpr int kTwipsPerPixel = 15;

int Pixels(float twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

// A car as the road must show it, drawn from the sprite sheet itself: its cell of the north
// sheet in a black frame one pixel wide, and for a south car the same turned top to bottom.
QImage ExpectedCar(Lane lane, int cell) {
    static const QImage north =
        QImage(":/assets/cars-north.png").convertToFormat(QImage::Format_RGB32);
    QImage framed(26, 34, QImage::Format_RGB32);
    framed.fill(Qt::black);
    const QImage picture = north.copy(cell * 24, 0, 24, 32);
    const QImage facing = lane == Lane::North ? picture : picture.mirrored(false, true);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 24; ++x) {
            framed.setPixel(x + 1, y + 1, facing.pixel(x, y));
        }
    }
    return framed;
}

// How far a part of the movie's frame is from what it should show: the largest difference of a
// channel, for the lossless formats, and the mean difference of the luma (BT.709's weights, 0 to
// 255), for the lossy ones: they keep the luma of every pixel, but share the colour of every four
// (4:2:0), which the road's one-pixel lines do not survive.
struct Difference {
    int largest = 0;
    double lumaMean = 0;
};

double Luma(QRgb colour) {
    return 0.2126 * qRed(colour) + 0.7152 * qGreen(colour) + 0.0722 * qBlue(colour);
}

// The frame's pixels for the picture's pixels from `at` on (in the road's pixels), each a
// square of `scale` pixels; the parts off the frame are not compared.
Difference Compare(const QImage& frame, const QImage& expected, QPoint at, int scale) {
    Difference difference;
    double luma = 0;
    int compared = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb want = expected.pixel(x, y);
            for (int dy = 0; dy < scale; ++dy) {
                for (int dx = 0; dx < scale; ++dx) {
                    const QPoint pixel = (at + QPoint(x, y)) * scale + QPoint(dx, dy);
                    if (!frame.rect().contains(pixel)) {
                        continue;
                    }
                    const QRgb got = frame.pixel(pixel);
                    difference.largest = std::max(
                        {difference.largest, std::abs(qRed(got) - qRed(want)),
                         std::abs(qGreen(got) - qGreen(want)), std::abs(qBlue(got) - qBlue(want))});
                    luma += std::abs(Luma(got) - Luma(want));
                    ++compared;
                }
            }
        }
    }
    difference.lumaMean = compared ? luma / compared : 0;
    return difference;
}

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

Lane Other(Lane lane) {
    return lane == Lane::North ? Lane::South : Lane::North;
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

// How far from the right luma VP9 and H.264 leave a car or a marking, at most, on average; and
// H.264's padding, where the codec rings at the sharp edge of the last marking beside it, but
// stays far darker than the orange line (luma 146).
constexpr double kCarLumaError = 8;
constexpr double kMarkingLumaError = 10;
constexpr double kPaddingLumaError = 40;

// The frame shows the picture at `at`: exactly where the format is lossless, else within the
// codec's error.
void ExpectShown(const QImage& frame, const QImage& picture, QPoint at, const FilmCase& c,
                 double lumaError, const std::string& what) {
    const Difference shown = Compare(frame, picture, at, c.scale);
    if (c.lossless) {
        EXPECT_EQ(shown.largest, 0) << what;
    } else {
        EXPECT_LE(shown.lumaMean, lumaError) << what;
    }
}

bool WhollyOnTheRoad(const SampledCar& car) {
    const int top = Pixels(car.record.top);
    return top >= 0 && top + 34 <= kRoadHeight;
}

// The car's sprite where its record puts it, facing the way its lane drives: within a lossy
// codec's error, it must match the car's own sprite better than the same turned round.
void ExpectCar(const QImage& frame, const SampledCar& car, const FilmCase& c,
               const std::string& frameName) {
    ASSERT_TRUE(car.record.visible && car.record.cell);
    const QPoint at(Pixels(car.record.left), Pixels(car.record.top));
    const std::string what =
        frameName + ", " + kLaneNames[car.lane] + " car at top " + std::to_string(car.record.top);
    ExpectShown(frame, ExpectedCar(car.lane, *car.record.cell), at, c, kCarLumaError, what);
    if (!c.lossless && WhollyOnTheRoad(car)) {
        const double right =
            Compare(frame, ExpectedCar(car.lane, *car.record.cell), at, c.scale).lumaMean;
        const double turned =
            Compare(frame, ExpectedCar(Other(car.lane), *car.record.cell), at, c.scale).lumaMean;
        EXPECT_LT(right + 1, turned) << what << ": it faces the wrong way";
    }
}

void ExpectMarkings(const QImage& frame, const FilmCase& c, const std::string& frameName) {
    for (const Marking& marking : kMarkings) {
        const int x = Pixels(static_cast<float>(marking.xTwips));
        ExpectShown(frame, ExpectedMarking(x), QPoint(x, 0), c, kMarkingLumaError,
                    frameName + ", the marking at " + std::to_string(x));
    }
    for (int x = kRoadWidth; x < kRoadWidth + c.padding; ++x) {
        ExpectShown(frame, Column(qRgb(0, 0, 0)), QPoint(x, 0), c, kPaddingLumaError,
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
            ExpectCar(shown->picture, car, c, frameName);
        }
        carsSeen += std::count_if(sampled->second.begin(), sampled->second.end(), WhollyOnTheRoad);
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

struct Showing {
    std::int64_t startMs;
    std::int64_t durationMs;
};

// What a player shows of frames of these durations: each for its own duration. A GIF counts in
// hundredths of a second, so its frames start at the hundredth nearest to their own start and
// last until the next one starts, and the rounding never adds up; but players show a GIF frame
// of less than 2/100 s for 10/100 s, so a frame that would start sooner than that after the last
// one shown is not shown, and the last one stays on screen for it, and for 2/100 s at least.
std::vector<Showing> AsShown(const QString& file, const std::vector<int>& durations) {
    const bool gif = file.endsWith(".gif");
    const auto rounded = [gif](std::int64_t ms) { return gif ? (ms + 5) / 10 * 10 : ms; };
    std::vector<Showing> shown;
    std::int64_t startMs = 0;
    for (const int duration : durations) {
        if (shown.empty() || !gif || startMs >= shown.back().startMs + 20) {
            shown.push_back({startMs, 0});
        }
        startMs += duration;
    }
    for (std::size_t index = 0; index < shown.size(); ++index) {
        const std::int64_t endMs = index + 1 < shown.size() ? shown[index + 1].startMs : startMs;
        shown[index].durationMs = rounded(endMs) - rounded(shown[index].startMs);
        if (gif && index + 1 == shown.size()) {
            shown[index].durationMs = std::max<std::int64_t>(shown[index].durationMs, 20);
        }
    }
    for (Showing& frame : shown) {
        frame.startMs = rounded(frame.startMs);
    }
    return shown;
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
