// What recording one slider step costs on a full work (three sequences of 100 scenes): the
// page records after every change of a control, so this runs at the rate of a drag.

#include "core/history/WorkHistory.h"

#include <benchmark/benchmark.h>

namespace {

Work fullWork()
{
    Work work;
    QList<TScene> scenes;
    for (int n = 0; n < TSceneList::MaxScenes; ++n) {
        TScene s = FreshScene();
        s.RedLower = s.RedUpper = n;
        scenes.append(s);
    }
    for (TSceneList &list : work.Sequences)
        list.ReplaceScenes(scenes);
    work.Sequences[2].GotoScene(100);
    return work;
}

// A drag over the last scene of sequence 3: each move changes it and is merged into one step.
void BM_RecordDragStep(benchmark::State &state)
{
    Work work = fullWork();
    TWorkView view;
    TWorkHistory history(work, view);
    history.Start();
    int value = 0;
    for (auto _ : state) {
        work.Sequences[2].CurrentScene().RedUpper = ++value % 255;
        benchmark::DoNotOptimize(history.Record(2, QStringLiteral("SlidRed@100")));
    }
    state.counters["steps"] = history.Steps();
}
BENCHMARK(BM_RecordDragStep);

// A control that changed nothing (the scene navigation): the whole work is compared.
void BM_RecordNoChange(benchmark::State &state)
{
    Work work = fullWork();
    TWorkView view;
    TWorkHistory history(work, view);
    history.Start();
    for (auto _ : state)
        benchmark::DoNotOptimize(history.Record(2));
}
BENCHMARK(BM_RecordNoChange);

} // namespace

BENCHMARK_MAIN();
