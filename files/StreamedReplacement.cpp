// SPDX-License-Identifier: MIT
#include "files/StreamedReplacement.h"

#include "files/FileReplacement.h"
#include "files/FinalPath.h"

namespace tiko {

// Begin resolves the path, takes the lock and prepares the copy; WriteAt then fills it at given
// offsets through the lock's descriptor, and Finish hands that same lock to FinishReplacement.
std::unique_ptr<StreamedReplacement> StreamedReplacement::Begin(const QByteArray& path,
                                                                QString& reason) {
    const FinalPath final = ResolveFinalPath(path);
    if (!final.problem.isEmpty()) {
        reason = final.problem;
        return nullptr;
    }
    auto folder = FinalFolder::Open(final, MissingFolders::Refuse, reason);
    // Take runs only with an opened folder, so a failed Open returns below with its own reason.
    auto lock = folder ? LockFile::Take(std::move(*folder), reason) : nullptr;
    if (!lock) {
        return nullptr;
    }
    // An early return from here on destroys the lock.
    reason = BeginReplacement(*lock);
    if (!reason.isEmpty()) {
        return nullptr;
    }
    return std::unique_ptr<StreamedReplacement>(new StreamedReplacement(std::move(lock)));
}

int StreamedReplacement::WriteAt(off_t at, const char* data, std::size_t size) const {
    return WriteWholeAt(fd(), data, size, at);
}

QString StreamedReplacement::Finish() {
    return FinishReplacement(*lock_);
}

} // namespace tiko
