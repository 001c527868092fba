// SPDX-License-Identifier: MIT
#include "tiko-sim/diagram/PictureFile.h"

#include "files/FileReplacement.h"
#include "tiko-sim/diagram/PngBytes.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace tiko {

namespace {

// Gives the texts of this file their translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::PictureFile)
};

// Qt gives an SVG's size in millimetres at 72 dots an inch, which a browser shows at 96: a third
// larger than the PNG. In pixels, with no unit, it shows at the PNG's size everywhere.
QByteArray SizedInPixels(QByteArray svg, QSize size) {
    static const QRegularExpression millimetres(
        QStringLiteral(R"(<svg width="[0-9.]+mm" height="[0-9.]+mm")"));
    const QString sized =
        QStringLiteral(R"(<svg width="%1" height="%2")").arg(size.width()).arg(size.height());
    const QRegularExpressionMatch match = millimetres.match(QString::fromLatin1(svg.left(1024)));
    if (match.hasMatch()) {
        svg.replace(match.capturedStart(), match.capturedLength(), sized.toLatin1());
    }
    return svg;
}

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

QString PictureFile::WhyNotWritable() const {
    return WhyNotReplaceable(QFile::encodeName(path_));
}

QPaintDevice& PictureFile::NewPicture() {
    if (format_ == PlotFormat::Png) {
        image_ = QImage(size_, QImage::Format_RGB32);
        return image_;
    }
    svgText_.close();
    svgText_.setData(QByteArray());
    svg_ = std::make_unique<QSvgGenerator>();
    svg_->setOutputDevice(&svgText_);
    svg_->setSize(size_);
    svg_->setViewBox(QRect(QPoint(0, 0), size_));
    svg_->setTitle(title_);
    return *svg_;
}

// The picture is made in memory and then written whole, every write checked to its last byte:
// the image and SVG writers do not all notice a write that stops short on a full disk.
QString PictureFile::Write(bool painted) {
    std::optional<QByteArray> bytes;
    if (painted) {
        bytes =
            format_ == PlotFormat::Png ? PngBytes(image_) : SizedInPixels(svgText_.data(), size_);
    }
    if (!bytes) {
        return Text::tr("the picture could not be made");
    }
    return ReplaceFile(QFile::encodeName(path_), *bytes);
}

} // namespace tiko
