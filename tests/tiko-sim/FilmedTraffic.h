// SPDX-License-Identifier: MIT
#pragma once

// Busy traffic filmed frame by frame, as tiko-sim films it: each frame painted from the car
// records by the painting the window uses, and handed to a movie writer with its duration.

#include "painting/RoadPainter.h"
#include "sim/HeadlessTraffic.h"
#include "sim/VirtualClock.h"
#include "tests/support/SimFakes.h"
#include "tiko-sim/movie/MovieWriter.h"

#include <map>
#include <vector>

namespace tiko::testing {

struct SampledCar {
    Lane lane;
    CarRecord record;
};

// The busiest lanes of fast cars on the virtual clock; the records of every sampled frame are
// kept.
class FilmedTraffic {
  public:
    explicit FilmedTraffic(int frameMs) : run_(clock_, levels_, Parameters(frameMs)) {
        pictures_.CutSheets();
    }

    MovieWriter::Frames Frames(int scale) {
        return {QSize(kRoadWidth, kRoadHeight), scale, painter_.Colours()};
    }

    // Films `durations.size()` frames, each lasting its duration, and stops at the first that
    // fails; empty where none did. The movie is left to be finished.
    QString Film(MovieWriter& writer, const std::vector<int>& durations, int sampleEvery) {
        QImage frame;
        for (std::size_t index = 0; index < durations.size(); ++index) {
            run_.globals().FrameDelay = static_cast<std::int16_t>(durations[index]);
            run_.loop().RunFrame();
            painter_.PaintFrame(frame, run_.images());
            if (sampleEvery > 0 && index % sampleEvery == 0) {
                Sample(index);
            }
            if (QString problem = writer.AddFrame(frame, durations[index]); !problem.isEmpty()) {
                return problem;
            }
        }
        return {};
    }

    std::map<std::size_t, std::vector<SampledCar>> samples;

  private:
    static Globals Parameters(int frameMs) {
        Globals parameters;
        parameters.FrameDelay = static_cast<std::int16_t>(frameMs);
        parameters.BaseSpeed = 80;
        parameters.SafeDistance = 750;
        return parameters;
    }

    void Sample(std::size_t index) {
        auto& cars = samples[index];
        for (const Lane lane : kLanes) {
            run_.images().ForEachCar(lane, [&](std::int64_t, const CarRecord& car) {
                cars.push_back({lane, car});
            });
        }
    }

    VirtualClock clock_;
    FixedLevels levels_{0, 0};
    HeadlessTraffic<VirtualClock> run_;
    CarPictures pictures_;
    RoadPainter painter_{pictures_};
};

} // namespace tiko::testing
