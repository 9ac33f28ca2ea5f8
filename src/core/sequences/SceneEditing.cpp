#include "core/sequences/SceneEditing.h"

#include <algorithm>

namespace sceneedit {

std::array<int32_t, 3> SliderColour(const TScene &scene)
{
    if (TColourRange(scene.ColourRange) == TColourRange::LowerBars)
        return {scene.RedLower, scene.GreenLower, scene.BlueLower};
    return {scene.RedUpper, scene.GreenUpper, scene.BlueUpper};
}

void StoreSliders(TScene &scene, const std::array<int, 4> &rgbw, int fadeStep, int holdStep)
{
    const auto range = TColourRange(scene.ColourRange);
    if (range != TColourRange::LowerBars) {
        scene.RedUpper = rgbw[0];
        scene.GreenUpper = rgbw[1];
        scene.BlueUpper = rgbw[2];
    }
    if (range != TColourRange::UpperBars) {
        scene.RedLower = rgbw[0];
        scene.GreenLower = rgbw[1];
        scene.BlueLower = rgbw[2];
    }
    scene.White = rgbw[3];
    scene.WhiteAux = rgbw[3];
    scene.FadeStep = fadeStep;
    scene.HoldStep = holdStep;
}

QString PercentText(int value)
{
    return QString::number(int64_t(value) * 100 / SliderMax) + QStringLiteral(" %");
}

int PositionForColourPart(int part)
{
    return std::clamp(SliderMax - part, 0, SliderMax);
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
