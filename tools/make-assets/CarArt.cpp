// SPDX-License-Identifier: MIT
#include "tools/make-assets/CarArt.h"

#include "picture/QtColour.h"

#include <QBuffer>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QVector>
#include <algorithm>
#include <optional>

namespace tiko::art {

namespace {

// Draws the car sprites and the program icon from fixed geometry and colours. Car() builds one car
// pixel by pixel, asking for each whether it is a cut corner, cabin or shaded body; NorthSheet()
// sets seven such cars side by side, and SouthSheet() flips the finished sheet. The icon is drawn
// separately, as rectangles on a 32-unit grid scaled to the size asked for. Pictures with few
// colours end in ToPalette(), which stores them as indices into a colour table.
constexpr int kCellWidth = 24;
constexpr int kCellHeight = 32;
constexpr int kBodyLeft = 1;
constexpr int kBodyRight = 19;

// Rounds to the nearest whole number by adding a half before the cast cuts the fraction off, so
// 114.75 gives 115, then keeps the result in a colour channel's range.
int Channel(double value) {
    return std::clamp(static_cast<int>(value + 0.5), 0, 255);
}

// Lightens towards white on the left half of the body, darkens towards black on the right.
QColor Shaded(const QColor& body, int column) {
    // Column 1 gives 0 and the strongest lift, column 10 gives 0.5 and the body colour unchanged,
    // column 19 gives 1 and half the brightness. For pure red, green is 115 at column 1, and red
    // is 128 at column 19.
    const double t = double(column - kBodyLeft) / (kBodyRight - kBodyLeft); // 0 left, 1 right
    if (t < 0.5) {
        const double lift = 0.45 * (0.5 - t) * 2;
        return QColor(Channel(body.red() + (255 - body.red()) * lift),
                      Channel(body.green() + (255 - body.green()) * lift),
                      Channel(body.blue() + (255 - body.blue()) * lift));
    }
    const double keep = 1.0 - 0.5 * (t - 0.5) * 2;
    return QColor(Channel(body.red() * keep), Channel(body.green() * keep),
                  Channel(body.blue() * keep));
}

bool IsRoundedCorner(int x, int y) {
    const bool endRow = y == 0 || y == kCellHeight - 1;
    const bool sideColumn = x == kBodyLeft || x == kBodyRight;
    return endRow && sideColumn;
}

// The cabin: a light grey frame round a dark windscreen, the roof and a dark rear window.
std::optional<QColor> CabinPixel(int x, int y) {
    constexpr int top = 9, bottom = 22, left = 3, right = 17;
    if (y < top || y > bottom || x < left || x > right) {
        return std::nullopt;
    }
    if (y == top || y == bottom || x == left || x == right) {
        return kCabinFrame;
    }
    // Inside the frame, rows 10 to 13 and 19 to 21 are glass. Rows 14 to 18 are the roof: they
    // return nothing, so the caller's body shading shows there.
    const bool glass = y <= top + 4 || y >= bottom - 3;
    if (glass) {
        return QColor(30, 30, 50);
    }
    return std::nullopt;
}

// The image may hold at most maximumColours different colours. North's sheet stays within 256:
// seven cars of 19 shades, plus black, frame, glass and two lamp colours, make 138 at most.
QImage ToPalette(const QImage& image, int maximumColours) {
    QVector<QRgb> palette;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (!palette.contains(pixel)) {
                palette.append(pixel);
            }
        }
    }
    Q_ASSERT(palette.size() <= maximumColours);
    // Sorting makes an index depend on the set of colours alone, not on which pixel was met first.
    std::sort(palette.begin(), palette.end());
    QImage indexed(image.size(), QImage::Format_Indexed8);
    QVector<QRgb> table = palette;
    // Unused entries are filled with zeros, so the table has its full length even for a picture of
    // few colours.
    table.resize(maximumColours);
    indexed.setColorTable(table);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            indexed.setPixel(x, y, static_cast<uint>(palette.indexOf(image.pixel(x, y))));
        }
    }
    return indexed;
}

} // namespace

