// What a playback tick costs the luminaire picture: all three paintings, each with a new
// colour, against copying the whole 287 x 188 image once.

#include "core/preview/VL60Picture.h"

#include <benchmark/benchmark.h>

namespace {

void BM_FullRepaint(benchmark::State &state)
{
    TVL60Picture picture;
    uint32_t step = 0;
    for (auto _ : state) {
        // A fade moves every part a little on each tick, so every painting really repaints.
        ++step;
        const int a = int(step % 255), b = int((step * 7) % 255), c = int((step * 13) % 255);
        picture.SetUpperColour(TVL60Picture::Packed(a, b, c));
        picture.SetLowerColour(TVL60Picture::Packed(c, a, b));
        picture.SetWhiteColour(TVL60Picture::Packed(b, b, b));
        benchmark::DoNotOptimize(picture.Image().constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FullRepaint);

// The three paintings one by one, to see where a tick's time goes.
void BM_Single(benchmark::State &state, void (TVL60Picture::*paint)(uint32_t))
{
    TVL60Picture picture;
    uint32_t step = 0;
    for (auto _ : state) {
        ++step;
        (picture.*paint)(TVL60Picture::Packed(int(step % 255), int(step * 3 % 255), 9));
        benchmark::DoNotOptimize(picture.Image().constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(BM_Single, Upper, &TVL60Picture::SetUpperColour);
BENCHMARK_CAPTURE(BM_Single, Lower, &TVL60Picture::SetLowerColour);
BENCHMARK_CAPTURE(BM_Single, White, &TVL60Picture::SetWhiteColour);

void BM_ImageCopy(benchmark::State &state)
{
    const TVL60Picture picture;
    for (auto _ : state) {
        QImage copy = picture.Image().copy();
        benchmark::DoNotOptimize(copy.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ImageCopy);

} // namespace

BENCHMARK_MAIN();
