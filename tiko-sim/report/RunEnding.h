// SPDX-License-Identifier: MIT
#pragma once

#include <csignal>
#include <cstring>
#include <string>

namespace tiko {

// How a run ended, as its reports say it: before the frames it was to run, or not, and whether a
// signal ended it.
struct RunEnding {
    bool early = false; // short of its --frames: a signal, or q in the view
    int signal = 0;     // the signal that ended it; 0 for none
};

// A signal's name as kill(1) and the shell say it: "SIGINT".
inline std::string SignalName(int signal) {
    const char* name = sigabbrev_np(signal);
    return name ? std::string("SIG") + name : std::to_string(signal);
}

} // namespace tiko
