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

TimeSpaceDiagram::TimeSpaceDiagram(const QString& path, PlotFormat format)
    : path_(path), format_(format),
      traces_([this](Lane lane, const std::vector<TracePoint>& line, std::optional<int> cell) {
          plot_->DrawCar(lane, line, cell);
      }) {}

TimeSpaceDiagram::~TimeSpaceDiagram() = default;

std::unique_ptr<TimeSpaceDiagram> TimeSpaceDiagram::Start(const QString& path, PlotFormat format,
                                                          const PlotRun& run, QString& error) {
    std::unique_ptr<TimeSpaceDiagram> diagram(new TimeSpaceDiagram(path, format));
    // Said before the run rather than after it; the file itself is written only at the end.
    error = WhyNotReplaceable(QFile::encodeName(path));
    if (!error.isEmpty()) {
        return nullptr;
    }
    const QSize size(PlotGeometry::kWidth, PlotGeometry::kHeight);
    QPaintDevice* device = nullptr;
    if (format == PlotFormat::Png) {
        diagram->image_ = QImage(size, QImage::Format_RGB32);
        device = &diagram->image_;
    } else {
        diagram->svg_.setOutputDevice(&diagram->svgText_);
        diagram->svg_.setSize(size);
        diagram->svg_.setViewBox(QRect(QPoint(0, 0), size));
        diagram->svg_.setTitle(Text::tr("Tiko time-space diagram"));
        device = &diagram->svg_;
    }
    diagram->plot_ = std::make_unique<TimeSpacePlot>(*device, run);
    return diagram;
}

bool TimeSpaceDiagram::Finish(QString& error) {
    traces_.Finish();
    QBuffer png;
    const bool made =
        plot_->End() && (format_ == PlotFormat::Svg ||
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
