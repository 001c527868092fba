// SPDX-License-Identifier: MIT
// The work of reading and of saving a settings file as large as Tiko reads (1 MiB), at its worst:
// one key that is a run of '%'. The same at a sixteenth of the size shows how the cost grows: by
// about sixteen times where it grows with the length, as it must.
#include "ini/IniSettings.h"
#include "ini/IniText.h"

#include <QByteArray>
#include <benchmark/benchmark.h>

namespace tiko {
namespace {

QByteArray FileOfOneKey(qsizetype size) {
    return "[Other]\n" + QByteArray(size - 11, '%') + "=1\n";
}

// What QSettings makes of the text: the whole of a read after the file's bytes are in.
void ReadLargeKey(benchmark::State& state) {
    const QByteArray text = FileOfOneKey(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadIniSettings(text));
    }
}
BENCHMARK(ReadLargeKey)->Arg(64 * 1024)->Arg(1024 * 1024)->Unit(benchmark::kMillisecond);

// A save's work before the writing: the edit, with its keys decoded, checked through QSettings.
void EditLargeKey(benchmark::State& state) {
    const QByteArray text = FileOfOneKey(state.range(0));
    const IniValues values{{"Frame Rate", "9"}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(EditIniValues(text, "Options", values));
    }
}
BENCHMARK(EditLargeKey)->Arg(64 * 1024)->Arg(1024 * 1024)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tiko

BENCHMARK_MAIN();
