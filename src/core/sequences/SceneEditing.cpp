#include "core/sequences/SceneEditing.h"

#include <algorithm>

namespace sceneedit {

namespace {

int Clamped(int32_t value)
{
    return std::clamp(int(value), 0, SliderMax);
}

void StorePageValues(TScene &scene, const TPageValues &values)
{
    const auto range = TColourRange(scene.ColourRange);
    if (range != TColourRange::LowerBars) {
        scene.RedUpper = values.Rgbw[0];
        scene.GreenUpper = values.Rgbw[1];
        scene.BlueUpper = values.Rgbw[2];
    }
    if (range != TColourRange::UpperBars) {
        scene.RedLower = values.Rgbw[0];
        scene.GreenLower = values.Rgbw[1];
        scene.BlueLower = values.Rgbw[2];
    }
    scene.White = values.Rgbw[WhiteChannel];
    scene.WhiteAux = values.Rgbw[WhiteChannel];
    scene.FadeStep = values.FadeStep;
    scene.HoldStep = values.HoldStep;
}

// Stores the page with one value changed, unless the page shows that value already.
template <class Change> bool StoreChange(TScene &scene, Change change)
{
    const TPageValues shown = PageValues(scene);
    TPageValues changed = shown;
    change(changed);
    if (changed == shown)
        return false;
    StorePageValues(scene, changed);
    return true;
}

} // namespace

TPageValues PageValues(const TScene &scene)
{
    const bool lower = TColourRange(scene.ColourRange) == TColourRange::LowerBars;
    TPageValues values;
    values.Rgbw = {Clamped(lower ? scene.RedLower : scene.RedUpper),
                   Clamped(lower ? scene.GreenLower : scene.GreenUpper),
                   Clamped(lower ? scene.BlueLower : scene.BlueUpper), Clamped(scene.White)};
    values.FadeStep = Clamped(scene.FadeStep);
    values.HoldStep = std::max(Clamped(scene.HoldStep), 1);
    return values;
}

bool StoreChannel(TScene &scene, int channel, int value)
{
    if (channel < 0 || channel >= ChannelCount)
        return false;
    return StoreChange(scene, [&](TPageValues &v) { v.Rgbw[size_t(channel)] = Clamped(value); });
}

bool StoreFadeStep(TScene &scene, int step)
{
    return StoreChange(scene, [&](TPageValues &v) { v.FadeStep = Clamped(step); });
}

bool StoreHoldStep(TScene &scene, int step)
{
    return StoreChange(scene, [&](TPageValues &v) { v.HoldStep = std::max(Clamped(step), 1); });
}

void SelectColourRange(TScene &scene, int range)
{
    if (range >= int(TColourRange::AllBars) && range <= int(TColourRange::LowerBars))
        scene.ColourRange = range;
}

QString PercentText(int value)
{
    return QString::number(int64_t(value) * 100 / SliderMax) + QStringLiteral(" %");
}

uint32_t Pack(int32_t red, int32_t green, int32_t blue)
{
    return uint32_t(red & 0xFF) | uint32_t(green & 0xFF) << 8 | uint32_t(blue & 0xFF) << 16;
}

uint32_t UpperColour(const TScene &scene)
{
    return Pack(scene.RedUpper, scene.GreenUpper, scene.BlueUpper);
}

uint32_t LowerColour(const TScene &scene)
{
    return Pack(scene.RedLower, scene.GreenLower, scene.BlueLower);
}

uint32_t WhiteColour(int32_t white)
{
    return Pack(white, white, white);
}

} // namespace sceneedit
