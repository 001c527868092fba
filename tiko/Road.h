// SPDX-License-Identifier: MIT
#pragma once

#include "painting/CarPictures.h"
#include "settings/PositionKeeper.h"
#include "sim/SteadyClock.h"
#include "sim/Traffic.h"
#include "tiko/AboveStateWatch.h"
#include "tiko/FrameLog.h"
#include "tiko/QtEventPump.h"

#include <QMainWindow>
#include <QTimer>
#include <memory>

class QAction;
class QMenu;

namespace tiko {

class Options;
class RoadFiguresTip;
class RoadWidget;

// The main window: the road and its cars, the generator's timer, the "&Tiko" menu and its
// commands, and the program's start-up and shutdown. It owns the traffic for the whole run, and
// the slider positions, which the traffic reads its levels from and an open dialog moves.
class Road : public QMainWindow {
    Q_OBJECT

  public:
    // Tests step the frame loop themselves instead of letting the first activation enter it.
    enum class LoopStart { OnActivation, ByCaller };

    // The store holds the slider positions between runs; the window reads them at start-up and
    // again after each close of the options dialog, and saves them at each close.
    explicit Road(PositionStore& store, LoopStart start = LoopStart::OnActivation);
    ~Road() override;

    void ShowCentred();

    Traffic<QtEventPump>::Loop& frameLoop() { return traffic_.loop(); }
    const CarImageTable& carImages() const { return traffic_.images(); }
    const TrafficState& traffic() const { return traffic_.state(); }
    const Globals& globals() const { return traffic_.globals(); }
    RoadWidget* roadWidget() const { return road_; }
    // The positions in force: the traffic reads its levels from them, an open dialog moves them.
    const SliderPositions& positions() const { return positions_.positions(); }
    // The options dialog while it is open; none before it is first opened, nor once closed.
    Options* options() const;

    QMenu* Tiko_Menu = nullptr;
    QAction* ViewOptions_Menu = nullptr;
    QAction* AlwaysOnTop_Menu = nullptr;
    QAction* Dock_Menu = nullptr;
    QAction* Exit_Menu = nullptr;

  public slots:
    void CarGen_Timer();
    void Tiko_Menu_Click();
    void ViewOptions_Menu_Click();
    void Form_DblClick();
    void AlwaysOnTop_Menu_Click();
    void Dock_Menu_Click();
    void Exit_Menu_Click();

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    void CreateMenu();
    void CentreOnScreen();
    static bool CanPlaceWindow();
    void LoadPositions();
    Options& OpenOptions();
    void OptionsUnloaded();
    QPoint DockPosition() const;
    void FollowAboveState(bool above);
    void FramePassesDone();

    LoopStart loopStart_;
    PositionKeeper positions_;
    CarPictures pictures_;
    SteadyClock clock_;
    QtEventPump pump_;
    Traffic<QtEventPump> traffic_;
    FrameLog frameLog_;
    QTimer carGen_; // the generator's timer, the design's CarGen
    AboveStateWatch aboveState_{*this};
    RoadWidget* road_ = nullptr;
    RoadFiguresTip* figuresTip_ = nullptr;
    // Built when first opened; once closed, kept until the next load, which destroys it.
    std::unique_ptr<Options> options_;
    bool modalOptionsOpen_ = false;
    bool activatedBefore_ = false;
};

} // namespace tiko
