// SPDX-License-Identifier: MIT
#include "tiko-sim/terminal/SignalFlag.h"

namespace tiko {

namespace {

// The flag each signal raises; set before its handler is, so the handler always finds it.
SignalFlag* flags[NSIG] = {};

void RaiseFlag(int signal) {
    flags[signal]->Raise(signal);
}

} // namespace

SignalFlag::SignalFlag(std::initializer_list<int> caught) {
    struct sigaction action {};
    action.sa_handler = RaiseFlag;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : caught) {
        flags[signal] = this;
        struct sigaction previous {};
        sigaction(signal, &action, &previous);
        previous_.emplace_back(signal, previous);
    }
}

SignalFlag::~SignalFlag() {
    for (const auto& [signal, previous] : previous_) {
        sigaction(signal, &previous, nullptr);
    }
}

} // namespace tiko
