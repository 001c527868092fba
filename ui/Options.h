// SPDX-License-Identifier: MIT
#pragma once

#include "Globals.h"
#include "SettingsStore.h"
#include "SliderPositions.h"

#include <QDialog>
#include <array>
#include <optional>

class QSlider;

namespace tiko {

struct SliderLayout;

// The options dialog: five sliders in two frames, no buttons. Loading it reads the stored
// settings into the sliders; closing it saves them and unloads the dialog. Moving one of the
// three simulation sliders changes its parameter at once; the two traffic sliders are read live.
class Options : public QDialog {
    Q_OBJECT

  public:
    // Loading reads the stored settings, or takes the positions of a close whose save failed:
    // those stay in force until a save succeeds.
    Options(Globals& globals, QWidget* parent,
            const std::optional<SliderPositions>& unsaved = std::nullopt);

    const SliderPositions& positions() const { return positions_; }
    SliderPositions& positions() { return positions_; }
    QSlider* SliderFor(Slider slider) const { return sliders_[static_cast<std::size_t>(slider)]; }
    // True once the user has closed the dialog; what is left of it waits to be destroyed.
    bool Unloaded() const { return unloaded_; }
    // The program is ending: from now on closing the dialog saves nothing, whatever asks.
    void Abandon() { unloaded_ = true; }

  signals:
    // The dialog was closed and its settings saved, or not, as the result says.
    void unloaded(const tiko::SaveResult& result);

  public slots:
    void reject() override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void BuildLayout();
    QSlider* MakeSlider(const SliderLayout& layout, QWidget* frame);
    void Form_Load(const std::optional<SliderPositions>& unsaved);
    void Form_Unload();
    void Consistency_Click();
    void Speed_Click();
    void Distance_Click();
    void CentreOnScreen();
    void SliderMoved(Slider slider, int position);

    Globals& globals_;
    SliderPositions positions_;
    std::array<QSlider*, kSettings.size()> sliders_{};
    bool loading_ = false;
    bool unloaded_ = false;
    bool shown_ = false;
};

} // namespace tiko
