// SPDX-License-Identifier: MIT
// Films minutes of traffic at the default settings, frame by frame as they are made, into a movie
// whose name says its format, and prints what it cost: the frames, the processor time, the peak
// resident memory and the file's size. Usage: movie-benchmark FILE MINUTES [SCALE]
#include "painting/RoadPainter.h"
#include "settings/ParameterDerivation.h"
#include "settings/SliderPositions.h"
#include "sim/HeadlessTraffic.h"
#include "sim/VirtualClock.h"
#include "tiko-sim/movie/MovieWriter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace tiko {
namespace {

double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

long PeakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int Film(const QString& path, double minutes, int scale) {
    const SliderPositions defaults;
    Globals parameters;
    DeriveAllParameters(defaults, parameters);
    VirtualClock clock;
    SliderPositions levels;
    HeadlessTraffic run(clock, levels, parameters);
    CarPictures pictures;
    pictures.CutSheets();
    RoadPainter painter(pictures);
    const double start = ProcessorSeconds();
    QString reason;
    auto writer = MovieWriter::Start(
        path, {QSize(kRoadWidth, kRoadHeight), scale, painter.Colours()}, reason);
    const auto frames = static_cast<long>(minutes * 60000 / parameters.FrameDelay);
    QImage frame;
    for (long index = 0; writer && reason.isEmpty() && index < frames; ++index) {
        run.loop().RunFrame();
        painter.PaintFrame(frame, run.images());
        reason = writer->AddFrame(frame, parameters.FrameDelay);
    }
    if (writer && reason.isEmpty()) {
        reason = writer->Finish();
    }
    if (!reason.isEmpty()) {
        std::fprintf(stderr, "movie-benchmark: %s\n", qPrintable(reason));
        return 1;
    }
    std::printf("%ld %.3f %ld %lld\n", frames, ProcessorSeconds() - start, PeakKiB(),
                static_cast<long long>(QFileInfo(path).size()));
    return 0;
}

} // namespace
} // namespace tiko

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: movie-benchmark FILE MINUTES [SCALE]\n");
        return 2;
    }
    return tiko::Film(QString::fromLocal8Bit(argv[1]), std::atof(argv[2]),
                      argc > 3 ? std::atoi(argv[3]) : 1);
}
