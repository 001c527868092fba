// SPDX-License-Identifier: MIT
#pragma once

#include "tiko-sim/movie/Movie.h"

#include <QString>
#include <memory>

namespace tiko {

// The movie's writer as a module of its own, tiko-sim-movie.so, which tiko-sim loads only for a
// run that films: FFmpeg's libraries and theirs are some 130 more, which would cost every other
// run some 20 ms to start, 20 MB of memory and 130 MB of address space (a sweep under ulimit -v).
// The module lies where it is installed, relative to the program's own folder, in the build tree
// as in the installed one.
class MovieModule {
  public:
    // The module's one entry, by this name: starts a movie, or gives none with the reason.
    static constexpr const char* kStartName = "tiko_start_movie";
    using StartFunction = Movie* (*)(const QString& path, const MovieFrames& frames,
                                     QString& reason);

    // The module, loaded once; none, with the reason, where it cannot be (a library missing).
    static const MovieModule* Load(QString& reason);

    // Starts a movie at the path (see MovieWriter::Start); empty, with the reason, where it
    // cannot be started.
    std::unique_ptr<Movie> Start(const QString& path, const MovieFrames& frames,
                                 QString& reason) const;

  private:
    explicit MovieModule(StartFunction start) : start_(start) {}

    StartFunction start_;
};

} // namespace tiko
