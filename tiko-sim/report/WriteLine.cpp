// SPDX-License-Identifier: MIT
#include "tiko-sim/report/WriteLine.h"

namespace tiko {

// Writes the text, then a newline; a short write or an earlier error on the stream gives false.
bool WriteLine(std::FILE* out, const std::string& line) {
    return std::fwrite(line.data(), 1, line.size(), out) == line.size() &&
           std::fputc('\n', out) != EOF && !std::ferror(out);
}

} // namespace tiko
