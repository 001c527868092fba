// SPDX-License-Identifier: MIT
#include "tiko-sim/diagram/CarColumns.h"

#include "tiko-sim/diagram/TimeSpaceGeometry.h"
#include "tiko-sim/diagram/TimeSpacePainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace tiko {

namespace {

const int kPanelWidth = static_cast<int>(TimeSpaceGeometry::Panel(Lane::North).width());
const int kLaneRows = static_cast<int>(TimeSpaceGeometry::Panel(Lane::North).height());
const int kColumns = 2 * kPanelWidth;
const int kColumnRows = 2 * kLaneRows;

int LaneOffset(Lane lane) {
    return lane == Lane::North ? 0 : kLaneRows;
}

// A car's row in its lane's panel, from its top: a straight line, worked out once per lane.
struct Rows {
    double atZero;
    double perTwip;
};

Rows RowsOf(Lane lane) {
    const auto row = [lane](float top) {
        return TimeSpaceGeometry::Y(lane, TimeSpaceGeometry::Position(top)) -
               TimeSpaceGeometry::Panel(lane).top();
    };
    return {row(0), (row(10000) - row(0)) / 10000};
}

const PerLane<Rows> kRows{RowsOf(Lane::North), RowsOf(Lane::South)};

int RowOf(Lane lane, float top) {
    const double row = kRows[lane].atZero + kRows[lane].perTwip * top;
    return std::clamp(static_cast<int>(std::floor(row)), 0, kLaneRows - 1);
}

// 1 + the index of a car's colour among the cell colours and then each lane's template colour.
std::uint8_t ColourIndex(Lane lane, std::optional<int> cell) {
    if (cell && *cell >= 0 && *cell < kColourCells) {
        return static_cast<std::uint8_t>(1 + *cell);
    }
    return static_cast<std::uint8_t>(1 + kColourCells + (lane == Lane::North ? 0 : 1));
}

// The colours by index, none at 0.
std::array<QRgb, 1 + kColourCells + 2> Palette() {
    std::array<QRgb, 1 + kColourCells + 2> palette{};
    for (int cell = 0; cell < kColourCells; ++cell) {
        palette[ColourIndex(Lane::North, cell)] = CarLineColour(Lane::North, cell).rgb();
    }
    for (const Lane lane : kLanes) {
        palette[ColourIndex(lane, std::nullopt)] = CarLineColour(lane, std::nullopt).rgb();
    }
    return palette;
}

// Narrows the first `from` columns to `to`, in place: each pixel then holds the car of the latest
// column it covers that has one. Narrowed, column x reads columns from x on only; widened, as a
// run of a few milliseconds is, from x back, and the columns are then worked from the last.
// Columns from `used` on are empty, and so are those they become.
void Narrow(std::vector<std::uint8_t>& pixels, int from, int to, int used) {
    const int filled = std::min(to, (used * to + from - 1) / from);
    for (int i = 0; i < filled; ++i) {
        const int x = from >= to ? i : filled - 1 - i;
        std::uint8_t* out = &pixels[static_cast<std::size_t>(x) * kColumnRows];
        const int first = x * from / to;
        const int end = std::max(first + 1, (x + 1) * from / to);
        std::memmove(out, &pixels[static_cast<std::size_t>(first) * kColumnRows], kColumnRows);
        for (int source = first + 1; source < end; ++source) {
            const std::uint8_t* later = &pixels[static_cast<std::size_t>(source) * kColumnRows];
            for (int row = 0; row < kColumnRows; ++row) {
                out[row] = later[row] != 0 ? later[row] : out[row];
            }
        }
    }
    std::fill(pixels.begin() + static_cast<std::ptrdiff_t>(filled) * kColumnRows, pixels.end(), 0);
}

} // namespace

CarColumns::CarColumns(double fromMs)
    : fromMs_(fromMs), spanMs_(kColumns),
      pixels_(static_cast<std::size_t>(kColumns) * kColumnRows, 0) {}

void CarColumns::AddFrame(double ms, const TrafficState& traffic, const CarImageTable& images) {
    int column = column_;
    // Most frames stay in the column of the frame before.
    if (ms >= nextColumnMs_) {
        while (ms - fromMs_ >= spanMs_) {
            Widen();
        }
        column = std::max(0, static_cast<int>(std::floor((ms - fromMs_) / spanMs_ * kColumns)));
        nextColumnMs_ = fromMs_ + (column + 1) * spanMs_ / kColumns;
    }
    for (const Lane lane : kLanes) {
        AddLaneFrame(lane, ms, column, traffic[lane], images);
    }
    column_ = column;
    lastMs_ = ms;
}

