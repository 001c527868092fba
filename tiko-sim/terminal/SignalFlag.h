// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <csignal>
#include <initializer_list>
#include <vector>

namespace tiko {

// Raises a flag when one of the signals arrives, in place of what the signal would do, so that
// the program answers it between two frames, and keeps which signal came first, for the status
// the program ends with. A write the signal comes into goes on. The signals' earlier actions
// come back when the flag goes.
class SignalFlag {
  public:
    explicit SignalFlag(std::initializer_list<int> caught);
    ~SignalFlag();
    SignalFlag(const SignalFlag&) = delete;
    SignalFlag& operator=(const SignalFlag&) = delete;

    const std::atomic<bool>& Raised() const { return raised_; }
    // The first signal that raised it; 0 while none has.
    int Signal() const { return signal_; }
    // Whether it was raised, lowering it again.
    bool Take() {
        signal_ = 0;
        return raised_.exchange(false);
    }
    // What a signal caught does; safe in a signal handler.
    void Raise(int signal) {
        int none = 0;
        signal_.compare_exchange_strong(none, signal);
        raised_ = true;
    }

  private:
    std::atomic<bool> raised_{false};
    std::atomic<int> signal_{0};
    std::vector<std::pair<int, struct sigaction>> previous_;
};

} // namespace tiko
