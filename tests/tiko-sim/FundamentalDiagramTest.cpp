// SPDX-License-Identifier: MIT
// The fundamental diagram of a sweep: each run's marks where its figures put them on axes that
// end at round values, the left lane's round and the right lane's square, in colours that tell the
// sweep's positions apart and stand out on the black panels, which the legend shows in the sweep's
// order; the picture a sweep writes, with every run's marks; and its texts, in every language,
// inside the picture and clear of one another.
#include "tiko-sim/SimSweep.h"
#include "tiko-sim/diagram/FundamentalPainter.h"

#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTranslator>
#include <cmath>
#include <gtest/gtest.h>
#include <tuple>

namespace tiko::testing {
namespace {

// Three runs of a traffic sweep: density, flow and speed by lane, as a sweep's rows give them.
struct Figures {
    int traffic;
    double density[2];
    double flow[2];
    std::optional<double> speed[2];
};

constexpr Figures kRuns[] = {
    {0, {7.5, 6.0}, {28.0, 24.0}, {62.0, 66.0}},
    {10, {4.0, 3.0}, {18.0, 14.0}, {75.0, 77.5}},
    {20, {0.0, 0.0}, {0.0, 0.0}, {std::nullopt, std::nullopt}},
};

FundamentalPlot PlotOfTheRuns() {
    FundamentalPlot plot;
    plot.sweep = {Slider::TrafficN, true, 0, 20};
    plot.setup.frames = 100000;
    plot.setup.virtualStartSeconds = 43200;
    for (const Figures& run : kRuns) {
        SweepResult result;
        result.positions = plot.sweep.At(plot.setup.positions, run.traffic);
        for (const Lane lane : kLanes) {
            const auto i = static_cast<std::size_t>(lane);
            result.road[lane] = {run.density[i], run.speed[i]};
            result.figures[lane].flowPerMinute = run.flow[i];
        }
        plot.results.push_back(result);
    }
    return plot;
}

QImage Draw(const FundamentalPlot& plot, std::vector<QRectF>* texts = nullptr) {
    QImage image(FundamentalGeometry::kWidth, FundamentalGeometry::kHeight, QImage::Format_RGB32);
    FundamentalPainter painter(image, plot);
    if (texts) {
        *texts = painter.TextBoxes();
    }
    EXPECT_TRUE(painter.End());
    return image;
}

bool Near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <
           12;
}

// How many pixels of the colour there are within the square of a mark's width round the centre.
int PixelsNear(const QImage& image, QPointF centre, const QColor& colour) {
    int count = 0;
    for (int y = -6; y <= 6; ++y) {
        for (int x = -6; x <= 6; ++x) {
            count += Near(image.pixelColor(centre.toPoint() + QPoint(x, y)), colour);
        }
    }
    return count;
}

// The axes end at the round values just above the largest figures: density 7.5 at 8, flow 28 at
// 30, speed 77.5 at 80; each starts at 0 in the panel's lower left corner.
QPointF Expected(FundamentalGeometry::Panel panel, double density, double value) {
    const QRectF area = FundamentalGeometry::Area(panel);
    const double valueEnd = panel == FundamentalGeometry::Panel::Flow ? 30 : 80;
    return {area.left() + density / 8 * area.width(),
            area.bottom() - value / valueEnd * area.height()};
}

TEST(FundamentalDiagram, drawsEachRunsMarksWhereItsFiguresPutThemInItsColourAndLanesShape) {
    const FundamentalPlot plot = PlotOfTheRuns();
    const QImage image = Draw(plot);
    const QColor background = image.pixelColor(
        FundamentalGeometry::Area(FundamentalGeometry::Panel::Flow).center().toPoint() +
        QPoint(3, -3));
    int marks = 0;
    for (const Figures& run : kRuns) {
        const QColor colour = SweepColour(plot.sweep, run.traffic);
        for (const Lane lane : kLanes) {
            const auto i = static_cast<std::size_t>(lane);
            std::vector<QPointF> centres = {
                Expected(FundamentalGeometry::Panel::Flow, run.density[i], run.flow[i])};
            if (run.speed[i]) {
                centres.push_back(
                    Expected(FundamentalGeometry::Panel::Speed, run.density[i], *run.speed[i]));
            }
            for (const QPointF centre : centres) {
                SCOPED_TRACE(::testing::Message()
                             << "traffic " << run.traffic << ", " << kLaneNames[lane] << " at "
                             << centre.x() << "," << centre.y());
                EXPECT_TRUE(Near(image.pixelColor(centre.toPoint()), colour));
                // A square fills more of its box than a circle of the same width; at Traffic 20
                // both lanes' marks are at 0, one over the other.
                if (run.traffic != 20) {
                    EXPECT_EQ(PixelsNear(image, centre, colour) > 91, lane == Lane::South)
                        << PixelsNear(image, centre, colour);
                }
                ++marks;
            }
        }
    }
    EXPECT_EQ(marks, 10); // no speed where no car was on the road
    EXPECT_TRUE(Near(background, Qt::black));
}

// Over replications each mark stands at the means, with bars in its colour across the density's
// interval and up and down the flow's or the speed's, ending where the intervals end; a figure
// without an interval (a single run) has no bar. The axes are those of the figures alone, as the
// intervals' tops stay below their ends.
TEST(FundamentalDiagram, drawsEachMarksIntervalsAsErrorBarsToTheirEnds) {
    FundamentalPlot plot = PlotOfTheRuns();
    plot.replications = 5;
    SweepResult& run = plot.results[1]; // Traffic 10: density 4, flow 18, speed 75 on the left
    run.spread.north.density = 0.5;
    run.spread.north.flow = 2.0;
    run.spread.north.speed = 3.0;
    const QImage image = Draw(plot);
    const QColor colour = SweepColour(plot.sweep, 10);
    using Panel = FundamentalGeometry::Panel;
    const auto drawn = [&](Panel panel, double density, double value) {
        const QPoint at = Expected(panel, density, value).toPoint();
        for (int y = -1; y <= 1; ++y) {
            for (int x = -1; x <= 1; ++x) {
                if (Near(image.pixelColor(at + QPoint(x, y)), colour)) {
                    return true;
                }
            }
        }
        return false;
    };
    for (const auto& [panel, value, up] :
         {std::tuple{Panel::Flow, 18.0, 2.0}, std::tuple{Panel::Speed, 75.0, 3.0}}) {
        SCOPED_TRACE(::testing::Message() << "panel " << static_cast<int>(panel));
        for (const double share : {-1.0, -0.8, 0.8, 1.0}) {
            EXPECT_TRUE(drawn(panel, 4 + share * 0.5, value)) << "across, at " << share;
            EXPECT_TRUE(drawn(panel, 4, value + share * up)) << "up and down, at " << share;
        }
        EXPECT_FALSE(drawn(panel, 4 + 1.3 * 0.5, value)) << "beyond the density's interval";
        EXPECT_FALSE(drawn(panel, 4, value + 1.4 * up)) << "beyond the figure's interval";
    }
    // The right lane's mark of the same run has no interval, so no bar.
    const QPointF right = Expected(Panel::Flow, 3, 14);
    for (const double off : {10.0, 14.0}) {
        EXPECT_FALSE(Near(image.pixelColor((right + QPointF(0, -off)).toPoint()), colour));
        EXPECT_FALSE(Near(image.pixelColor((right + QPointF(off, 0)).toPoint()), colour));
    }
}

// A sweep's picture has each run's marks on the panels in the run's colour: three runs of Car
// Speed, far apart in speed, so that no run's marks hide another's.
TEST(FundamentalDiagram, ofASweepShowsEachRunsMarksOnThePanels) {
    QTemporaryDir folder;
    const QString path = folder.filePath("fd.png");
    SimSurroundings surroundings;
    surroundings.outputIsTerminal = false;
    const ParsedOptions parsed =
        ParseSimOptions({"tiko-sim", "--sweep", "car-speed=3..5", "--frames", "2000", "--traffic-n",
                         "3", "--traffic-s", "9", "--threads", "2", "--plot", path},
                        surroundings);
    ASSERT_TRUE(parsed.options) << qPrintable(parsed.answer.message);
    std::FILE* rows = std::tmpfile();
    ASSERT_TRUE(rows);
    const SignalFlag interrupted({});
    EXPECT_EQ(RunSweep(*parsed.options, rows, interrupted), 0);
    std::fclose(rows);
    const QImage image(path);
    ASSERT_FALSE(image.isNull());
    for (int speed = 3; speed <= 5; ++speed) {
        const QColor colour = SweepColour(*parsed.options->sweep, speed);
        for (const auto panel : FundamentalGeometry::kPanels) {
            const QRect area = FundamentalGeometry::Area(panel).toRect();
            int count = 0;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    count += Near(image.pixelColor(x, y), colour);
                }
            }
            // Both lanes' marks, some 90 pixels each.
            EXPECT_GE(count, 120) << "Car Speed " << speed << " in panel "
                                  << static_cast<int>(panel);
        }
    }
}