QImage Car(const QColor& body) {
    QImage car(kCellWidth, kCellHeight, QImage::Format_RGB888);
    car.fill(Qt::black);
    for (int y = 0; y < kCellHeight; ++y) {
        for (int x = kBodyLeft; x <= kBodyRight; ++x) {
            if (IsRoundedCorner(x, y)) {
                // The pixel keeps the black of the fill.
                continue;
            }
            car.setPixelColor(x, y, CabinPixel(x, y).value_or(Shaded(body, x)));
        }
    }
    // Headlights at the front corners, tail lights at the back.
    for (const int x : {3, 4, 14, 15}) {
        car.setPixelColor(x, 1, QColor(255, 255, 180));
        car.setPixelColor(x, kCellHeight - 2, QColor(160, 0, 0));
    }
    return car;
}

QImage NorthSheet() {
    QImage sheet(kCellWidth * 7, kCellHeight, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QPainter painter(&sheet);
    for (int cell = 0; cell < 7; ++cell) {
        painter.drawImage(cell * kCellWidth, 0, Car(ToQColor(kCellColours[cell])));
    }
    // Painting must be finished before the sheet's pixels are read back.
    painter.end();
    return ToPalette(sheet, 256);
}

QImage SouthSheet(const QImage& north) {
    // Only the rows are reversed: the cells keep their order and each car its light left side,
    // which a half turn would swap.
    return north.mirrored(false, true);
}

namespace {

constexpr int kIconGrid = 32;

// The icon on a grid of 32 units: the road, black with orange edges and a dashed white centre
// line, with a red car in the left lane and a yellow one in the right. Every straight edge lies on
// a whole unit, so that no size is blurred; the centre line, one unit wide on a road of 24,
// stands half a unit right of the middle. Pixel art has no room for rounded corners.
void PaintIcon(QPainter& painter, bool pixelArt) {
    const auto drawBox = [&painter, pixelArt](QRectF box, double radius) {
        if (pixelArt) {
            painter.drawRect(box);
        } else {
            painter.drawRoundedRect(box, radius, radius);
        }
    };
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRect(QRectF(4, 0, 24, 32));
    painter.setBrush(QColor(255, 128, 0));
    painter.drawRect(QRectF(4, 0, 2, 32));
    painter.drawRect(QRectF(26, 0, 2, 32));
    painter.setBrush(Qt::white);
    for (int y = 1; y < 32; y += 8) {
        painter.drawRect(QRectF(16, y, 1, 4));
    }
    const auto drawCar = [&painter, &drawBox](QRectF body, QColor colour) {
        painter.setBrush(colour);
        drawBox(body, 1.5);
        painter.setBrush(QColor(222, 222, 222));
        drawBox(QRectF(body.left() + 1, body.top() + 4, body.width() - 2, 4), 0.5);
    };
    drawCar(QRectF(8, 6, 6, 12), QColor(255, 0, 0));
    drawCar(QRectF(18, 15, 6, 12), QColor(255, 255, 0));
}

} // namespace

QImage Icon(int size) {
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    const bool pixelArt = size <= 32;
    painter.setRenderHint(QPainter::Antialiasing, !pixelArt);
    const double unit = static_cast<double>(size) / kIconGrid;
    painter.scale(unit, unit);
    PaintIcon(painter, pixelArt);
    painter.end();
    return pixelArt ? ToPalette(icon, 16) : icon;
}

// Qt's SVG writer gives the size in millimetres of its resolution; an icon theme's scalable
// icon says it in pixels, the size of its grid.
QByteArray IconSvg() {
    QBuffer text;
    text.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&text);
    svg.setSize(QSize(kIconGrid, kIconGrid));
    svg.setViewBox(QRect(0, 0, kIconGrid, kIconGrid));
    svg.setTitle("Tiko");
    QPainter painter(&svg);
    PaintIcon(painter, false);
    painter.end();
    return QString::fromUtf8(text.data())
        .replace(QRegularExpression(R"(<svg width="[^"]*" height="[^"]*")"),
                 QString(R"(<svg width="%1" height="%1")").arg(kIconGrid))
        .toUtf8();
}

} // namespace tiko::art
