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

// Why no movie can be written at the path, said before any frame is made: its name asks for no
// known format, or no regular file can be written there. Empty where one can.
QString WhyNoMovieAt(const QString& path);

} // namespace tiko
