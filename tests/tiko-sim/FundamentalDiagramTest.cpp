// SPDX-License-Identifier: MIT
// The fundamental diagram of a sweep: each run's hollow marks where its figures put them on axes
// that end at round values, inside the panels' frames, the left lane's a ring and the right
// lane's a square, in colours that tell the sweep's positions apart and stand out on the black
// panels, which the legend shows in the sweep's order with what the slider's ends mean; the
// picture a sweep writes, with every run's marks; and its texts, in every language, inside the
// picture and clear of one another.
#include "tests/support/InEachLanguage.h"
#include "tiko-sim/SimSweep.h"
#include "tiko-sim/diagram/FundamentalPainter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QSvgGenerator>
#include <QTemporaryDir>
#include <QXmlStreamReader>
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

// Whether a pixel of the colour is within a pixel of the point.
bool ColourNear(const QImage& image, QPointF point, const QColor& colour) {
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            if (Near(image.pixelColor(point.toPoint() + QPoint(x, y)), colour)) {
                return true;
            }
        }
    }
    return false;
}

// The left lane's ring passes 4.5 pixels from its centre, left, right, above and below it; the
// right lane's square has its corners 7 pixels across and down from its centre, where a ring of
// the same width would not reach.
bool RingAt(const QImage& image, QPointF centre, const QColor& colour) {
    for (const QPointF offset :
         {QPointF(4.5, 0), QPointF(-4.5, 0), QPointF(0, 4.5), QPointF(0, -4.5)}) {
        if (!ColourNear(image, centre + offset, colour)) {
            return false;
        }
    }
    return true;
}

bool SquareAt(const QImage& image, QPointF centre, const QColor& colour) {
    for (const QPointF offset : {QPointF(7, 7), QPointF(-7, 7), QPointF(7, -7), QPointF(-7, -7)}) {
        if (!ColourNear(image, centre + offset, colour)) {
            return false;
        }
    }
    return true;
}

// The axes end at the round values just above the largest figures: density 7.5 at 8, flow 28 at
// 30, speed 77.5 at 80; each starts at 0, a little inside the panel's lower left corner.
QPointF Expected(FundamentalGeometry::Panel panel, double density, double value) {
    const double inset = FundamentalGeometry::kInset;
    const QRectF axes = FundamentalGeometry::Area(panel).adjusted(inset, inset, -inset, -inset);
    const double valueEnd = panel == FundamentalGeometry::Panel::Flow ? 30 : 80;
    return {axes.left() + density / 8 * axes.width(),
            axes.bottom() - value / valueEnd * axes.height()};
}

// Each mark is hollow, none of its colour in its middle: the left lane's a ring, the right lane's
// a square. At Traffic 20 both lanes' marks fall together at 0, and the ring still shows inside the
// square.
TEST(FundamentalDiagram, drawsEachRunsMarksWhereItsFiguresPutThemInItsColourAndLanesShape) {
    const FundamentalPlot plot = PlotOfTheRuns();
    const QImage image = Draw(plot);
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
                EXPECT_FALSE(Near(image.pixelColor(centre.toPoint()), colour));
                const bool together = run.traffic == 20;
                EXPECT_EQ(RingAt(image, centre, colour), lane == Lane::North || together);
                EXPECT_EQ(SquareAt(image, centre, colour), lane == Lane::South || together);
                ++marks;
            }
        }
    }
    EXPECT_EQ(marks, 10); // no speed where no car was on the road
}

