// SPDX-License-Identifier: MIT
#pragma once

#include "painting/CarPictures.h"
#include "painting/RoadPainter.h"
#include "tiko-sim/movie/Movie.h"
#include "tiko-sim/movie/MovieModule.h"
#include "tiko-sim/run/FrameWatcher.h"

#include <QImage>
#include <QString>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>

namespace tiko {

// What is known of a movie before its run: the run's planned length and its frames' length (on
// the virtual clock every frame lasts as long), the stretch of it asked for, from either end or
// both, how many frames go by for each frame filmed, and how many times the road is enlarged.
struct MoviePlan {
    double plannedMs = 0;
    double frameMs = 0;
    std::optional<double> fromMs;
    std::optional<double> toMs;
    std::int64_t every = 1;
    int scale = 1;
};

// Films a stretch of a run into a movie as the run goes: every `every`-th frame that ends within
// the stretch is painted as the window paints the road and handed to the writer at once, shown for
// as long as one frame lasted, so that the movie runs `every` times as fast as the run. Outside
// the stretch a frame costs a comparison: nothing is painted, and the movie's file is opened only
// at its first frame.
//
// Unless a stretch is asked for, a run of up to a minute is filmed whole and a longer one over
// its last minute, as its time-space diagram is drawn, so that a movie stays small.
class MovieWatcher final : public FrameWatcher {
  public:
    static constexpr double kLongestUnaskedMs = 60000;

    // Films through the writer of the module given.
    MovieWatcher(const MovieModule& module, QString path, const MoviePlan& plan);
    ~MovieWatcher() override;
    MovieWatcher(const MovieWatcher&) = delete;
    MovieWatcher& operator=(const MovieWatcher&) = delete;

    // The stretch filmed: the frames that end after the one and at or before the other, in ms of
    // the run's clock from its start.
    double FromMs() const { return fromMs_; }
    double ToMs() const { return toMs_; }
    // The frames a run that goes to its planned end films.
    std::int64_t FramesToFilm() const;
    // The frames filmed so far; read from another thread too.
    std::int64_t FramesFilmed() const { return filmed_.load(std::memory_order_relaxed); }
    // Whether the run reached the stretch: a movie was begun, whether or not it could go on.
    bool Began() const { return writer_ || !failure_.isEmpty(); }

    // The frames that end at or before the stretch's start are none of the movie's.
    std::uint64_t WatchesFromMs() const override {
        return static_cast<std::uint64_t>(std::floor(fromMs_));
    }
    Watched Watch(const Frame& frame) override {
        const auto ms = static_cast<double>(frame.elapsedMs);
        if (ms <= fromMs_ || ms > toMs_ || !failure_.isEmpty()) {
            return Watched::GoOn;
        }
        if (passed_++ % every_ == 0) {
            Film(frame);
        }
        return Watched::GoOn;
    }

    // Ends the movie with the frames filmed and puts it in the file's place; empty where done,
    // else the reason, and then the old file is left as it was. A movie that could not go on
    // says why here. Only for a movie that Began().
    QString Finish();

  private:
    void Film(const Frame& frame);

    const MovieModule& module_;
    QString path_;
    double fromMs_ = 0;
    double toMs_ = 0;
    double frameMs_ = 0;
    std::int64_t every_ = 1;
    int scale_ = 1;
    std::int64_t passed_ = 0; // frames of the stretch the run has passed
    std::atomic<std::int64_t> filmed_{0};
    CarPictures pictures_;
    RoadPainter painter_{pictures_};
    QImage picture_;
    std::unique_ptr<Movie> writer_;
    QString failure_; // why the movie could not go on
};

} // namespace tiko
