// SPDX-License-Identifier: MIT
#include "tiko/Options.h"

#include "picture/PixelGrid.h"
#include "settings/ParameterDerivation.h"
#include "tiko/OptionSlider.h"
#include "tiko/OptionsLayout.h"
#include "tiko/Placement.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QSlider>

namespace tiko {

namespace {

QRect Pixels(const Box& box) {
    return QRect(ToPixels(static_cast<float>(box.left)), ToPixels(static_cast<float>(box.top)),
                 ToPixels(static_cast<float>(box.width)), ToPixels(static_cast<float>(box.height)));
}

// A font the size of the classic 8-point dialog font, so the texts of a label row keep clear
// of one another in the narrow rows.
QFont DialogFont(QFont font) {
    font.setPixelSize(10);
    return font;
}

// A label too narrow for its text grows away from the side it is aligned to, so no text is cut.
QRect LabelGeometry(const LabelLayout& layout, const QString& text, const QFontMetrics& metrics) {
    QRect box = Pixels(layout.box);
    const int needed = metrics.horizontalAdvance(text) + 2;
    if (needed <= box.width() || (layout.alignment & Qt::AlignHCenter)) {
        return box;
    }
    if (layout.alignment & Qt::AlignRight) {
        box.setLeft(box.right() + 1 - needed);
    } else {
        box.setWidth(needed);
    }
    return box;
}

// The one of its slider's words that a label shows.
const char* WordOf(const SliderRecord& record, LabelShows shows) {
    switch (shows) {
    case LabelShows::LowEnd:
        return record.lowEnd;
    case LabelShows::Label:
        return record.Label();
    case LabelShows::HighEnd:
        return record.highEnd;
    }
    return record.Label();
}

// What a position means, in words a person understands: where it stands in its range, and for a
// lane's traffic how busy the lane is.
OptionSlider::ValueText ValueTextOf(const SliderRecord& record) {
    if (record.kind == SliderKind::Parameter) {
        return [maximum = record.maximum](int position) {
            return Options::tr("position %1 of %2").arg(position).arg(maximum);
        };
    }
    return [busiest = record.minimum, quietest = record.maximum](int level) {
        if (level == busiest) {
            return Options::tr("busiest: a car whenever the lane has room");
        }
        if (level == quietest) {
            return Options::tr("quiet: no new cars");
        }
        // The levels in thirds, from the busiest end: 0 to 6, 7 to 13, 14 to 20.
        const QString thirds[] = {Options::tr("busy"), Options::tr("moderate"),
                                  Options::tr("light")};
        const QString& busy = thirds[(level - busiest) * 3 / (quietest - busiest + 1)];
        return Options::tr("%1, level %2 of %3").arg(busy).arg(level).arg(quietest);
    };
}

} // namespace

Options::Options(SliderPositions& positions, Globals& globals, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      positions_(positions), globals_(globals) {
    setWindowTitle(tr("Brenk Tiko Options"));
    setFont(DialogFont(font()));
    BuildLayout();
    Form_Load();
}

void Options::BuildLayout() {
    setFixedSize(ToPixels(kOptionsClientWidth), ToPixels(kOptionsClientHeight));
    std::array<QGroupBox*, 2> frames{};
    for (const FrameLayout& layout : kOptionsFrames) {
        auto* frame = new QGroupBox(tr(layout.caption), this);
        frame->setObjectName(layout.name);
        frame->setGeometry(Pixels(layout.box));
        frames[static_cast<std::size_t>(layout.frame)] = frame;
    }
    for (const LabelLayout& layout : kOptionsLabels) {
        auto* label = new QLabel(SliderText(WordOf(RecordOf(layout.slider), layout.shows)),
                                 frames[static_cast<std::size_t>(layout.frame)]);
        label->setObjectName(layout.name);
        label->setGeometry(LabelGeometry(layout, label->text(), label->fontMetrics()));
        label->setAlignment(layout.alignment);
    }
    QWidget* previous = nullptr;
    for (const SliderLayout& layout : kOptionsSliders) {
        QSlider* slider = MakeSlider(layout, frames[static_cast<std::size_t>(layout.frame)]);
        if (previous) {
            setTabOrder(previous, slider);
        }
        previous = slider;
        sliders_[static_cast<std::size_t>(layout.slider)] = slider;
    }
    SliderFor(Slider::Distance)->setFocus();
}

QSlider* Options::MakeSlider(const SliderLayout& layout, QWidget* frame) {
    const SliderRecord& record = RecordOf(layout.slider);
    auto* slider = new OptionSlider(
        layout.orientation, ValueTextOf(record),
        tr("from %1 to %2").arg(SliderText(record.lowEnd), SliderText(record.highEnd)), frame);
    slider->setObjectName(record.control);
    slider->setGeometry(Pixels(layout.box));
    slider->setRange(record.minimum, record.maximum);
    slider->setValue(record.design);
    slider->setPageStep(layout.orientation == Qt::Vertical ? 5 : 2);
    slider->setFocusPolicy(Qt::StrongFocus);
    slider->setAccessibleName(SliderText(record.title));
    // Vertical sliders have their lowest position ("Busy") at the top, and the arrow keys and
    // the wheel move the handle the way they point.
    slider->setInvertedAppearance(layout.orientation == Qt::Vertical);
    slider->setInvertedControls(layout.orientation == Qt::Vertical);
    connect(slider, &QSlider::valueChanged, this,
            [this, which = layout.slider](int position) { SliderMoved(which, position); });
    return slider;
}

// Centres the dialog and puts the sliders at their positions; setting them is not a click, so
// no parameter is derived here.
void Options::Form_Load() {
    CentreOnScreen();
    loading_ = true;
    for (const SliderRecord& record : kSliders) {
        SliderFor(record.slider)->setValue(positions_.Position(record.slider));
    }
    loading_ = false;
}

// Centred by the outer size, frame included. The frame is the window manager's, and this window
// gets it only once it is shown, so the main window's frame stands in for it. The dialog is not
// yet a native window here, and so the position it is moved to is that of its frame.
void Options::CentreOnScreen() {
    QMargins frame;
    const QWidget* owner = parentWidget();
    if (owner && owner->isVisible()) {
        const QRect outer = owner->frameGeometry();
        const QRect inner = owner->geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    }
    const QRect area = (owner ? owner->screen() : screen())->availableGeometry();
    move(CentredTopLeft(size().grownBy(frame), area));
}

void Options::showEvent(QShowEvent* event) {
    if (!shown_) {
        shown_ = true;
        SliderFor(Slider::Distance)->setFocus();
    }
    QDialog::showEvent(event);
}

// A move of a simulation slider is its click: it derives that slider's parameter at once.
void Options::SliderMoved(Slider slider, int position) {
    positions_.SetPosition(slider, position);
    if (!loading_) {
        DeriveParameter(slider, position, globals_);
    }
}

// Escape closes the dialog the same way as its close box, saving the settings.
void Options::reject() {
    close();
}

void Options::closeEvent(QCloseEvent* event) {
    event->accept();
    if (!unloaded_) {
        Form_Unload();
    }
    QDialog::done(QDialog::Rejected);
}

void Options::Form_Unload() {
    unloaded_ = true;
    emit unloaded();
}

} // namespace tiko
