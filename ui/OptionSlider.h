// SPDX-License-Identifier: MIT
#pragma once

#include <QSlider>
#include <functional>

namespace tiko {

// A slider of the options dialog that tells a screen reader what its position means ("position
// 3 of 9", "busy") instead of a bare number.
class OptionSlider : public QSlider {
    Q_OBJECT

  public:
    using ValueText = std::function<QString(int position)>;

    OptionSlider(Qt::Orientation orientation, ValueText valueText, QWidget* parent);

    QString ValueTextNow() const { return valueText_(value()); }

  private:
    ValueText valueText_;
};

} // namespace tiko
