#pragma once

#include "CarImages.h"
#include "Clock.h"
#include "EventPump.h"
#include "Globals.h"
#include "TrafficState.h"

#include <functional>

namespace tiko {

// Animates the traffic: each frame moves every car of the north lane, then of the south lane,
// lets slower cars hold up their followers, retires cars that have left the road, and waits out
// the rest of FrameDelay. All other work of the program runs inside the loop's event pumps.
class FrameLoop {
  public:
    struct Parts {
        TrafficState& traffic;
        Globals& globals;
        CarImages& images;
        EventPump& pump;
        Clock& clock;
    };

    explicit FrameLoop(Parts parts) : p_(parts) {}

    // The main window's activation: enters RunTraffic the first time, does nothing after that.
    void Form_Activate();
    // Runs frames until a stop is requested.
    void RunTraffic();
    // One frame: both passes and the wait. Returns false when a stop was requested inside it.
    bool RunFrame();

    // Asks the loop to end; it does so right after the pump in which the request was made.
    void RequestStop() { stopRequested_ = true; }
    bool StopRequested() const { return stopRequested_; }
    bool Started() const { return started_; }

    // Called once per frame after both passes, before the wait: where a window repaints.
    void SetPassesDoneHandler(std::function<void()> handler) { passesDone_ = std::move(handler); }

  private:
    bool Pass(Lane lane);
    bool StepCar(Lane lane, double i);
    void MoveCar(Lane lane, double i);
    bool FollowerTooClose(Lane lane, double i);
    void CopySpeedToFollower(Lane lane, double i);
    bool HasLeftRoad(Lane lane, double i);
    bool WaitFrame();
    std::int64_t ElapsedInFrame();
    bool Pump();

    Parts p_;
    bool started_ = false;
    bool stopRequested_ = false;
    std::function<void()> passesDone_;
};

} // namespace tiko
