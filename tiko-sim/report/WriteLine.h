// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <string>

namespace tiko {

// Writes one line; false once the stream has failed, with errno saying why.
bool WriteLine(std::FILE* out, const std::string& line);

} // namespace tiko
