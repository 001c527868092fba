// SPDX-License-Identifier: MIT
#include "files/StreamedReplacement.h"

#include "files/FileReplacement.h"
#include "files/FinalPath.h"

namespace tiko {

std::unique_ptr<StreamedReplacement> StreamedReplacement::Begin(const QByteArray& path,
                                                                QString& reason) {
    const FinalPath final = ResolveFinalPath(path);
    if (!final.problem.isEmpty()) {
        reason = final.problem;
        return nullptr;
    }
    auto lock = LockFile::Take(final.path, reason);
    if (!lock) {
        return nullptr;
    }
    reason = BeginReplacement(*lock, final.path);
    if (!reason.isEmpty()) {
        return nullptr;
    }
    return std::unique_ptr<StreamedReplacement>(
        new StreamedReplacement(final.path, std::move(lock)));
}

QString StreamedReplacement::Finish() {
    return FinishReplacement(*lock_, file_);
}

} // namespace tiko
