// SPDX-License-Identifier: MIT
#pragma once

#include "files/LockFile.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <sys/types.h>

namespace tiko {

// Replacing a file whole: the new copy is written into the file's lock file, given the old
// file's mode bits exactly (or, for a new file, the mode a new file gets in its folder), and its
// owner and group where another user owns it, flushed to the disk, every step checked, and only
// then renamed onto the file. The old file stays as it was until that rename, and a failure
// names its reason. What a kill may leave is the lock file alone.

// The two ends of a replacement of the file whose lock is held, in the lock's folder, for a copy
// written into the lock file between them: first the old file is checked and the copy, emptied,
// is given its owner and mode; last the copy is flushed to the disk and renamed onto the file.
// Each is empty where done, else the reason. Through a link of another user, only that user's
// own file is replaced (FinalFolder).
QString BeginReplacement(LockFile& lock);
QString FinishReplacement(LockFile& lock);

// Writes all `size` bytes at the offset, again where a signal cut a write short; the system's
// error, 0 when all is written.
int WriteWholeAt(int fd, const char* data, std::size_t size, off_t at);

// Puts `contents` in the place of the file whose lock is held; empty where done, else the reason.
QString ReplaceLocked(LockFile& lock, const QByteArray& contents);

// Why the file a path finally names cannot be replaced, found before any work: something other
// than a regular file stands there, its folder is missing or read-only, or a link of another user
// leads there. Empty where it can.
QString WhyNotReplaceable(const QByteArray& path);

// The whole replacement of the file a path finally names: only a regular file or nothing is
// replaced, never a device or a FIFO a link leads to. Empty where done, else the reason.
QString ReplaceFile(const QByteArray& path, const QByteArray& contents);

} // namespace tiko
