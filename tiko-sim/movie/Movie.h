// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QRgb>
#include <QSize>
#include <QString>
#include <vector>

namespace tiko {

// What a movie's frames are: pictures of `size` pixels, shown `scale` times as large; `colours`
// are every colour they hold, for a format with a palette (GIF, APNG), which shows any other
// colour in the nearest of them.
struct MovieFrames {
    QSize size;
    int scale = 1;
    std::vector<QRgb> colours;
};

// A movie being written frame by frame, whatever writes it: tiko-sim reaches the writer on
// FFmpeg's libraries through this, from the module it loads only for a run that films
// (MovieModule).
class Movie {
  public:
    virtual ~Movie() = default;

    // Adds the next frame, a picture of the frames' size that lasts `durationMs` (at least 1)
    // on screen. Empty where done, else the reason, and then the movie cannot go on.
    virtual QString AddFrame(const QImage& picture, int durationMs) = 0;
    // Ends the movie and puts it in the file's place. Empty where done, else the reason, and
    // then the old file is left as it was.
    virtual QString Finish() = 0;
};

} // namespace tiko
