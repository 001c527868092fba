// SPDX-License-Identifier: MIT
#include "program/FileSizeLimit.h"

#include <csignal>

namespace tiko {

void FailWritesPastTheFileSizeLimit() {
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace tiko
