// SPDX-License-Identifier: MIT
// The time-space diagram against the listing of the same run: each car's line starts and ends
// where the listing puts the car, the left lane's lines rise and the right lane's fall, a car
// that stands draws a flat line, and a vector picture holds one path per car.
#include "CarSketch.h"
#include "SimRunOutput.h"
#include "TimeSpaceGeometry.h"
#include "TimeSpacePainter.h"

#include <QByteArrayView>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QMap>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace tiko::testing {
namespace {

// A car's colour by its cell, as the sprite sheets paint its body.
const QColor kCellColours[] = {{255, 0, 0}, {255, 255, 0}, {0, 255, 0},    {0, 255, 255},
                               {0, 0, 255}, {255, 0, 255}, {222, 222, 222}};

struct Sighting {
    double ms;
    float top;
};

struct ListedCar {
    Lane lane;
    int cell = -1;
    Sighting first;
    Sighting last;
    QList<Sighting> between; // every other sighting
};

// Runs of 150 frames, short enough that a frame is seven pixels wide.
constexpr std::int64_t kFrames = 150;

// Busy lanes with cars close together: a dozen cars, some of them leaving.
SimOptions Busy() {
    return RunOf(kFrames, {{Slider::Distance, 1}, {Slider::TrafficN, 0}, {Slider::TrafficS, 0}}, 1);
}

// Slow cars: the right lane's second car got speed 0 and stands at its entry from frame 65 on.
SimOptions WithAStandingCar() {
    SimOptions options =
        RunOf(kFrames, {{Slider::Speed, 1}, {Slider::TrafficN, 0}, {Slider::TrafficS, 0}}, 1);
    options.startTime = 296;
    return options;
}

QMap<QPair<int, qint64>, ListedCar> CarsOf(const SimOutput& run) {
    QMap<QPair<int, qint64>, ListedCar> cars;
    for (const QJsonObject& listing : run.listings) {
        const double ms = listing["clock_ms"].toDouble();
        for (const Lane lane : kLanes) {
            for (const QJsonValue car : listing[kLaneNames[lane]]["cars"].toArray()) {
                const Sighting seen{ms, static_cast<float>(car["top"].toDouble())};
                const QPair<int, qint64> key(static_cast<int>(lane), car["index"].toInteger());
                if (!cars.contains(key)) {
                    cars[key] = {lane, car["cell"].toInt(-1), seen, seen, {}};
                } else {
                    cars[key].between.append(cars[key].last);
                }
                cars[key].last = seen;
            }
        }
    }
    return cars;
}

bool Near(QColor a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <
           60;
}

// Whether the colour is drawn within a pixel or two of the point (lines are antialiased).
bool DrawnNear(const QImage& image, QPointF point, const QColor& colour) {
    const int x0 = static_cast<int>(std::lround(point.x()));
    const int y0 = static_cast<int>(std::lround(point.y()));
    for (int y = y0 - 2; y <= y0 + 2; ++y) {
        for (int x = x0 - 2; x <= x0 + 2; ++x) {
            if (image.valid(x, y) && Near(image.pixelColor(x, y), colour)) {
                return true;
            }
        }
    }
    return false;
}

class TimeSpaceDiagramOfARun : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    SimOutput Draw(const QString& name, SimOptions options = Busy()) {
        options.plot = folder.filePath(name);
        return RunAndRead(options);
    }

    // A run planned to go on for good, that a signal ends after `frames` frames.
    SimOutput DrawEndedEarly(const QString& name, std::int64_t frames) {
        SimOptions options = Busy();
        options.frames = INT64_MAX;
        options.plot = folder.filePath(name);
        SimOutput run = RunAndRead(options, frames);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.listings.size(), frames);
        EXPECT_EQ(run.summary["frames"].toInteger(), frames);
        return run;
    }

    QTemporaryDir folder;
};