// A mark at the top of an axis, and one at 0, lie wholly inside the panel's frame and clear of it:
// a flow of 49.5 on an axis to 50 and a density of 11.98 on one to 12.
TEST(FundamentalDiagram, marksAtTheEndsOfTheAxesStayInsideThePanelsFrame) {
    FundamentalPlot plot = PlotOfTheRuns();
    plot.results[0].road[Lane::North] = {11.98, 80.0};
    plot.results[0].figures[Lane::North].flowPerMinute = 49.5;
    plot.results[0].road[Lane::South] = {11.98, 80.0};
    plot.results[0].figures[Lane::South].flowPerMinute = 49.5;
    const QImage image = Draw(plot);
    for (const int traffic : {0, 20}) {
        const QColor colour = SweepColour(plot.sweep, traffic);
        for (const auto panel : FundamentalGeometry::kPanels) {
            const QRect frame = FundamentalGeometry::Area(panel).toRect();
            int inside = 0;
            int onOrOutside = 0;
            for (int y = frame.top() - 20; y <= frame.bottom() + 20; ++y) {
                for (int x = frame.left() - 20; x <= frame.right() + 20; ++x) {
                    if (Near(image.pixelColor(x, y), colour)) {
                        (frame.adjusted(2, 2, -2, -2).contains(x, y) ? inside : onOrOutside)++;
                    }
                }
            }
            EXPECT_EQ(onOrOutside, 0) << "Traffic " << traffic << " in panel " << int(panel);
            if (traffic == 0 || panel == FundamentalGeometry::Panel::Flow) {
                EXPECT_GT(inside, 40) << "Traffic " << traffic << " in panel " << int(panel);
            }
        }
    }
}

// Over replications each mark stands at the means, with bars in its colour across the density's
// interval and up and down the flow's or the speed's, from the mark's outline to where the
// intervals end, so that the hollow mark stays clear; a figure without an interval (a single run)
// has no bar. The axes are those of the figures alone, as the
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
        EXPECT_FALSE(drawn(panel, 4, value)) << "inside the hollow mark, where the bars stop";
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
            // Both lanes' outlines: a ring's some 30 pixels of the colour, a square's some 50.
            EXPECT_GE(count, 60) << "Car Speed " << speed << " in panel "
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

class FundamentalDiagramTexts : public InEachLanguage {};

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

// Every text the picture holds, as an SVG viewer reads it.
QString TextsOf(const FundamentalPlot& plot) {
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(QSize(FundamentalGeometry::kWidth, FundamentalGeometry::kHeight));
    FundamentalPainter painter(generator, plot);
    EXPECT_TRUE(painter.End());
    QXmlStreamReader reader(svg.data());
    QString texts;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::Characters) {
            texts += reader.text().toString() + QChar(u'\n');
        }
    }
    EXPECT_FALSE(reader.hasError()) << qPrintable(reader.errorString());
    return texts;
}

// The legend says what the swept slider's ends mean, in the words the options dialog shows beside
// them, and for Frame Rate how long a frame lasts there; also for a sweep of part of the range.
TEST_P(FundamentalDiagramTexts, theLegendNamesTheSweptSlidersEnds) {
    struct Ends {
        Sweep sweep;
        QString low;
        QString high;
    };
    const Ends cases[] = {
        {{Slider::TrafficN, true, 0, 20},
         "0 " + SliderText(kTrafficBusiest),
         "20 " + SliderText(kTrafficQuietest)},
        {{Slider::TrafficS, false, 10, 20},
         "0 " + SliderText(kTrafficBusiest),
         "20 " + SliderText(kTrafficQuietest)},
        {{Slider::Consistency, false, 1, 9},
         "1 " + SliderText("Smooth"),
         "9 " + SliderText("Consistent")},
        {{Slider::Distance, false, 3, 5},
         "1 " + SliderText("Road Rage"),
         "9 " + SliderText("Chicken")},
    };
    for (const Ends& c : cases) {
        FundamentalPlot plot = PlotOfTheRuns();
        plot.sweep = c.sweep;
        const QString texts = TextsOf(plot);
        EXPECT_TRUE(texts.contains(c.low) && texts.contains(c.high))
            << qPrintable(c.low) << ", " << qPrintable(c.high) << " not in\n"
            << qPrintable(texts);
        EXPECT_EQ(texts.contains("10 ms") && texts.contains("90 ms"),
                  c.sweep.slider == Slider::Consistency)
            << qPrintable(texts);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, FundamentalDiagramTexts,
                         ::testing::Values("en", "de", "fr", "es"));

} // namespace
} // namespace tiko::testing
