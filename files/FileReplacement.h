// SPDX-License-Identifier: MIT
#pragma once

#include "files/LockFile.h"

#include <QByteArray>
#include <QString>

namespace tiko {

// Replacing a file whole: the new copy is written into the file's lock file, given the old
// file's mode bits exactly (or, for a new file, the mode a new file gets in its folder), and its
// owner and group where another user owns it, flushed to the disk, every step checked, and only
// then renamed onto the file. The old file stays as it was until that rename, and a failure
// names its reason. What a kill may leave is the lock file alone.

// The two ends of a replacement of `file` (a final path, see FinalPath.h), whose lock is held,
// for a copy written into the lock file between them: first the old file is checked and the
// copy, emptied, is given its owner and mode; last the copy is flushed to the disk and renamed
// onto the file. Each is empty where done, else the reason.
QString BeginReplacement(LockFile& lock, const QByteArray& file);
QString FinishReplacement(LockFile& lock, const QByteArray& file);

// Puts `contents` in the place of `file` (a final path, see FinalPath.h), whose lock is held;
// empty where done, else the reason.
QString ReplaceLocked(LockFile& lock, const QByteArray& file, const QByteArray& contents);

// Why the file a path finally names cannot be replaced, found before any work: something other
// than a regular file stands there, or its folder is missing or read-only. Empty where it can.
QString WhyNotReplaceable(const QByteArray& path);

// The whole replacement of the file a path finally names: only a regular file or nothing is
// replaced, never a device or a FIFO a link leads to. Empty where done, else the reason.
QString ReplaceFile(const QByteArray& path, const QByteArray& contents);

} // namespace tiko
