// SPDX-License-Identifier: MIT
#include "CarSketch.h"

#include "PlotGeometry.h"
#include "TimeSpacePlot.h"

#include <algorithm>
#include <cmath>

namespace tiko {

namespace {

constexpr int kColumnsPerPixel = 2;
constexpr std::uint32_t kColourBits = 4;
constexpr std::uint32_t kCounts = (1u << (32 - kColourBits)) - 1;

int PanelWidth() {
    return static_cast<int>(PlotGeometry::Panel(Lane::North).width());
}

// The cell colours, then each lane's template colour.
std::uint32_t ColourIndex(Lane lane, std::optional<int> cell) {
    if (cell && *cell >= 0 && *cell < kColourCells) {
        return static_cast<std::uint32_t>(*cell);
    }
    return kColourCells + (lane == Lane::North ? 0 : 1);
}

QRgb Colour(std::uint32_t index) {
    const auto cell = static_cast<int>(index);
    return cell < kColourCells ? CarLineColour(Lane::North, cell).rgb()
                               : CarLineColour(kLanes[cell - kColourCells], std::nullopt).rgb();
}

// Whether pixel a holds a car drawn after that of pixel b. The count goes round; the cars that
// meet in a pixel were drawn far less than half of it apart.
bool Later(std::uint32_t a, std::uint32_t b) {
    a >>= kColourBits;
    b >>= kColourBits;
    return b == 0 || (a != 0 && ((a - b) & kCounts) < kCounts / 2);
}

// Narrows the first `from` columns of each row to its first `to`: each pixel then holds the latest
// car of those it covers. The columns beyond are cleared. Column x reads columns from x on only,
// so the rows can be narrowed in place.
void Squeeze(std::vector<std::uint32_t>& pixels, int width, int from, int to) {
    for (auto row = pixels.begin(); row != pixels.end(); row += width) {
        for (int x = 0; x < to; ++x) {
            const int first = x * from / to;
            int latest = first;
            for (int source = first + 1; source < (x + 1) * from / to; ++source) {
                latest = Later(row[source], row[latest]) ? source : latest;
            }
            row[x] = row[latest];
        }
        std::fill(row + to, row + width, 0);
    }
}

// The cars as the diagram draws them: lines about two pixels wide, the latest car over the
// others, so that a car that crossed the road within a pixel of time stands as one bar even
// where its line passed from one column into the next.
QImage Finished(const std::vector<std::uint32_t>& pixels, int width, int used) {
    QImage cars(used, PlotGeometry::kHeight, QImage::Format_ARGB32_Premultiplied);
    const auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; };
    for (int y = 0; y < cars.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(cars.scanLine(y));
        for (int x = 0; x < used; ++x) {
            std::uint32_t latest = at(x, y);
            for (const QPoint next : {QPoint(x - 1, y), QPoint(x + 1, y), QPoint(x, y + 1)}) {
                if (cars.rect().contains(next) && Later(at(next.x(), next.y()), latest)) {
                    latest = at(next.x(), next.y());
                }
            }
            out[x] = latest == 0 ? 0 : Colour(latest & ((1u << kColourBits) - 1));
        }
    }
    return cars;
}

} // namespace

CarSketch::CarSketch()
    : width_(kColumnsPerPixel * PanelWidth()),
      pixels_(static_cast<std::size_t>(width_ * PlotGeometry::kHeight), 0) {}

void CarSketch::DrawCar(Lane lane, const std::vector<TracePoint>& line, std::optional<int> cell) {
    if (line.empty()) {
        return;
    }
    while (line.back().ms > spanMs_) {
        Widen();
    }
    drawn_ = drawn_ % kCounts + 1;
    const std::uint32_t car = drawn_ << kColourBits | ColourIndex(lane, cell);
    const PlotGeometry geometry(spanMs_);
    const double left = PlotGeometry::Panel(Lane::North).left();
    const auto sketched = [&](const TracePoint& point) {
        const QPointF at = geometry.Point(lane, point.ms, point.top);
        return QPointF((at.x() - left) * kColumnsPerPixel, at.y());
    };
    QPointF from = sketched(line.front());
    Segment(from, from, car);
    for (auto point = line.begin() + 1; point != line.end(); ++point) {
        const QPointF to = sketched(*point);
        Segment(from, to, car);
        from = to;
    }
}

// One pixel for each column or row the segment crosses, whichever are more.
void CarSketch::Segment(QPointF from, QPointF to, std::uint32_t car) {
    const QPointF step = to - from;
    const int steps = static_cast<int>(std::ceil(std::max(std::abs(step.x()), std::abs(step.y()))));
    const auto column = static_cast<int>(std::floor(from.x()));
    if (column == static_cast<int>(std::floor(to.x()))) {
        // Within a column, as most cars of a long run are: the rows it covers.
        const int top = std::max(0, static_cast<int>(std::floor(std::min(from.y(), to.y()))));
        const int bottom = std::min(PlotGeometry::kHeight - 1,
                                    static_cast<int>(std::floor(std::max(from.y(), to.y()))));
        for (int y = top; column >= 0 && column < width_ && y <= bottom; ++y) {
            pixels_[static_cast<std::size_t>(y * width_ + column)] = car;
        }
        return;
    }
    for (int i = 0; i <= steps; ++i) {
        const QPointF at = from + step * (static_cast<double>(i) / steps);
        const auto x = static_cast<int>(std::floor(at.x()));
        const auto y = static_cast<int>(std::floor(at.y()));
        if (x >= 0 && x < width_ && y >= 0 && y < PlotGeometry::kHeight) {
            pixels_[static_cast<std::size_t>(y * width_ + x)] = car;
        }
    }
}

void CarSketch::Widen() {
    if (drawn_ != 0) {
        Squeeze(pixels_, width_, width_, width_ / 2);
    }
    spanMs_ *= 2;
}

QImage CarSketch::Cars(double durationMs) {
    while (durationMs > spanMs_) {
        Widen();
    }
    std::vector<std::uint32_t> pixels = pixels_;
    const auto used = static_cast<int>(std::ceil(width_ * durationMs / spanMs_));
    Squeeze(pixels, width_, std::clamp(used, PanelWidth(), width_), PanelWidth());
    return Finished(pixels, width_, PanelWidth());
}

} // namespace tiko
