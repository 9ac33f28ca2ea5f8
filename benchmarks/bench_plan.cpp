// A year of nights at a place: sunset, sunrise and the plan's sums for every date. The target is
// 20 ms a year; the window and the report compute one on every change of the work.

#include "core/plan/YearPlan.h"

#include <benchmark/benchmark.h>

namespace {

TBasicSettings timerSettings()
{
    TBasicSettings s;
    s.FeatureWord = 1;
    s.PONLevel = 254;
    s.RedLevel1 = 127;
    s.RedLevel2 = 64;
    s.TimeA = 24;
    s.TimeB = 12;
    s.TimeC = 18;
    s.TimeD = 6;
    return s;
}

void BM_YearAtMunich(benchmark::State &state)
{
    const TBasicSettings basic = timerSettings();
    const plan::TSunSwitch sunSwitch{{48.137, 11.575, QTimeZone("Europe/Berlin")}, 10, -10};
    for (auto _ : state) {
        plan::TYearPlan year = plan::PlanYear(basic, sunSwitch, 2026);
        benchmark::DoNotOptimize(year);
    }
}
BENCHMARK(BM_YearAtMunich)->Unit(benchmark::kMillisecond);

void BM_YearTypedTimes(benchmark::State &state)
{
    const TBasicSettings basic = timerSettings();
    const QTimeZone zone("Europe/Berlin");
    for (auto _ : state) {
        plan::TYearPlan year = plan::PlanYearFixed(basic, QTime(17, 0), QTime(7, 0), zone, 2026);
        benchmark::DoNotOptimize(year);
    }
}
BENCHMARK(BM_YearTypedTimes)->Unit(benchmark::kMillisecond);

void BM_OneNightWithSegments(benchmark::State &state)
{
    const TBasicSettings basic = timerSettings();
    const plan::TSunSwitch sunSwitch{{48.137, 11.575, QTimeZone("Europe/Berlin")}, 10, -10};
    for (auto _ : state) {
        const plan::TSwitchNight night = plan::SwitchNight(sunSwitch, QDate(2026, 12, 21));
        plan::TNightPlan p = plan::PlanNight(basic, 57, night.On, night.Off);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_OneNightWithSegments)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
