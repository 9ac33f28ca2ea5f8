/*
 * Paints the round lamp with its light strips and LEDs, and builds the flat bitmap on which those
 * strips and LEDs are later recoloured pixel by pixel. DrawLuminaire layers housing, bars and LEDs
 * back to front on the caller's painter, taking shapes from the shared vl60 geometry.
 * LuminaireBitmap runs that drawing unlit, then has TVL60Picture paint a blank image red and uses
 * the result as a mask for Inlay. The inlay has to come last, because it replaces antialiased edge
 * pixels with flat colours.
 */
#include "Luminaire.h"

#include "core/preview/VL60Geometry.h"
#include "core/preview/VL60Picture.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// The round housing, centred on the LED field.
constexpr QPointF HousingCentre(143.5, 94.0);
constexpr double RimRx = 106.0, RimRy = 92.0;
// Must stay more than 3 below the rim radii: the bevel is drawn 3 wider than the disc, which
// leaves a rim band of 106 - 102 = 4 pixels.
constexpr double DiscRx = 99.0, DiscRy = 85.0;
constexpr double SocketRadius = 5.2;

// The arc as a polyline through pixel centres, counter-clockwise on the screen from the ray
// through From to the ray through To, as the editor draws it.
QPolygonF ArcPolyline(const vl60::ArcShape &a)
{
    // Centre and half-axes of the ellipse inscribed in the box. The box needs a width and a
    // height, since angleOf divides by both half-axes.
    const double cx = (a.Left + a.Right) / 2.0, cy = (a.Top + a.Bottom) / 2.0;
    const double ax = (a.Right - a.Left) / 2.0, ay = (a.Bottom - a.Top) / 2.0;
    // Yields the ellipse parameter, not the plain angle. Negating y makes it grow
    // counter-clockwise on a screen whose y points down. The point may lie off the ellipse: with
    // half-axes 20 and 10, an offset of (20, -10) gives 45 degrees, the spot where its ray crosses
    // the curve.
    const auto angleOf = [&](QPoint p) {
        return std::atan2(-(p.y() - cy) / ay, (p.x() - cx) / ax);
    };
    const double start = angleOf(a.From);
    // atan2 jumps at 180 degrees, so the difference can be negative: from 170 to -170 degrees
    // gives -340, and one full turn added makes it 20. Equal angles give the whole ellipse.
    double sweep = angleOf(a.To) - start;
    if (sweep <= 0.0)
        sweep += 2.0 * std::numbers::pi;
    QPolygonF line;
    constexpr int steps = 160;
    for (int i = 0; i <= steps; ++i) {
        const double t = start + sweep * i / steps;
        line << QPointF(cx + ax * std::cos(t), cy - ay * std::sin(t));
    }
    return line;
}

QPainterPath CurvedStripPath(const vl60::CurvedStrip &s)
{
    // Both arcs run counter-clockwise, so the second is appended backwards. Appended forwards, the
    // edges joining the two arcs would cross and twist the strip.
    QPolygonF outline = ArcPolyline(s.Arcs[0]);
    const QPolygonF other = ArcPolyline(s.Arcs[1]);
    for (auto it = other.crbegin(); it != other.crend(); ++it)
        outline << *it;
    QPainterPath path;
    path.addPolygon(outline);
    // addPolygon leaves the subpath open; without closing it, strokes would miss the strip's
    // starting end.
    path.closeSubpath();
    return path;
}

std::vector<QPainterPath> StripPaths(bool upper)
{
    std::vector<QPainterPath> paths;
    if (upper) {
        for (const vl60::CurvedStrip &s : vl60::UpperCurved)
            paths.push_back(CurvedStripPath(s));
        const auto &c = vl60::UpperStraight.Corners;
        QPainterPath rect;
        rect.addPolygon(QPolygonF({QPointF(c[0]), QPointF(c[1]), QPointF(c[2]), QPointF(c[3])}));
        rect.closeSubpath();
        paths.push_back(rect);
    } else {
        for (const vl60::CurvedStrip &s : vl60::LowerCurved)
            paths.push_back(CurvedStripPath(s));
    }
    return paths;
}

