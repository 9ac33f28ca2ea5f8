// What one playback tick costs in the core: the arithmetic alone during a fade and during a
// hold, and a fade tick together with the repaint of the luminaire picture it asks for.

#include "core/preview/VL60Picture.h"
#include "core/sequences/Playback.h"

#include <benchmark/benchmark.h>

namespace {

TSceneList TwoScenes(int32_t fadeMs, int32_t holdMs)
{
    TScene a;
    a.RedLower = 200;
    a.RedUpper = 10;
    a.GreenLower = 50;
    a.GreenUpper = 254;
    a.BlueLower = 0;
    a.BlueUpper = 90;
    a.White = 127;
    a.FadeMs = fadeMs;
    a.HoldMs = holdMs;
    TScene b = a;
    b.RedLower = 0;
    b.GreenUpper = 3;
    b.BlueLower = 254;
    b.White = 0;
    TSceneList list;
    list.ReplaceScenes({a, b});
    return list;
}

// A fade of 1 s between scenes that hold 25 ms: nearly every tick fades and changes colours.
void BM_TickFade(benchmark::State &state)
{
    const TSceneList list = TwoScenes(1000, 25);
    TPlayback playback;
    playback.Play(list);
    for (auto _ : state) {
        TPlaybackView view = playback.Tick();
        benchmark::DoNotOptimize(view);
    }
}
BENCHMARK(BM_TickFade);

// A fade of 0 ms into a hold of 8 hours: every tick after the first holds.
void BM_TickHold(benchmark::State &state)
{
    const TSceneList list = TwoScenes(0, 28'800'000);
    TPlayback playback;
    playback.Play(list);
    playback.Tick();
    for (auto _ : state) {
        TPlaybackView view = playback.Tick();
        benchmark::DoNotOptimize(view);
    }
}
BENCHMARK(BM_TickHold);

// What the page does on a fade tick: the tick, then the three paintings when colours changed.
void BM_TickFadeWithPicture(benchmark::State &state)
{
    const TSceneList list = TwoScenes(1000, 25);
    TPlayback playback;
    TVL60Picture picture;
    playback.Play(list);
    for (auto _ : state) {
        const TPlaybackView view = playback.Tick();
        if (view.ColoursChanged) {
            picture.SetUpperColour(view.Upper);
            picture.SetLowerColour(view.Lower);
            picture.SetWhiteColour(view.White);
        }
        benchmark::DoNotOptimize(picture.Image().constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TickFadeWithPicture);

} // namespace

BENCHMARK_MAIN();
