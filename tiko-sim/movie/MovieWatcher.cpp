// SPDX-License-Identifier: MIT
#include "tiko-sim/movie/MovieWatcher.h"

#include <algorithm>
#include <cmath>

namespace tiko {

// Settles the stretch to film from the plan, then paints the frames chosen from it and passes them
// to a writer that Film starts at the first one. A failure is kept in `failure_`, which ends the
// filming and is told by Finish.
MovieWatcher::MovieWatcher(const MovieModule& module, QString path, const MoviePlan& plan)
    : module_(module), path_(std::move(path)), frameMs_(plan.frameMs),
      every_(std::max<std::int64_t>(plan.every, 1)), scale_(plan.scale) {
    if (plan.fromMs || plan.toMs) {
        fromMs_ = plan.fromMs.value_or(0);
        toMs_ = std::min(plan.toMs.value_or(plan.plannedMs), plan.plannedMs);
    } else {
        // A run of 90000 ms is filmed from 30000, one of 40000 from 0.
        fromMs_ = std::max(0.0, plan.plannedMs - kLongestUnaskedMs);
        toMs_ = plan.plannedMs;
    }
    pictures_.CutSheets();
}

MovieWatcher::~MovieWatcher() = default;

std::int64_t MovieWatcher::FramesToFilm() const {
    if (frameMs_ <= 0 || toMs_ <= fromMs_) {
        return 0;
    }
    // Frames of 20 ms from 30 to 100 give 5 - 1 = 4; with `every_` at 3, the first and fourth are
    // filmed: (4 + 2) / 3 = 2.
    const auto frames =
        static_cast<std::int64_t>(std::floor(toMs_ / frameMs_) - std::floor(fromMs_ / frameMs_));
    return (frames + every_ - 1) / every_;
}

// The movie's file is opened at its first frame, so that a run that a signal ends before the
// stretch leaves nothing beside it.
void MovieWatcher::Film(const Frame& frame) {
    if (!writer_) {
        writer_ = module_.Start(path_, {QSize(kRoadWidth, kRoadHeight), scale_, painter_.Colours()},
                                failure_);
        if (!writer_) {
            return;
        }
    }
    painter_.PaintFrame(picture_, frame.images);
    failure_ = writer_->AddFrame(picture_, std::max(static_cast<int>(frame.sinceLastMs), 1));
    if (!failure_.isEmpty()) {
        // Drops the unfinished movie; `failure_` keeps Watch from starting another.
        writer_.reset();
        return;
    }
    filmed_.fetch_add(1, std::memory_order_relaxed);
}

QString MovieWatcher::Finish() {
    if (!writer_) {
        return failure_;
    }
    const QString problem = writer_->Finish();
    writer_.reset();
    return problem;
}

} // namespace tiko