// Each car's line starts and ends where the listing puts the car, and passes every place the
// listing saw it in between, on a time axis of the given length.
void ExpectEachCarWhereListed(const QImage& image, const SimOutput& run, double durationMs) {
    ASSERT_EQ(image.size(), QSize(TimeSpaceGeometry::kWidth, TimeSpaceGeometry::kHeight));
    const TimeSpaceGeometry geometry(durationMs);
    int checked[2] = {0, 0};
    for (const ListedCar& car : CarsOf(run)) {
        ASSERT_GE(car.cell, 0);
        const QColor colour = kCellColours[car.cell];
        const QPointF start = geometry.Point(car.lane, car.first.ms, car.first.top);
        const QPointF end = geometry.Point(car.lane, car.last.ms, car.last.top);
        EXPECT_TRUE(DrawnNear(image, start, colour))
            << "start of a car at " << start.x() << "," << start.y();
        EXPECT_TRUE(DrawnNear(image, end, colour))
            << "end of a car at " << end.x() << "," << end.y();
        // And on its way, bends included.
        for (const Sighting& seen : car.between) {
            const QPointF point = geometry.Point(car.lane, seen.ms, seen.top);
            EXPECT_TRUE(DrawnNear(image, point, colour))
                << "a car on its way at " << point.x() << "," << point.y();
        }
        // The left lane's panel stands above the right lane's.
        EXPECT_EQ(start.y() < image.height() / 2, car.lane == Lane::North) << kLaneNames[car.lane];
        if (car.first.top != car.last.top) {
            // Up is a smaller row: the left lane's cars rise, the right lane's fall.
            EXPECT_EQ(end.y() < start.y(), car.lane == Lane::North) << kLaneNames[car.lane];
        }
        ++checked[static_cast<int>(car.lane)];
    }
    EXPECT_GE(checked[0], 5);
    EXPECT_GE(checked[1], 5);
}

TEST_F(TimeSpaceDiagramOfARun, eachCarsLineRunsWhereTheListingPutsTheCarFromStartToEnd) {
    const SimOutput run = Draw("road.png");
    ASSERT_EQ(run.status, 0);
    const QImage image(folder.filePath("road.png"));
    ExpectEachCarWhereListed(image, run, kFrames * 50.0);
    // Where no car was: the right lane's panel before its first car, high on the road.
    const TimeSpaceGeometry geometry(kFrames * 50.0);
    const QColor background = image.pixelColor(geometry.Point(Lane::South, 0, 5000).toPoint());
    for (const QColor& colour : kCellColours) {
        EXPECT_FALSE(Near(background, colour));
    }
}

TEST_F(TimeSpaceDiagramOfARun, aCarThatStandsDrawsAFlatLine) {
    const SimOutput run = Draw("road.png", WithAStandingCar());
    ASSERT_EQ(run.status, 0);
    const QImage image(folder.filePath("road.png"));
    const TimeSpaceGeometry geometry(kFrames * 50.0);
    int standing = 0;
    for (const ListedCar& car : CarsOf(run)) {
        if (car.first.top != car.last.top || car.last.ms - car.first.ms < 3000) {
            continue;
        }
        ++standing;
        const QColor colour = kCellColours[car.cell];
        const double y = geometry.Point(car.lane, 0, car.first.top).y();
        for (double ms = car.first.ms; ms <= car.last.ms; ms += 250) {
            const QPointF point(geometry.X(ms), y);
            EXPECT_TRUE(DrawnNear(image, point, colour)) << "at " << ms << " ms";
            // Flat: nothing of its colour a few rows above or below.
            EXPECT_FALSE(Near(image.pixelColor(point.toPoint() + QPoint(0, 6)), colour));
            EXPECT_FALSE(Near(image.pixelColor(point.toPoint() - QPoint(0, 6)), colour));
        }
    }
    EXPECT_EQ(standing, 1) << "the fixture has one car that stands for good";
}

// In a run of hours a car crosses the road within a pixel of time: its line is then one
// upright bar from where it entered to where it left, and nothing beyond either end.
TEST(TimeSpaceDiagramOfALongRun, aCarThatCrossesWithinAPixelOfTimeIsABarFromEntryToExit) {
    PlotRun run;
    run.durationMs = 4.0e7; // about 11 hours: 37 seconds to the pixel
    QImage image(TimeSpaceGeometry::kWidth, TimeSpaceGeometry::kHeight, QImage::Format_RGB32);
    tiko::TimeSpacePainter plot(image, run);
    const std::vector<TracePoint> trip{{2.0e7, 7080}, {2.0e7 + 3000, 1000}, {2.0e7 + 6000, -500}};
    plot.DrawCar(Lane::North, trip, 2);
    ASSERT_TRUE(plot.End());
    const TimeSpaceGeometry& geometry = plot.Geometry();
    const QColor green = kCellColours[2];
    const QPointF entry = geometry.Point(Lane::North, trip.front().ms, trip.front().top);
    const QPointF exit = geometry.Point(Lane::North, trip.back().ms, trip.back().top);
    for (double y = exit.y(); y <= entry.y(); y += 3) {
        EXPECT_TRUE(DrawnNear(image, {entry.x(), y}, green)) << "row " << y;
    }
    EXPECT_FALSE(DrawnNear(image, entry + QPointF(0, 5), green)) << "below the entry";
    EXPECT_FALSE(DrawnNear(image, exit - QPointF(0, 5), green)) << "above the exit";
    EXPECT_FALSE(DrawnNear(image, entry + QPointF(5, -100), green)) << "beside the bar";
}

