// One recovery copy of three sequences of 100 scenes: what the interface's thread does when the
// timer runs out (copy the work for the worker), and what the worker does (the project file and
// the note, each written, synced, read back and put in place). The second depends on the disk:
// the copy goes into TMPDIR here, and into the user's data folder in the editor.

#include "FullWork.h"
#include "core/recovery/RecoveryStore.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

Work fullWork()
{
    tDevices profile;
    profile.DeviceName = QStringLiteral("VL60_RGBW");
    profile.RGB = 1;
    return FullWork(profile);
}

void BM_RecoveryHandOver(benchmark::State &state)
{
    const Work work = fullWork();
    for (auto _ : state) {
        Work copy = work;
        QDateTime when = QDateTime::currentDateTime();
        benchmark::DoNotOptimize(copy);
        benchmark::DoNotOptimize(when);
    }
}
BENCHMARK(BM_RecoveryHandOver);

void BM_RecoveryWrite(benchmark::State &state)
{
    const QTemporaryDir dir;
    const RecoveryStore store(dir.filePath(QStringLiteral("recovery")), 4242);
    Work work = fullWork();
    int red = 0;
    for (auto _ : state) {
        // A change between writes, as in the editor: every write replaces a different copy.
        work.Sequences[0].Scene(1).RedLower = ++red % 255;
        if (store.write(work, QStringLiteral("/sites/lobby.lmt"), QDateTime::currentDateTime()))
            state.SkipWithError("the copy was not written");
    }
}
BENCHMARK(BM_RecoveryWrite)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
