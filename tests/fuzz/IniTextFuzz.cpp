// SPDX-License-Identifier: MIT
// libFuzzer target: any settings file, however hostile, is read without a fault, and once the
// program has written its keys into it they read back as written, whatever else it holds.
#include "IniText.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    tiko::IniValue(file, "Options", "Frame Rate");
    const std::map<QString, QString> values{{"Frame Rate", "7"}, {"Traffic N", "20"}};
    const QByteArray written = tiko::WithIniValues(file, "Options", values);
    for (const auto& [key, value] : values) {
        if (tiko::IniValue(written, "Options", key) != value) {
            std::abort();
        }
    }
    return 0;
}
