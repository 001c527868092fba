// SPDX-License-Identifier: MIT
#include "tiko-sim/run/FrameWatchers.h"

#include "tiko-sim/report/TrafficListing.h"
#include "tiko-sim/terminal/TerminalView.h"

namespace tiko {

bool WriteLine(std::FILE* out, const std::string& line) {
    return std::fwrite(line.data(), 1, line.size(), out) == line.size() &&
           std::fputc('\n', out) != EOF && !std::ferror(out);
}

// The figures take the clock from one frame's end to the next, so that the time between frames
// (listing, drawing) is counted too.
Watched FiguresWatcher::Watch(const Frame& frame) {
    lengths_.Add(frame.lengthMs);
    figures_.AddFrame(frame.sinceLastMs, frame.traffic);
    return Watched::GoOn;
}

Watched EdieWatcher::Watch(const Frame& frame) {
    figures_.AddFrame(frame.sinceLastMs, frame.traffic, frame.images);
    return Watched::GoOn;
}

Watched ListingWatcher::Watch(const Frame& frame) {
    if (frame.number % listEvery_ != 0) {
        return Watched::GoOn;
    }
    ListCars(line_, frame.number, frame.clockMs, frame.traffic, frame.images);
    return WriteLine(out_, line_) ? Watched::GoOn : Watched::Failed;
}

Watched DiagramWatcher::Watch(const Frame& frame) {
    diagram_.AddFrame(static_cast<double>(frame.elapsedMs), frame.traffic, frame.images);
    return Watched::GoOn;
}

Watched ViewWatcher::Watch(const Frame& frame) {
    if (!view_.Draw(frame.number, frame.traffic, frame.images)) {
        return Watched::Failed;
    }
    return view_.QuitPressed() ? Watched::End : Watched::GoOn;
}

} // namespace tiko