// Strokes go under the body, so just their outer part shows: the 3.2 pen reaches 1.6 past the
// path, and the body's own outline covers 0.5 of that.
void DrawBars(QPainter &p, bool upper, const std::optional<QColor> &lit)
{
    for (const QPainterPath &path : StripPaths(upper)) {
        if (lit) {
            // The light spills onto the dark disc around the bar.
            for (const auto &[width, alpha] : {std::pair{13.0, 28}, {8.0, 45}, {5.0, 80}}) {
                // The three translucent strokes add up towards the bar: up to 2.5 pixels from the
                // path all of them overlap, up to 4 two do, and out to 6.5 the faintest is alone.
                QColor glow = *lit;
                glow.setAlpha(alpha);
                p.strokePath(path, QPen(glow, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            }
        } else {
            p.strokePath(path,
                         QPen(QColor(20, 20, 24), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        }
        const QColor body = lit ? lit->lighter(115) : QColor(196, 199, 204);
        p.fillPath(path, body);
        // The path runs through pixel centres, so a one-pixel outline in the same colour fills the
        // outer half of the edge pixels.
        p.strokePath(path, QPen(body, 1.0));
    }
}

void DrawLeds(QPainter &p, const std::optional<QColor> &lit)
{
    for (const QPoint c : vl60::Dots) {
        const QPointF centre(c);
        if (lit) {
            QRadialGradient glow(centre, 10.0);
            QColor halo = *lit;
            halo.setAlpha(110);
            glow.setColorAt(0.0, halo);
            // Fades the alpha alone and keeps the colour, so the halo doesn't turn grey towards
            // its edge.
            halo.setAlpha(0);
            glow.setColorAt(1.0, halo);
            p.setPen(Qt::NoPen);
            p.setBrush(glow);
            p.drawEllipse(centre, 10.0, 10.0);
        }
        // The highlight sits up and to the left, like the light on the rim. The gradient radius is
        // 8.3, and the far edge of the socket is about 7.3 away, so it ends just short of the
        // darkest tone.
        QRadialGradient socket(centre + QPointF(-1.5, -1.5), SocketRadius * 1.6);
        socket.setColorAt(0.0, QColor(226, 228, 232));
        socket.setColorAt(1.0, QColor(96, 99, 106));
        p.setPen(QPen(QColor(18, 18, 20), 0.8));
        p.setBrush(socket);
        p.drawEllipse(centre, SocketRadius, SocketRadius);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(26, 26, 30));
        p.drawEllipse(centre, 4.1, 4.1);
        QRadialGradient lens(centre + QPointF(-0.8, -0.8), 3.6);
        lens.setColorAt(0.0, lit ? QColor(255, 255, 255) : QColor(250, 248, 236));
        lens.setColorAt(1.0, lit ? *lit : QColor(206, 200, 176));
        p.setBrush(lens);
        p.drawEllipse(centre, 3.4, 3.4);
    }
}

// Each part covers some of the one before, so the order matters: the rim hides the inner 9 pixels
// of each lug, and the plate leaves only a ring of the bevel.
void DrawHousing(QPainter &p, bool shadow)
{
    if (shadow) {
        p.setPen(Qt::NoPen);
        // Eight stacked ellipses make a soft edge: the outermost ring gets one layer of about 3.5
        // % black, while the area inside them all gets about 25 %.
        for (int i = 8; i >= 1; --i) {
            p.setBrush(QColor(0, 0, 0, 9));
            p.drawEllipse(HousingCentre + QPointF(2.0, 4.0), RimRx + i, RimRy + i);
        }
    }

    // Two mounting lugs on the sides, with their screws.
    for (const double side : {-1.0, 1.0}) {
        const QRectF lug(HousingCentre.x() + side * (RimRx + 4.0) - 13.0, HousingCentre.y() - 14.0,
                         26.0, 28.0);
        QLinearGradient metal(lug.topLeft(), lug.bottomLeft());
        metal.setColorAt(0.0, QColor(214, 216, 220));
        metal.setColorAt(1.0, QColor(140, 143, 150));
        p.setPen(QPen(QColor(90, 92, 98), 1.0));
        p.setBrush(metal);
        p.drawRoundedRect(lug, 6.0, 6.0);
        // Moved 4 pixels outwards to clear the rim: on the right the screw starts at x = 253.9 and
        // the rim ends at 249.5.
        const QPointF screw(lug.center().x() + side * 4.0, lug.center().y());
        p.setBrush(QColor(70, 72, 78));
        p.drawEllipse(screw, 3.6, 3.6);
        p.setPen(QPen(QColor(200, 202, 208), 1.0));
        p.drawLine(screw + QPointF(-2.2, 0), screw + QPointF(2.2, 0));
    }

    // Brushed aluminium rim, lit from the upper left.
    QLinearGradient rim(HousingCentre + QPointF(-RimRx, -RimRy),
                        HousingCentre + QPointF(RimRx, RimRy));
    rim.setColorAt(0.0, QColor(242, 243, 246));
    rim.setColorAt(0.55, QColor(178, 181, 188));
    rim.setColorAt(1.0, QColor(112, 115, 122));
    p.setPen(QPen(QColor(86, 88, 94), 1.0));
    p.setBrush(rim);
    p.drawEllipse(HousingCentre, RimRx, RimRy);

    // Inner bevel, then the anthracite LED plate.
    QLinearGradient bevel(HousingCentre + QPointF(0, -DiscRy), HousingCentre + QPointF(0, DiscRy));
    bevel.setColorAt(0.0, QColor(96, 98, 104));
    bevel.setColorAt(1.0, QColor(206, 208, 212));
    p.setPen(Qt::NoPen);
    p.setBrush(bevel);
    p.drawEllipse(HousingCentre, DiscRx + 3.0, DiscRy + 3.0);
    QRadialGradient plate(HousingCentre + QPointF(-24.0, -30.0), DiscRx * 1.3);
    plate.setColorAt(0.0, QColor(78, 80, 86));
    plate.setColorAt(1.0, QColor(30, 31, 35));
    p.setBrush(plate);
    p.drawEllipse(HousingCentre, DiscRx, DiscRy);

    // A soft reflection on the rim.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.6, Qt::SolidLine, Qt::RoundCap));
    const QRectF rimBox(HousingCentre.x() - RimRx + 2.5, HousingCentre.y() - RimRy + 2.5,
                        2 * RimRx - 5.0, 2 * RimRy - 5.0);
    // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock, so this one
    // runs from 100 to 170 degrees, the upper left.
    p.drawArc(rimBox, 100 * 16, 70 * 16);
}

// The pixels the editor paints for one group, found by painting a copy of the bitmap.
QImage PaintedMask(bool bars)
{
    QImage blank(vl60::PictureWidth, vl60::PictureHeight, QImage::Format_RGB32);
    // Untouched pixels must differ from the pure red that Inlay searches for; the red below and
    // the one in Inlay have to stay equal.
    blank.fill(QColor(1, 2, 3));
    TVL60Picture picture(blank);
    if (bars) {
        picture.SetUpperColour(TVL60Picture::Packed(255, 0, 0));
        picture.SetLowerColour(TVL60Picture::Packed(255, 0, 0));
    } else {
        picture.SetWhiteColour(TVL60Picture::Packed(255, 0, 0));
    }
    return picture.Image();
}

// Lays the painted pixels of a group in `inside` and frames them with a one-pixel `rim`, so
// the painted bars and dots always sit cleanly in their channels and lenses.
void Inlay(QImage &image, const QImage &mask, QRgb inside, QRgb rim)
{
    const QRgb painted = qRgb(255, 0, 0);
    const int w = image.width(), h = image.height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Tests read the mask and writes go to the image, so a rim pixel just set never counts
            // as painted and the frame stays one pixel wide. The mask must be as large as the
            // image.
            if (mask.pixel(x, y) == painted) {
                image.setPixel(x, y, inside);
                continue;
            }
            // Looks at the pixel and its eight neighbours until one is painted. The bounds test
            // comes first, so at (0, 0) the neighbour (-1, -1) is never read.
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = QRect(0, 0, w, h).contains(x + dx, y + dy) &&
                           mask.pixel(x + dx, y + dy) == painted;
            if (near)
                image.setPixel(x, y, rim);
        }
    }
}

} // namespace

