// SPDX-License-Identifier: MIT
#include "TimeSpaceDiagram.h"

#include <QCoreApplication>

namespace tiko {

namespace {

// Gives the texts of this file their translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::TimeSpaceDiagram)
};

} // namespace

TimeSpaceDiagram::TimeSpaceDiagram(const QString& path, PlotFormat format,
                                   std::int64_t plannedFrames)
    : file_(path, format, QSize(TimeSpaceGeometry::kWidth, TimeSpaceGeometry::kHeight),
            Text::tr("Tiko time-space diagram")),
      plannedFrames_(plannedFrames),
      traces_([this](Lane lane, const std::vector<TracePoint>& line, std::optional<int> cell) {
          painter_->DrawCar(lane, line, cell);
          sketch_.DrawCar(lane, line, cell);
      }) {}

TimeSpaceDiagram::~TimeSpaceDiagram() = default;

std::unique_ptr<TimeSpaceDiagram> TimeSpaceDiagram::Start(const QString& path, PlotFormat format,
                                                          const PlotRun& planned, QString& error) {
    std::unique_ptr<TimeSpaceDiagram> diagram(new TimeSpaceDiagram(path, format, planned.frames));
    // Said before the run rather than after it; the file itself is written only at the end.
    error = diagram->file_.WhyNotWritable();
    if (!error.isEmpty()) {
        return nullptr;
    }
    diagram->painter_ = std::make_unique<TimeSpacePainter>(diagram->file_.NewPicture(), planned);
    return diagram;
}

// The picture drawn as the run went holds the run that was planned. One that ended early is
// drawn again over the frames it ran.
bool TimeSpaceDiagram::Drawn(const PlotRun& run) {
    if (!painter_->End()) {
        return false;
    }
    if (run.frames == plannedFrames_) {
        return true;
    }
    painter_ = std::make_unique<TimeSpacePainter>(file_.NewPicture(), run);
    painter_->DrawCarLayer(sketch_.Cars(painter_->Geometry().DurationMs()));
    return painter_->End();
}

bool TimeSpaceDiagram::Finish(const PlotRun& run, QString& error) {
    traces_.Finish();
    error = Drawn(run) ? file_.Write() : Text::tr("the picture could not be made");
    return error.isEmpty();
}

} // namespace tiko
