// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <cstdio>

namespace tiko {

// Opt-in record of when each frame started, one clock reading in ms per line, for measuring the
// frame pacing. Logs only when TIKO_FRAME_LOG names a file; nothing is written otherwise.
class FrameLog {
  public:
    FrameLog();
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    void FrameStarted(std::int32_t clockMs);

  private:
    std::FILE* file_ = nullptr;
};

} // namespace tiko