// A run that ends early takes its cars from a sketch whose columns became one many times over
// as the run went on: where two cars met in a column, the one drawn last shows over the whole of
// its bar, as in the diagram drawn at once.
TEST(TimeSpaceDiagramOfALongRun, aSketchNarrowedManyTimesShowsTheCarDrawnLastAsTheDiagramDoes) {
    const std::vector<TracePoint> first{{0, 7080}, {6000, -500}};
    const std::vector<TracePoint> last{{3000, 7080}, {9000, -500}};
    PlotRun run;
    run.durationMs = 4.0e7; // 37 seconds to the pixel: both cars in the first column
    QImage drawn(TimeSpaceGeometry::kWidth, TimeSpaceGeometry::kHeight, QImage::Format_RGB32);
    tiko::TimeSpacePainter plot(drawn, run);
    CarSketch sketch;
    for (const auto& [line, cell] : {std::pair(first, 0), std::pair(last, 2)}) {
        plot.DrawCar(Lane::North, line, cell);
        sketch.DrawCar(Lane::North, line, cell);
    }
    ASSERT_TRUE(plot.End());
    const QImage sketched = sketch.Cars(run.durationMs);
    const TimeSpaceGeometry& geometry = plot.Geometry();
    const int x = static_cast<int>(geometry.X(4500));
    const int left = static_cast<int>(TimeSpaceGeometry::Panel(Lane::North).left());
    for (double top = 7000; top > -400; top -= 500) {
        const int y = static_cast<int>(geometry.Point(Lane::North, 0, static_cast<float>(top)).y());
        EXPECT_TRUE(Near(drawn.pixelColor(x, y), kCellColours[2])) << "the diagram at " << top;
        EXPECT_TRUE(Near(sketched.pixelColor(x - left, y), kCellColours[2]))
            << "the sketch at " << top;
    }
}

TEST_F(TimeSpaceDiagramOfARun, aVectorPictureIsXmlWithOnePathPerCarInItsColour) {
    const SimOutput run = Draw("road.svg");
    ASSERT_EQ(run.status, 0);
    QFile file(folder.filePath("road.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QList<QString> strokes{"none"};
    QMap<QString, int> pathsByColour;
    int paths = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString stroke = xml.attributes().value("stroke").toString();
            strokes.append(stroke.isEmpty() ? strokes.back() : stroke);
            if (xml.name() == u"path") {
                ++paths;
                ++pathsByColour[strokes.back().toLower()];
            }
        } else if (xml.isEndElement()) {
            strokes.removeLast();
        }
    }
    ASSERT_FALSE(xml.hasError()) << qPrintable(xml.errorString());
    const auto cars = CarsOf(run);
    EXPECT_EQ(paths, cars.size());
    QMap<QString, int> carsByColour;
    for (const ListedCar& car : cars) {
        ++carsByColour[kCellColours[car.cell].name()];
    }
    EXPECT_EQ(pathsByColour, carsByColour);
}

// The texts of a vector picture that stand under the lower panel, beside its axis: the time
// axis' labels, by where they start. `title` is the picture's first text.
QMap<double, QString> TimeAxisLabels(QFile& file, QString& title) {
    const double axis = TimeSpaceGeometry::Panel(Lane::South).bottom();
    QMap<double, QString> labels;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text") {
            const double x = xml.attributes().value("x").toDouble();
            const double y = xml.attributes().value("y").toDouble();
            const QString text = xml.readElementText();
            title = title.isEmpty() ? text : title;
            if (y > axis && y < axis + 30) {
                labels[x] = text;
            }
        }
    }
    EXPECT_FALSE(xml.hasError()) << qPrintable(xml.errorString());
    return labels;
}

