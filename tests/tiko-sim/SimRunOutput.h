// SPDX-License-Identifier: MIT
#pragma once

// Runs tiko-sim's traffic in the test's own process, as the command line would, and reads back
// what it printed: the listings and the summary, as JSON.

#include "tiko-sim/SimRun.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <gtest/gtest.h>

namespace tiko::testing {

struct SimOutput {
    int status = -1;
    QList<QJsonObject> listings;
    QJsonObject summary; // the inner object of the summary line
};

inline SimOptions RunOf(std::int64_t frames, std::initializer_list<std::pair<Slider, int>> sliders,
                        std::int64_t listEvery = 0) {
    SimOptions options;
    options.frames = frames;
    options.clock = ClockKind::Virtual;
    options.listEvery = listEvery;
    for (const auto& [slider, position] : sliders) {
        options.positions.SetPosition(slider, position);
    }
    return options;
}

// The output of a run, in a temporary file that stops the run, as SIGINT would, once it has
// taken a number of lines: the run's interrupted flag is raised with that line's last byte.
class Output {
  public:
    explicit Output(std::int64_t stopAfterLines) : linesLeft_(stopAfterLines) {
        out_ = fopencookie(this, "w", {nullptr, &Output::Write, nullptr, nullptr});
        if (out_) {
            setvbuf(out_, nullptr, _IOLBF, 0);
        }
    }
    ~Output() {
        if (out_) {
            std::fclose(out_);
        }
        if (file_) {
            std::fclose(file_);
        }
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    std::FILE* Stream() const { return file_ && out_ ? out_ : nullptr; }
    const SignalFlag& Interrupted() const { return interrupted_; }
    // What was written, from its start.
    std::FILE* Written() {
        std::fflush(out_);
        std::rewind(file_);
        return file_;
    }

  private:
    static ssize_t Write(void* cookie, const char* bytes, size_t size) {
        auto* output = static_cast<Output*>(cookie);
        output->linesLeft_ -= std::count(bytes, bytes + size, '\n');
        if (output->linesLeft_ == 0) {
            output->interrupted_.Raise(SIGINT);
        }
        return static_cast<ssize_t>(std::fwrite(bytes, 1, size, output->file_));
    }

    std::FILE* file_ = std::tmpfile();
    std::FILE* out_ = nullptr;
    std::int64_t linesLeft_;
    SignalFlag interrupted_{{}};
};

// Runs and reads what the run printed; with stopAfterLines, the run is interrupted once it has
// printed that many lines.
inline SimOutput RunAndRead(const SimOptions& options, std::int64_t stopAfterLines = -1) {
    SimOutput output;
    Output out(stopAfterLines);
    if (!out.Stream()) {
        ADD_FAILURE() << "no temporary file for the output";
        return output;
    }
    output.status = RunSimulation(options, out.Stream(), out.Interrupted());
    std::FILE* written = out.Written();
    char buffer[1 << 16];
    QByteArray line;
    while (std::fgets(buffer, sizeof buffer, written)) {
        line += buffer;
        if (!line.endsWith('\n')) {
            continue;
        }
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        line.clear();
        if (object.contains("summary")) {
            output.summary = object["summary"].toObject();
        } else {
            output.listings.append(object);
        }
    }
    return output;
}

} // namespace tiko::testing
