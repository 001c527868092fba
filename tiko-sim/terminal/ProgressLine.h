// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <mutex>
#include <thread>

namespace tiko {

// How far long work has come, as the work counts it.
struct Progress {
    std::int64_t done = 0;  // frames run, frames filmed, or runs done
    std::int64_t total = 0; // of them all; 0 where the work has no planned end
    double share = 0;       // of the whole work done, from 0 to 1: what the time left follows
};

// What the work counts: a run's frames, a movie's (filming costs a frame thousands of times what
// running it does, so a filmed run goes as its movie goes), or a sweep's runs.
enum class ProgressUnit { Frames, MovieFrames, Runs };

// One line on a terminal, standard error, that says how far long work has come: how much of it
// is done, the time it has taken and the time it will still take, fitted to the terminal's width
// as it is at each redraw. Its own thread redraws it in place a few times a second, once the work
// has lasted `after`. Whatever else is written to the terminal goes through Above, so that the
// line is never left in the middle of it; and it leaves no trace when the work ends, however it
// ends: by itself, by a signal the program answers, or by a closed pipe.
class ProgressLine {
  public:
    // `measure` is called on the line's own thread.
    ProgressLine(std::FILE* terminal, ProgressUnit unit, std::function<Progress()> measure,
                 std::chrono::milliseconds after);
    // Stop()s.
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // Takes the line away for good; the terminal's line is as it was before it.
    void Stop();
    // Takes the line away while `write` writes; it comes back at its next redraw.
    void Above(const std::function<void()>& write);

    // The words of the line, in at most `columns` characters: what is done of all, its share, the
    // time it took and the time left. Where they do not all fit, the time so far goes first, then
    // what is done of all, then the share: the time left stays longest.
    static QString Describe(ProgressUnit unit, const Progress& progress,
                            std::chrono::milliseconds elapsed, int columns);

  private:
    void Redraw(std::stop_token stop);
    void Draw(const QString& text);
    void Clear();

    std::FILE* terminal_;
    ProgressUnit unit_;
    std::function<Progress()> measure_;
    std::chrono::milliseconds after_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::mutex mutex_;   // over the terminal's line
    bool drawn_ = false; // whether the line is on the terminal
    bool pipeWatched_ = false;
    struct sigaction pipeAction_ {}; // what a closed pipe did before the line was there
    std::jthread thread_;
};

} // namespace tiko
