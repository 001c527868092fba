// SPDX-License-Identifier: MIT
#pragma once

// What a movie of the road must show, from outside the painting: each car's sprite cut from the
// sprite sheet itself at the pixels its record gives, and each frame when and for how long a
// player shows it.

#include "picture/PixelGrid.h"
#include "sim/CarImageTable.h"
#include "sim/Lane.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tiko::testing {

inline int Pixels(float twips) {
    constexpr int kTwipsToThePixel = 15;
    return static_cast<int>(std::lround(twips / kTwipsToThePixel));
}

// A car as the road must show it, drawn from the sprite sheet itself: its cell of the north
// sheet in a black frame one pixel wide, and for a south car the same turned top to bottom.
inline QImage ExpectedCar(Lane lane, int cell) {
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

inline double Luma(QRgb colour) {
    return 0.2126 * qRed(colour) + 0.7152 * qGreen(colour) + 0.0722 * qBlue(colour);
}

// The frame's pixels for the picture's pixels from `at` on (in the road's pixels), each a
// square of `scale` pixels; the parts off the frame are not compared.
inline Difference Compare(const QImage& frame, const QImage& expected, QPoint at, int scale) {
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

// How a movie keeps its pixels: the scale it enlarges them by, and whether it keeps each exactly.
struct MovieLook {
    int scale = 1;
    bool lossless = true;
};

// How far from the right luma VP9 and H.264 leave a car, at most, on average.
constexpr double kCarLumaError = 8;

// The frame shows the picture at `at`: exactly where the format is lossless, else within the
// codec's error.
inline void ExpectShown(const QImage& frame, const QImage& picture, QPoint at,
                        const MovieLook& look, double lumaError, const std::string& what) {
    const Difference shown = Compare(frame, picture, at, look.scale);
    if (look.lossless) {
        EXPECT_EQ(shown.largest, 0) << what;
    } else {
        EXPECT_LE(shown.lumaMean, lumaError) << what;
    }
}

inline bool WhollyOnTheRoad(const CarRecord& car) {
    const int top = Pixels(car.top);
    return top >= 0 && top + 34 <= kRoadHeight;
}

// The car's sprite where its record puts it, facing the way its lane drives: within a lossy
// codec's error, it must match the car's own sprite better than the same turned round.
inline void ExpectCar(const QImage& frame, Lane lane, const CarRecord& car, const MovieLook& look,
                      const std::string& frameName) {
    ASSERT_TRUE(car.visible && car.cell);
    const QPoint at(Pixels(car.left), Pixels(car.top));
    const std::string what =
        frameName + ", " + kLaneNames[lane] + " car at top " + std::to_string(car.top);
    ExpectShown(frame, ExpectedCar(lane, *car.cell), at, look, kCarLumaError, what);
    if (!look.lossless && WhollyOnTheRoad(car)) {
        const Lane other = lane == Lane::North ? Lane::South : Lane::North;
        const double right = Compare(frame, ExpectedCar(lane, *car.cell), at, look.scale).lumaMean;
        const double turned =
            Compare(frame, ExpectedCar(other, *car.cell), at, look.scale).lumaMean;
        EXPECT_LT(right + 1, turned) << what << ": it faces the wrong way";
    }
}

// A frame as a player shows it, and which of the frames filmed it is.
struct Showing {
    std::int64_t startMs;
    std::int64_t durationMs;
    std::size_t filmed;
};

// What a player shows of frames of these durations: each for its own duration. A GIF counts in
// hundredths of a second, so its frames start at the hundredth nearest to their own start and
// last until the next one starts, and the rounding never adds up; but players show a GIF frame
// of less than 2/100 s for 10/100 s, so a frame that would start sooner than that after the last
// one shown is not shown, and the last one stays on screen for it, and for 2/100 s at least.
inline std::vector<Showing> AsShown(const QString& file, const std::vector<int>& durations) {
    const bool gif = file.endsWith(".gif", Qt::CaseInsensitive);
    const auto rounded = [gif](std::int64_t ms) { return gif ? (ms + 5) / 10 * 10 : ms; };
    std::vector<Showing> shown;
    std::int64_t startMs = 0;
    for (std::size_t filmed = 0; filmed < durations.size(); ++filmed) {
        if (shown.empty() || !gif || startMs >= shown.back().startMs + 20) {
            shown.push_back({startMs, 0, filmed});
        }
        startMs += durations[filmed];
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

} // namespace tiko::testing
