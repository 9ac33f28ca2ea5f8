#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <optional>

// How the luminaire is drawn: unlit for the bitmap the editor paints on, lit in scene colours
// for the product pictures.
struct LuminaireLook
{
    std::optional<QColor> Upper; // colour of the upper bars; none: frosted, switched off
    std::optional<QColor> Lower;
    std::optional<QColor> White; // colour of the white LEDs; none: off
    bool Shadow = true;          // a soft shadow on the background below the housing
};

// Draws the VL60 seen from below in the bitmap's coordinates (287 x 188); scale the painter to
// draw it larger. Antialiased vector drawing.
void DrawLuminaire(QPainter &p, const LuminaireLook &look);

// The bitmap "VL60Bild": 287 x 188, with bar channels and LED lenses laid exactly under the
// pixels the editor paints, and nothing pure green or pure blue inside the strips.
QImage LuminaireBitmap();
