/*
 * Paints the splash screen, the logo, the timer diagram and the program icon, each into a new
 * QImage returned to the caller. Logo and icon share DrawEmblem, the splash screen uses
 * DrawLuminaire, and all text goes through Font. Splash and diagram use fixed pixel positions,
 * while the logo derives its layout from its height and the icon from a 256-unit square. Each
 * image is filled before anything is drawn, because a new QImage holds undefined pixels. Text
 * needs a running QGuiApplication, which main creates first.
 */
#include "Pictures.h"

#include "Luminaire.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {

const QString FontFamily = QStringLiteral("DejaVu Sans");
const QString MakerName = QStringLiteral("Halvor");

QFont Font(double pixels, int weight = QFont::Normal, double spacing = 0.0)
{
    QFont f(FontFamily);
    // Sizes are in pixels, so the result doesn't depend on the screen's resolution. Qt takes whole
    // pixels here: 37.52 becomes 38 and 37.02 becomes 37.
    f.setPixelSize(int(std::lround(pixels)));
    f.setWeight(QFont::Weight(weight));
    if (spacing != 0.0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// The colours of the maker's light: the upper bars, the lower bars and the white LEDs.
const QColor Magenta(236, 64, 150);
const QColor Cyan(32, 190, 238);
const QColor WarmWhite(255, 246, 222);
const QColor Ink(28, 38, 56);

// A line with an arrow head at each end, and its caption centred above it.
void DimensionArrow(QPainter &p, double x0, double x1, double y, const QString &caption)
{
    // Pen, brush and font stay changed on return, so the caller must set its own before drawing
    // on.
    p.setPen(QPen(Ink, 1.4));
    p.drawLine(QPointF(x0, y), QPointF(x1, y));
    p.setBrush(Ink);
    // dir points from the tip into the line, so both heads lie within x0 to x1 and the tips touch
    // the measured positions exactly.
    for (const auto &[tip, dir] : {std::pair{x0, 1.0}, std::pair{x1, -1.0}}) {
        const QPointF head[3] = {{tip, y}, {tip + dir * 9.0, y - 4.0}, {tip + dir * 9.0, y + 4.0}};
        p.drawPolygon(head, 3);
    }
    p.setFont(Font(14, QFont::DemiBold));
    // The box is 20 pixels wider than the arrow on each side, which gives short arrows room: one
    // of 110 pixels gets a caption box of 150.
    p.drawText(QRectF(x0 - 20, y - 24, x1 - x0 + 40, 20), Qt::AlignCenter, caption);
}

} // namespace

void DrawEmblem(QPainter &p, double x, double y, double size)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(x, y);
    // From here on the emblem is drawn in a 100-unit square; a size of 200 doubles every length,
    // pen widths included.
    p.scale(size / 100.0, size / 100.0);
    // A round luminaire in a ring: two bars of each colour and a row of white LEDs.
    QLinearGradient ring(0, 0, 100, 100);
    ring.setColorAt(0.0, QColor(214, 218, 226));
    ring.setColorAt(1.0, QColor(96, 102, 114));
    p.setPen(Qt::NoPen);
    p.setBrush(ring);
    p.drawEllipse(QRectF(2, 2, 96, 96));
    QRadialGradient plate(QPointF(40, 35), 60);
    plate.setColorAt(0.0, QColor(58, 66, 84));
    plate.setColorAt(1.0, QColor(18, 22, 32));
    p.setBrush(plate);
    p.drawEllipse(QRectF(9, 9, 82, 82));
    const QPen upper(Magenta, 7.0, Qt::SolidLine, Qt::RoundCap);
    const QPen lower(Cyan, 7.0, Qt::SolidLine, Qt::RoundCap);
    p.setBrush(Qt::NoBrush);
    p.setPen(upper);
    // Just the lowest part of each ellipse is drawn, from 225 to 315 degrees here, so the box may
    // start above the emblem. The lower pair mirrors this one about y = 50: bottoms at 30 and 46,
    // tops at 70 and 54.
    p.drawArc(QRectF(24, -14, 52, 44), 225 * 16, 90 * 16);
    p.drawArc(QRectF(14, -2, 72, 48), 220 * 16, 100 * 16);
    p.setPen(lower);
    p.drawArc(QRectF(14, 54, 72, 48), 40 * 16, 100 * 16);
    p.drawArc(QRectF(24, 70, 52, 44), 45 * 16, 90 * 16);
    p.setPen(Qt::NoPen);
    // Drawn last, since the inner arcs reach to within half a unit of y = 50 and would otherwise
    // cover parts of the LEDs.
    p.setBrush(WarmWhite);
    for (const double cx : {26.0, 38.0, 50.0, 62.0, 74.0})
        p.drawEllipse(QPointF(cx, 50.0), 4.2, 4.2);
    p.restore();
}

