// SPDX-License-Identifier: MIT
#include "CarSketch.h"

#include "TimeSpaceGeometry.h"
#include "TimeSpacePainter.h"

#include <algorithm>
#include <cmath>

namespace tiko {

namespace {

constexpr int kColumnsPerPixel = 2;

int PanelWidth() {
    return static_cast<int>(TimeSpaceGeometry::Panel(Lane::North).width());
}

// 1 + the index of a car's colour among the cell colours and then each lane's template colour.
std::uint8_t ColourIndex(Lane lane, std::optional<int> cell) {
    if (cell && *cell >= 0 && *cell < kColourCells) {
        return static_cast<std::uint8_t>(1 + *cell);
    }
    return static_cast<std::uint8_t>(1 + kColourCells + (lane == Lane::North ? 0 : 1));
}

QRgb Colour(std::uint8_t index) {
    const int cell = index - 1;
    return cell < kColourCells ? CarLineColour(Lane::North, cell).rgb()
                               : CarLineColour(kLanes[cell - kColourCells], std::nullopt).rgb();
}

// Narrows the first `from` columns of each row to its first `to`: each pixel then holds the car
// of the latest column it covers that has one. The columns beyond are cleared. Column x reads
// columns from x on only, so the rows can be narrowed in place.
void Squeeze(std::vector<std::uint8_t>& pixels, int width, int from, int to) {
    for (auto row = pixels.begin(); row != pixels.end(); row += width) {
        for (int x = 0; x < to; ++x) {
            std::uint8_t latest = 0;
            for (int source = x * from / to;
                 source < std::max(x * from / to + 1, (x + 1) * from / to); ++source) {
                latest = row[source] != 0 ? row[source] : latest;
            }
            row[x] = latest;
        }
        std::fill(row + to, row + width, 0);
    }
}

// The cars as the diagram draws them: lines about two pixels wide, a later car over an earlier,
// so that a car that crossed the road within a pixel of time stands as one bar even where its
// line passed from one column into the next.
QImage Finished(const std::vector<std::uint8_t>& pixels, int width, int used) {
    QImage cars(used, TimeSpaceGeometry::kHeight, QImage::Format_ARGB32_Premultiplied);
    const auto at = [&](int x, int y) {
        const bool inside = x >= 0 && x < used && y < TimeSpaceGeometry::kHeight;
        return inside ? pixels[static_cast<std::size_t>(y * width + x)] : std::uint8_t{0};
    };
    for (int y = 0; y < cars.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(cars.scanLine(y));
        for (int x = 0; x < used; ++x) {
            std::uint8_t car = 0;
            // From the latest on: the column after, this one, the row below, the column before.
            for (const std::uint8_t next : {at(x + 1, y), at(x, y), at(x, y + 1), at(x - 1, y)}) {
                car = car == 0 ? next : car;
            }
            out[x] = car == 0 ? 0 : Colour(car);
        }
    }
    return cars;
}

} // namespace

CarSketch::CarSketch()
    : width_(kColumnsPerPixel * PanelWidth()),
      pixels_(static_cast<std::size_t>(width_ * TimeSpaceGeometry::kHeight), 0) {}

void CarSketch::DrawCar(Lane lane, const std::vector<TracePoint>& line, std::optional<int> cell) {
    if (line.empty()) {
        return;
    }
    while (line.back().ms > spanMs_) {
        Widen();
    }
    const std::uint8_t colour = ColourIndex(lane, cell);
    const TimeSpaceGeometry geometry(spanMs_);
    const double left = TimeSpaceGeometry::Panel(Lane::North).left();
    const auto sketched = [&](const TracePoint& point) {
        const QPointF at = geometry.Point(lane, point.ms, point.top);
        return QPointF((at.x() - left) * kColumnsPerPixel, at.y());
    };
    QPointF from = sketched(line.front());
    Segment(from, from, colour);
    for (auto point = line.begin() + 1; point != line.end(); ++point) {
        const QPointF to = sketched(*point);
        Segment(from, to, colour);
        from = to;
    }
    blank_ = false;
}

// One pixel for each column or row the segment crosses, whichever are more.
void CarSketch::Segment(QPointF from, QPointF to, std::uint8_t colour) {
    const auto column = static_cast<int>(std::floor(from.x()));
    if (column == static_cast<int>(std::floor(to.x()))) {
        // Within a column, as most cars of a long run are: the rows it covers.
        const auto top = static_cast<int>(std::floor(std::min(from.y(), to.y())));
        for (int y = top; y <= static_cast<int>(std::floor(std::max(from.y(), to.y()))); ++y) {
            Set(column, y, colour);
        }
        return;
    }
    const QPointF step = to - from;
    const int steps = static_cast<int>(std::ceil(std::max(std::abs(step.x()), std::abs(step.y()))));
    for (int i = 0; i <= steps; ++i) {
        const QPointF at = from + step * (static_cast<double>(i) / steps);
        Set(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())), colour);
    }
}

void CarSketch::Set(int x, int y, std::uint8_t colour) {
    if (x >= 0 && x < width_ && y >= 0 && y < TimeSpaceGeometry::kHeight) {
        pixels_[static_cast<std::size_t>(y * width_ + x)] = colour;
    }
}

void CarSketch::Widen() {
    if (!blank_) {
        Squeeze(pixels_, width_, width_, width_ / 2);
    }
    spanMs_ *= 2;
}

QImage CarSketch::Cars(double durationMs) {
    while (durationMs > spanMs_) {
        Widen();
    }
    std::vector<std::uint8_t> pixels = pixels_;
    const auto used = static_cast<int>(std::ceil(width_ * durationMs / spanMs_));
    Squeeze(pixels, width_, std::clamp(used, PanelWidth(), width_), PanelWidth());
    return Finished(pixels, width_, PanelWidth());
}

} // namespace tiko
