// SPDX-License-Identifier: MIT
#include "tiko-sim/movie/MovieFormat.h"

#include "files/FileReplacement.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <array>

namespace tiko {

namespace {

// The writer's own words, which it says when started at such a path too.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::MovieWriter)
};

struct MovieName {
    const char* extension;
    MovieFormat format;
};

// An animated PNG is a PNG that any viewer shows, still, by its first frame: .png serves as well.
constexpr std::array<MovieName, 5> kNames{{
    {"webm", MovieFormat::WebM},
    {"mp4", MovieFormat::Mp4},
    {"gif", MovieFormat::Gif},
    {"png", MovieFormat::Apng},
    {"apng", MovieFormat::Apng},
}};

} // namespace

std::optional<MovieFormat> MovieFormatOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const MovieName& name : kNames) {
        if (suffix == QLatin1String(name.extension)) {
            return name.format;
        }
    }
    return std::nullopt;
}

QString KnownMovieNames() {
    QStringList names;
    for (const MovieName& name : kNames) {
        names << QStringLiteral(".") + QLatin1String(name.extension);
    }
    return names.join(QStringLiteral(", "));
}

QString WhyNoMovieAt(const QString& path) {
    if (!MovieFormatOf(path)) {
        return Text::tr("a movie's name ends in one of %1").arg(KnownMovieNames());
    }
    return WhyNotReplaceable(QFile::encodeName(path));
}

} // namespace tiko
