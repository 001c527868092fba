// SPDX-License-Identifier: MIT
#include "tiko-sim/diagram/TimeSpaceDiagram.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>

namespace tiko {

namespace {

// Gives the texts of this file their translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::TimeSpaceDiagram)
};

} // namespace

// Without a stretch asked for, the followed range starts out unbounded, so a run that can't be
// repeated has every frame offered to `recent_`.
TimeSpaceDiagram::TimeSpaceDiagram(const QString& path, PlotFormat format, const PlotPlan& plan)
    : file_(path, format, QSize(TimeSpaceGeometry::kWidth, TimeSpaceGeometry::kHeight),
            Text::tr("Tiko time-space diagram")),
      plan_(plan),
      recent_(kReadableMs + plan.frameMs), followed_{-std::numeric_limits<double>::infinity(),
                                                     std::numeric_limits<double>::infinity()},
      traces_([this](Lane lane, std::vector<TracePoint> line, std::optional<int> cell) {
          // The callback holds `this`, which stays valid because the class can be neither copied
          // nor moved. `lines_` is declared after `traces_`, so no line may arrive during
          // construction.
          lines_.push_back({lane, std::move(line), cell});
      }) {
    if (!Asked()) {
        if (plan.repeatable) {
            // A plan of 300,000 ms with 16 ms frames is followed from 239,984 ms. The upper end
            // stays infinite.
            followed_.fromMs = LastMinuteFromMs(plan.plannedMs);
        }
        return;
    }
    // From the frame before the stretch to the frame after it, so that the lines reach its ends.
    const Stretch asked{plan.fromMs.value_or(0),
                        std::min(plan.toMs.value_or(plan.plannedMs), plan.plannedMs)};
    followed_ = {asked.fromMs - plan.frameMs, asked.toMs + plan.frameMs};
    // The panel is 1,076 pixels wide, so a stretch above 1,076,000 ms, just under 18 minutes, goes
    // into cells.
    if (asked.Ms() > kLinesUpToMsPerPixel * TimeSpaceGeometry::Panel(Lane::North).width()) {
        cells_ = std::make_unique<RoadCells>(asked.fromMs);
    }
}

std::unique_ptr<TimeSpaceDiagram> TimeSpaceDiagram::Start(const QString& path, PlotFormat format,
                                                          const PlotPlan& plan, QString& error) {
    std::unique_ptr<TimeSpaceDiagram> diagram(new TimeSpaceDiagram(path, format, plan));
    // Said before the run rather than after it; the file itself is written only at the end.
    error = diagram->file_.WhyNotWritable();
    // The move is needed because a conditional expression would otherwise copy its operand, which
    // a unique_ptr forbids.
    return error.isEmpty() ? std::move(diagram) : nullptr;
}

std::optional<Stretch> TimeSpaceDiagram::Shown(double runMs) const {
    if (!Asked()) {
        return Stretch{std::max(0.0, runMs - kReadableMs), runMs};
    }
    const double fromMs = plan_.fromMs.value_or(0);
    if (runMs <= fromMs) {
        return std::nullopt;
    }
    return Stretch{fromMs, std::min(plan_.toMs.value_or(runMs), runMs)};
}

double TimeSpaceDiagram::LastMinuteFromMs(double runMs) const {
    return runMs - kReadableMs - plan_.frameMs;
}

bool TimeSpaceDiagram::Kept(double runMs) const {
    // With frames followed from 239,984 ms, a run ended at 200,000 ms needs those from 139,984 ms,
    // so they were not kept. Clamping to 0 lets a run shorter than a minute pass when followed
    // from its start.
    return Asked() || followed_.fromMs <= std::max(0.0, LastMinuteFromMs(runMs));
}

void TimeSpaceDiagram::KeepAgain(double runMs) {
    // A fresh buffer, so that frames of the first showing don't mix with those of the repeat.
    recent_ = RecentFrames(kReadableMs + plan_.frameMs);
    followed_.fromMs = LastMinuteFromMs(runMs);
}

void TimeSpaceDiagram::DrawCars(TimeSpacePainter& painter, const Stretch& shown) {
    if (cells_) {
        painter.DrawCells(*cells_);
        return;
    }
    if (!Asked()) {
        // From the frame before the stretch on, so that the lines reach its start.
        recent_.Replay(shown.fromMs - plan_.frameMs, traces_);
    }
    // Must come before the loop, which reads the lines `traces_` has handed over through its
    // callback.
    traces_.Finish();
    for (const KeptLine& kept : lines_) {
        painter.DrawCar(kept.lane, kept.line, kept.cell);
    }
}

bool TimeSpaceDiagram::Finish(const PlotRun& run, QString& error) {
    // Dereferenced unchecked: the caller must have made sure that `Shown` gives a stretch.
    const Stretch shown = *Shown(run.durationMs);
    TimeSpacePainter painter(file_.NewPicture(), run, shown,
                             cells_ ? TimeSpaceView::Cells : TimeSpaceView::Lines);
    DrawCars(painter, shown);
    error = file_.Write(painter.End());
    return error.isEmpty();
}

} // namespace tiko
