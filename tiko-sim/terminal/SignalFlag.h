// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <csignal>
#include <initializer_list>
#include <vector>

namespace tiko {

// Raises a flag when one of the signals arrives, in place of what the signal would do, so that
// the program answers it between two frames. A write the signal comes into goes on. The
// signals' earlier actions come back when the flag goes.
class SignalFlag {
  public:
    explicit SignalFlag(std::initializer_list<int> caught);
    ~SignalFlag();
    SignalFlag(const SignalFlag&) = delete;
    SignalFlag& operator=(const SignalFlag&) = delete;

    const std::atomic<bool>& Raised() const { return raised_; }
    // Whether it was raised, lowering it again.
    bool Take() { return raised_.exchange(false); }

  private:
    std::atomic<bool> raised_{false};
    std::vector<std::pair<int, struct sigaction>> previous_;
};

} // namespace tiko
