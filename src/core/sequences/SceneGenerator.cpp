#include "core/sequences/SceneGenerator.h"

#include "core/sequences/SceneEditing.h"
#include "core/sequences/SceneList.h"

#include <algorithm>

namespace {

constexpr int32_t Full = sceneedit::SliderMax;

int32_t level(int32_t value)
{
    return std::clamp(value, 0, Full);
}

TBarColour held(const TBarColour &c)
{
    return {level(c.Red), level(c.Green), level(c.Blue)};
}

// num / den rounded to the nearest whole number, a half upwards; num ≥ 0, den > 0. Whole
// numbers throughout, so that no step lands a hair below a half.
int32_t roundedQuotient(int64_t num, int64_t den)
{
    return int32_t((2 * num + den) / (2 * den));
}

// Hue 360 · i / count degrees: six sectors of 60°, in each of which one part is full, one is
// 0 and the third rises or falls in proportion to the angle within the sector.
TBarColour wheelColour(int i, int count)
{
    const int64_t sixths = 6 * int64_t(i); // the angle in sixths of a turn, times count
    const int sector = int(sixths / count);
    const int64_t within = sixths % count;
    const int32_t rising = roundedQuotient(Full * within, count);
    const int32_t falling = roundedQuotient(Full * (count - within), count);
    switch (sector) {
    case 0:
        return {Full, rising, 0};
    case 1:
        return {falling, Full, 0};
    case 2:
        return {0, Full, rising};
    case 3:
        return {0, falling, Full};
    case 4:
        return {rising, 0, Full};
    default:
        return {Full, 0, falling};
    }
}

// From at i = 0, To at i = count − 1: from + (to − from) · i / (count − 1), taken as
// (from · (count − 1 − i) + to · i) / (count − 1) so the numerator is never negative.
int32_t between(int32_t from, int32_t to, int i, int count)
{
    const int64_t steps = count - 1;
    return roundedQuotient(int64_t(from) * (steps - i) + int64_t(to) * i, steps);
}

TBarColour gradientColour(const TBarColour &from, const TBarColour &to, int i, int count)
{
    return {between(from.Red, to.Red, i, count), between(from.Green, to.Green, i, count),
            between(from.Blue, to.Blue, i, count)};
}

} // namespace

QList<TScene> GenerateScenes(const TGenerateSettings &settings)
{
    const int count =
        std::clamp(settings.Count, TGenerateSettings::MinCount, TGenerateSettings::MaxCount);
    const TBarColour from = held(settings.From);
    const TBarColour to = held(settings.To);
    const int32_t bars = settings.Bars == int32_t(sceneedit::TColourRange::UpperBars) ||
                                 settings.Bars == int32_t(sceneedit::TColourRange::LowerBars)
                             ? settings.Bars
                             : int32_t(sceneedit::TColourRange::AllBars);
    const bool upper = bars != int32_t(sceneedit::TColourRange::LowerBars);
    const bool lower = bars != int32_t(sceneedit::TColourRange::UpperBars);

    QList<TScene> scenes;
    scenes.reserve(count);
    for (int i = 0; i < count; ++i) {
        TBarColour colour;
        switch (settings.Pattern) {
        case TScenePattern::Gradient:
            colour = gradientColour(from, to, i, count);
            break;
        case TScenePattern::Pulse:
            colour = i % 2 == 0 ? from : to;
            break;
        case TScenePattern::ColourWheel:
        default:
            colour = wheelColour(i, count);
            break;
        }
        TScene s;
        if (upper) {
            s.RedUpper = colour.Red;
            s.GreenUpper = colour.Green;
            s.BlueUpper = colour.Blue;
        }
        if (lower) {
            s.RedLower = colour.Red;
            s.GreenLower = colour.Green;
            s.BlueLower = colour.Blue;
        }
        s.White = s.WhiteAux = level(settings.White);
        s.FadeStep = level(settings.FadeStep);
        s.HoldStep = std::clamp(settings.HoldStep, 1, Full);
        s.ColourRange = bars;
        SetDurationsFromSteps(s);
        scenes.append(s);
    }
    return scenes;
}
