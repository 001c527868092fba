// SPDX-License-Identifier: MIT
#include "TimeSpaceDiagram.h"

#include "FileReplacement.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace tiko {

namespace {

// Gives the texts of this file their translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::TimeSpaceDiagram)
};

} // namespace

std::optional<PlotFormat> PlotFormatOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == "png") {
        return PlotFormat::Png;
    }
    if (suffix == "svg") {
        return PlotFormat::Svg;
    }
    return std::nullopt;
}

TimeSpaceDiagram::TimeSpaceDiagram(const QString& path, PlotFormat format,
                                   std::int64_t plannedFrames)
    : path_(path), format_(format), plannedFrames_(plannedFrames),
      traces_([this](Lane lane, const std::vector<TracePoint>& line, std::optional<int> cell) {
          plot_->DrawCar(lane, line, cell);
          sketch_.DrawCar(lane, line, cell);
      }) {}

TimeSpaceDiagram::~TimeSpaceDiagram() = default;

std::unique_ptr<TimeSpaceDiagram> TimeSpaceDiagram::Start(const QString& path, PlotFormat format,
                                                          const PlotRun& planned, QString& error) {
    std::unique_ptr<TimeSpaceDiagram> diagram(new TimeSpaceDiagram(path, format, planned.frames));
    // Said before the run rather than after it; the file itself is written only at the end.
    error = WhyNotReplaceable(QFile::encodeName(path));
    if (!error.isEmpty()) {
        return nullptr;
    }
    diagram->plot_ = std::make_unique<TimeSpacePlot>(diagram->NewPicture(), planned);
    return diagram;
}

QPaintDevice& TimeSpaceDiagram::NewPicture() {
    const QSize size(PlotGeometry::kWidth, PlotGeometry::kHeight);
    if (format_ == PlotFormat::Png) {
        image_ = QImage(size, QImage::Format_RGB32);
        return image_;
    }
    svgText_.close();
    svgText_.setData(QByteArray());
    svg_ = std::make_unique<QSvgGenerator>();
    svg_->setOutputDevice(&svgText_);
    svg_->setSize(size);
    svg_->setViewBox(QRect(QPoint(0, 0), size));
    svg_->setTitle(Text::tr("Tiko time-space diagram"));
    return *svg_;
}

// The picture drawn as the run went holds the run that was planned. One that ended early is
// drawn again over the frames it ran.
bool TimeSpaceDiagram::Drawn(const PlotRun& run) {
    if (!plot_->End()) {
        return false;
    }
    if (run.frames == plannedFrames_) {
        return true;
    }
    plot_ = std::make_unique<TimeSpacePlot>(NewPicture(), run);
    plot_->DrawCarLayer(sketch_.Cars(plot_->Geometry().DurationMs()));
    return plot_->End();
}

bool TimeSpaceDiagram::Finish(const PlotRun& run, QString& error) {
    traces_.Finish();
    QBuffer png;
    const bool made = Drawn(run) && (format_ == PlotFormat::Svg ||
                                     (png.open(QIODevice::WriteOnly) && image_.save(&png, "PNG")));
    if (!made) {
        error = Text::tr("the picture could not be made");
        return false;
    }
    // The picture is made in memory and then written whole, every write checked to its last
    // byte: the image and SVG writers do not all notice a write that stops short on a full disk.
    error = ReplaceFile(QFile::encodeName(path_),
                        format_ == PlotFormat::Svg ? svgText_.data() : png.data());
    return error.isEmpty();
}

} // namespace tiko
