// SPDX-License-Identifier: MIT
#include "tiko-sim/terminal/ProgressLine.h"

#include <QCoreApplication>
#include <QLocale>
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

// A time as a clock shows it: 0:07, 12:34, 1:02:03.
QString Duration(std::chrono::milliseconds time) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time).count();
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
}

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
            Draw(Describe(unit_, measure_(), elapsed));
        }
    }
}

// Cut to the terminal's width, since a line that wraps could not be redrawn in place, and padded
// over what the last one left.
void ProgressLine::Draw(const QString& text) {
    const QString cut = text.left(Columns(terminal_) - 1);
    Put(terminal_, '\r' + cut.leftJustified(drawn_));
    drawn_ = cut.size();
}

// The whole width, since the terminal may have echoed a key (^C) after the line.
void ProgressLine::Clear() {
    if (drawn_ > 0) {
        Put(terminal_, '\r' + QString(Columns(terminal_) - 1, ' ') + '\r');
        drawn_ = 0;
    }
}

QString ProgressLine::Describe(ProgressUnit unit, const Progress& progress,
                               std::chrono::milliseconds elapsed) {
    const QLocale locale;
    const QString done = locale.toString(static_cast<qlonglong>(progress.done));
    if (progress.total <= 0) {
        return Text::tr("frame %1, %2 so far").arg(done, Duration(elapsed));
    }
    const QString total = locale.toString(static_cast<qlonglong>(progress.total));
    const QString percent = QString::number(static_cast<int>(progress.share * 100));
    const QString left =
        progress.share > 0
            ? Duration(std::chrono::milliseconds(static_cast<std::int64_t>(
                  static_cast<double>(elapsed.count()) * (1 - progress.share) / progress.share)))
            : QStringLiteral("?");
    const QString line = unit == ProgressUnit::Runs
                             ? Text::tr("%1 of %2 runs done, %3%, %4 so far, %5 left")
                         : unit == ProgressUnit::MovieFrames
                             ? Text::tr("filmed %1 of %2 frames, %3%, %4 so far, %5 left")
                             : Text::tr("frame %1 of %2, %3%, %4 so far, %5 left");
    return line.arg(done, total, percent, Duration(elapsed), left);
}

} // namespace tiko
