// SPDX-License-Identifier: MIT
#pragma once

#include "files/StreamedReplacement.h"

#include <QString>
#include <memory>
#include <string>
#include <string_view>

namespace tiko {

// A file of comma-separated values written as a run goes, a buffer at a time, so that memory
// stays flat however many rows there are. It grows as the replacement of the file its path names
// (StreamedReplacement: only a regular file or nothing, whole or not at all) and takes the file's
// place when finished. The first write that fails is kept, and nothing is written after it.
class CsvFile {
  public:
    // Ready to write into the file; empty, with the reason, where it cannot be replaced.
    static std::unique_ptr<CsvFile> Begin(const QString& path, QString& reason);

    void Write(std::string_view text) {
        buffer_ += text;
        Wrote();
    }
    // Where a row is appended in place, to be followed by Wrote().
    std::string& Buffer() { return buffer_; }
    void Wrote() {
        if (buffer_.size() >= kBufferBytes) {
            Flush();
        }
    }
    // The system's error of the write that failed; 0 while none has.
    int Error() const { return error_; }
    // Writes the rest and puts the file in its place; empty where done, else the reason, and then
    // the old file is left as it was.
    QString Finish();

  private:
    static constexpr std::size_t kBufferBytes = 1 << 16;

    explicit CsvFile(std::unique_ptr<StreamedReplacement> file) : file_(std::move(file)) {}
    void Flush();

    std::unique_ptr<StreamedReplacement> file_;
    std::string buffer_;
    int error_ = 0;
};

} // namespace tiko