// A run that a signal ends is drawn over the frames it ran: its title names them, and its time
// axis ends with them, labelled at each whole second of its 7.5 s. The picture planned would
// have named 9,223,372,036,854,775,807 frames and labelled the axis in thousands of years.
TEST_F(TimeSpaceDiagramOfARun, aRunEndedEarlyNamesTheFramesItRanInItsTitleAndOnItsTimeAxis) {
    DrawEndedEarly("road.svg", kFrames);
    QFile file(folder.filePath("road.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString title;
    const QMap<double, QString> labels = TimeAxisLabels(file, title);
    EXPECT_EQ(title, "Time-space diagram of 150 frames, 7.5 s");
    EXPECT_EQ(labels.values(), QStringList({"0", "1", "2", "3", "4", "5", "6", "7"}));
    // Each label centred under its second: a digit is narrower than 10 pixels.
    const QRectF panel = TimeSpaceGeometry::Panel(Lane::South);
    int second = 0;
    for (const double x : labels.keys()) {
        const double tick = panel.left() + second++ / 7.5 * panel.width();
        EXPECT_LT(x, tick);
        EXPECT_GT(x, tick - 10);
    }
}

// The cars of a run that a signal ends are drawn over the frames it ran: the few of a short run,
// and the many of a longer one, whose cars were drawn while the run was far shorter.
TEST_F(TimeSpaceDiagramOfARun, aRunEndedEarlyDrawsEachCarWhereTheListingPutsItOnTheFramesItRan) {
    for (const std::int64_t frames : {kFrames, std::int64_t{3000}}) {
        const SimOutput run = DrawEndedEarly("road.png", frames);
        ExpectEachCarWhereListed(QImage(folder.filePath("road.png")), run, frames * 50.0);
    }
}

// The user's language, and the picture's legend left out on request, to see what the legend
// covers.
class Language : public QTranslator {
  public:
    explicit Language(const QString& name) : name_(name) {}
    bool Load() { return name_ == "en" || translations_.load(":/i18n/tiko_" + name_ + ".qm"); }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        if (withoutLegend && QByteArray(source).startsWith("One line per car")) {
            return QStringLiteral(" ");
        }
        return translations_.translate(context, source, disambiguation, n);
    }

    bool withoutLegend = false;

  private:
    QString name_;
    QTranslator translations_;
};

// The titles in each language, translations being longer than the English: no text runs off the
// picture's right edge, and the legend, however many lines it takes, leaves the left lane's
// caption as it is without it.
class TimeSpaceDiagramTitles : public TimeSpaceDiagramOfARun,
                               public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        TimeSpaceDiagramOfARun::SetUp();
        ASSERT_TRUE(language.Load()) << GetParam();
        QCoreApplication::installTranslator(&language);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&language); }

    Language language{GetParam()};
};

TEST_P(TimeSpaceDiagramTitles, standInsideThePictureAndClearOfTheLanesCaption) {
    ASSERT_EQ(Draw("road.png").status, 0);
    language.withoutLegend = true;
    ASSERT_EQ(Draw("bare.png").status, 0);
    const QImage image(folder.filePath("road.png"));
    const QImage bare(folder.filePath("bare.png"));
    ASSERT_FALSE(image.isNull() || bare.isNull());
    const QColor background = image.pixelColor(0, 0);
    const QRectF panel = TimeSpaceGeometry::Panel(Lane::North);
    const auto blank = [&](const QImage& picture, int y, int fromX) {
        for (int x = fromX; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y) != background) {
                return false;
            }
        }
        return true;
    };
    for (int y = 0; y < panel.top(); ++y) {
        EXPECT_TRUE(blank(image, y, static_cast<int>(panel.right()) + 2))
            << "text beyond the panels' right edge in row " << y;
    }
    // The caption without the legend: up from the panel's frame, a gap, then its rows.
    int y = static_cast<int>(panel.top()) - 1;
    while (y > 0 && !blank(bare, y, 0)) {
        --y;
    }
    while (y > 0 && blank(bare, y, 0)) {
        --y;
    }
    while (y > 0 && !blank(bare, y, 0)) {
        --y;
    }
    ASSERT_GT(y, 0) << "no caption above the panel";
    for (; y < panel.top(); ++y) {
        EXPECT_EQ(QByteArrayView(image.constScanLine(y), image.bytesPerLine()),
                  QByteArrayView(bare.constScanLine(y), bare.bytesPerLine()))
            << "the legend reaches the caption's row " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TimeSpaceDiagramTitles,
                         ::testing::Values("en", "de", "fr", "es"));

} // namespace
} // namespace tiko::testing
