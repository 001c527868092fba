// SPDX-License-Identifier: MIT
#pragma once

#include "settings/SliderPositions.h"
#include "sim/Globals.h"

#include <QDialog>
#include <array>

class QSlider;

namespace tiko {

struct SliderLayout;

// The options dialog: five sliders in two frames, no buttons, showing and moving the positions
// its owner keeps. Moving one of the three simulation sliders changes its parameter at once; the
// two traffic sliders are the traffic levels the generator reads. Closing it unloads it.
class Options : public QDialog {
    Q_OBJECT

  public:
    // Loading centres the dialog and puts the sliders at the positions, which it then keeps
    // current as the sliders move.
    Options(SliderPositions& positions, Globals& globals, QWidget* parent);

    QSlider* SliderFor(Slider slider) const { return sliders_[static_cast<std::size_t>(slider)]; }
    // True once the user has closed the dialog; what is left of it waits to be destroyed.
    bool Unloaded() const { return unloaded_; }
    // The program is ending: from now on closing the dialog saves nothing, whatever asks.
    void Abandon() { unloaded_ = true; }

  signals:
    // The user has closed the dialog: its positions are to be saved.
    void unloaded();

  public slots:
    void reject() override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void BuildLayout();
    QSlider* MakeSlider(const SliderLayout& layout, QWidget* frame);
    void Form_Load();
    void Form_Unload();
    void CentreOnScreen();
    void SliderMoved(Slider slider, int position);

    SliderPositions& positions_;
    Globals& globals_;
    std::array<QSlider*, kSliders.size()> sliders_{};
    bool loading_ = false;
    bool unloaded_ = false;
    bool shown_ = false;
};

} // namespace tiko
