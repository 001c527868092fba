// SPDX-License-Identifier: MIT
#include "tiko/RoadFiguresTip.h"

#include "tests/support/MemoryPositionStore.h"
#include "tiko/Road.h"
#include "tiko/RoadWidget.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QLocale>
#include <QRegularExpression>
#include <QToolTip>
#include <QTranslator>
#include <gtest/gtest.h>

namespace tiko::testing {
namespace {

// The tip's words as a reader meets them: its heading, then the table's cells row by row.
QStringList Reading(const QString& tip) {
    QStringList words;
    const QRegularExpression text(R"(<(?:b|td)[^>]*>([^<]*)</(?:b|td)>)");
    for (auto match = text.globalMatch(tip); match.hasNext();) {
        words << match.next().captured(1);
    }
    return words;
}

// A minute of 378 s of car time (6.3 cars on average), 27 cars gone and 1.2 twips a ms (80 px a
// second) in the left lane; the right lane empty all along.
RecentFigures BusyLeftLane(double ms) {
    RecentFigures figures;
    figures.ms = ms;
    figures.north = {.road = {.distanceTwips = 1.2 * 378000, .timeMs = 378000}, .left = 27};
    return figures;
}

class FiguresTipText : public ::testing::Test {
  protected:
    void TearDown() override {
        QLocale::setDefault(before);
        QCoreApplication::removeTranslator(&german);
    }
    const QLocale before;
    QTranslator german;
};

TEST_F(FiguresTipText, showsEachLanesFiguresInTheWindowsPixelsASecond) {
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(Reading(RoadFiguresTip::Text(BusyLeftLane(60000))),
              (QStringList{"Over the last minute", "", "Left lane", "Right lane",
                           "Cars on the road", "6.3", "0.0", "Cars a minute", "27.0", "0.0",
                           "Mean speed (px/s)", "80", "\u2013"}));
}

TEST_F(FiguresTipText, speaksTheUsersLanguageAndNumbersAndSaysHowLongItCovers) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_TRUE(german.load(QLocale(), "tiko", "_", ":/i18n"));
    QCoreApplication::installTranslator(&german);
    EXPECT_EQ(Reading(RoadFiguresTip::Text(BusyLeftLane(12500))),
              (QStringList{"Seit dem Start (13 s)", "", "Linke Spur", "Rechte Spur",
                           "Autos auf der Straße", "30,2", "0,0", "Autos pro Minute", "129,6",
                           "0,0", "Mittleres Tempo (px/s)", "80", "\u2013"}));
}

class FiguresTipOnTheRoad : public ::testing::Test {
  protected:
    void SetUp() override {
        SliderPositions busy;
        busy.SetPosition(Slider::TrafficN, 0);
        busy.SetPosition(Slider::TrafficS, 0);
        busy.SetPosition(Slider::Speed, 9);
        store.stored = busy;
    }
    void TearDown() override { QToolTip::hideText(); }

    void Hover(Road& road) {
        RoadWidget* widget = road.roadWidget();
        const QPoint at(40, 200);
        QHelpEvent hover(QEvent::ToolTip, at, widget->mapToGlobal(at));
        QCoreApplication::sendEvent(widget, &hover);
    }
    // Frames on the window's own clock, with a generator tick every five.
    static void Frames(Road& road, int count) {
        for (int frame = 0; frame < count; ++frame) {
            if (frame % 5 == 0) {
                road.CarGen_Timer();
            }
            road.frameLoop().RunFrame();
        }
    }

    MemoryPositionStore store;
};

// Hovering the road shows the figures, which change while the tip is shown, about once a second
// of the frame clock; the window's layout and what a screen reader hears stay as they were.
TEST_F(FiguresTipOnTheRoad, hoveringShowsTheFiguresAndTheyChangeWhileShown) {
    Road road(store, Road::LoopStart::ByCaller);
    road.ShowCentred();
    const QSize size = road.size();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(road.roadWidget());
    Frames(road, 1);
    Hover(road);
    ASSERT_TRUE(QToolTip::isVisible());
    const QString first = QToolTip::text();
    EXPECT_EQ(Reading(first).value(0), "Since the start (0 s)");
    Frames(road, 10); // half a second
    EXPECT_EQ(QToolTip::text().toStdString(), first.toStdString()) << "told again within a second";
    Frames(road, 15);
    ASSERT_TRUE(QToolTip::isVisible());
    const QStringList later = Reading(QToolTip::text());
    EXPECT_EQ(later.value(0), "Since the start (1 s)");
    EXPECT_NE(later.mid(4, 3), Reading(first).mid(4, 3)) << "the cars on the road";
    EXPECT_EQ(road.size(), size);
    const QString description = accessible->text(QAccessible::Description);
    EXPECT_TRUE(description.startsWith("The road seen from above.")) << qPrintable(description);
    EXPECT_FALSE(description.contains("Since the start")) << qPrintable(description);
    QToolTip::hideText();
    Frames(road, 22);
    EXPECT_FALSE(QToolTip::isVisible()) << "the tip came back by itself";
}

} // namespace
} // namespace tiko::testing
