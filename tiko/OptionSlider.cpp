// SPDX-License-Identifier: MIT
#include "tiko/OptionSlider.h"

#include <QAccessibleWidget>

namespace tiko {

namespace {

// What assistive technology sees of an option slider: a slider whose value comes with words.
class OptionSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit OptionSliderAccessible(OptionSlider* slider)
        : QAccessibleWidget(slider, QAccessible::Slider) {}

    // The caller gets an untyped pointer, so the cast must first pick the
    // QAccessibleValueInterface base, which need not start where the object does.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text type) const override {
        switch (type) {
        case QAccessible::Value:
            return Slider()->ValueTextNow();
        case QAccessible::Description:
            return Slider()->DescriptionNow();
        default:
            return QAccessibleWidget::text(type);
        }
    }
    QVariant currentValue() const override { return Slider()->value(); }
    // setValue bounds the value to the slider's range and emits valueChanged, so a change made
    // through assistive technology reaches the same handlers as a drag.
    void setCurrentValue(const QVariant& value) override { Slider()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return Slider()->maximum(); }
    QVariant minimumValue() const override { return Slider()->minimum(); }
    QVariant minimumStepSize() const override { return Slider()->singleStep(); }

  private:
    OptionSlider* Slider() const { return static_cast<OptionSlider*>(widget()); }
};

// Qt offers this factory a class name and an object; null leaves the object to other factories.
// The compared name carries the namespace, tiko::OptionSlider, and its match is what permits the
// cast.
QAccessibleInterface* AccessibleFor(const QString& className, QObject* object) {
    if (className == QLatin1String(OptionSlider::staticMetaObject.className())) {
        return new OptionSliderAccessible(static_cast<OptionSlider*>(object));
    }
    return nullptr;
}

} // namespace

OptionSlider::OptionSlider(Qt::Orientation orientation, ValueText valueText, QString ends,
                           QWidget* parent)
    : QSlider(orientation, parent), valueText_(std::move(valueText)), ends_(std::move(ends)) {
    // A static's initializer runs once, so the first slider built installs the factory for all of
    // them.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(AccessibleFor);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
}

QString OptionSlider::DescriptionNow() const {
    // At position 3 of 9 this can read "position 3 of 9, from Smooth to Consistent".
    return ValueTextNow() + QLatin1String(", ") + ends_;
}

// Qt has announced the new value, as a number; the words follow as the new description, which
// a screen reader fetches anew.
void OptionSlider::sliderChange(SliderChange change) {
    QSlider::sliderChange(change);
    // Changes of range, steps or orientation come through here too and are not announced.
    if (change == SliderValueChange) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace tiko
