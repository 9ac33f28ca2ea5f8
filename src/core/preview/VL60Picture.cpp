#include "core/preview/VL60Picture.h"

#include "core/preview/Raster.h"
#include "core/preview/VL60Geometry.h"

#include <QColor>
#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr int W = vl60::PictureWidth, H = vl60::PictureHeight;

// A figure as runs of pixels along the rows: the index of the first pixel (y * width + x) and
// the length. Clipped to the picture.
struct Run
{
    int32_t Start, Length;
};
using Figure = std::vector<Run>;

Figure ToFigure(const raster::Pixels &pixels)
{
    std::vector<int32_t> indexes;
    indexes.reserve(pixels.size());
    for (const QPoint p : pixels)
        if (p.x() >= 0 && p.y() >= 0 && p.x() < W && p.y() < H)
            indexes.push_back(p.y() * W + p.x());
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    Figure figure;
    for (const int32_t i : indexes) {
        // Neighbours in the same row join the run before them.
        if (!figure.empty() && figure.back().Start + figure.back().Length == i && i % W != 0)
            ++figure.back().Length;
        else
            figure.push_back({i, 1});
    }
    return figure;
}

Figure CurvedOutline(const vl60::CurvedStrip &strip)
{
    raster::Pixels outline;
    for (const vl60::ArcShape &a : strip.Arcs) {
        const raster::Pixels arc = raster::Arc(a.Left, a.Top, a.Right, a.Bottom, a.From, a.To);
        outline.insert(outline.end(), arc.begin(), arc.end());
    }
    for (const vl60::LineShape &l : strip.Ends) {
        const raster::Pixels line = raster::Line(l.From, l.To);
        outline.insert(outline.end(), line.begin(), line.end());
    }
    return ToFigure(outline);
}

// The outlines never change, so each is rasterised once for the whole program; a painting only
// sets the stored pixels and runs the fills.
struct Figures
{
    std::array<Figure, 2> Upper; // U1 and U2: two arcs and two end lines each
    Figure UpperPolygon;         // U3: outline and interior
    std::array<Figure, 3> Lower; // L1, L2, L3
    Figure Dots;                 // the 74 filled circles

    Figures()
    {
        for (size_t i = 0; i < Upper.size(); ++i)
            Upper[i] = CurvedOutline(vl60::UpperCurved[i]);
        UpperPolygon = ToFigure(raster::FilledPolygon(vl60::UpperStraight.Corners));
        for (size_t i = 0; i < Lower.size(); ++i)
            Lower[i] = CurvedOutline(vl60::LowerCurved[i]);
        constexpr int r = vl60::DotRadius;
        raster::Pixels dots;
        for (const QPoint c : vl60::Dots) {
            const raster::Pixels dot =
                raster::FilledEllipse(c.x() - r, c.y() - r, c.x() + r, c.y() + r);
            dots.insert(dots.end(), dot.begin(), dot.end());
        }
        Dots = ToFigure(dots);
    }
};

const Figures &TheFigures()
{
    static const Figures figures;
    return figures;
}

void Draw(const raster::Canvas &canvas, const Figure &figure, QRgb colour)
{
    Q_ASSERT(canvas.Stride == W && canvas.Height == H);
    QRgb *const bits = canvas.Bits;
    for (const Run r : figure)
        std::fill_n(bits + r.Start, r.Length, colour);
}

// The picture always has the bitmap's size and rows without padding, so figures index it
// directly.
QImage Normalised(const QImage &bitmap)
{
    QImage image = bitmap.convertToFormat(QImage::Format_RGB32);
    if (image.size() != QSize(W, H)) {
        QImage sized(W, H, QImage::Format_RGB32);
        sized.fill(Qt::black);
        for (int y = 0; y < std::min(H, image.height()); ++y)
            std::copy_n(reinterpret_cast<const QRgb *>(image.constScanLine(y)),
                        std::min(W, image.width()), reinterpret_cast<QRgb *>(sized.scanLine(y)));
        image = sized;
    }
    return image;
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
    return Normalised(bitmap);
}

TVL60Picture::TVL60Picture() : image_(LoadBitmap())
{
    SetUpperColour(Packed(0, 255, 0));
    SetLowerColour(Packed(0, 0, 255));
    SetWhiteColour(Packed(0, 0, 0));
}

TVL60Picture::TVL60Picture(const QImage &bitmap) : image_(Normalised(bitmap)) {}

void TVL60Picture::SetUpperColour(uint32_t colour)
{
    const QRgb rgb = ToRgb(colour);
    const Figures &f = TheFigures();
    const raster::Canvas canvas = raster::Canvas::Of(image_);
    for (size_t i = 0; i < f.Upper.size(); ++i) {
        Draw(canvas, f.Upper[i], rgb);
        raster::BorderFill(canvas, vl60::UpperCurved[i].Seed, rgb);
    }
    Draw(canvas, f.UpperPolygon, rgb);
    raster::BorderFill(canvas, vl60::UpperStraight.Seed, rgb);
}

void TVL60Picture::SetLowerColour(uint32_t colour)
{
    const QRgb rgb = ToRgb(colour);
    const Figures &f = TheFigures();
    const raster::Canvas canvas = raster::Canvas::Of(image_);
    for (size_t i = 0; i < f.Lower.size(); ++i) {
        Draw(canvas, f.Lower[i], rgb);
        raster::BorderFill(canvas, vl60::LowerCurved[i].Seed, rgb);
    }
}

void TVL60Picture::SetWhiteColour(uint32_t colour)
{
    const QRgb rgb = ToRgb(colour);
    const raster::Canvas canvas = raster::Canvas::Of(image_);
    Draw(canvas, TheFigures().Dots, rgb);
    // Each centre lies on its circle just drawn, so these fills stop at once; they only matter
    // should a dot ever be drawn as an outline alone.
    for (const QPoint c : vl60::Dots)
        raster::BorderFill(canvas, c, rgb);
}
