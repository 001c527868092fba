// SPDX-License-Identifier: MIT
#pragma once

#include "files/StreamedReplacement.h"

#include <QString>
#include <memory>
#include <string_view>

namespace tiko {

// A file of comma-separated values written as a run goes, a buffer at a time, so that memory
// stays flat however many rows there are. It grows as the replacement of the file its path names
// (StreamedReplacement: only a regular file or nothing, whole or not at all) and takes the file's
// place when finished. The first write that fails is kept, and nothing is written after it.
class CsvFile {
  public:
    // Ready to write rows into the file below the header line; empty, with the reason, where it
    // cannot be replaced.
    static std::unique_ptr<CsvFile> Begin(const QString& path, std::string_view header,
                                          QString& reason);

    void Write(std::string_view text);
    // Room at the buffer's end for a row of up to that many bytes (at most kBufferBytes), written
    // there in place and ended with Wrote(end): a row per car is made where it is kept.
    char* Room(std::size_t bytes) {
        if (kBufferBytes - size_ < bytes) {
            Flush();
        }
        return buffer_.get() + size_;
    }
    void Wrote(const char* end) { size_ = static_cast<std::size_t>(end - buffer_.get()); }
    // The system's error of the write that failed; 0 while none has.
    int Error() const { return error_; }
    // Writes the rest and puts the file in its place; empty where done, else the reason, and then
    // the old file is left as it was.
    QString Finish();

    // A megabyte at a time: each write into a file costs the system as much again as some tens
    // of kilobytes copied, and a run's trips come to a hundred megabytes.
    static constexpr std::size_t kBufferBytes = 1 << 20;

  private:
    explicit CsvFile(std::unique_ptr<StreamedReplacement> file)
        : file_(std::move(file)), buffer_(std::make_unique_for_overwrite<char[]>(kBufferBytes)) {}
    void Flush();

    std::unique_ptr<StreamedReplacement> file_;
    std::unique_ptr<char[]> buffer_;
    std::size_t size_ = 0; // of it in use
    off_t written_ = 0;    // into the file
    int error_ = 0;
};

} // namespace tiko
