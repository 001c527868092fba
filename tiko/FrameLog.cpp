// SPDX-License-Identifier: MIT
#include "tiko/FrameLog.h"

#include <cstdlib>

namespace tiko {

FrameLog::FrameLog() {
    if (const char* path = std::getenv("TIKO_FRAME_LOG"); path && *path) {
        file_ = std::fopen(path, "w");
        if (file_) {
            // Line by line, so that a reader sees every frame as it happens.
            std::setvbuf(file_, nullptr, _IOLBF, 0);
        }
    }
}

FrameLog::~FrameLog() {
    if (file_) {
        std::fclose(file_);
    }
}

void FrameLog::FrameStarted(std::int32_t clockMs) {
    if (file_) {
        std::fprintf(file_, "%d\n", clockMs);
    }
}

} // namespace tiko