// By the rules for text on a background: a contrast ratio of at least 4.5 to the black panels.
double RelativeLuminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

TEST(FundamentalDiagram, eachPositionOfTheSweepHasAColourOfItsOwnThatStandsOutOnBlack) {
    const Sweep sweep{Slider::TrafficN, true, 0, 20};
    for (int position = sweep.from; position <= sweep.to; ++position) {
        const QColor colour = SweepColour(sweep, position);
        EXPECT_GE((RelativeLuminance(colour) + 0.05) / 0.05, 4.5) << position;
        if (position > sweep.from) {
            EXPECT_NE(colour, SweepColour(sweep, position - 1)) << position;
        }
    }
    EXPECT_NE(SweepColour({Slider::Speed, false, 1, 9}, 1),
              SweepColour({Slider::Speed, false, 1, 9}, 9));
}

// The legend gives every position of the sweep a mark in its colour, in the sweep's order: read
// line by line from the left, the marks above the panels run through the sweep's colours from its
// one end to the other.
TEST(FundamentalDiagram, theLegendShowsEachPositionsColourInTheSweepsOrder) {
    for (const Sweep sweep :
         {Sweep{Slider::TrafficN, true, 0, 20}, Sweep{Slider::Speed, false, 1, 9}}) {
        FundamentalPlot plot = PlotOfTheRuns();
        plot.sweep = sweep;
        const QImage image = Draw(plot);
        const int above =
            static_cast<int>(FundamentalGeometry::Area(FundamentalGeometry::Panel::Flow).top());
        QPointF last(-1, -1);
        for (int position = sweep.from; position <= sweep.to; ++position) {
            SCOPED_TRACE(::testing::Message() << SweptName(sweep).toStdString() << " " << position);
            const QColor colour = SweepColour(sweep, position);
            QPointF sum;
            int count = 0;
            for (int y = 0; y < above; ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (Near(image.pixelColor(x, y), colour)) {
                        sum += QPointF(x, y);
                        ++count;
                    }
                }
            }
            ASSERT_GE(count, 60) << "no mark in the legend";
            const QPointF centre = sum / count;
            EXPECT_TRUE(centre.y() > last.y() + 10 ||
                        (std::abs(centre.y() - last.y()) < 2 && centre.x() > last.x()))
                << "at " << centre.x() << "," << centre.y() << ", after " << last.x() << ","
                << last.y() << " (" << count << " pixels)";
            last = centre;
        }
    }
}

