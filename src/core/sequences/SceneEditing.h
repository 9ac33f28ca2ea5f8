#pragma once

#include "core/sequences/Scene.h"

#include <QString>
#include <array>
#include <cstdint>

// Rules of the sequence page's colour and time controls, without the widgets: what the controls
// show of a scene, what a change of one of them writes into the scene, the percent text, and
// the colours handed to the luminaire picture.
namespace sceneedit {

constexpr int SliderMax = 254; // track bar and scroll bar range 0 … 254

// The page's colour channels, in the order of its four slider columns.
constexpr int ChannelCount = 4;
constexpr int WhiteChannel = 3; // 0 red, 1 green, 2 blue

enum class TColourRange : int32_t
{
    AllBars = 0,
    UpperBars = 1,
    LowerBars = 2,
};

// What the page's controls show of a scene: the four sliders (red, green and blue of the lower
// bars in the range "Lower bars", of the upper bars otherwise, and white) and the two time
// scroll bars, each held to its range. A hold step of 0 is no hold time and shows as 1.
struct TPageValues
{
    std::array<int, ChannelCount> Rgbw{};
    int FadeStep = 0;
    int HoldStep = 1;

    bool operator==(const TPageValues &) const = default;
};
TPageValues PageValues(const TScene &scene);

// A change of one control writes the whole page into the scene, with the control's new value:
// red, green and blue into the bars the scene's range selects (both groups for "All bars" or a
// range that is none of the three), white into White and WhiteAux, and both steps; not the
// durations. So a scene from a file takes the values its controls show (held to their ranges,
// WhiteAux equal to White, hold step at least 1) the first time anything on it is edited. A
// value that the control shows already is no change: the scene stays as it is, and the result
// is false.
bool StoreChannel(TScene &scene, int channel, int value); // value held to 0 … 254
bool StoreFadeStep(TScene &scene, int step);              // step held to 0 … 254
bool StoreHoldStep(TScene &scene, int step);              // step held to 1 … 254

// Which bars the sliders show and edit. Nothing else is written: the bar values stay as they
// are until a slider moves. A range that is none of the three changes nothing.
void SelectColourRange(TScene &scene, int range);

// value · 100 div 254 followed by " %".
QString PercentText(int value);

// Packed colours for the luminaire picture: red + 256 · green + 65,536 · blue, each part used
// as its low eight bits.
uint32_t Pack(int32_t red, int32_t green, int32_t blue);
uint32_t UpperColour(const TScene &scene);
uint32_t LowerColour(const TScene &scene);
uint32_t WhiteColour(int32_t white); // the grey of the white value

} // namespace sceneedit
