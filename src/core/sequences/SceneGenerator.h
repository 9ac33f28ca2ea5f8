#pragma once

#include "core/sequences/Scene.h"

#include <QList>
#include <cstdint>

// Sequences written from a pattern in place of scene by scene: a colour wheel, a gradient
// between two colours, a pulse between two colours. The result is an ordinary list of scenes.

enum class TScenePattern : int32_t
{
    ColourWheel = 0, // once round the hue circle from red, at full saturation and level
    Gradient = 1,    // From to To in equal steps, From first and To last
    Pulse = 2,       // From, To, From, To, …
};

// A colour of the bars, each part 0 … 254.
struct TBarColour
{
    int32_t Red = 0;
    int32_t Green = 0;
    int32_t Blue = 0;

    bool operator==(const TBarColour &) const = default;
};

struct TGenerateSettings
{
    static constexpr int MinCount = 2;
    static constexpr int MaxCount = 100;

    TScenePattern Pattern = TScenePattern::ColourWheel;
    int32_t Count = 12;
    TBarColour From{254, 0, 0};
    TBarColour To{0, 0, 254};
    int32_t FadeStep = 0;
    int32_t HoldStep = 1;
    int32_t Bars = 0; // the scenes' colour range: 0 all bars, 1 upper bars, 2 lower bars
    int32_t White = 0;

    bool operator==(const TGenerateSettings &) const = default;
};

// The scenes of the pattern. Colour parts are rounded to the nearest whole number (a half
// upwards) and never exceed 254; bars that the range leaves out stay 0. Every scene gets White
// (and WhiteAux) and the two steps with their durations, as the page writes them. Out-of-range
// input is held to its range: the count to MinCount … MaxCount, colours and white to 0 … 254,
// the fade step to 0 … 254, the hold step to 1 … 254, an unknown range to all bars.
QList<TScene> GenerateScenes(const TGenerateSettings &settings);
