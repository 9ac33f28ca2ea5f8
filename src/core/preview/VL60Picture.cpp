#include "VL60Picture.h"

#include "Raster.h"
#include "VL60Geometry.h"

#include <QColor>
#include <array>

namespace {

// The outlines never change, so each is rasterised once for the whole program and every
// painting only plots the stored pixels and runs the fills.
struct Outlines
{
    std::array<raster::Pixels, 2> Upper; // U1 and U2: arcs and end lines
    raster::Pixels UpperPolygon;         // U3: outline and interior
    std::array<raster::Pixels, 3> Lower; // L1, L2, L3: arcs and end lines
    raster::Pixels Dots;                 // the 74 filled circles

    static raster::Pixels Curved(const vl60::CurvedStrip &strip)
    {
        raster::Pixels into;
        for (const vl60::ArcSpec &a : strip.Arcs) {
            const raster::Pixels arc = raster::Arc(a.Left, a.Top, a.Right, a.Bottom, a.From, a.To);
            into.insert(into.end(), arc.begin(), arc.end());
        }
        for (const vl60::LineSpec &l : strip.Ends) {
            const raster::Pixels line = raster::Line(l.From, l.To);
            into.insert(into.end(), line.begin(), line.end());
        }
        return into;
    }

    Outlines()
    {
        for (size_t i = 0; i < Upper.size(); ++i)
            Upper[i] = Curved(vl60::UpperCurved[i]);
        UpperPolygon = raster::FilledPolygon(vl60::UpperStraight.Corners);
        for (size_t i = 0; i < Lower.size(); ++i)
            Lower[i] = Curved(vl60::LowerCurved[i]);
        constexpr int r = vl60::DotRadius;
        for (const QPoint c : vl60::Dots) {
            const raster::Pixels dot =
                raster::FilledEllipse(c.x() - r, c.y() - r, c.x() + r, c.y() + r);
            Dots.insert(Dots.end(), dot.begin(), dot.end());
        }
    }
};

const Outlines &TheOutlines()
{
    static const Outlines outlines;
    return outlines;
}

} // namespace

QImage TVL60Picture::LoadBitmap()
{
    QImage bitmap(BitmapResource);
    if (bitmap.isNull()) {
        // Only a broken build lacks the resource; paint on a plain grey picture rather than
        // on nothing.
        bitmap = QImage(vl60::PictureWidth, vl60::PictureHeight, QImage::Format_RGB32);
        bitmap.fill(QColor(128, 128, 128));
    }
    return bitmap.convertToFormat(QImage::Format_RGB32);
}

TVL60Picture::TVL60Picture() : image_(LoadBitmap())
{
    SetUpperColour(Packed(0, 255, 0));
    SetLowerColour(Packed(0, 0, 255));
    SetWhiteColour(Packed(0, 0, 0));
}

TVL60Picture::TVL60Picture(const QImage &bitmap)
    : image_(bitmap.convertToFormat(QImage::Format_RGB32))
{
}

void TVL60Picture::SetUpperColour(uint32_t colour)
{
    const QRgb rgb = ToRgb(colour);
    const Outlines &o = TheOutlines();
    for (size_t i = 0; i < o.Upper.size(); ++i) {
        raster::Plot(image_, o.Upper[i], rgb);
        raster::BorderFill(image_, vl60::UpperCurved[i].Seed, rgb);
    }
    raster::Plot(image_, o.UpperPolygon, rgb);
    raster::BorderFill(image_, vl60::UpperStraight.Seed, rgb);
}

void TVL60Picture::SetLowerColour(uint32_t colour)
{
    const QRgb rgb = ToRgb(colour);
    const Outlines &o = TheOutlines();
    for (size_t i = 0; i < o.Lower.size(); ++i) {
        raster::Plot(image_, o.Lower[i], rgb);
        raster::BorderFill(image_, vl60::LowerCurved[i].Seed, rgb);
    }
}

void TVL60Picture::SetWhiteColour(uint32_t colour)
{
    const QRgb rgb = ToRgb(colour);
    raster::Plot(image_, TheOutlines().Dots, rgb);
    for (const QPoint c : vl60::Dots)
        raster::BorderFill(image_, c, rgb);
}
