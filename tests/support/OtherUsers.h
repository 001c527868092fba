// SPDX-License-Identifier: MIT
#pragma once

// The users a test of files needs: the one it runs as, and others. The tests run as root in CI,
// where modes stop no read or write; a case then acts as an unprivileged user in a child process,
// in a folder made for that user. Files of other users can only be made by root.

#include "tests/support/ChildProcess.h"

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tiko::testing {

// The unprivileged user a test run by root acts as.
inline constexpr uid_t kNobody = 65534;
// Another user still, for files only: it needs no account.
inline constexpr uid_t kAnotherUser = 65533;

// Whether this test can make files that other users own.
inline bool CanMakeOthersFiles() {
    return ::geteuid() == 0;
}

// Gives a file, or a link itself, to a user and a group of the same number.
inline bool GiveTo(const QString& path, uid_t user) {
    return ::lchown(QFile::encodeName(path), user, user) == 0;
}

// Runs `body` in a child as `user` where the test runs as root, else as the test's own user, who
// is unprivileged. A child that cannot become that user ends with 77, and says why.
inline ChildResult RunAsUser(uid_t user, const std::function<int(int out)>& body) {
    return RunInChild([&](int out) {
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setresgid(user, user, user) != 0 ||
             ::setresuid(user, user, user) != 0)) {
            Say(out, QString("cannot become user %1 here: %2").arg(user).arg(std::strerror(errno)));
            return 77;
        }
        return body(out);
    });
}

// A folder of the user a test acts as: made where every user can reach it, and given to that
// user where the test runs as root.
class UserFolder {
  public:
    explicit UserFolder(uid_t user = kNobody) {
        if (CanMakeOthersFiles()) {
            GiveTo(folder_.path(), user);
        }
    }
    QString path() const { return folder_.path(); }

  private:
    QTemporaryDir folder_;
};

} // namespace tiko::testing
