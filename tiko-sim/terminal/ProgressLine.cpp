// SPDX-License-Identifier: MIT
#include "tiko-sim/terminal/ProgressLine.h"

#include "tiko-sim/terminal/FittedText.h"

#include <QCoreApplication>
#include <QLocale>
#include <atomic>
#include <sys/ioctl.h>
#include <system_error>
#include <unistd.h>

namespace tiko {

namespace {

// Gives the texts of this file their translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::ProgressLine)
};

constexpr std::chrono::milliseconds kRedrawEvery(200);
constexpr int kAssumedColumns = 80;
// Back to the line's start, and everything from there to the end of the screen erased: the whole
// line, however many rows a terminal that rewraps its lines as it narrows has made of it.
constexpr char kTakeAway[] = "\r\x1b[J";

// The terminal a line stands on now, -1 while none does; read where a closed pipe ends the
// program.
std::atomic<int> lineShownOn{-1};

// A closed pipe ends the program as it would have, the line taken away first.
void TakeLineAwayAndEnd(int signal) {
    if (const int terminal = lineShownOn.load(); terminal >= 0) {
        [[maybe_unused]] const auto written = write(terminal, kTakeAway, sizeof kTakeAway - 1);
    }
    struct sigaction ending {};
    ending.sa_handler = SIG_DFL;
    sigaction(signal, &ending, nullptr);
    raise(signal);
}

// A time as a clock shows it: 0:07, 12:34, 1:02:03.
QString Duration(std::chrono::milliseconds time) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time).count();
    // For 3723 seconds this gives 2:03, the hours being taken out by the second remainder; below,
    // it is padded to 02:03 and becomes 1:02:03.
    const QString minutesAndSeconds =
        QStringLiteral("%1:%2").arg(seconds / 60 % 60).arg(seconds % 60, 2, 10, QChar('0'));
    if (seconds < 3600) {
        return minutesAndSeconds;
    }
    return QStringLiteral("%1:%2")
        .arg(seconds / 3600)
        .arg(minutesAndSeconds.rightJustified(5, '0'));
}

int Columns(std::FILE* terminal) {
    winsize size{};
    // The call fails where the stream is no terminal, and a terminal may report a width of 0; both
    // fall back to the assumed width.
    if (ioctl(fileno(terminal), TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
        return size.ws_col;
    }
    return kAssumedColumns;
}

// Writes all of it at once, so that the line never shows half drawn.
void Put(std::FILE* terminal, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.data(), 1, static_cast<std::size_t>(bytes.size()), terminal);
    std::fflush(terminal);
}

} // namespace

ProgressLine::ProgressLine(std::FILE* terminal, ProgressUnit unit,
                           std::function<Progress()> measure, std::chrono::milliseconds after)
    : terminal_(terminal), unit_(unit), measure_(std::move(measure)), after_(after) {
    struct sigaction watching {};
    watching.sa_handler = TakeLineAwayAndEnd;
    sigemptyset(&watching.sa_mask);
    sigaction(SIGPIPE, nullptr, &pipeAction_);
    pipeWatched_ = pipeAction_.sa_handler == SIG_DFL && sigaction(SIGPIPE, &watching, nullptr) == 0;
    // Where the system refuses another thread, the work goes on without its line.
    try {
        thread_ = std::jthread([this](std::stop_token stop) { Redraw(stop); });
    } catch (const std::system_error&) {
    }
}

ProgressLine::~ProgressLine() {
    Stop();
}

void ProgressLine::Stop() {
    if (thread_.joinable()) {
        thread_.request_stop();
        thread_.join();
    }
    const std::lock_guard lock(mutex_);
    Clear();
    if (pipeWatched_) {
        sigaction(SIGPIPE, &pipeAction_, nullptr);
        pipeWatched_ = false;
    }
}

// Holds the lock until write is done, so that no redraw lands in the middle of its text. The line
// comes back with the next redraw.
void ProgressLine::Above(const std::function<void()>& write) {
    const std::lock_guard lock(mutex_);
    Clear();
    write();
}

void ProgressLine::Redraw(std::stop_token stop) {
    std::mutex sleeping;
    std::condition_variable_any wake;
    std::unique_lock lock(sleeping);
    for (;;) {
        wake.wait_for(lock, stop, kRedrawEvery, [] { return false; });
        if (stop.stop_requested()) {
            return;
        }
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start_);
        if (elapsed >= after_) {
            const std::lock_guard line(mutex_);
            Draw(Describe(unit_, measure_(), elapsed, Columns(terminal_) - 1));
        }
    }
}

// The cursor stays at the line's start, where a terminal that rewraps its lines keeps it too, so
// that the next drawing takes the whole old line away; and a key the terminal echoes (^C) lands on
// the line, never after it.
void ProgressLine::Draw(const QString& text) {
    lineShownOn = fileno(terminal_);
    Put(terminal_, kTakeAway + text + '\r');
    drawn_ = true;
}

void ProgressLine::Clear() {
    if (drawn_) {
        Put(terminal_, kTakeAway);
        drawn_ = false;
        lineShownOn = -1;
    }
}

QString ProgressLine::Describe(ProgressUnit unit, const Progress& progress,
                               std::chrono::milliseconds elapsed, int columns) {
    const QLocale locale;
    const QString done = locale.toString(static_cast<qlonglong>(progress.done));
    const LinePiece soFar{Text::tr("%1 so far").arg(Duration(elapsed)), 1};
    if (progress.total <= 0) {
        return FittedText({{Text::tr("frame %1").arg(done), 2}, soFar}, Text::tr(", "), columns);
    }
    const QString total = locale.toString(static_cast<qlonglong>(progress.total));
    const QString left =
        progress.share > 0
            ? Duration(std::chrono::milliseconds(static_cast<std::int64_t>(
                  static_cast<double>(elapsed.count()) * (1 - progress.share) / progress.share)))
            : QStringLiteral("?");
    const QString count = unit == ProgressUnit::Runs          ? Text::tr("%1 of %2 runs done")
                          : unit == ProgressUnit::MovieFrames ? Text::tr("filmed %1 of %2 frames")
                                                              : Text::tr("frame %1 of %2");
    return FittedText({{count.arg(done, total), 2},
                       {Text::tr("%1%").arg(static_cast<int>(progress.share * 100)), 3},
                       soFar,
                       {Text::tr("%1 left").arg(left), 4}},
                      Text::tr(", "), columns);
}

} // namespace tiko
