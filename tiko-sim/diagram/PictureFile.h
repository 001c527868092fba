// SPDX-License-Identifier: MIT
#pragma once

#include <QBuffer>
#include <QImage>
#include <QSize>
#include <QString>
#include <QSvgGenerator>
#include <memory>
#include <optional>

namespace tiko {

enum class PlotFormat { Png, Svg };

// The format a file's name asks for, by its extension in any case; none for any other.
std::optional<PlotFormat> PlotFormatOf(const QString& path);

// A picture for a file, made in memory, a PNG's pixels or an SVG's text, and written into the
// file only once it is whole: as the settings file is replaced, through links, with the old
// file's mode, and only where the path names a regular file or nothing.
class PictureFile {
  public:
    PictureFile(const QString& path, PlotFormat format, QSize size, const QString& title)
        : path_(path), format_(format), size_(size), title_(title) {}

    // Why the file cannot be written, said before anything is drawn; empty where it can.
    QString WhyNotWritable() const;
    // A new, empty picture to paint on, in place of the last one.
    QPaintDevice& NewPicture();
    // Writes the picture painted last, after its painter has ended (`painted`: whether it ended
    // well); empty where it was written, else why not, and then the file is left as it was.
    QString Write(bool painted);

  private:
    QString path_;
    PlotFormat format_;
    QSize size_;
    QString title_;
    QImage image_;
    QBuffer svgText_;
    std::unique_ptr<QSvgGenerator> svg_;
};

} // namespace tiko
