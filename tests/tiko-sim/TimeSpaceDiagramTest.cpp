// SPDX-License-Identifier: MIT
// The time-space diagram against the listing of the same run: each car's line starts and ends
// where the listing puts the car, the left lane's lines rise and the right lane's fall, a car
// that stands draws a flat line, a long run is drawn over a stretch that says which, the figures
// drawn are the summary's, every car colour stands out from the background, and a vector
// picture holds one path per car.
#include "picture/PixelGrid.h"
#include "sim/HeadlessTraffic.h"
#include "sim/VirtualClock.h"
#include "tests/support/HandBuiltTraffic.h"
#include "tests/tiko-sim/SimRunOutput.h"
#include "tiko-sim/diagram/RoadCells.h"
#include "tiko-sim/diagram/TimeSpaceGeometry.h"
#include "tiko-sim/diagram/TimeSpacePainter.h"
#include "tiko-sim/report/EdieFigures.h"

#include <QByteArrayView>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace tiko::testing {
namespace {

// A car's colour by its cell, as the sprite sheets paint its body.
const QColor kBodyColours[] = {{255, 0, 0}, {255, 255, 0}, {0, 255, 0},    {0, 255, 255},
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

    QColor Line() const { return CarLineColour(lane, cell); }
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

// The cars the listing saw within the stretch, as they were seen there.
QMap<QPair<int, qint64>, ListedCar>
CarsOf(const SimOutput& run, Stretch stretch = {0, std::numeric_limits<double>::max()}) {
    QMap<QPair<int, qint64>, ListedCar> cars;
    for (const QJsonObject& listing : run.listings) {
        const double ms = listing["clock_ms"].toDouble();
        if (ms < stretch.fromMs || ms > stretch.toMs) {
            continue;
        }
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

    // A run planned to go on for good, that a signal ends after `frames` frames, drawn from the
    // second given on, or over its last minute.
    SimOutput DrawEndedEarly(const QString& name, std::int64_t frames,
                             std::optional<double> from = std::nullopt) {
        SimOptions options = Busy();
        options.frames = INT64_MAX;
        options.plot = folder.filePath(name);
        options.plotFrom = from;
        SimOutput run = RunAndRead(options, frames);
        EXPECT_EQ(run.status, 128 + SIGINT);
        EXPECT_EQ(run.listings.size(), frames);
        EXPECT_EQ(run.summary["frames"].toInteger(), frames);
        return run;
    }

    QTemporaryDir folder;
};

// Each car's line starts and ends where the listing puts the car within the stretch, and passes
// every place the listing saw it there in between. Cars of a lane less than `apart` ms apart
// on the road are left out, where a time axis too long to tell them apart draws the later over
// the earlier.
void ExpectEachCarWhereListed(const QImage& image, const SimOutput& run, Stretch stretch,
                              double apart = 0) {
    ASSERT_EQ(image.size(), QSize(TimeSpaceGeometry::kWidth, TimeSpaceGeometry::kHeight));
    const TimeSpaceGeometry geometry(stretch);
    const auto cars = CarsOf(run, stretch);
    int checked[2] = {0, 0};
    for (auto car = cars.begin(); car != cars.end(); ++car) {
        ASSERT_GE(car->cell, 0);
        const auto before = car == cars.begin() ? cars.end() : std::prev(car);
        const auto after = std::next(car);
        if (apart > 0 && ((before != cars.end() && before->lane == car->lane &&
                           before->last.ms + apart > car->first.ms) ||
                          (after != cars.end() && after->lane == car->lane &&
                           car->last.ms + apart > after->first.ms))) {
            continue;
        }
        const QColor colour = car->Line();
        const QPointF start = geometry.Point(car->lane, car->first.ms, car->first.top);
        const QPointF end = geometry.Point(car->lane, car->last.ms, car->last.top);
        EXPECT_TRUE(DrawnNear(image, start, colour))
            << "start of a car at " << start.x() << "," << start.y();
        EXPECT_TRUE(DrawnNear(image, end, colour))
            << "end of a car at " << end.x() << "," << end.y();
        // And on its way, bends included.
        for (const Sighting& seen : car->between) {
            const QPointF point = geometry.Point(car->lane, seen.ms, seen.top);
            EXPECT_TRUE(DrawnNear(image, point, colour))
                << "a car on its way at " << point.x() << "," << point.y();
        }
        // The left lane's panel stands above the right lane's.
        EXPECT_EQ(start.y() < image.height() / 2, car->lane == Lane::North)
            << kLaneNames[car->lane];
        if (car->first.top != car->last.top) {
            // Up is a smaller row: the left lane's cars rise, the right lane's fall.
            EXPECT_EQ(end.y() < start.y(), car->lane == Lane::North) << kLaneNames[car->lane];
        }
        ++checked[static_cast<int>(car->lane)];
    }
    EXPECT_GE(checked[0], 5);
    EXPECT_GE(checked[1], 5);
}

TEST_F(TimeSpaceDiagramOfARun, eachCarsLineRunsWhereTheListingPutsTheCarFromStartToEnd) {
    const SimOutput run = Draw("road.png");
    ASSERT_EQ(run.status, 0);
    const QImage image(folder.filePath("road.png"));
    ExpectEachCarWhereListed(image, run, {0, kFrames * 50.0});
    // Where no car was: the right lane's panel before its first car, high on the road.
    const TimeSpaceGeometry geometry({0, kFrames * 50.0});
    const QColor background = image.pixelColor(geometry.Point(Lane::South, 0, 5000).toPoint());
    for (int cell = 0; cell < kColourCells; ++cell) {
        EXPECT_FALSE(Near(background, CarLineColour(Lane::South, cell)));
    }
}

TEST_F(TimeSpaceDiagramOfARun, aCarThatStandsDrawsAFlatLine) {
    const SimOutput run = Draw("road.png", WithAStandingCar());
    ASSERT_EQ(run.status, 0);
    const QImage image(folder.filePath("road.png"));
    const TimeSpaceGeometry geometry({0, kFrames * 50.0});
    int standing = 0;
    for (const ListedCar& car : CarsOf(run)) {
        if (car.first.top != car.last.top || car.last.ms - car.first.ms < 3000) {
            continue;
        }
        ++standing;
        const QColor colour = car.Line();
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

// In a stretch of hours a car crosses the road within a pixel of time: its line is then one
// upright bar from where it entered to where it left, and nothing beyond either end.
TEST(TimeSpaceDiagramOfALongRun, aCarThatCrossesWithinAPixelOfTimeIsABarFromEntryToExit) {
    PlotRun run;
    run.durationMs = 4.0e7; // about 11 hours: 37 seconds to the pixel
    QImage image(TimeSpaceGeometry::kWidth, TimeSpaceGeometry::kHeight, QImage::Format_RGB32);
    tiko::TimeSpacePainter plot(image, run, {0, run.durationMs});
    const std::vector<TracePoint> trip{{2.0e7, 7080}, {2.0e7 + 3000, 1000}, {2.0e7 + 6000, -500}};
    plot.DrawCar(Lane::North, trip, 2);
    ASSERT_TRUE(plot.End());
    const TimeSpaceGeometry& geometry = plot.Geometry();
    const QColor green = CarLineColour(Lane::North, 2);
    const QPointF entry = geometry.Point(Lane::North, trip.front().ms, trip.front().top);
    const QPointF exit = geometry.Point(Lane::North, trip.back().ms, trip.back().top);
    for (double y = exit.y(); y <= entry.y(); y += 3) {
        EXPECT_TRUE(DrawnNear(image, {entry.x(), y}, green)) << "row " << y;
    }
    EXPECT_FALSE(DrawnNear(image, entry + QPointF(0, 5), green)) << "below the entry";
    EXPECT_FALSE(DrawnNear(image, exit - QPointF(0, 5), green)) << "above the exit";
    EXPECT_FALSE(DrawnNear(image, entry + QPointF(5, -100), green)) << "beside the bar";
}

// Cars placed by hand frame by frame, as the frame loop moves them.
class RoadByHand {
  public:
    RoadByHand() {
        for (const Lane lane : kLanes) {
            StartLaneAt(traffic[lane], 1);
        }
    }
    CarIndex Admit(Lane lane, float top, int cell, double speed = 0) {
        return AdmitByHand(traffic, images, lane, {top, speed, cell});
    }
    void Move(Lane lane, CarIndex k, float top) { images.SetCarTop(lane, k, top); }
    void Retire(Lane lane, CarIndex k) {
        ++traffic[lane].First;
        images.DestroyCar(lane, k);
    }

    TrafficState traffic;
    CarImageTable images;
};

// The cells of a long stretch cut the window's road and the run's clock into pieces: what the
// cars did in all of them, however often the time axis doubled, is what they did on the whole
// road over the whole run, as the sweep's figures measure it, within the part in ten thousand
// that taking the traffic only every few frames leaves.
TEST(TimeSpaceDiagramOfALongRun, itsCellsAddUpToTheWholeRoadOverTheWholeRun) {
    VirtualClock clock;
    SliderPositions levels;
    levels.SetPosition(Slider::TrafficN, 0);
    levels.SetPosition(Slider::TrafficS, 8);
    HeadlessTraffic traffic(clock, levels);
    RunControls controls(levels, traffic.globals(), nullptr);
    RoadCells cells(0);
    EdieFigures whole;
    double ms = 0;
    for (std::int64_t frame = 1; frame <= 40000; ++frame) {
        traffic.loop().RunFrame();
        ms += 50;
        cells.AddFrame(ms, traffic.traffic(), traffic.images());
        whole.Watch({.number = frame,
                     .sinceLastMs = 50,
                     .elapsedMs = static_cast<std::uint64_t>(ms),
                     .traffic = traffic.traffic(),
                     .images = traffic.images(),
                     .controls = controls});
    }
    ASSERT_GT(cells.ColumnMs(), 2000) << "the time axis doubled as the run went";
    for (const Lane lane : kLanes) {
        RoadShare sum;
        for (int column = 0; column < RoadCells::kColumns; ++column) {
            for (int row = 0; row < RoadCells::kRows; ++row) {
                sum += cells.Cell(lane, column, row);
            }
        }
        const RoadFigures figures = whole.Figures()[lane];
        const double density = sum.timeMs / ms / (kRoadLengthTwips / kTwipsPerPixel) * 1000;
        EXPECT_NEAR(density, figures.densityPer1000Px, 1e-4 * density) << kLaneNames[lane];
        EXPECT_NEAR(sum.distanceTwips / kTwipsPerPixel / (sum.timeMs / 1000),
                    *figures.speedPxPerSecond, 1e-4 * *figures.speedPxPerSecond)
            << kLaneNames[lane];
    }
}

// A car alone at an even pace has that speed in every cell it passes, and one that stands on the
// road has none but in its own row, where it spent all its time: 0 px/s.
TEST(TimeSpaceDiagramOfALongRun, eachCellHasTheSpeedOfTheCarsInIt) {
    constexpr float kTwipsAFrame = 30;
    RoadByHand road;
    RoadCells cells(0);
    const CarIndex moving = road.Admit(Lane::North, 7080, 0, kTwipsAFrame);
    const CarIndex standing = road.Admit(Lane::South, 3000, 1);
    constexpr double kFrameMs = 40;
    float top = 7080;
    double ms = 0;
    for (; top > -480; top -= kTwipsAFrame) {
        road.Move(Lane::North, moving, top);
        ms += kFrameMs;
        cells.AddFrame(ms, road.traffic, road.images);
    }
    const double speed = kTwipsAFrame / kTwipsPerPixel * 1000 / kFrameMs;
    int passed = 0;
    for (int column = 0; column < RoadCells::kColumns; ++column) {
        for (int row = 0; row < RoadCells::kRows; ++row) {
            if (const auto seen = cells.Speed(Lane::North, column, row)) {
                EXPECT_NEAR(*seen, speed, 1e-9) << column << ", " << row;
                ++passed;
            }
            const auto stood = cells.Speed(Lane::South, column, row);
            const bool itsRow =
                row == static_cast<int>((7080 - (3000 + 255)) / RoadCells::kRowTwips);
            EXPECT_EQ(stood.has_value(), itsRow && cells.Cell(Lane::South, column, row).timeMs > 0);
            if (stood) {
                EXPECT_EQ(*stood, 0);
            }
        }
    }
    EXPECT_GE(passed, RoadCells::kRows) << "every row of the road, in one column or more";
    EXPECT_TRUE(road.images.CarExists(Lane::South, standing).value);
}

// A stretch of twenty minutes is drawn in cells: the busy lane's road is coloured from the
// stretch's start to its end, the closed lane's panel and the bands beyond the road's ends are
// not, and the legend has its key.
TEST_F(TimeSpaceDiagramOfARun, aLongStretchIsDrawnInCellsOnTheRoadWhereCarsWere) {
    SimOptions options = RunOf(13000,
                               {{Slider::Consistency, 9},
                                {Slider::Speed, 9},
                                {Slider::TrafficN, 2},
                                {Slider::TrafficS, 20}},
                               0);
    options.plotFrom = 0;
    ASSERT_EQ(Draw("road.png", options).status, 0);
    const QImage image(folder.filePath("road.png"));
    const TimeSpaceGeometry geometry({0, 13000 * 90.0});
    const auto coloured = [&](QPointF point) {
        const QColor colour = image.pixelColor(point.toPoint());
        return std::max({colour.red(), colour.green(), colour.blue()}) > 120;
    };
    for (const double share : {0.01, 0.25, 0.5, 0.75, 0.99}) {
        const double x = geometry.X(share * 13000 * 90.0);
        EXPECT_TRUE(coloured({x, TimeSpaceGeometry::Y(Lane::North, 236)})) << share;
        EXPECT_FALSE(coloured({x, TimeSpaceGeometry::Y(Lane::South, 236)})) << share;
        EXPECT_FALSE(coloured({x, TimeSpaceGeometry::Y(Lane::North, -30)})) << share;
        EXPECT_FALSE(coloured({x, TimeSpaceGeometry::Y(Lane::North, 500)})) << share;
    }
}

// Where the picture is a vector one, a path per car whose line reaches into the stretch, in its
// colour, and none for the others.
void ExpectOnePathPerCarInItsColour(QFile& file, const SimOutput& run, Stretch stretch) {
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
    QMap<QString, int> carsByColour;
    int cars = 0;
    for (const ListedCar& car : CarsOf(run)) {
        if (car.last.ms >= stretch.fromMs && car.first.ms <= stretch.toMs) {
            ++cars;
            ++carsByColour[car.Line().name()];
        }
    }
    EXPECT_EQ(paths, cars);
    EXPECT_EQ(pathsByColour, carsByColour);
}

TEST_F(TimeSpaceDiagramOfARun, aVectorPictureIsXmlWithOnePathPerCarInItsColour) {
    const SimOutput run = Draw("road.svg");
    ASSERT_EQ(run.status, 0);
    QFile file(folder.filePath("road.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ExpectOnePathPerCarInItsColour(file, run, {0, kFrames * 50.0});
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

// Each label centred under its second of the stretch: a label is narrower than 40 pixels.
void ExpectLabelsUnderTheirSeconds(const QMap<double, QString>& labels, Stretch stretch) {
    const QRectF panel = TimeSpaceGeometry::Panel(Lane::South);
    for (auto label = labels.begin(); label != labels.end(); ++label) {
        const double tick = panel.left() + (label.value().toDouble() * 1000 - stretch.fromMs) /
                                               stretch.Ms() * panel.width();
        EXPECT_LT(label.key(), tick) << qPrintable(label.value());
        EXPECT_GT(label.key(), tick - 20) << qPrintable(label.value());
    }
}

// The numbers a lane's figures line holds, in the order drawn, read in the user's number format.
QList<double> FiguresDrawn(const QString& svg, Lane lane) {
    QFile file(svg);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const double panelTop = TimeSpaceGeometry::Panel(lane).top();
    QString line;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text") {
            const double y = xml.attributes().value("y").toDouble();
            const QString text = xml.readElementText();
            if (y > panelTop - 20 && y < panelTop) {
                line += text;
            }
        }
    }
    QList<double> numbers;
    const QRegularExpression number(QStringLiteral("\\d[\\d.,\\x{a0}\\x{202f}]*\\d|\\d"));
    for (const QRegularExpressionMatch& match : number.globalMatch(line)) {
        bool ok = false;
        numbers.append(QLocale().toDouble(match.captured(), &ok));
        EXPECT_TRUE(ok) << qPrintable(match.captured()) << " in " << qPrintable(line);
    }
    return numbers;
}

// Each lane's panel carries the figures the summary gives for the whole run, rounded as the
// summary's table rounds them: the flow, the mean travel time and delay once a car has left,
// the mean cars on the road and the cars on it at the end.
void ExpectTheSummarysFigures(const QString& svg, const SimOutput& run) {
    for (const Lane lane : kLanes) {
        const auto figure = [&](const char* name) { return run.summary[name][kLaneNames[lane]]; };
        QList<std::pair<double, int>> expected{{figure("flow_per_min").toDouble(), 1}};
        if (!figure("mean_travel_s").isNull()) {
            expected.append(
                {{figure("mean_travel_s").toDouble(), 2}, {figure("mean_delay_s").toDouble(), 2}});
        }
        expected.append({{figure("mean_on_road").toDouble(), 2},
                         {static_cast<double>(figure("on_road").toInteger()), 0}});
        const QList<double> drawn = FiguresDrawn(svg, lane);
        ASSERT_EQ(drawn.size(), expected.size()) << kLaneNames[lane];
        for (qsizetype i = 0; i < drawn.size(); ++i) {
            // The summary's three decimals, rounded to those drawn.
            EXPECT_NEAR(drawn[i], expected[i].first,
                        0.5 * std::pow(10, -expected[i].second) + 0.001)
                << kLaneNames[lane] << " figure " << i;
        }
    }
}

// A run that a signal ends is drawn over the frames it ran: its title names them, its figures
// are theirs, and its time axis ends with them, labelled at each whole second of its 7.5 s. The
// picture planned would have named 9,223,372,036,854,775,807 frames and labelled the axis in
// thousands of years.
TEST_F(TimeSpaceDiagramOfARun, aRunEndedEarlyNamesTheFramesItRanInItsTitleAndOnItsTimeAxis) {
    const SimOutput run = DrawEndedEarly("road.svg", kFrames);
    ExpectTheSummarysFigures(folder.filePath("road.svg"), run);
    QFile file(folder.filePath("road.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString title;
    const QMap<double, QString> labels = TimeAxisLabels(file, title);
    EXPECT_EQ(title, "Time-space diagram of 150 frames, 7.5 s, ended early by SIGINT");
    EXPECT_EQ(labels.values(), QStringList({"0", "1", "2", "3", "4", "5", "6", "7"}));
    ExpectLabelsUnderTheirSeconds(labels, {0, 7500});
}

// The cars of a run that a signal ends are drawn over the frames it ran: the few of a short run,
// and the last minute of a longer one; and where the user asked for a stretch from its start
// too long for lines, its cells, made while the run was far shorter, fill the panel.
TEST_F(TimeSpaceDiagramOfARun, aRunEndedEarlyDrawsEachCarWhereTheListingPutsItOnTheFramesItRan) {
    for (const std::int64_t frames : {kFrames, std::int64_t{3000}}) {
        const SimOutput run = DrawEndedEarly("road.png", frames);
        const double ms = frames * 50.0;
        ExpectEachCarWhereListed(QImage(folder.filePath("road.png")), run,
                                 {std::max(0.0, ms - 60000), ms});
    }
    DrawEndedEarly("all.png", 3000, 0);
    const QImage image(folder.filePath("all.png"));
    const TimeSpaceGeometry geometry({0, 3000 * 50.0});
    for (const double share : {0.02, 0.5, 0.98}) {
        int coloured = 0;
        for (double position = 0; position < TimeSpaceGeometry::kRoadPixels; position += 4) {
            const QColor colour =
                image.pixelColor(QPointF(geometry.X(share * 3000 * 50.0),
                                         TimeSpaceGeometry::Y(Lane::North, position))
                                     .toPoint());
            coloured += std::max({colour.red(), colour.green(), colour.blue()}) > 120;
        }
        EXPECT_GT(coloured, 10) << "cells at " << share << " of the run";
    }
}

// A repeatable run keeps only the frames of the last minute it plans; one that a signal ends
// before them, whether planned for good or for a little longer, draws the very picture of a run
// planned to end there, but for the title that says how it ended.
TEST_F(TimeSpaceDiagramOfARun, aRunEndedEarlyDrawsThePictureOfTheRunPlannedToEndThere) {
    const auto bytes = [this](const QString& name) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(name);
        return file.readAll();
    };
    const auto belowTheTitle = [this](const QString& name) {
        const QImage image(folder.filePath(name));
        const int top = static_cast<int>(TimeSpaceGeometry::Panel(Lane::North).top()) - 1;
        return image.copy(0, top, image.width(), image.height() - top);
    };
    for (const std::int64_t frames : {kFrames, std::int64_t{1500}, std::int64_t{3000}}) {
        SCOPED_TRACE(frames);
        DrawEndedEarly("early.png", frames);
        SimOptions planned = Busy();
        planned.frames = frames;
        Draw("planned.png", planned);
        EXPECT_EQ(belowTheTitle("early.png"), belowTheTitle("planned.png"));
        SimOptions nearTheEnd = Busy();
        nearTheEnd.frames = frames + 100;
        nearTheEnd.plot = folder.filePath("near.png");
        ASSERT_EQ(RunAndRead(nearTheEnd, frames).status, 128 + SIGINT);
        EXPECT_EQ(bytes("near.png"), bytes("early.png"));
    }
}

// A run longer than a minute is drawn over its last minute, and says so: its title names the
// seconds shown, its axis runs over them, and it holds the cars of those seconds only.
TEST_F(TimeSpaceDiagramOfARun, aLongRunIsDrawnOverItsLastMinuteAndSaysWhich) {
    SimOptions options = Busy();
    options.frames = 3000;
    const SimOutput run = Draw("road.svg", options);
    ASSERT_EQ(run.status, 0);
    const Stretch lastMinute{90000, 150000};
    QFile file(folder.filePath("road.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString title;
    const QMap<double, QString> labels = TimeAxisLabels(file, title);
    EXPECT_EQ(title, "Time-space diagram of seconds 90 to 150 of a run of 150 s");
    EXPECT_EQ(labels.values(), QStringList({"90", "100", "110", "120", "130", "140", "150"}));
    ExpectLabelsUnderTheirSeconds(labels, lastMinute);
    file.seek(0);
    ExpectOnePathPerCarInItsColour(file, run, lastMinute);
}

// The stretch the user chose: from one second to another, or from one on to the run's end.
TEST_F(TimeSpaceDiagramOfARun, aStretchAskedForIsTheOneDrawn) {
    struct Case {
        std::optional<double> from;
        std::optional<double> to;
        Stretch drawn;
        const char* title;
    };
    for (const Case& c : {Case{30, 45.5, {30000, 45500}, "seconds 30 to 45.5 of a run of 150 s"},
                          Case{100, std::nullopt, {100000, 150000}, "seconds 100 to 150 of"},
                          Case{std::nullopt, 200, {0, 150000}, "of 3,000 frames, 150.0 s"}}) {
        SimOptions options = Busy();
        options.frames = 3000;
        options.plotFrom = c.from;
        options.plotTo = c.to;
        const SimOutput run = Draw("road.svg", options);
        ASSERT_EQ(run.status, 0);
        QFile file(folder.filePath("road.svg"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QString title;
        ExpectLabelsUnderTheirSeconds(TimeAxisLabels(file, title), c.drawn);
        EXPECT_TRUE(title.contains(c.title)) << qPrintable(title);
        file.seek(0);
        ExpectOnePathPerCarInItsColour(file, run, c.drawn);
        Draw("road.png", options);
        ExpectEachCarWhereListed(QImage(folder.filePath("road.png")), run, c.drawn);
    }
}

// A stretch that starts after the run planned is refused before it runs; one that a signal keeps
// the run from reaching leaves the picture undrawn, says so, and the run ends as it would.
TEST_F(TimeSpaceDiagramOfARun, aStretchBeyondTheRunDrawsNothingAndSaysWhy) {
    SimOptions beyond = Busy();
    beyond.plotFrom = 7.5;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Draw("beyond.png", beyond).status, 2);
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("--plot-from 7.5 is not within the run's 7.5 s"), std::string::npos)
        << said;
    ::testing::internal::CaptureStderr();
    const SimOutput run = DrawEndedEarly("unreached.png", kFrames, 100);
    said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("the run ended at 7.5 s, before the stretch to plot began"),
              std::string::npos)
        << said;
    EXPECT_FALSE(run.summary.isEmpty());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// WCAG's relative luminance and contrast ratio, as the recommendation defines them.
double Luminance(const QColor& colour) {
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The share of white mixed into the body colour to give the colour drawn; none where the drawn
// colour is not the body colour lightened alike in every channel.
std::optional<double> WhiteMixedIn(const QColor& drawn, const QColor& body) {
    std::optional<double> share;
    for (const auto& [d, b] :
         {std::pair(drawn.red(), body.red()), std::pair(drawn.green(), body.green()),
          std::pair(drawn.blue(), body.blue())}) {
        if (b == 255) {
            if (d != 255) {
                return std::nullopt;
            }
            continue;
        }
        const double mixed = static_cast<double>(d - b) / (255 - b);
        if (mixed < -0.01 || (share && std::abs(*share - mixed) > 0.02)) {
            return std::nullopt;
        }
        share = share ? *share : mixed;
    }
    return share.value_or(0);
}

// Every car stands out from what its line is drawn on, the road's black and the grey bands beyond
// it, by WCAG's bar for graphics (3:1), and is still its body's colour, at most lightened.
TEST(TimeSpaceDiagramColours, standOutFromTheBackgroundByAtLeastThreeToOneAndKeepTheirHue) {
    // The measure first, on values WCAG's users know: white on black, pure blue on black.
    ASSERT_NEAR(Contrast(Qt::white, Qt::black), 21, 0.01);
    ASSERT_NEAR(Contrast(QColor(0, 0, 255), Qt::black), 2.44, 0.01);

    struct Car {
        Lane lane;
        std::optional<int> cell;
        QColor body;
    };
    std::vector<Car> cars;
    for (int cell = 0; cell < kColourCells; ++cell) {
        cars.push_back({Lane::North, cell, kBodyColours[cell]});
    }
    // A car that still shows its lane's template: blue in the left lane, cyan in the right.
    cars.push_back({Lane::North, std::nullopt, kBodyColours[4]});
    cars.push_back({Lane::South, std::nullopt, kBodyColours[3]});

    PlotRun run;
    run.durationMs = 4.0e7; // bars a pixel or two wide, each of one colour
    QImage image(TimeSpaceGeometry::kWidth, TimeSpaceGeometry::kHeight, QImage::Format_RGB32);
    tiko::TimeSpacePainter plot(image, run, {0, run.durationMs});
    const TimeSpaceGeometry& geometry = plot.Geometry();
    const auto at = [&](Lane lane, double ms, float top) {
        return geometry.Point(lane, ms, top).toPoint();
    };
    // Where no car is: on the road and in the grey band below it.
    const QColor road = image.pixelColor(at(Lane::North, 1.0e6, 3000));
    const QColor band = image.pixelColor(at(Lane::North, 1.0e6, 7800));
    ASSERT_NE(road, band);
    for (std::size_t i = 0; i < cars.size(); ++i) {
        const double ms = 2.0e6 * static_cast<double>(i + 1);
        plot.DrawCar(cars[i].lane, {{ms, 7080}, {ms + 3000, -500}}, cars[i].cell);
    }
    ASSERT_TRUE(plot.End());
    for (std::size_t i = 0; i < cars.size(); ++i) {
        const double ms = 2.0e6 * static_cast<double>(i + 1);
        const QColor drawn = image.pixelColor(at(cars[i].lane, ms, 3000));
        const std::string name = qPrintable(cars[i].body.name());
        EXPECT_GE(Contrast(drawn, road), 3) << name << " drawn as " << qPrintable(drawn.name());
        EXPECT_GE(Contrast(drawn, band), 3) << name << " drawn as " << qPrintable(drawn.name());
        const std::optional<double> white = WhiteMixedIn(drawn, cars[i].body);
        ASSERT_TRUE(white) << name << " drawn as " << qPrintable(drawn.name());
        EXPECT_LE(*white, 0.5) << name << " drawn as " << qPrintable(drawn.name());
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
        if (withoutLegend && (QByteArray(source).startsWith("One line per car") ||
                              QByteArray(source).startsWith("Too long for a line per car"))) {
            return QStringLiteral(" ");
        }
        return translations_.translate(context, source, disambiguation, n);
    }

    bool withoutLegend = false;

  private:
    QString name_;
    QTranslator translations_;
};

// The titles in each language, translations being longer than the English, in the language's
// own number format: no text runs off the picture's right edge, the legend, however many lines it
// takes, keeps a gap of background from the left lane's caption, and each lane's figures are the
// summary's.
class TimeSpaceDiagramTitles : public TimeSpaceDiagramOfARun,
                               public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        TimeSpaceDiagramOfARun::SetUp();
        ASSERT_TRUE(language.Load()) << GetParam();
        QCoreApplication::installTranslator(&language);
        QLocale::setDefault(QLocale(GetParam()));
    }
    void TearDown() override {
        QLocale::setDefault(before);
        QCoreApplication::removeTranslator(&language);
    }

    void ExpectTitlesInsideAndClear(const SimOptions& options);

    Language language{GetParam()};
    QLocale before;
};

// Rows of background between the legend and the caption below it.
constexpr int kLegendGap = 6;

// The same for a stretch drawn in cells, whose legend stands beside the colours' key.
SimOptions InCells() {
    SimOptions options = Busy();
    options.frames = 25000;
    options.plotFrom = 0;
    return options;
}

TEST_P(TimeSpaceDiagramTitles, standInsideThePictureAndClearOfTheLanesCaption) {
    for (const SimOptions& options : {Busy(), InCells()}) {
        SCOPED_TRACE(options.plotFrom ? "in cells" : "in lines");
        language.withoutLegend = false;
        ExpectTitlesInsideAndClear(options);
    }
}

void TimeSpaceDiagramTitles::ExpectTitlesInsideAndClear(const SimOptions& options) {
    ASSERT_EQ(Draw("road.png", options).status, 0);
    language.withoutLegend = true;
    ASSERT_EQ(Draw("bare.png", options).status, 0);
    const QImage image(folder.filePath("road.png"));
    const QImage bare(folder.filePath("bare.png"));
    ASSERT_FALSE(image.isNull() || bare.isNull());
    const QColor background = image.pixelColor(0, 0);
    const QRectF north = TimeSpaceGeometry::Panel(Lane::North);
    const QRectF south = TimeSpaceGeometry::Panel(Lane::South);
    const auto blank = [&](const QImage& picture, int y, int fromX) {
        for (int x = fromX; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y) != background) {
                return false;
            }
        }
        return true;
    };
    const int right = static_cast<int>(north.right()) + 2;
    for (int y = 0; y < image.height(); ++y) {
        if (y < north.top() || (y > north.bottom() + 6 && y < south.top())) {
            EXPECT_TRUE(blank(image, y, right))
                << "text beyond the panels' right edge in row " << y;
        }
    }
    // Without the legend, up from the panel's frame: a gap, the lane's figures, a gap and the
    // caption's rows, then the gap the legend must leave.
    int y = static_cast<int>(north.top()) - 1;
    while (y > 0 && !blank(bare, y, 0)) {
        --y;
    }
    for (int line = 0; line < 2; ++line) {
        while (y > 0 && blank(bare, y, 0)) {
            --y;
        }
        while (y > 0 && !blank(bare, y, 0)) {
            --y;
        }
    }
    ASSERT_GT(y, kLegendGap) << "no caption above the panel";
    for (y -= kLegendGap - 1; y < north.top(); ++y) {
        EXPECT_EQ(QByteArrayView(image.constScanLine(y), image.bytesPerLine()),
                  QByteArrayView(bare.constScanLine(y), bare.bytesPerLine()))
            << "the legend reaches row " << y << ", too close to the caption";
    }
}

// A long run that a signal ended has the longest title of all, its seconds in the millions and
// the signal named: it is set smaller where it would run off the picture, in every language.
TEST_P(TimeSpaceDiagramTitles, ofALongRunEndedByASignalStayInsideThePicture) {
    PlotRun run;
    run.durationMs = 2.0e9; // some 23 days
    run.frames = 40000000;
    run.ending = {.early = true, .signal = SIGINT};
    QImage image(TimeSpaceGeometry::kWidth, TimeSpaceGeometry::kHeight, QImage::Format_RGB32);
    tiko::TimeSpacePainter plot(image, run, {run.durationMs - 60000, run.durationMs});
    ASSERT_TRUE(plot.End());
    const QColor background = image.pixelColor(0, 0);
    const int right = static_cast<int>(TimeSpaceGeometry::Panel(Lane::North).right()) + 2;
    for (int y = 0; y < TimeSpaceGeometry::Panel(Lane::North).top(); ++y) {
        for (int x = right; x < image.width(); ++x) {
            ASSERT_EQ(image.pixelColor(x, y), background) << "text at " << x << ", " << y;
        }
    }
}

// Each lane's panel carries the figures the summary gives for the whole run, rounded as the
// summary's table rounds them: the flow, the mean travel time and delay once a car has left,
// the mean cars on the road and the cars on it at the end.
TEST_P(TimeSpaceDiagramTitles, carryEachLanesFiguresAsTheSummaryGivesThem) {
    const SimOutput run = Draw("road.svg");
    ASSERT_EQ(run.status, 0);
    ExpectTheSummarysFigures(folder.filePath("road.svg"), run);
    // A lane with cars that left and one without: both kinds of line are read.
    EXPECT_FALSE(run.summary["mean_travel_s"]["north"].isNull());
    EXPECT_TRUE(run.summary["mean_travel_s"]["south"].isNull());
}

INSTANTIATE_TEST_SUITE_P(Languages, TimeSpaceDiagramTitles,
                         ::testing::Values("en", "de", "fr", "es"));

} // namespace
} // namespace tiko::testing
