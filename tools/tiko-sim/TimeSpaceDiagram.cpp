// SPDX-License-Identifier: MIT
#include "TimeSpaceDiagram.h"

#include <QCoreApplication>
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
    : format_(format), file_(path),
      traces_([this](Lane lane, const std::vector<TracePoint>& line, std::optional<int> cell) {
          plot_->DrawCar(lane, line, cell);
      }) {}

TimeSpaceDiagram::~TimeSpaceDiagram() = default;

std::unique_ptr<TimeSpaceDiagram> TimeSpaceDiagram::Start(const QString& path, PlotFormat format,
                                                          const PlotRun& run, QString& error) {
    std::unique_ptr<TimeSpaceDiagram> diagram(new TimeSpaceDiagram(path, format));
    if (QFileInfo(path).isDir()) {
        error = Text::tr("it is a folder");
        return nullptr;
    }
    if (!diagram->file_.open(QIODevice::WriteOnly)) {
        error = diagram->file_.errorString();
        return nullptr;
    }
    const QSize size(PlotGeometry::kWidth, PlotGeometry::kHeight);
    QPaintDevice* device = nullptr;
    if (format == PlotFormat::Png) {
        diagram->image_ = QImage(size, QImage::Format_RGB32);
        device = &diagram->image_;
    } else {
        diagram->svg_.setOutputDevice(&diagram->file_);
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
    const bool drawn = plot_->End();
    const bool written =
        drawn && (format_ == PlotFormat::Svg || image_.save(&file_, "PNG")) && file_.commit();
    if (!written) {
        error = file_.error() != QFileDevice::NoError ? file_.errorString()
                                                      : Text::tr("the picture could not be made");
        file_.cancelWriting();
    }
    return written;
}

} // namespace tiko