QImage MakerLogo(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Leaves 4 pixels above and below. A height of 67 gives an emblem of 59, and the name starts
    // at x = 75.
    const double emblem = height - 8.0;
    DrawEmblem(p, 4.0, 4.0, emblem);

    // The name, set wide, with the colour line of the luminaire under it.
    const double left = emblem + 16.0;
    // As large as the room beside the emblem allows.
    double size = height * 0.56;
    QFont name = Font(size, QFont::Bold, size * 0.1);
    // Shrinks the name until it fits; at 268 x 67 it has 268 - 75 - 6 = 187 pixels. There is no
    // lower limit, so width must exceed height + 14 by enough for a readable name.
    while (QFontMetricsF(name).horizontalAdvance(MakerName.toUpper()) > width - left - 6.0) {
        size -= 0.5;
        // Font rounds to whole pixels, so some half-pixel steps change nothing but the letter
        // spacing, which stays at a tenth of the size.
        name = Font(size, QFont::Bold, size * 0.1);
    }
    p.setFont(name);
    p.setPen(Ink);
    const QFontMetricsF fm(name);
    const double baseline = height * 0.62;
    p.drawText(QPointF(left, baseline), MakerName.toUpper());
    // Measured with the final font, so the stripe and the line of text below it span the name
    // whatever size the loop settled on.
    const double nameWidth = fm.horizontalAdvance(MakerName.toUpper());
    QLinearGradient stripe(left, 0, left + nameWidth, 0);
    stripe.setColorAt(0.0, Magenta);
    stripe.setColorAt(0.5, WarmWhite.darker(120));
    stripe.setColorAt(1.0, Cyan);
    p.fillRect(QRectF(left + 1.0, baseline + height * 0.08, nameWidth - 2.0, height * 0.05),
               stripe);
    p.setFont(Font(height * 0.15, QFont::DemiBold, height * 0.02));
    p.setPen(QColor(92, 102, 120));
    p.drawText(QRectF(left, baseline + height * 0.14, nameWidth, height * 0.2), Qt::AlignCenter,
               QStringLiteral("LIGHTING TECHNOLOGY"));
    return image;
}

