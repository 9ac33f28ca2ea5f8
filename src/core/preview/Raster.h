#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>
#include <span>
#include <vector>

// The raster canvas operations the luminaire picture is drawn with. Shapes are turned into
// lists of pixels, so a figure that is drawn again and again is rasterised only once;
// BorderFill fills a region of an image.
//
// Boxes are given by their corner pixels: an ellipse in the box (l, t, r, b) reaches exactly
// from column l to column r and from row t to row b.
namespace raster {

using Pixels = std::vector<QPoint>;

// The part of the ellipse inscribed in (l, t, r, b) that runs counter-clockwise, as seen on the
// screen (y downwards), from the ray out of the centre through `from` to the ray through `to`.
// The pixels form an unbroken 8-connected curve, one pixel wide, listed in drawing order with
// both end pixels included. When both rays coincide the whole ellipse is drawn.
Pixels Arc(int l, int t, int r, int b, QPoint from, QPoint to);

// A straight line from `from` to `to`; the pixel at `to` is not part of it.
Pixels Line(QPoint from, QPoint to);

// The ellipse inscribed in (l, t, r, b), outline and interior.
Pixels FilledEllipse(int l, int t, int r, int b);

// The closed polygon through the corners: its outline and its interior (even-odd rule).
Pixels FilledPolygon(std::span<const QPoint> corners);

// The pixels of a Format_RGB32 image, taken once for a run of drawing operations.
struct Canvas
{
    QRgb *Bits;
    int Width, Height;
    qsizetype Stride; // in pixels

    static Canvas Of(QImage &image)
    {
        return {reinterpret_cast<QRgb *>(image.bits()), image.width(), image.height(),
                image.bytesPerLine() / qsizetype(sizeof(QRgb))};
    }
};

// Border fill: every pixel reachable from `seed` through horizontal and vertical neighbours
// without crossing a pixel of exactly `colour` takes `colour`. Nothing happens when the seed
// already has that colour or lies off the image. Works span by span with its own stack, so
// the size of the region is not limited by the call stack.
void BorderFill(Canvas canvas, QPoint seed, QRgb colour);
// The same on a Format_RGB32 image.
void BorderFill(QImage &image, QPoint seed, QRgb colour);

} // namespace raster
