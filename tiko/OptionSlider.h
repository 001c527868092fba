// SPDX-License-Identifier: MIT
#pragma once

#include <QSlider>
#include <functional>

namespace tiko {

// A slider of the options dialog that tells a screen reader what its position means ("position
// 3 of 9", "busy, level 6 of 20") instead of a bare number. The words are its accessible value
// and lead its accessible description, which also says what the ends mean; every move announces
// the new description. Linux screen readers hear a slider through AT-SPI, where Qt's bridge
// carries the value only as a number but carries the description and its changes.
class OptionSlider : public QSlider {
    Q_OBJECT

  public:
    using ValueText = std::function<QString(int position)>;

    // `ends` says what the two ends mean ("from Smooth to Consistent").
    OptionSlider(Qt::Orientation orientation, ValueText valueText, QString ends, QWidget* parent);

    QString ValueTextNow() const { return valueText_(value()); }
    QString DescriptionNow() const;

  protected:
    void sliderChange(SliderChange change) override;

  private:
    ValueText valueText_;
    QString ends_;
};

} // namespace tiko
