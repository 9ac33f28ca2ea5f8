// The overview window of a sequence, offscreen: what its button's click costs until the
// window is shown and painted, for 1, 10 and 100 scenes, and what painting every picture of
// the content costs (100 pictures should cost about 100 times one).

#include "core/captions/Captions.h"
#include "core/sequences/SceneList.h"
#include "ui/preview/Overview.h"

#include <QApplication>
#include <QPixmap>
#include <benchmark/benchmark.h>

namespace {

QList<TScene> Scenes(int n)
{
    QList<TScene> scenes{TScene{}};
    for (int k = 1; k <= n; ++k) {
        TScene s;
        s.RedLower = k;
        s.RedUpper = 254 - k;
        s.GreenUpper = 2 * k;
        s.BlueLower = 127;
        s.White = k;
        s.FadeStep = k;
        s.HoldStep = k + 100;
        scenes.append(s);
    }
    return scenes;
}

TFrm_Overview *Build(QWidget *page, const QList<TScene> &scenes)
{
    auto *w = new TFrm_Overview(
        page, captionsFor(QStringLiteral("English")), [](int) { return true; }, [] {});
    w->BuildOverview(scenes, int(scenes.size()) - 1);
    w->setWindowTitle(QStringLiteral("Scene summary"));
    return w;
}

// From the click to the window on the screen: build, show, paint what is visible.
void BM_OverviewOpen(benchmark::State &state)
{
    QWidget page;
    const QList<TScene> scenes = Scenes(int(state.range(0)));
    for (auto _ : state) {
        TFrm_Overview *w = Build(&page, scenes);
        w->show();
        QCoreApplication::processEvents();
        w->repaint();
        state.PauseTiming();
        delete w;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OverviewOpen)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// Building alone: the pictures with their four paintings and the labels.
void BM_OverviewBuild(benchmark::State &state)
{
    QWidget page;
    const QList<TScene> scenes = Scenes(int(state.range(0)));
    for (auto _ : state) {
        TFrm_Overview *w = Build(&page, scenes);
        state.PauseTiming();
        delete w;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OverviewBuild)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

// Painting the whole content, every picture and label, as scrolling through it all would.
void BM_OverviewPaintAll(benchmark::State &state)
{
    QWidget page;
    TFrm_Overview *w = Build(&page, Scenes(int(state.range(0))));
    w->show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        const QPixmap shot = w->widget()->grab();
        benchmark::DoNotOptimize(shot.cacheKey());
    }
    state.counters["pictures"] = double(state.range(0));
    delete w;
}
BENCHMARK(BM_OverviewPaintAll)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