QImage SplashPicture()
{
    QImage image(586, 440, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient ground(0, 0, 0, image.height());
    ground.setColorAt(0.0, QColor(24, 34, 52));
    ground.setColorAt(1.0, QColor(8, 12, 20));
    p.fillRect(image.rect(), ground);
    // Both stops share one colour and differ in alpha, so the glow melts into the ground without a
    // visible edge at 250 pixels.
    QRadialGradient halo(QPointF(293, 250), 250);
    halo.setColorAt(0.0, QColor(70, 96, 140, 120));
    halo.setColorAt(1.0, QColor(70, 96, 140, 0));
    p.fillRect(image.rect(), halo);

    // The maker, the program and what it is for.
    p.setPen(QColor(176, 190, 214));
    p.setFont(Font(13, QFont::Bold, 4.0));
    p.drawText(QRectF(0, 22, 586, 20), Qt::AlignCenter, MakerName.toUpper());
    p.setPen(QColor(246, 248, 252));
    p.setFont(Font(31, QFont::Bold));
    p.drawText(QRectF(0, 44, 586, 42), Qt::AlignCenter,
               QStringLiteral("Halvor Vantix Lumetry Tool"));
    p.setPen(QColor(160, 176, 204));
    p.setFont(Font(14));
    p.drawText(QRectF(0, 88, 586, 22), Qt::AlignCenter,
               QStringLiteral("Settings editor for VL60 RGBW LED luminaire drivers"));

    // The luminaire, lit in the maker's colours.
    p.save();
    constexpr double scale = 1.2;
    // Puts the housing centre, x = 143.5 in the drawing, at the middle of the picture: 293 - 172.2
    // = 120.8. The shift must come before the scale, or it would be scaled too.
    p.translate(293 - 143.5 * scale, 126);
    p.scale(scale, scale);
    DrawLuminaire(p, LuminaireLook{Magenta, Cyan, WarmWhite, false});
    p.restore();

    QLinearGradient line(40, 0, 546, 0);
    // The outer stops repeat the values of Magenta and Cyan with alpha 0, so a change to either
    // colour has to be made here as well.
    line.setColorAt(0.0, QColor(236, 64, 150, 0));
    line.setColorAt(0.25, Magenta);
    line.setColorAt(0.5, WarmWhite);
    line.setColorAt(0.75, Cyan);
    line.setColorAt(1.0, QColor(32, 190, 238, 0));
    p.fillRect(QRectF(40, 372, 506, 2), line);
    p.setPen(QColor(150, 164, 190));
    p.setFont(Font(13));
    // This box and the next are 253 wide and meet at x = 293, so the two texts line up with the
    // ends of the stripe from 40 to 546.
    p.drawText(QRectF(40, 384, 253, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Version 2.05"));
    p.drawText(QRectF(293, 384, 253, 20), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("\u00A9 2010 Halvor"));
    p.setPen(QColor(110, 124, 150));
    p.setFont(Font(12));
    p.drawText(QRectF(40, 406, 506, 20), Qt::AlignCenter, QStringLiteral("Loading\u2026"));
    return image;
}

QImage TimerDiagram(bool german)
{
    // The page shows the diagram in the language of the program.
    const auto say = [german](const char *english, const char *deutsch) {
        // Both texts are read as UTF-8, and each call supplies both languages, so neither can lack
        // a label.
        return QString::fromUtf8(german ? deutsch : english);
    };
    QImage image(862, 509, QImage::Format_RGB32);
    image.fill(QColor(255, 255, 255));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Time and level positions of the drawing.
    const double x0 = 190, xEnd = 820;
    // tMid is 505, which puts a1 at 315, a2 at 385, b2 at 615 and b1 at 675. Keep them in this
    // order between tOn and tOff, or the step line would run backwards.
    const double tOn = 230, tOff = 780, tMid = (tOn + tOff) / 2;
    const double a1 = tMid - 190, b1 = tMid + 170, a2 = tMid - 120, b2 = tMid + 110;
    // y grows downwards, so a higher level has a smaller value. The gaps between levels also hold
    // the arrows drawn at 190 and 288 with their captions.
    const double yZero = 400, yPon = 110, yRed1 = 225, yRed2 = 320;

    p.setFont(Font(20, QFont::Bold));
    p.setPen(Ink);
    p.drawText(QPointF(24, 40),
               say("Reduction by internal timer", "Reduzierung durch internen Timer"));

    // Light grid and level guides.
    p.setPen(QPen(QColor(228, 232, 238), 1.0));
    // Nine lines from 400 up to 80. The grid is evenly spaced and not tied to the levels: 320
    // falls on a line, 110 and 225 don't.
    for (double y = yZero; y >= 80; y -= 40)
        p.drawLine(QPointF(x0, y), QPointF(xEnd, y));

    QPolygonF level;
    // Two points at each switching time make the vertical steps. The same points serve twice:
    // drawPolygon closes them along the zero line for the fill, and drawPolyline leaves them open
    // for the curve.
    level << QPointF(x0, yZero) << QPointF(tOn, yZero) << QPointF(tOn, yPon) << QPointF(a1, yPon)
          << QPointF(a1, yRed1) << QPointF(a2, yRed1) << QPointF(a2, yRed2) << QPointF(b2, yRed2)
          << QPointF(b2, yRed1) << QPointF(b1, yRed1) << QPointF(b1, yPon) << QPointF(tOff, yPon)
          << QPointF(tOff, yZero) << QPointF(xEnd, yZero);
    QLinearGradient fill(0, yPon, 0, yZero);
    fill.setColorAt(0.0, QColor(255, 214, 120, 200));
    fill.setColorAt(1.0, QColor(255, 236, 190, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPolygon(level);

    // Dashed markers at the switching times.
    p.setPen(QPen(QColor(120, 132, 150), 1.2, Qt::DashLine));
    // Drawn between fill and curve, so the dashes show on the fill but pass beneath the orange
    // line. They end 8 pixels below the axis, pointing to the time names.
    for (const double x : {tOn, tMid, tOff, a1, b1, a2, b2})
        p.drawLine(QPointF(x, 70), QPointF(x, yZero + 8));

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(214, 120, 20), 3.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolyline(level);

    // Axes.
    p.setPen(QPen(Ink, 2.0));
    p.setBrush(Ink);
    // Covers the middle of the curve where it lies at zero; the curve is 3.2 wide and the axis 2,
    // so a thin orange edge remains. The axis ends 4 pixels inside its arrow head, leaving no gap.
    p.drawLine(QPointF(x0, yZero), QPointF(xEnd + 18, yZero));
    p.drawLine(QPointF(x0, yZero), QPointF(x0, 62));
    const QPointF xHead[3] = {{xEnd + 26, yZero}, {xEnd + 14, yZero - 5}, {xEnd + 14, yZero + 5}};
    const QPointF yHead[3] = {{x0, 54}, {x0 - 5, 66}, {x0 + 5, 66}};
    p.drawPolygon(xHead, 3);
    p.drawPolygon(yHead, 3);
    p.setFont(Font(15, QFont::Bold));
    p.drawText(QPointF(xEnd + 4, yZero + 26), QStringLiteral("t"));
    p.drawText(QPointF(x0 + 10, 66), say("Level", "Wert"));

    // Level names on the left.
    p.setFont(Font(15, QFont::DemiBold));
    const auto levelName = [&](double y, const QString &text) {
        // Centres the text on its level and ends it at x = 178, just left of the dotted ticks that
        // run from 182 to the axis.
        p.drawText(QRectF(10, y - 12, x0 - 22, 24), Qt::AlignRight | Qt::AlignVCenter, text);
    };
    levelName(yPon, say("Power On Level", "Einschaltwert"));
    levelName(yRed1, say("Reduction Level 1", "Reduzierwert 1"));
    levelName(yRed2, say("Reduction Level 2", "Reduzierwert 2"));
    levelName(yZero, say("Off", "Aus"));
    p.setPen(QPen(QColor(120, 132, 150), 1.0, Qt::DotLine));
    for (const double y : {yPon, yRed1, yRed2})
        p.drawLine(QPointF(x0 - 8, y), QPointF(x0, y));

    // The switching times under the axis.
    p.setPen(Ink);
    p.setFont(Font(17, QFont::Bold));
    // The first entry fixes the element type as a pair of double and QString; the braces after it
    // convert to that type.
    for (const auto &[x, name] : {std::pair{tOn, say("t(on)", "t(ein)")},
                                  {tMid, say("t(mid)", "t(mitte)")},
                                  {tOff, say("t(off)", "t(aus)")}})
        p.drawText(QRectF(x - 60, yZero + 14, 120, 24), Qt::AlignCenter, name);

    // The four times, measured from t(mid).
    DimensionArrow(p, a1, tMid, 190, say("Time A red1", "Zeit A red1"));
    // The A and B arrows meet at tMid but differ in length, 190 and 170 pixels here, since each
    // side has its own time.
    DimensionArrow(p, tMid, b1, 190, say("Time B red1", "Zeit B red1"));
    DimensionArrow(p, a2, tMid, 288, say("Time A red2", "Zeit A red2"));
    DimensionArrow(p, tMid, b2, 288, say("Time B red2", "Zeit B red2"));

    p.setPen(QColor(92, 102, 120));
    p.setFont(Font(14));
    // Keeps the same 24-pixel margin on both sides: 862 - 2 * 24 = 814.
    p.drawText(QRectF(24, 462, 814, 24), Qt::AlignCenter,
               say("t(mid): halfway between t(on) and t(off)",
                   "t(mitte): in der Mitte zwischen t(ein) und t(aus)"));
    return image;
}

QImage ProgramIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 256-unit square at every size, so small icons are drawn, not shrunk.
    p.scale(size / 256.0, size / 256.0);
    QLinearGradient tile(0, 0, 0, 256);
    tile.setColorAt(0.0, QColor(40, 54, 80));
    tile.setColorAt(1.0, QColor(12, 18, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
    // Centres the emblem in the tile, 20 units from each edge. Its own scale multiplies with the
    // one above: in a 16-pixel icon the emblem is 200 / 16 = 12.5 pixels wide.
    DrawEmblem(p, 28, 28, 200);
    return image;
}
