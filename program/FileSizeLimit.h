// SPDX-License-Identifier: MIT
#pragma once

namespace tiko {

// A write past the file-size limit (ulimit -f) kills the program with SIGXFSZ, even one into a
// file in memory while the settings are read. With the signal ignored the write fails instead,
// with EFBIG, and the program says so as of any other write that fails.
void FailWritesPastTheFileSizeLimit();

} // namespace tiko
