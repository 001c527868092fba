// SPDX-License-Identifier: MIT
#pragma once

#include "tiko-sim/diagram/CarTraces.h"
#include "tiko-sim/diagram/PictureFile.h"
#include "tiko-sim/diagram/RecentFrames.h"
#include "tiko-sim/diagram/RoadCells.h"
#include "tiko-sim/diagram/TimeSpacePainter.h"
#include "tiko-sim/run/FrameWatcher.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tiko {

// What is known of a diagram before its run: the run's planned length and its frames' length,
// the stretch of it the user asked for, from either end or both, and whether the run can be run
// again frame for frame (on the virtual clock, from the same start).
struct PlotPlan {
    double plannedMs = 0;
    double frameMs = 0;
    std::optional<double> fromMs;
    std::optional<double> toMs;
    bool repeatable = false;
};

// Draws the time-space diagram of a run into a file: it follows the cars as the run goes, keeping
// only those the stretch drawn may show, draws them at the end over the frames the run ran, and
// the picture replaces the file only once it is whole.
//
// Unless a stretch is asked for, a run is drawn over its last minute at most, which a run that
// a signal ends early also has: a lane admits at most a car a quarter of a second, and over 60 s
// across the panel's 1,076 pixels such cars stand 4.5 pixels apart, so that lines two pixels
// wide keep a gap between them. Only the frames of the last minute are kept (RecentFrames), and
// the cars' lines are followed through them at the end. A run that can be run again keeps only the
// frames of the last minute it plans, since each of its frames lasts at least a frame's length; one
// that a signal ends earlier is run again up to where it ended to keep its own (Kept, KeepAgain).
// A stretch asked for is followed from its start to its end as the run goes. One longer than a
// second a pixel, whose cars would cross the road within a pixel or two of time and stand in one
// another's lines, is drawn in cells of road and time instead (RoadCells), each in the colour of
// its space-mean speed.
class TimeSpaceDiagram final : public FrameWatcher {
  public:
    static constexpr double kReadableMs = 60000;
    static constexpr double kLinesUpToMsPerPixel = 1000;

    // Ready to draw into `path`; empty with the reason where it cannot be written: where anything
    // but a regular file or nothing stands there (through links, as the settings file's path is
    // followed), or its folder is missing or read-only.
    static std::unique_ptr<TimeSpaceDiagram> Start(const QString& path, PlotFormat format,
                                                   const PlotPlan& plan, QString& error);
    TimeSpaceDiagram(const TimeSpaceDiagram&) = delete;
    TimeSpaceDiagram& operator=(const TimeSpaceDiagram&) = delete;

    // The frames before those the cars are followed in are none of the diagram's.
    std::uint64_t WatchesFromMs() const override {
        return static_cast<std::uint64_t>(std::ceil(std::max(0.0, followed_.fromMs)));
    }
    // After each frame: the cars at the frame's end, at the run's clock since its start.
    Watched Watch(const Frame& frame) override {
        const auto ms = static_cast<double>(frame.elapsedMs);
        if (ms < followed_.fromMs || ms > followed_.toMs) {
            return Watched::GoOn;
        }
        if (!Asked()) {
            recent_.Add(ms, frame.traffic, frame.images);
        } else if (cells_) {
            cells_->AddFrame(ms, frame.traffic, frame.images);
        } else {
            traces_.AddFrame(ms, frame.traffic, frame.images);
        }
        return Watched::GoOn;
    }
    // The stretch drawn of a run that ended at runMs; none where it ended before the stretch
    // asked for began.
    std::optional<Stretch> Shown(double runMs) const;
    // Whether the frames the stretch shown of a run that ended at runMs needs were kept; where
    // not, the diagram forgets what it kept and keeps them when its run is shown to it again.
    bool Kept(double runMs) const;
    void KeepAgain(double runMs);
    // Draws the run over the stretch it shows, with the cars still on the road, and puts the
    // picture in the file's place; false with the reason when it could not, and then the file is
    // left as it was. Only for a run that shows a stretch.
    bool Finish(const PlotRun& run, QString& error);

  private:
    struct KeptLine {
        Lane lane;
        std::vector<TracePoint> line;
        std::optional<int> cell;
    };

    TimeSpaceDiagram(const QString& path, PlotFormat format, const PlotPlan& plan);
    bool Asked() const { return plan_.fromMs || plan_.toMs; }
    // From the frame before the last minute, so that the lines reach its start.
    double LastMinuteFromMs(double runMs) const;
    void DrawCars(TimeSpacePainter& painter, const Stretch& shown);

    PictureFile file_;
    PlotPlan plan_;
    RecentFrames recent_;
    Stretch followed_; // the frames the cars are followed in
    std::unique_ptr<RoadCells> cells_;
    CarTraces traces_;
    std::vector<KeptLine> lines_; // in the order their cars left
};

} // namespace tiko
