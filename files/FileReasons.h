// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <sys/types.h>

namespace tiko {

// Why a file could not be read or written, in the user's words.

// What stands at a path where a regular file should be ("a folder stands where the file should
// be"), by the kind of file `mode` gives.
QString WhatStandsThere(mode_t mode);

// The system's reason for a failure (an errno value).
QString Because(int error);

} // namespace tiko
