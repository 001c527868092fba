// SPDX-License-Identifier: MIT
// The movie module's one entry, which tiko-sim finds by its name (MovieModule): everything else
// in the module, the writer and FFmpeg's libraries, stays out of the program until it films.
#include "tiko-sim/movie/MovieModule.h"
#include "tiko-sim/movie/MovieWriter.h"

#include <type_traits>

extern "C" __attribute__((visibility("default"))) tiko::Movie*
tiko_start_movie(const QString& path, const tiko::MovieFrames& frames, QString& reason) {
    return tiko::MovieWriter::Start(path, frames, reason).release();
}

static_assert(std::is_same_v<decltype(&tiko_start_movie), tiko::MovieModule::StartFunction>,
              "tiko-sim calls the entry as MovieModule declares it");
