// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <optional>

namespace tiko {

// What a movie is written as: WebM (VP9), MP4 (H.264 in 4:2:0, which every player plays), an
// animated GIF or an animated PNG.
enum class MovieFormat { WebM, Mp4, Gif, Apng };

// The format a file's name asks for, by its extension in any case; none for any other.
std::optional<MovieFormat> MovieFormatOf(const QString& path);

// The extensions MovieFormatOf knows, for a message: ".webm, .mp4, .gif, .png, .apng".
QString KnownMovieNames();

} // namespace tiko
