// SPDX-License-Identifier: MIT
#include "tiko-sim/report/CsvFile.h"

#include "files/FileReasons.h"

#include <QFile>
#include <algorithm>
#include <cstring>

namespace tiko {

// Gathers text in a buffer and streams it into a file's replacement, starting with the header
// line. Write calls Flush whenever the buffer fills; a failed write is kept in `error_` and told
// only by Finish.
std::unique_ptr<CsvFile> CsvFile::Begin(const QString& path, std::string_view header,
                                        QString& reason) {
    auto file = StreamedReplacement::Begin(QFile::encodeName(path), reason);
    if (!file) {
        return nullptr;
    }
    auto csv = std::unique_ptr<CsvFile>(new CsvFile(std::move(file)));
    csv->Write(header);
    csv->Write("\n");
    return csv;
}

void CsvFile::Write(std::string_view text) {
    while (!text.empty()) {
        // A full buffer is flushed at once below, so there is room here for at least one byte and
        // the loop ends.
        const std::size_t part = std::min(text.size(), kBufferBytes - size_);
        std::memcpy(buffer_.get() + size_, text.data(), part);
        size_ += part;
        text.remove_prefix(part);
        if (size_ == kBufferBytes) {
            Flush();
        }
    }
}

void CsvFile::Flush() {
    if (error_ == 0) {
        error_ = file_->WriteAt(written_, buffer_.get(), size_);
        written_ += static_cast<off_t>(size_);
    }
    // Emptied even after a failure, so that Write always finds room.
    size_ = 0;
}

QString CsvFile::Finish() {
    Flush();
    if (error_ != 0) {
        return Because(error_);
    }
    return file_->Finish();
}

} // namespace tiko
