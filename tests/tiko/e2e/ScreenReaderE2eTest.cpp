// SPDX-License-Identifier: MIT
#include "tests/tiko/e2e/AtSpiBus.h"
#include "tests/tiko/e2e/TikoUnderX.h"

#include <QThread>

namespace tiko::testing {
namespace {

// What a screen reader on the desktop's accessibility bus (AT-SPI) learns of the options
// dialog's sliders, and hears when one moves.
class ScreenReaderE2e : public TikoUnderX {
  protected:
    void SetUp() override {
        TikoUnderX::SetUp();
        ASSERT_TRUE(bus_.Ready()) << "no accessibility bus (dbus-daemon, at-spi2-core, gdbus)";
        // What a screen reader asks for when it starts: Qt's bridge sends nothing unasked.
        ASSERT_TRUE(
            bus_.Listen({"object:property-change:accessible-description",
                         "object:property-change:accessible-value", "object:value-changed"}));
    }

    // Waits up to five seconds for the object's description to read `expected`.
    ::testing::AssertionResult DescriptionBecomes(const Accessible& object,
                                                  const QString& expected) {
        QString description;
        for (int look = 0; look < 50; ++look) {
            description = bus_.Text(object, "Description");
            if (description == expected) {
                return ::testing::AssertionSuccess();
            }
            QThread::msleep(100);
        }
        return ::testing::AssertionFailure() << "reads \"" << description.toStdString() << "\"";
    }

    AtSpiBus bus_;
};

// The words of each position reach the screen reader as the slider's description, and each
// move announces it anew, after the new value.
TEST_F(ScreenReaderE2e, aMovedSliderAnnouncesWhatItsNewPositionMeans) {
    StartTiko("[Options]\nTraffic%20N=20\nTraffic%20S=20\n", bus_.Environment());
    const Accessible tiko = bus_.Application("tiko");
    ASSERT_TRUE(tiko.IsValid()) << "tiko did not show on the accessibility bus";
    const QString dialog = OpenOptions(QPoint(42, 300));
    ASSERT_FALSE(dialog.isEmpty());
    const Accessible distance = bus_.Find(tiko, "slider", "Safe Distance");
    ASSERT_TRUE(distance.IsValid());
    EXPECT_TRUE(DescriptionBecomes(distance, "position 5 of 9, from Road Rage to Chicken"));

    ASSERT_TRUE(bus_.Watch(tiko.bus));
    x_->Tool("xdotool", {"windowactivate", "--sync", dialog});
    x_->Tool("xdotool", {"key", "--clearmodifiers", "Right"}); // the focus is on Safe Distance
    EXPECT_TRUE(DescriptionBecomes(distance, "position 6 of 9, from Road Rage to Chicken"));
    // gdbus prints each signal on a line of its own, the object's path first.
    const QString value = distance.path + ": org.a11y.atspi.Event.Object.PropertyChange "
                                          "('accessible-value'";
    const QString description = distance.path + ": org.a11y.atspi.Event.Object.PropertyChange "
                                                "('accessible-description'";
    QString heard;
    for (int look = 0; look < 50 && !heard.contains(description); ++look) {
        QThread::msleep(100);
        heard = bus_.Heard();
    }
    ASSERT_TRUE(heard.contains(description)) << "the new words were not announced:\n"
                                             << heard.toStdString();
    EXPECT_LT(heard.indexOf(value), heard.indexOf(description)) << heard.toStdString();
    EXPECT_GE(heard.indexOf(value), 0) << heard.toStdString();

    // Assistive technology moving a lane's slider itself hears the lane's words.
    const Accessible left = bus_.Find(tiko, "slider", "Traffic in the left lane");
    ASSERT_TRUE(left.IsValid());
    EXPECT_TRUE(DescriptionBecomes(left, "quiet: no new cars, from Busy to Quiet"));
    ASSERT_TRUE(bus_.SetValue(left, 3));
    EXPECT_TRUE(DescriptionBecomes(left, "busy, level 3 of 20, from Busy to Quiet"));
    EXPECT_EQ(tiko_->state(), QProcess::Running);
}

} // namespace
} // namespace tiko::testing