void DrawLuminaire(QPainter &p, const LuminaireLook &look)
{
    // The half-pixel shift below adds to the caller's transform, so at a scale of 1.2 it is 0.6
    // device pixels; restore gives the caller its own state back.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Geometry coordinates name pixel centres.
    p.translate(0.5, 0.5);
    DrawHousing(p, look.Shadow);
    DrawBars(p, true, look.Upper);
    DrawBars(p, false, look.Lower);
    DrawLeds(p, look.White);
    p.restore();
}

QImage LuminaireBitmap()
{
    QImage image(vl60::PictureWidth, vl60::PictureHeight, QImage::Format_RGB32);
    {
        // The block ends the painter before Inlay writes to the image directly. The gradient fill
        // covers the whole image, whose memory starts undefined.
        QPainter p(&image);
        QLinearGradient ground(0, 0, 0, image.height());
        ground.setColorAt(0.0, QColor(247, 247, 245));
        ground.setColorAt(1.0, QColor(225, 226, 229));
        p.fillRect(image.rect(), ground);
        DrawLuminaire(p, LuminaireLook{});
    }
    Inlay(image, PaintedMask(true), qRgb(204, 207, 212), qRgb(22, 22, 26));
    // Runs after the bars, so an LED or its frame wins wherever it meets a bar pixel.
    Inlay(image, PaintedMask(false), qRgb(240, 237, 222), qRgb(26, 26, 30));
    return image;
}
