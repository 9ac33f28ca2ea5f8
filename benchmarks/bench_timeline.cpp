// The cycle time of three sequences of 100 scenes, and the timeline of 100 scenes built and
// painted as the window and the report draw it.

#include "core/captions/Captions.h"
#include "core/preview/TimelinePicture.h"
#include "core/sequences/Timeline.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

TSceneList HundredScenes(int seed)
{
    QList<TScene> scenes;
    for (int n = 0; n < 100; ++n) {
        TScene s;
        s.RedUpper = (n * 37 + seed) % 255;
        s.RedLower = (n * 11 + seed) % 255;
        s.GreenUpper = s.GreenLower = (n * 53) % 255;
        s.BlueUpper = (n * 7) % 255;
        s.BlueLower = (n * 19) % 255;
        s.White = s.WhiteAux = (n * 29) % 255;
        s.FadeStep = (n * 13 + seed) % 255;
        s.HoldStep = (n * 17 + seed) % 255;
        SetDurationsFromSteps(s);
        scenes << s;
    }
    TSceneList list;
    list.ReplaceScenes(scenes);
    return list;
}

void BM_CycleTimeThreeSequences(benchmark::State &state)
{
    const TSceneList lists[3] = {HundredScenes(0), HundredScenes(1), HundredScenes(2)};
    for (auto _ : state) {
        int64_t total = 0;
        for (const TSceneList &list : lists)
            total += SequenceCycleMs(list);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_CycleTimeThreeSequences)->Unit(benchmark::kMicrosecond);

void BM_TimelineBuiltAndPainted(benchmark::State &state)
{
    const TSceneList list = HundredScenes(3);
    const TCaptions c = captionsFor(QStringLiteral("English"));
    const TTimelineTexts texts{
        c.UpperBars, c.LowerBars, {c.RedLabel, c.GreenLabel, c.BlueLabel, c.WhiteLabel}};
    QImage image(900, 360, QImage::Format_RGB32);
    for (auto _ : state) {
        const TTimeline timeline(list);
        QPainter painter(&image);
        TTimelinePicture(timeline, texts).Paint(painter, image.rect());
    }
}
BENCHMARK(BM_TimelineBuiltAndPainted)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
