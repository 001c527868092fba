// SPDX-License-Identifier: MIT
#pragma once

#include "CarGenerator.h"
#include "CarImageTable.h"
#include "CarPictures.h"
#include "FrameLog.h"
#include "FrameLoop.h"
#include "PositionStore.h"
#include "QtEventPump.h"
#include "SeededRandom.h"
#include "SteadyClock.h"

#include <QMainWindow>
#include <QTimer>
#include <memory>

class QAction;
class QMenu;

namespace tiko {

class Options;
class RoadWidget;

// The main window: the road and its cars, the generator's timer, the "&Tiko" menu, and the
// program's start-up and shutdown. It owns the traffic for the whole run.
class Road : public QMainWindow, public TrafficLevels {
    Q_OBJECT

  public:
    // Tests step the frame loop themselves instead of letting the first activation enter it.
    enum class LoopStart { OnActivation, ByCaller };

    // The store holds the slider positions between runs; the window reads them at start-up and
    // again after each close of the options dialog, and saves them at each close.
    explicit Road(PositionStore& store, LoopStart start = LoopStart::OnActivation);
    ~Road() override;

    void ShowCentred();

    using Loop = BasicFrameLoop<CarImageTable, QtEventPump>;

    Loop& frameLoop() { return loop_; }
    const CarImageTable& carImages() const { return carImages_; }
    const TrafficState& traffic() const { return traffic_; }
    const Globals& globals() const { return globals_; }
    RoadWidget* roadWidget() const { return road_; }
    // The options dialog while it is open; none before it is first opened, nor once closed.
    Options* options() const;
    // The traffic levels are the window's positions of the two traffic sliders, which an open
    // dialog moves.
    int Level(Lane lane) override { return positions_.Level(lane); }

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
    void FramePassesDone();
    void DescribeRoad();

    LoopStart loopStart_;
    PositionStore& store_;
    SliderPositions positions_;
    Globals globals_;
    TrafficState traffic_;
    CarImageTable carImages_;
    CarPictures pictures_;
    SteadyClock clock_;
    SeededRandom random_;
    QtEventPump pump_;
    CarGenerator generator_;
    Loop loop_;
    FrameLog frameLog_;
    QTimer CarGen;
    RoadWidget* road_ = nullptr;
    bool positionsLoaded_ = false; // false from a close of the dialog until the next load
    bool saveFailed_ = false;      // the last close could not save the positions
    // Built when first opened; once closed, kept until the next load, which destroys it.
    std::unique_ptr<Options> options_;
    bool modalOptionsOpen_ = false;
    bool activatedBefore_ = false;
    std::optional<std::int32_t> describedAt_; // clock reading of the road's last description
    static constexpr std::int32_t kDescribeEveryMs = 1000;
};

} // namespace tiko