void CarColumns::AddLaneFrame(Lane lane, double ms, int column, const LaneState& state,
                              const CarImageTable& images) {
    IndexWindow<Car>& cars = lanes_[lane];
    // Those that left were last seen in the column before.
    cars.DropBelow(state.First, [&](CarIndex, const Car& car) {
        Cover(lane, column_, car.fromTop, car.lastTop, car.colour);
    });
    images.ForEachCar(lane, [&](CarIndex k, const CarRecord& record) {
        if (cars.Contains(k)) {
            Car& car = cars[k];
            if (column != column_) {
                CrossInto(lane, car, ms, record.top, column);
            }
            car.lastTop = record.top;
        } else if (k == cars.End()) {
            cars.ExtendTo(k, Car{record.top, record.top, ColourIndex(lane, record.cell)});
        }
    });
}

// From where the car was last seen to where it is now: each column on the way gets the part of
// the move within it, so that a line stays whole however many columns a frame spans.
void CarColumns::CrossInto(Lane lane, Car& car, double ms, float top, int column) {
    for (int c = column_; c < column; ++c) {
        const double boundaryMs = fromMs_ + (c + 1) * spanMs_ / kColumns;
        const double share = std::clamp((boundaryMs - lastMs_) / (ms - lastMs_), 0.0, 1.0);
        const auto at = static_cast<float>(car.lastTop + share * (top - car.lastTop));
        Cover(lane, c, car.fromTop, at, car.colour);
        car.fromTop = at;
    }
}

void CarColumns::Cover(Lane lane, int column, float fromTop, float toTop, std::uint8_t colour) {
    const int a = RowOf(lane, fromTop);
    const int b = RowOf(lane, toTop);
    const std::size_t start = static_cast<std::size_t>(column) * kColumnRows +
                              static_cast<std::size_t>(LaneOffset(lane) + std::min(a, b));
    std::memset(&pixels_[start], colour, static_cast<std::size_t>(std::abs(a - b) + 1));
}

void CarColumns::Widen() {
    Narrow(pixels_, kColumns, kPanelWidth, column_ + 1);
    spanMs_ *= 2;
    column_ /= 2;
}

void CarColumns::Finish() {
    for (const Lane lane : kLanes) {
        IndexWindow<Car>& cars = lanes_[lane];
        for (; !cars.Empty(); cars.DropFront()) {
            const Car& car = cars[cars.Front()];
            Cover(lane, column_, car.fromTop, car.lastTop, car.colour);
        }
    }
}

QImage CarColumns::Cars(double toMs) {
    while (toMs - fromMs_ > spanMs_) {
        Widen();
    }
    std::vector<std::uint8_t> pixels = pixels_;
    const auto used = static_cast<int>(std::ceil((toMs - fromMs_) / spanMs_ * kColumns));
    Narrow(pixels, std::clamp(used, 1, kColumns), kPanelWidth, kColumns);
    const auto at = [&](int x, int row) {
        const bool inside = x >= 0 && x < kPanelWidth;
        return inside ? pixels[static_cast<std::size_t>(x) * kColumnRows + row] : std::uint8_t{0};
    };
    const auto palette = Palette();
    QImage cars(kPanelWidth, TimeSpaceGeometry::kHeight, QImage::Format_ARGB32_Premultiplied);
    cars.fill(0);
    for (const Lane lane : kLanes) {
        const int top = static_cast<int>(TimeSpaceGeometry::Panel(lane).top());
        for (int row = 0; row < kLaneRows; ++row) {
            auto* out = reinterpret_cast<QRgb*>(cars.scanLine(top + row));
            const int r = LaneOffset(lane) + row;
            for (int x = 0; x < kPanelWidth; ++x) {
                // Lines about two pixels wide, from the latest car on: the column after, this
                // one, the row below, the column before.
                std::uint8_t car = 0;
                for (const std::uint8_t next :
                     {at(x + 1, r), at(x, r), row + 1 < kLaneRows ? at(x, r + 1) : std::uint8_t{0},
                      at(x - 1, r)}) {
                    car = car == 0 ? next : car;
                }
                out[x] = palette[car];
            }
        }
    }
    return cars;
}

} // namespace tiko
