// SPDX-License-Identifier: MIT
#include "files/FinalPath.h"

#include "files/FileReasons.h"

#include <QCoreApplication>
#include <QList>
#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace tiko {

namespace {

// The texts of every file the settings read and write share one translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::ConfigFile)
};

// The parts of a path still to be walked, the next one last.
using Parts = QList<QByteArray>;

void PutBefore(Parts& parts, const QByteArray& path) {
    const QList<QByteArray> split = path.split('/');
    for (auto part = split.rbegin(); part != split.rend(); ++part) {
        if (!part->isEmpty() && *part != ".") {
            parts.push_back(*part);
        }
    }
}

QByteArray CurrentFolder() {
    char folder[PATH_MAX];
    return ::getcwd(folder, sizeof folder) ? QByteArray(folder) : QByteArray();
}

// The link's target; empty with errno set where it cannot be read whole.
QByteArray ReadLink(const QByteArray& link, qint64 size) {
    QByteArray target(std::max<qint64>(size + 1, PATH_MAX), Qt::Uninitialized);
    const ssize_t length = ::readlink(link.constData(), target.data(), target.size());
    if (length == target.size()) {
        errno = ENAMETOOLONG;
        return {};
    }
    return length > 0 ? target.first(length) : QByteArray();
}

// Walks a path part by part as the system does, keeping the real folder reached so far.
class Walk {
  public:
    // A relative path is walked from the current folder, whose parts therefore come first.
    explicit Walk(const QByteArray& path) {
        PutBefore(parts_, path);
        if (!path.startsWith('/')) {
            PutBefore(parts_, CurrentFolder());
        }
    }

    FinalPath Run() {
        while (!parts_.isEmpty()) {
            const QByteArray part = parts_.takeLast();
            if (part == "..") {
                Up();
            } else if (const QString problem = Down(part); !problem.isEmpty()) {
                return {{}, problem, {}};
            }
        }
        return {reached_.isEmpty() ? QByteArray("/") : reached_, {}, othersLinks_};
    }

  private:
    void Up() {
        reached_.truncate(std::max<qsizetype>(reached_.lastIndexOf('/'), 0));
        if (missingFrom_ >= reached_.size()) {
            missingFrom_ = -1; // back in folders that stand
        }
    }

    QString Down(const QByteArray& part) {
        const QByteArray next = reached_ + '/' + part;
        struct stat status {};
        if (missingFrom_ >= 0 || ::lstat(next.constData(), &status) != 0) {
            if (missingFrom_ < 0 && errno != ENOENT) {
                return Because(errno);
            }
            missingFrom_ = missingFrom_ < 0 ? reached_.size() : missingFrom_;
            reached_ = next;
            return {};
        }
        if (S_ISLNK(status.st_mode)) {
            if (status.st_uid != ::geteuid() && status.st_uid != 0) {
                othersLinks_.push_back({next, status.st_uid});
            }
            return Follow(next, status.st_size);
        }
        if (!S_ISDIR(status.st_mode) && !parts_.isEmpty()) {
            return Because(ENOTDIR);
        }
        reached_ = next;
        return {};
    }

    // A walk that comes back to where it was, with the same parts left, goes round for ever.
    QString Follow(const QByteArray& link, qint64 size) {
        QByteArray state = link;
        for (const QByteArray& part : parts_) {
            state += '\0' + part;
        }
        if (seen_.contains(state)) {
            return Text::tr("its symbolic links go round in a circle");
        }
        if (seen_.size() == kLinkHops) {
            return Text::tr("it leads through more than %1 symbolic links").arg(kLinkHops);
        }
        seen_.push_back(state);
        const QByteArray target = ReadLink(link, size);
        if (target.isEmpty()) {
            return Because(errno);
        }
        if (target.startsWith('/')) {
            reached_.clear();
        }
        PutBefore(parts_, target);
        return {};
    }

    Parts parts_;
    QByteArray reached_;         // the real folder reached so far; empty for the root
    qsizetype missingFrom_ = -1; // where the parts that do not exist begin in reached_
    QList<QByteArray> seen_;     // every link followed, with the parts left after it
    QList<OthersLink> othersLinks_;
};

} // namespace

FinalPath ResolveFinalPath(const QByteArray& path) {
    if (!path.startsWith('/') && CurrentFolder().isEmpty()) {
        return {{}, Because(errno), {}}; // the current folder is gone
    }
    return Walk(path).Run();
}

} // namespace tiko
