// SPDX-License-Identifier: MIT
#include "settings/SettingsStore.h"
#include "tests/support/MemoryPositionStore.h"
#include "tests/support/SettingsFile.h"
#include "tiko/Options.h"
#include "tiko/OptionsLayout.h"
#include "tiko/Road.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QSlider>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>
#include <map>

namespace tiko::testing {
namespace {

class OptionsDialogTest : public WithoutStoredSettings {
  protected:
    QSlider* SliderOf(const Options& dialog, Slider slider) { return dialog.SliderFor(slider); }
    SliderPositions positions;
    Globals globals;
};

// Where each control stands, in pixels of its frame (frames in the dialog), written out from
// the dialog's design in twips at 15 to the pixel, with each label's text and alignment.
struct Place {
    const char* name;
    const char* frame;
    QRect pixels;
};

struct LabelPlace {
    Place place;
    const char* text;
    Qt::Alignment alignment;
};

struct SliderPlace {
    Slider slider;
    Place place;
    Qt::Orientation orientation;
    int minimum, maximum;
};

constexpr Qt::Alignment kLeftText = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentredText = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kRightText = Qt::AlignRight | Qt::AlignVCenter;

const Place kFramePlaces[] = {
    {"Simulation", "", {0, 8, 241, 161}},
    {"Traffic", "", {248, 8, 65, 161}},
};

const LabelPlace kLabelPlaces[] = {
    {{"Smooth", "Simulation", {8, 24, 41, 17}}, "Smooth", kLeftText},
    {{"SimulationConsistency_", "Simulation", {8, 24, 225, 17}}, "Frame Rate", kCentredText},
    {{"Consistent", "Simulation", {184, 24, 49, 17}}, "Consistent", kRightText},
    {{"Slow", "Simulation", {8, 72, 25, 17}}, "Slow", kLeftText},
    {{"AverageCarSpeed_", "Simulation", {8, 72, 225, 17}}, "Car Speed", kCentredText},
    {{"Label2", "Simulation", {208, 72, 25, 17}}, "Fast", kRightText},
    {{"RoadRage", "Simulation", {8, 120, 57, 17}}, "Road Rage", kLeftText},
    {{"SafeDistance_", "Simulation", {8, 120, 225, 17}}, "Safe Distance", kCentredText},
    {{"Chicken", "Simulation", {192, 120, 41, 17}}, "Chicken", kRightText},
    {{"Busy", "Traffic", {8, 24, 49, 17}}, "Busy", kCentredText},
    {{"L", "Traffic", {8, 136, 9, 17}}, "L", kLeftText},
    {{"Quiet", "Traffic", {8, 136, 49, 17}}, "Quiet", kCentredText},
    {{"R", "Traffic", {48, 136, 9, 17}}, "R", kLeftText},
};

const SliderPlace kSliderPlaces[] = {
    {Slider::Consistency, {"Frame Rate", "Simulation", {8, 40, 225, 17}}, Qt::Horizontal, 1, 9},
    {Slider::Speed, {"Car Speed", "Simulation", {8, 88, 225, 17}}, Qt::Horizontal, 1, 9},
    {Slider::Distance, {"Safe Distance", "Simulation", {8, 136, 225, 17}}, Qt::Horizontal, 1, 9},
    {Slider::TrafficN,
     {"Traffic in the left lane", "Traffic", {8, 40, 18, 97}},
     Qt::Vertical,
     0,
     20},
    {Slider::TrafficS,
     {"Traffic in the right lane", "Traffic", {40, 40, 18, 97}},
     Qt::Vertical,
     0,
     20},
};

TEST_F(OptionsDialogTest, standsAtThePixelPlacesOfItsDesign) {
    Options dialog(positions, globals, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Brenk Tiko Options");
    EXPECT_EQ(dialog.size(), QSize(313, 169));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_FALSE(dialog.windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    for (const Place& frame : kFramePlaces) {
        const auto* box = dialog.findChild<QGroupBox*>(frame.name);
        ASSERT_NE(box, nullptr) << frame.name;
        EXPECT_EQ(box->parentWidget(), &dialog) << frame.name;
        EXPECT_EQ(box->geometry(), frame.pixels) << frame.name;
        EXPECT_EQ(box->title(), frame.name);
    }
    for (const LabelPlace& expected : kLabelPlaces) {
        const Place& place = expected.place;
        const auto* label = dialog.findChild<QLabel*>(place.name);
        ASSERT_NE(label, nullptr) << place.name;
        EXPECT_EQ(label->parentWidget()->objectName(), place.frame) << place.name;
        EXPECT_EQ(label->text(), expected.text);
        EXPECT_EQ(label->alignment(), expected.alignment) << place.name;
        EXPECT_EQ(label->geometry().top(), place.pixels.top()) << place.name;
        // A label may grow to fit its text, but only away from the side it is aligned to.
        if (expected.alignment & Qt::AlignRight) {
            EXPECT_EQ(label->geometry().right(), place.pixels.right()) << place.name;
        } else {
            EXPECT_EQ(label->geometry().left(), place.pixels.left()) << place.name;
        }
    }
    for (const SliderPlace& expected : kSliderPlaces) {
        const Place& place = expected.place;
        const QSlider* slider = SliderOf(dialog, expected.slider);
        EXPECT_EQ(slider->accessibleName(), place.name);
        EXPECT_EQ(slider->parentWidget()->objectName(), place.frame) << place.name;
        EXPECT_EQ(slider->geometry(), place.pixels) << place.name;
        EXPECT_EQ(slider->orientation(), expected.orientation) << place.name;
        EXPECT_EQ(slider->minimum(), expected.minimum) << place.name;
        EXPECT_EQ(slider->maximum(), expected.maximum) << place.name;
        EXPECT_EQ(slider->value(), 5);
        const bool vertical = expected.orientation == Qt::Vertical;
        EXPECT_EQ(slider->invertedAppearance(), vertical); // 0, "Busy", at the top
        EXPECT_EQ(slider->invertedControls(), vertical);
    }
}

// The labels of a row overlap as rectangles; the texts they draw must not, and none is cut,
// in every language the program speaks.
class OptionsInLanguage : public OptionsDialogTest,
                          public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        OptionsDialogTest::SetUp();
        if (std::string(GetParam()) != "en") {
            ASSERT_TRUE(translator.load(QString(":/i18n/tiko_%1.qm").arg(GetParam())));
            QCoreApplication::installTranslator(&translator);
        }
    }
    void TearDown() override {
        QCoreApplication::removeTranslator(&translator);
        OptionsDialogTest::TearDown();
    }
    QTranslator translator;
};

TEST_P(OptionsInLanguage, textsOfALabelRowAreWholeAndDoNotOverlap) {
    Options dialog(positions, globals, nullptr);
    if (std::string(GetParam()) != "en") {
        EXPECT_NE(dialog.windowTitle(), "Brenk Tiko Options") << "not translated";
    }
    std::vector<std::pair<const QLabel*, QRect>> texts;
    for (const LabelLayout& layout : kOptionsLabels) {
        const auto* label = dialog.findChild<QLabel*>(layout.name);
        const QSize text(label->fontMetrics().horizontalAdvance(label->text()),
                         label->fontMetrics().height());
        ASSERT_LE(text.width(), label->width()) << layout.name << " is cut";
        ASSERT_TRUE(label->parentWidget()->rect().contains(label->geometry()))
            << layout.name << " leaves its frame";
        const QRect drawn =
            QStyle::alignedRect(Qt::LeftToRight, label->alignment(), text, label->geometry());
        texts.emplace_back(label, drawn.translated(label->parentWidget()->pos()));
    }
    for (std::size_t a = 0; a < texts.size(); ++a) {
        for (std::size_t b = a + 1; b < texts.size(); ++b) {
            EXPECT_FALSE(texts[a].second.intersects(texts[b].second))
                << qPrintable(texts[a].first->text()) << " overlaps "
                << qPrintable(texts[b].first->text());
        }
    }
}

// The columns a label's text inks, in the dialog's coordinates: those where a pixel of the
// label's own rendering stands clearly apart from its background.
std::pair<int, int> InkedColumns(QLabel& label, const QWidget& dialog) {
    const QImage image = label.grab().toImage();
    const QColor background = image.pixelColor(0, 0);
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (std::abs(image.pixelColor(x, y).lightness() - background.lightness()) > 64) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    const int left = label.mapTo(&dialog, QPoint(0, 0)).x();
    return {left + first, left + last};
}

// Neighbouring labels of a row read as separate words: at least a space of the dialog's font
// stands between their inked pixels ("L Quiet R", never "GCalmeD"), and no label is a mere bar
// that could be taken for a line of the frame (a capital I in a sans-serif font).
TEST_P(OptionsInLanguage, labelsOfARowReadAsSeparateWords) {
    Options dialog(positions, globals, nullptr);
    std::map<std::pair<OptionsFrame, int>, std::vector<std::pair<std::pair<int, int>, QString>>>
        rows;
    for (const LabelLayout& layout : kOptionsLabels) {
        auto* label = dialog.findChild<QLabel*>(layout.name);
        const std::pair<int, int> ink = InkedColumns(*label, dialog);
        ASSERT_GE(ink.first, 0) << layout.name << " shows nothing";
        EXPECT_GT(ink.second - ink.first + 1, 2) << qPrintable(label->text()) << " is a bar";
        rows[{layout.frame, layout.box.top}].emplace_back(ink, label->text());
    }
    const int space = dialog.fontMetrics().horizontalAdvance(' ');
    ASSERT_GE(space, 2);
    for (auto& [row, labels] : rows) {
        std::sort(labels.begin(), labels.end());
        for (std::size_t i = 1; i < labels.size(); ++i) {
            const int gap = labels[i].first.first - labels[i - 1].first.second - 1;
            EXPECT_GE(gap, space) << qPrintable(labels[i - 1].second) << " and "
                                  << qPrintable(labels[i].second) << " stand " << gap
                                  << " pixels apart";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, OptionsInLanguage, ::testing::Values("en", "de", "fr", "es"));

// What a screen reader learns of the sliders, through Qt's accessibility interfaces: the title as
// the name, the position's words as the value and, followed by what the ends mean, as the
// description (the one of the two Qt's AT-SPI bridge carries as text).
TEST_F(OptionsDialogTest, slidersTellAScreenReaderTheirEndsAndWhatTheirPositionMeans) {
    Options dialog(positions, globals, nullptr);
    QSlider* frameRate = SliderOf(dialog, Slider::Consistency);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(frameRate);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Slider);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Frame Rate");
    EXPECT_EQ(accessible->text(QAccessible::Description),
              "position 5 of 9, from Smooth to Consistent");
    frameRate->setValue(3);
    EXPECT_EQ(accessible->text(QAccessible::Value), "position 3 of 9");
    EXPECT_EQ(accessible->text(QAccessible::Description),
              "position 3 of 9, from Smooth to Consistent");
    ASSERT_NE(accessible->valueInterface(), nullptr);
    EXPECT_EQ(accessible->valueInterface()->currentValue().toInt(), 3);
    EXPECT_EQ(accessible->valueInterface()->maximumValue().toInt(), 9);

    QSlider* left = SliderOf(dialog, Slider::TrafficN);
    QAccessibleInterface* lane = QAccessible::queryAccessibleInterface(left);
    EXPECT_EQ(lane->text(QAccessible::Name), "Traffic in the left lane");
    const std::vector<std::pair<int, const char*>> levels{
        {0, "busiest"},   {1, "busy"},   {6, "busy"},   {7, "moderate"},
        {13, "moderate"}, {14, "light"}, {19, "light"}, {20, "no new cars"}};
    for (const auto& [level, words] : levels) {
        left->setValue(level);
        EXPECT_TRUE(lane->text(QAccessible::Value).contains(words))
            << level << ": " << qPrintable(lane->text(QAccessible::Value));
        EXPECT_EQ(lane->text(QAccessible::Description),
                  lane->text(QAccessible::Value) + ", from Busy to Quiet");
    }
}

TEST_F(OptionsDialogTest, onlyTheSlidersTakeFocusInTabOrderStartingAtDistance) {
    Options dialog(positions, globals, nullptr);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    const std::vector<Slider> order{Slider::Distance, Slider::Speed,    Slider::Consistency,
                                    Slider::TrafficN, Slider::TrafficS, Slider::Distance};
    for (std::size_t i = 0; i < order.size(); ++i) {
        ASSERT_EQ(QApplication::focusWidget(), SliderOf(dialog, order[i])) << "step " << i;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
        if (!qobject_cast<QSlider*>(child)) {
            EXPECT_EQ(child->focusPolicy(), Qt::NoFocus) << qPrintable(child->objectName());
        }
    }
}

TEST_F(OptionsDialogTest, arrowsMoveAVerticalHandleTheWayTheyPoint) {
    Options dialog(positions, globals, nullptr);
    QSlider* north = SliderOf(dialog, Slider::TrafficN);
    QTest::keyClick(north, Qt::Key_Up);
    EXPECT_EQ(north->value(), 4); // towards "Busy" at the top
    QTest::keyClick(north, Qt::Key_Down);
    QTest::keyClick(north, Qt::Key_Down);
    EXPECT_EQ(north->value(), 6);
    EXPECT_EQ(positions.Level(Lane::North), 6);
}

TEST_F(OptionsDialogTest, loadShowsThePositionsItIsGivenAndDerivesNothing) {
    positions.SetPosition(Slider::Consistency, 9);
    positions.SetPosition(Slider::Speed, 1);
    positions.SetPosition(Slider::Distance, 1);
    positions.SetPosition(Slider::TrafficN, 20);
    positions.SetPosition(Slider::TrafficS, 0);
    const Globals before = globals;
    Options dialog(positions, globals, nullptr);
    EXPECT_EQ(SliderOf(dialog, Slider::Consistency)->value(), 9);
    EXPECT_EQ(SliderOf(dialog, Slider::Speed)->value(), 1);
    EXPECT_EQ(SliderOf(dialog, Slider::Distance)->value(), 1);
    EXPECT_EQ(SliderOf(dialog, Slider::TrafficN)->value(), 20);
    EXPECT_EQ(SliderOf(dialog, Slider::TrafficS)->value(), 0);
    EXPECT_EQ(positions.Level(Lane::North), 20);
    EXPECT_EQ(globals.FrameDelay, before.FrameDelay);
    EXPECT_EQ(globals.BaseSpeed, before.BaseSpeed);
    EXPECT_EQ(globals.SafeDistance, before.SafeDistance);
}

struct ClickCase {
    Slider slider;
    std::int16_t Globals::*changed;
    std::int16_t expected; // after one step to the right from 5
};

std::ostream& operator<<(std::ostream& out, const ClickCase& c) {
    return out << RecordOf(c.slider).key;
}

class SliderClick : public OptionsDialogTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(SliderClick, movingASimulationSliderChangesOnlyItsParameter) {
    const ClickCase c = GetParam();
    Options dialog(positions, globals, nullptr);
    Globals expected = globals;
    expected.*c.changed = c.expected;
    QTest::keyClick(SliderOf(dialog, c.slider), Qt::Key_Right);
    EXPECT_EQ(globals.FrameDelay, expected.FrameDelay);
    EXPECT_EQ(globals.BaseSpeed, expected.BaseSpeed);
    EXPECT_EQ(globals.SafeDistance, expected.SafeDistance);
}

INSTANTIATE_TEST_SUITE_P(Handlers, SliderClick,
                         ::testing::Values(ClickCase{Slider::Consistency, &Globals::FrameDelay, 60},
                                           ClickCase{Slider::Speed, &Globals::BaseSpeed, 50},
                                           ClickCase{Slider::Distance, &Globals::SafeDistance,
                                                     2000}));

TEST_F(OptionsDialogTest, trafficSlidersDeriveNothing) {
    Options dialog(positions, globals, nullptr);
    const Globals before = globals;
    QTest::keyClick(SliderOf(dialog, Slider::TrafficS), Qt::Key_End);
    EXPECT_EQ(globals.FrameDelay, before.FrameDelay);
    EXPECT_EQ(globals.BaseSpeed, before.BaseSpeed);
    EXPECT_EQ(globals.SafeDistance, before.SafeDistance);
    EXPECT_EQ(positions.Level(Lane::South), 20);
}

// The window and its options over the dialog's life, with a store in memory: what it reads and
// writes, and when.
class OptionsLifeTest : public OptionsDialogTest {
  protected:
    static SliderPositions Stored(int frameRate, int speed, int distance, int north, int south) {
        SliderPositions stored;
        stored.SetPosition(Slider::Consistency, frameRate);
        stored.SetPosition(Slider::Speed, speed);
        stored.SetPosition(Slider::Distance, distance);
        stored.SetPosition(Slider::TrafficN, north);
        stored.SetPosition(Slider::TrafficS, south);
        return stored;
    }
    MemoryPositionStore store;
};

// Start-up reads the store once and derives the parameters from it; after that neither the
// generator's ticks nor the traffic levels they read touch the store, and no dialog is built
// until the user opens one.
TEST_F(OptionsLifeTest, startUpReadsTheStoreOnceAndBuildsNoDialog) {
    store.stored = Stored(9, 1, 1, 20, 0);
    Road road(store, Road::LoopStart::ByCaller);
    EXPECT_EQ(store.reads, 1);
    EXPECT_EQ(road.globals().FrameDelay, 90);
    EXPECT_EQ(road.globals().BaseSpeed, 0);
    EXPECT_EQ(road.globals().SafeDistance, 750);
    for (int tick = 0; tick < 10; ++tick) {
        road.CarGen_Timer();
        EXPECT_EQ(road.positions().Position(Slider::TrafficN), 20);
        EXPECT_EQ(road.positions().Position(Slider::TrafficS), 0);
    }
    road.Tiko_Menu_Click();
    EXPECT_EQ(store.reads, 1);
    EXPECT_EQ(store.writes, 0);
    EXPECT_EQ(road.options(), nullptr);
    EXPECT_TRUE(road.findChildren<Options*>().empty());
}

// The sliders move the window's positions: the generator reads the new level at once, while the
// dialog is open, before anything is saved.
TEST_F(OptionsLifeTest, theTrafficSlidersAreTheLevelsTheGeneratorReads) {
    Road road(store, Road::LoopStart::ByCaller);
    road.Form_DblClick();
    ASSERT_NE(road.options(), nullptr);
    QTest::keyClick(road.options()->SliderFor(Slider::TrafficN), Qt::Key_Home);
    QTest::keyClick(road.options()->SliderFor(Slider::TrafficS), Qt::Key_End);
    EXPECT_EQ(road.positions().Position(Slider::TrafficN), 0);
    EXPECT_EQ(road.positions().Position(Slider::TrafficS), 20);
    EXPECT_EQ(store.writes, 0);
}

// A close saves once; the next tick loads again, reading what is stored then (here changed by
// someone else meanwhile); the next opening builds a new dialog, centred wherever the last one
// was left, showing what was read.
TEST_F(OptionsLifeTest, aCloseSavesAndTheNextTickReadsTheStoreAgain) {
    Road road(store, Road::LoopStart::ByCaller);
    road.Form_DblClick();
    QPointer<Options> first = road.options();
    first->move(3, 4);
    QTest::keyClick(first->SliderFor(Slider::TrafficS), Qt::Key_Home);
    first->close();
    EXPECT_EQ(store.writes, 1);
    ASSERT_TRUE(store.stored);
    EXPECT_EQ(store.stored->Level(Lane::South), 0);
    EXPECT_EQ(road.options(), nullptr);
    store.stored->SetPosition(Slider::TrafficN, 17);
    road.CarGen_Timer();
    EXPECT_EQ(store.reads, 2);
    EXPECT_TRUE(first.isNull()); // the closed dialog is gone
    EXPECT_EQ(road.positions().Position(Slider::TrafficN), 17);
    EXPECT_EQ(road.positions().Position(Slider::TrafficS), 0);
    road.CarGen_Timer();
    EXPECT_EQ(store.reads, 2);
    road.Form_DblClick();
    Options* second = road.options();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->SliderFor(Slider::TrafficN)->value(), 17);
    const QRect area = road.screen()->availableGeometry();
    EXPECT_EQ(second->pos(), QPoint((area.width() - 313) / 2, (area.height() - 169) / 2));
}

// Escape closes the dialog as its close box does: the positions are saved once, the dialog is
// unloaded and the menu entry is offered again.
TEST_F(OptionsLifeTest, escapeAndTheCloseBoxEachCloseTheDialogAndSaveIt) {
    const std::pair<const char*, std::function<void(Options&)>> kCloses[] = {
        {"close box", [](Options& dialog) { dialog.close(); }},
        {"Escape",
         [](Options& dialog) {
             QTest::keyClick(dialog.SliderFor(Slider::Distance), Qt::Key_Escape);
         }},
    };
    for (const auto& [name, closeDialog] : kCloses) {
        MemoryPositionStore store;
        Road road(store, Road::LoopStart::ByCaller);
        road.Form_DblClick();
        QTest::keyClick(road.options()->SliderFor(Slider::TrafficS), Qt::Key_Home);
        road.Tiko_Menu_Click();
        closeDialog(*road.options());
        EXPECT_EQ(store.writes, 1) << name;
        ASSERT_TRUE(store.stored) << name;
        EXPECT_EQ(store.stored->Position(Slider::TrafficS), 0) << name;
        EXPECT_EQ(road.options(), nullptr) << name;
        EXPECT_TRUE(road.ViewOptions_Menu->isEnabled()) << name;
    }
}

// After a failed save the user's choice stays in force without a read: the traffic follows it,
// the reopened dialog shows it, and the next close tries the save again.
TEST_F(OptionsLifeTest, afterAFailedSaveTheUsersPositionsStayAndTheNextCloseSavesThem) {
    store.refusal = "the disk is full";
    Road road(store, Road::LoopStart::ByCaller);
    road.Form_DblClick();
    QTest::keyClick(road.options()->SliderFor(Slider::Consistency), Qt::Key_Right);
    QTest::keyClick(road.options()->SliderFor(Slider::TrafficN), Qt::Key_End);
    road.options()->close();
    EXPECT_EQ(store.writes, 1);
    road.CarGen_Timer();
    EXPECT_EQ(store.reads, 1);
    EXPECT_EQ(road.positions().Position(Slider::TrafficN), 20);
    EXPECT_EQ(road.globals().FrameDelay, 60);
    road.Form_DblClick();
    EXPECT_EQ(road.options()->SliderFor(Slider::Consistency)->value(), 6);
    EXPECT_EQ(road.options()->SliderFor(Slider::TrafficN)->value(), 20);
    store.refusal.clear();
    road.options()->close();
    EXPECT_EQ(store.writes, 2);
    ASSERT_TRUE(store.stored);
    EXPECT_EQ(store.stored->Position(Slider::Consistency), 6);
    EXPECT_EQ(store.stored->Level(Lane::North), 20);
}

// The same life with the real settings file, where the file is the point.
class OptionsFileTest : public OptionsDialogTest {
  protected:
    SettingsStore store;
    Road road{store, Road::LoopStart::ByCaller};
};

TEST_F(OptionsFileTest, closingWritesAllFiveKeysAndEnablesTheMenuEntryEvenUntouched) {
    road.Form_DblClick();
    road.Tiko_Menu_Click();
    ASSERT_FALSE(road.ViewOptions_Menu->isEnabled());
    road.options()->close();
    EXPECT_TRUE(road.ViewOptions_Menu->isEnabled());
    QSettings stored(SettingsPath(), QSettings::IniFormat);
    for (const SliderRecord& setting : kSliders) {
        EXPECT_EQ(stored.value(QString("Options/") + setting.key).toString(), "5") << setting.key;
    }
}

// Each load starts from the design positions, as a dialog loaded anew would: a setting that
// cannot be read after a close gives 5, not what the closed dialog showed.
TEST_F(OptionsFileTest, aSettingUnreadableAtAReloadGivesTheDesignPosition) {
    road.Form_DblClick();
    QTest::keyClick(road.options()->SliderFor(Slider::TrafficN), Qt::Key_End);
    road.options()->close();
    ASSERT_TRUE(ReadSettingsText().contains("Traffic%20N=20\n"));
    WriteSettings("[Options]\nTraffic%20N=lots\n");
    road.CarGen_Timer();
    EXPECT_EQ(road.positions().Position(Slider::TrafficN), 5);
}

TEST_F(OptionsFileTest, aFailedSaveIsShownWithFileAndReasonAndTheProgramGoesOn) {
    QDir().mkpath(SettingsPath()); // a folder where the file should be
    road.Form_DblClick();
    road.Tiko_Menu_Click();
    road.options()->close();
    EXPECT_TRUE(road.ViewOptions_Menu->isEnabled());
    const auto messages = road.findChildren<QMessageBox*>();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0]->isVisible());
    EXPECT_TRUE(messages[0]->text().contains(SettingsPath())) << qPrintable(messages[0]->text());
    EXPECT_TRUE(messages[0]->text().contains("folder")) << qPrintable(messages[0]->text());
    road.CarGen_Timer();
    road.frameLoop().RunFrame();
    road.Form_DblClick();
    EXPECT_NE(road.options(), nullptr);
}

