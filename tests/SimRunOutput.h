// SPDX-License-Identifier: MIT
#pragma once

// Runs tiko-sim's traffic in the test's own process, as the command line would, and reads back
// what it printed: the listings and the summary, as JSON.

#include "SimRun.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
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

inline SimOutput RunAndRead(const SimOptions& options) {
    SimOutput output;
    std::FILE* out = std::tmpfile();
    if (!out) {
        ADD_FAILURE() << "no temporary file for the output";
        return output;
    }
    const std::atomic<bool> notInterrupted{false};
    output.status = RunSimulation(options, out, notInterrupted);
    std::rewind(out);
    char buffer[1 << 16];
    QByteArray line;
    while (std::fgets(buffer, sizeof buffer, out)) {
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
    std::fclose(out);
    return output;
}

} // namespace tiko::testing
