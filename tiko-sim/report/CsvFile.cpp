// SPDX-License-Identifier: MIT
#include "tiko-sim/report/CsvFile.h"

#include "files/FileReasons.h"

#include <QFile>
#include <cerrno>
#include <unistd.h>

namespace tiko {

std::unique_ptr<CsvFile> CsvFile::Begin(const QString& path, QString& reason) {
    auto file = StreamedReplacement::Begin(QFile::encodeName(path), reason);
    if (!file) {
        return nullptr;
    }
    auto csv = std::unique_ptr<CsvFile>(new CsvFile(std::move(file)));
    csv->buffer_.reserve(kBufferBytes + 4096);
    return csv;
}

void CsvFile::Flush() {
    std::size_t written = 0;
    while (error_ == 0 && written < buffer_.size()) {
        const ssize_t count =
            ::write(file_->fd(), buffer_.data() + written, buffer_.size() - written);
        if (count < 0 && errno != EINTR) {
            error_ = errno;
        } else if (count > 0) {
            written += static_cast<std::size_t>(count);
        }
    }
    buffer_.clear();
}

QString CsvFile::Finish() {
    Flush();
    if (error_ != 0) {
        return Because(error_);
    }
    return file_->Finish();
}

} // namespace tiko