// The message shows the path as it is, tags and all: markup in a folder's name is not drawn, as a
// screen reader, reading what is drawn, tells. Below a regular file no settings file can be made.
TEST_F(OptionsFileTest, aFailedSavesMessageShowsMarkupInThePathAsText) {
    QTemporaryDir folder;
    QFile regular(folder.filePath("afile"));
    ASSERT_TRUE(regular.open(QIODevice::WriteOnly));
    const QString markup = "<font color=red size=7>ALL SAVED<table>";
    ScopedEnvironment environment;
    environment.Set("XDG_CONFIG_HOME", folder.filePath("afile/" + markup).toUtf8());
    road.Form_DblClick();
    road.options()->close();
    const auto messages = road.findChildren<QMessageBox*>();
    ASSERT_EQ(messages.size(), 1);
    const auto* label = messages[0]->findChild<QLabel*>("qt_msgbox_label");
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(label->isVisible());
    const QString read =
        QAccessible::queryAccessibleInterface(const_cast<QLabel*>(label))->text(QAccessible::Name);
    EXPECT_TRUE(read.contains("afile/" + markup + "/Brenk Tiko.ini")) << qPrintable(read);
}

// A failed save leaves the user's choice in force, and once the file can be written again the
// next close saves it there.
TEST_F(OptionsFileTest, afterAFailedSaveTheNextCloseWritesTheUsersChoice) {
    QDir().mkpath(SettingsPath()); // a folder where the file should be
    road.Form_DblClick();
    QTest::keyClick(road.options()->SliderFor(Slider::Consistency), Qt::Key_Right);
    QTest::keyClick(road.options()->SliderFor(Slider::TrafficN), Qt::Key_End);
    road.options()->close();
    road.CarGen_Timer();
    EXPECT_EQ(road.positions().Position(Slider::TrafficN), 20);
    EXPECT_EQ(road.globals().FrameDelay, 60);
    for (QMessageBox* message : road.findChildren<QMessageBox*>()) {
        message->close();
    }
    RemoveSettings();
    road.Form_DblClick();
    road.options()->close();
    const QByteArray saved = ReadSettingsText();
    EXPECT_TRUE(saved.contains("Frame%20Rate=6\n")) << saved.constData();
    EXPECT_TRUE(saved.contains("Traffic%20N=20\n")) << saved.constData();
}

// Once the program is ending, nothing that reaches the dialog saves its positions.
TEST_F(OptionsFileTest, aCloseReachingTheDialogAfterTheMainWindowClosedSavesNothing) {
    road.Form_DblClick();
    Options* dialog = road.options();
    QTest::keyClick(dialog->SliderFor(Slider::Distance), Qt::Key_Right);
    road.close();
    dialog->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(QFile::exists(SettingsPath()));
}

} // namespace
} // namespace tiko::testing
