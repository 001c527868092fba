// SPDX-License-Identifier: MIT
#pragma once

// A test's own code run in a forked child, where it may change what the test process must keep:
// its privileges, its limits, the system calls it may make, its mount namespace. The child says
// what it saw through a pipe and ends with a status; the parent waits for it no longer than a
// deadline, and then kills it.

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <csignal>
#include <functional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace tiko::testing {

struct ChildResult {
    bool ended = false; // false where it still ran at the deadline and was killed
    int exitCode = -1;  // where it exited
    int signal = 0;     // where a signal ended it
    std::string said;   // what it wrote into its end of the pipe
};

// Writes a line into the pipe to the parent.
inline void Say(int out, const QString& line) {
    const QByteArray text = line.toUtf8() + '\n';
    [[maybe_unused]] const ssize_t written = ::write(out, text.constData(), text.size());
}

// Runs `body` in a child, which gets the pipe's write end and returns its exit status.
inline ChildResult RunInChild(const std::function<int(int out)>& body, int deadlineMs = 10000) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        ::_exit(body(pipeEnds[1]));
    }
    ::close(pipeEnds[1]);
    ChildResult result;
    QElapsedTimer waited;
    waited.start();
    char buffer[4096];
    for (pollfd reader{pipeEnds[0], POLLIN, 0}; waited.elapsed() < deadlineMs;) {
        if (::poll(&reader, 1, 50) > 0) {
            const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
            if (got <= 0) {
                break;
            }
            result.said.append(buffer, got);
        }
    }
    ::close(pipeEnds[0]);
    int status = 0;
    pid_t ended = 0;
    while ((ended = ::waitpid(child, &status, WNOHANG)) == 0 && waited.elapsed() < deadlineMs) {
        ::usleep(1000);
    }
    if (ended != child) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        return result;
    }
    result.ended = true;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return result;
}

} // namespace tiko::testing
