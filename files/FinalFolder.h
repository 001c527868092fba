// SPDX-License-Identifier: MIT
#pragma once

#include "files/Descriptor.h"
#include "files/FinalPath.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <sys/types.h>

namespace tiko {

// What opening a folder does where folders of its path are missing.
enum class MissingFolders { Make, Refuse };

// The folder that holds a final path's file (FinalPath.h), opened once. Every later step of a
// save is taken in it through its descriptor, never by its path again: a folder of the path
// renamed, exchanged or replaced by a link meanwhile cannot turn the save to another folder's
// files. What the save checked is where it writes.
class FinalFolder {
  public:
    // Opens the folder, walking from the root without following a link (the path has none),
    // and where `missing` says so making the folders that are missing, for the user alone. Where
    // a symbolic link of another user led to the path, the folder must be that user's and stand
    // already. Empty, with the reason, where it cannot be opened.
    static std::optional<FinalFolder> Open(const FinalPath& final, MissingFolders missing,
                                           QString& reason);

    // The folder, for the *at calls.
    int fd() const { return fd_.get(); }
    // The file's name in the folder.
    const QByteArray& name() const { return name_; }
    // The path of a file in the folder, for messages.
    QByteArray PathOf(const QByteArray& name) const;

    // Why a file of this owner (none where there is no file) is not to be written through the
    // links that led here: a link of another user leads a save only to that user's own file.
    // Empty where it may be.
    QString WhyNotThrough(std::optional<uid_t> fileOwner) const;
    // Puts what was renamed in the folder on the disk, where the folder can be flushed.
    void Flush() const;

  private:
    FinalFolder(Descriptor fd, QByteArray path, QByteArray name, QList<OthersLink> othersLinks);
    QString WhyNotOwnedBy(uid_t owner) const;

    Descriptor fd_;
    QByteArray path_;
    QByteArray name_;
    QList<OthersLink> othersLinks_;
};

} // namespace tiko