class FundamentalDiagramTexts : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(QString(GetParam()) == "en" ||
                    language.load(QStringLiteral(":/i18n/tiko_%1.qm").arg(GetParam())))
            << GetParam();
        QCoreApplication::installTranslator(&language);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&language); }

    QTranslator language;
};

// Translations run longer than the English: every text still stands inside the picture and
// clear of every other, also for a sweep of one lane, whose name is the longest.
TEST_P(FundamentalDiagramTexts, standInsideThePictureAndClearOfOneAnother) {
    for (const auto& [sweep, more] : {std::pair{Sweep{Slider::TrafficN, true, 0, 20}, false},
                                      std::pair{Sweep{Slider::TrafficS, false, 0, 20}, false},
                                      std::pair{Sweep{Slider::TrafficS, false, 0, 20}, true}}) {
        FundamentalPlot plot = PlotOfTheRuns();
        plot.sweep = sweep;
        // Besides: cut short, with replications, from the command line and the stored settings.
        plot.endedEarly = more;
        plot.replications = more ? 10 : 1;
        plot.setup.seed = more ? 4000000000 : 0;
        plot.setup.sources[0] = more ? PositionSource::CommandLine : PositionSource::Defaults;
        plot.setup.sources[1] = more ? PositionSource::Stored : PositionSource::Defaults;
        std::vector<QRectF> texts;
        Draw(plot, &texts);
        ASSERT_GT(texts.size(), 20u);
        const QRectF picture(0, 0, FundamentalGeometry::kWidth, FundamentalGeometry::kHeight);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_TRUE(picture.contains(texts[i])) << "text " << i << " leaves the picture";
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                EXPECT_FALSE(texts[i].intersects(texts[j]))
                    << "texts " << i << " and " << j << " overlap at " << texts[i].x() << ","
                    << texts[i].y();
            }
            // Nor on the panels, where the marks are.
            for (const auto panel : FundamentalGeometry::kPanels) {
                EXPECT_FALSE(texts[i].intersects(FundamentalGeometry::Area(panel)))
                    << "text " << i << " on a panel";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, FundamentalDiagramTexts,
                         ::testing::Values("en", "de", "fr", "es"));

} // namespace
} // namespace tiko::testing
