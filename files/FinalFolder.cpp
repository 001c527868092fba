// SPDX-License-Identifier: MIT
#include "files/FinalFolder.h"

#include "files/FileReasons.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tiko {

namespace {

// The texts of every file the settings read and write share one translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::ConfigFile)
};

// Opened for reading where the user may read it, so that it can be flushed, else only as a place
// to name files in; a link is not followed.
Descriptor OpenFolderIn(int folder, const char* name) {
    constexpr int kFlags = O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    Descriptor opened(::openat(folder, name, O_RDONLY | kFlags));
    if (!opened.valid() && errno == EACCES) {
        opened = Descriptor(::openat(folder, name, O_PATH | kFlags));
    }
    return opened;
}

QString UserName(uid_t uid) {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
        return QString::fromLocal8Bit(found->pw_name);
    }
    return QString::number(uid);
}

QString ThroughOthersLink(const OthersLink& link) {
    return Text::tr("the symbolic link \"%1\" on its path belongs to another user (%2), and "
                    "Tiko saves through another user's link only into a file of that user that "
                    "stands in a folder of that user")
        .arg(QFile::decodeName(link.path), UserName(link.owner));
}

// Why a folder of the path cannot be entered: a link there now, since the path was resolved,
// is said as such.
QString WhyNotEntered(int folder, const QByteArray& part, const QByteArray& path, int error) {
    struct stat status {};
    if (error == ENOTDIR &&
        ::fstatat(folder, part.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISLNK(status.st_mode)) {
        return Text::tr("its folder \"%1\" was replaced by a symbolic link while Tiko was saving")
            .arg(QFile::decodeName(path));
    }
    return Because(error);
}

} // namespace

FinalFolder::FinalFolder(Descriptor fd, QByteArray path, QByteArray name,
                         QList<OthersLink> othersLinks)
    : fd_(std::move(fd)), path_(std::move(path)), name_(std::move(name)),
      othersLinks_(std::move(othersLinks)) {}

std::optional<FinalFolder> FinalFolder::Open(const FinalPath& final, MissingFolders missing,
                                             QString& reason) {
    const bool making = missing == MissingFolders::Make && final.othersLinks.isEmpty();
    const qsizetype slash = final.path.lastIndexOf('/');
    const QByteArray path = slash > 0 ? final.path.first(slash) : QByteArray("/");
    Descriptor folder = OpenFolderIn(AT_FDCWD, "/");
    QByteArray reached;
    for (const QByteArray& part : path.split('/')) {
        if (!folder.valid()) {
            break;
        }
        if (part.isEmpty()) {
            continue;
        }
        reached += '/' + part;
        Descriptor next = OpenFolderIn(folder.get(), part.constData());
        if (!next.valid() && errno == ENOENT && making) {
            if (::mkdirat(folder.get(), part.constData(), 0700) != 0 && errno != EEXIST) {
                reason = Text::tr("its folder \"%1\" cannot be made: %2")
                             .arg(QFile::decodeName(path), Because(errno));
                return std::nullopt;
            }
            next = OpenFolderIn(folder.get(), part.constData());
        }
        if (!next.valid()) {
            reason = errno == ENOENT && !final.othersLinks.isEmpty()
                         ? ThroughOthersLink(final.othersLinks.constFirst())
                         : WhyNotEntered(folder.get(), part, reached, errno);
            return std::nullopt;
        }
        folder = std::move(next);
    }
    struct stat status {};
    if (!folder.valid() || ::fstat(folder.get(), &status) != 0) {
        reason = Because(errno);
        return std::nullopt;
    }
    FinalFolder opened(std::move(folder), path, final.path.mid(slash + 1), final.othersLinks);
    reason = opened.WhyNotOwnedBy(status.st_uid);
    return reason.isEmpty() ? std::optional<FinalFolder>(std::move(opened)) : std::nullopt;
}

QByteArray FinalFolder::PathOf(const QByteArray& name) const {
    return (path_ == "/" ? QByteArray() : path_) + '/' + name;
}

QString FinalFolder::WhyNotOwnedBy(uid_t owner) const {
    for (const OthersLink& link : othersLinks_) {
        if (link.owner != owner) {
            return ThroughOthersLink(link);
        }
    }
    return {};
}

QString FinalFolder::WhyNotThrough(std::optional<uid_t> fileOwner) const {
    if (othersLinks_.isEmpty()) {
        return {};
    }
    return fileOwner ? WhyNotOwnedBy(*fileOwner) : ThroughOthersLink(othersLinks_.constFirst());
}

void FinalFolder::Flush() const {
    // The new file's contents are on the disk already: this only makes its rename outlast a
    // crash. A folder the user may not read cannot be flushed, and its rename stands all the same.
    ::fsync(fd());
}

} // namespace tiko
