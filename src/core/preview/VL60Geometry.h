#pragma once

#include <QPoint>
#include <QRect>
#include <array>

// Where the colour bars and the white LEDs of the VL60 lie on the luminaire bitmap "VL60Bild".
// Coordinates are pixels of that bitmap, x to the right and y downwards. Every box names the
// corner pixels of its ellipse: left, top, right and bottom all belong to the ellipse's extent.
namespace vl60 {

inline constexpr int PictureWidth = 287;
inline constexpr int PictureHeight = 188;

// An elliptic arc: the part of the ellipse inscribed in Box that runs counter-clockwise (as
// seen on the screen) from the ray through From to the ray through To.
struct ArcShape
{
    int Left, Top, Right, Bottom;
    QPoint From, To;
};

struct LineShape
{
    QPoint From, To; // To itself is not drawn
};

// A curved strip: two arc lines with two short end lines between them, filled from Seed.
struct CurvedStrip
{
    ArcShape Arcs[2];
    LineShape Ends[2];
    QPoint Seed;
};

// The straight strip U3: a filled polygon.
struct PolygonStrip
{
    std::array<QPoint, 4> Corners;
    QPoint Seed;
};

// Upper bars: U1 and U2 curved, U3 straight.
inline constexpr std::array<CurvedStrip, 2> UpperCurved{{
    {{{56, 0, 231, 33, {101, 30}, {186, 30}}, {43, 0, 244, 36, {99, 34}, {187, 34}}},
     {{{99, 30}, {99, 34}}, {{187, 30}, {187, 34}}},
     {141, 34}},
    {{{24, 17, 263, 54, {82, 51}, {204, 51}}, {19, 11, 269, 58, {81, 55}, {204, 55}}},
     {{{81, 51}, {81, 55}}, {{204, 51}, {204, 55}}},
     {131, 56}},
}};

inline constexpr PolygonStrip UpperStraight{{{{75, 77}, {75, 81}, {211, 81}, {211, 77}}}, {76, 78}};

// Lower bars L1, L2, L3, in painting order.
inline constexpr std::array<CurvedStrip, 3> LowerCurved{{
    {{{26, 98, 259, 164, {209, 104}, {77, 104}}, {30, 102, 255, 162, {209, 108}, {77, 108}}},
     {{{77, 108}, {77, 103}}, {{208, 104}, {208, 108}}},
     {144, 100}},
    {{{63, 139, 222, 250, {183, 147}, {102, 147}}, {67, 142, 218, 261, {183, 151}, {102, 151}}},
     {{{102, 147}, {102, 151}}, {{183, 147}, {183, 151}}},
     {143, 140}},
    {{{57, 119, 228, 194, {200, 130}, {85, 129}}, {57, 122, 228, 207, {200, 134}, {85, 133}}},
     {{{200, 130}, {200, 134}}, {{85, 129}, {85, 133}}},
     {145, 121}},
}};

// Radius of a white LED dot: the dot is the circle inscribed in (x-3, y-3, x+3, y+3).
inline constexpr int DotRadius = 3;

// The 74 white LEDs, row by row from the top, in painting order.
inline constexpr std::array<int, 7> DotsPerRow{4, 10, 12, 14, 12, 12, 10};
inline constexpr std::array<QPoint, 74> Dots{{
    // row 1
    {121, 25},
    {135, 25},
    {151, 25},
    {165, 25},
    // row 2
    {77, 40},
    {89, 42},
    {101, 44},
    {116, 46},
    {133, 46},
    {153, 46},
    {170, 46},
    {185, 44},
    {197, 42},
    {209, 40},
    // row 3
    {70, 65},
    {80, 66},
    {91, 66},
    {103, 67},
    {117, 68},
    {134, 68},
    {152, 68},
    {169, 68},
    {183, 67},
    {195, 66},
    {206, 66},
    {216, 65},
    // row 4
    {68, 95},
    {77, 93},
    {86, 92},
    {95, 91},
    {106, 90},
    {119, 89},
    {135, 89},
    {152, 89},
    {167, 89},
    {180, 90},
    {191, 91},
    {200, 92},
    {209, 93},
    {218, 95},
    // row 5
    {80, 121},
    {89, 117},
    {100, 114},
    {110, 113},
    {122, 112},
    {135, 111},
    {152, 111},
    {164, 112},
    {176, 113},
    {186, 114},
    {197, 117},
    {206, 121},
    // row 6
    {90, 143},
    {98, 138},
    {107, 136},
    {116, 133},
    {125, 132},
    {137, 131},
    {149, 131},
    {161, 132},
    {170, 133},
    {179, 136},
    {188, 138},
    {196, 143},
    // row 7
    {103, 161},
    {110, 156},
    {118, 153},
    {127, 150},
    {137, 149},
    {149, 149},
    {159, 150},
    {168, 153},
    {176, 156},
    {183, 161},
}};

} // namespace vl60
