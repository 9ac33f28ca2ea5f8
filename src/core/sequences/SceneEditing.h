#pragma once

#include "core/sequences/Scene.h"

#include <QString>
#include <array>
#include <cstdint>

// Rules of the sequence page's colour controls, without the widgets: which bar values the four
// sliders show and write, the percent text, and the colours handed to the luminaire picture.
namespace sceneedit {

constexpr int SliderMax = 254; // track bar range 0 … 254, position 0 is the top (full)

enum class TColourRange : int32_t
{
    AllBars = 0,
    UpperBars = 1,
    LowerBars = 2,
};

// The values a page's red, green and blue sliders show for a scene: the lower bars' values in
// the range "Lower bars", the upper bars' values otherwise.
std::array<int32_t, 3> SliderColour(const TScene &scene);

// Writes the page's slider values and time steps into the scene: red, green and blue into the
// bars the scene's range selects (both groups for "All bars"), white into White and WhiteAux.
void StoreSliders(TScene &scene, const std::array<int, 4> &rgbw, int fadeStep, int holdStep);

// value · 100 div 254 followed by " %".
QString PercentText(int value);

// The slider position that shows a colour part 0 … 255 of the colour dialog: 255 gives 254.
int PositionForColourPart(int part);

// Packed colours for the luminaire picture: red + 256 · green + 65,536 · blue, each part used
// as its low eight bits.
uint32_t Pack(int32_t red, int32_t green, int32_t blue);
uint32_t UpperColour(const TScene &scene);
uint32_t LowerColour(const TScene &scene);
uint32_t WhiteColour(int32_t white); // the grey of the white value

} // namespace sceneedit
