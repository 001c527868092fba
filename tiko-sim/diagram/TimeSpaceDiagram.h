// SPDX-License-Identifier: MIT
#pragma once

#include "CarSketch.h"
#include "CarTraces.h"
#include "PictureFile.h"
#include "TimeSpacePainter.h"

#include <QString>
#include <memory>

namespace tiko {

// Draws the time-space diagram of a run into a file as the run goes: each car's line is drawn
// when its car leaves the road, and the picture replaces the file only once it is whole. A run
// that ends before its planned length is drawn afresh over the frames it ran, its cars taken
// from a sketch kept beside the picture.
class TimeSpaceDiagram {
  public:
    // Ready to draw the planned run into `path`; empty with the reason where it cannot be
    // written: where anything but a regular file or nothing stands there (through links, as the
    // settings file's path is followed), or its folder is missing or read-only.
    static std::unique_ptr<TimeSpaceDiagram> Start(const QString& path, PlotFormat format,
                                                   const PlotRun& planned, QString& error);
    ~TimeSpaceDiagram();
    TimeSpaceDiagram(const TimeSpaceDiagram&) = delete;
    TimeSpaceDiagram& operator=(const TimeSpaceDiagram&) = delete;

    // After each frame: the run's clock since its start and the cars at the frame's end.
    void AddFrame(double ms, const TrafficState& traffic, const CarImageTable& images) {
        traces_.AddFrame(ms, traffic, images);
    }
    // Draws the cars still on the road and puts the picture of the run as it went in the file's
    // place; false with the reason when it could not, and then the file is left as it was.
    bool Finish(const PlotRun& run, QString& error);

  private:
    TimeSpaceDiagram(const QString& path, PlotFormat format, std::int64_t plannedFrames);
    bool Drawn(const PlotRun& run);

    PictureFile file_;
    std::int64_t plannedFrames_;
    std::unique_ptr<TimeSpacePainter> painter_;
    CarSketch sketch_;
    CarTraces traces_;
};

} // namespace tiko
