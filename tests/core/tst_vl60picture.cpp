// Pixel tests of the luminaire picture: which pixels each painting changes, that fills stay in
// their strips, repainting, unscaled colours, and the bitmap's own conditions.

#include "core/preview/Raster.h"
#include "core/preview/VL60Geometry.h"
#include "core/preview/VL60Picture.h"

#include <QFile>
#include <QtTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>

namespace {

enum class Group
{
    Upper,
    Lower,
    White
};

void Paint(TVL60Picture &picture, Group group, uint32_t colour)
{
    switch (group) {
    case Group::Upper:
        picture.SetUpperColour(colour);
        break;
    case Group::Lower:
        picture.SetLowerColour(colour);
        break;
    case Group::White:
        picture.SetWhiteColour(colour);
        break;
    }
}

// ---- Where the strips and dots lie, worked out from the ellipses themselves, with a pixel of
// room for rounding. The painter's own raster code is not used here.

struct Ellipse
{
    double cx, cy, ax, ay;
    explicit Ellipse(const vl60::ArcShape &a)
        : cx((a.Left + a.Right) / 2.0), cy((a.Top + a.Bottom) / 2.0), ax((a.Right - a.Left) / 2.0),
          ay((a.Bottom - a.Top) / 2.0)
    {
    }
    // Inside the ellipse grown (grow > 0) or shrunk (grow < 0) by `grow` pixels.
    bool Inside(double x, double y, double grow) const
    {
        const double u = (x - cx) / (ax + grow), v = (y - cy) / (ay + grow);
        return u * u + v * v <= 1.0;
    }
};

bool InCurvedStrip(const vl60::CurvedStrip &s, bool upper, int x, int y)
{
    const int xLow = std::min(s.Ends[0].From.x(), s.Ends[1].From.x()) - 1;
    const int xHigh = std::max(s.Ends[0].From.x(), s.Ends[1].From.x()) + 1;
    if (x < xLow || x > xHigh)
        return false;
    const Ellipse a(s.Arcs[0]), b(s.Arcs[1]);
    // Upper strips lie on the lower halves of their ellipses, lower strips on the upper halves.
    if (upper ? (y < a.cy || y < b.cy) : (y > a.cy || y > b.cy))
        return false;
    // Between the two ellipses: inside one and not inside the other.
    const bool betweenAB = a.Inside(x, y, 1.0) && !b.Inside(x, y, -1.0);
    const bool betweenBA = b.Inside(x, y, 1.0) && !a.Inside(x, y, -1.0);
    return betweenAB || betweenBA;
}

bool InUpper(int x, int y)
{
    for (const auto &s : vl60::UpperCurved)
        if (InCurvedStrip(s, true, x, y))
            return true;
    return x >= 75 && x <= 211 && y >= 77 && y <= 81;
}

bool InLower(int x, int y)
{
    for (const auto &s : vl60::LowerCurved)
        if (InCurvedStrip(s, false, x, y))
            return true;
    return false;
}

bool InDots(int x, int y)
{
    for (const QPoint c : vl60::Dots)
        if (std::hypot(x - c.x(), y - c.y()) <= vl60::DotRadius + 0.5)
            return true;
    return false;
}

bool InGroup(Group g, int x, int y)
{
    switch (g) {
    case Group::Upper:
        return InUpper(x, y);
    case Group::Lower:
        return InLower(x, y);
    case Group::White:
        return InDots(x, y);
    }
    return false;
}

QList<QPoint> Changed(const QImage &before, const QImage &after)
{
    QList<QPoint> changed;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                changed.append(QPoint(x, y));
    return changed;
}

QList<QPoint> WithColour(const QImage &image, QRgb colour)
{
    QList<QPoint> found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                found.append(QPoint(x, y));
    return found;
}

QImage Plain(QRgb colour)
{
    QImage image(vl60::PictureWidth, vl60::PictureHeight, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QList<QPoint> Seeds(Group g)
{
    QList<QPoint> seeds;
    if (g == Group::Upper) {
        for (const auto &s : vl60::UpperCurved)
            seeds.append(s.Seed);
        seeds.append(vl60::UpperStraight.Seed);
    } else if (g == Group::Lower) {
        for (const auto &s : vl60::LowerCurved)
            seeds.append(s.Seed);
    } else {
        for (const QPoint c : vl60::Dots)
            seeds.append(c);
    }
    return seeds;
}

constexpr uint32_t Packed(int r, int g, int b)
{
    return TVL60Picture::Packed(r, g, b);
}

} // namespace

Q_DECLARE_METATYPE(Group)

class TestVL60Picture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void paintingStaysInItsOwnStrips_data();
    void paintingStaysInItsOwnStrips();
    void repaintingReplacesEveryPixelOfTheOldColour_data();
    void repaintingReplacesEveryPixelOfTheOldColour();
    void firstColoursAgainChangeNothing_data();
    void firstColoursAgainChangeNothing();
    void coloursAreUnscaledAndInRgbOrder_data();
    void coloursAreUnscaledAndInRgbOrder();
    void orderOfOperationsDoesNotMatter();
    void onlyTheLastColourOfEachGroupCounts_data();
    void onlyTheLastColourOfEachGroupCounts();
    void bitmapMeetsItsConditions();

    void lineLeavesOutItsEndPoint_data();
    void lineLeavesOutItsEndPoint();
    void arcRunsCounterClockwise();
    void borderFillStopsOnlyAtItsColour();
    void borderFillCopesWithLargeRegions();
};

void TestVL60Picture::paintingStaysInItsOwnStrips_data()
{
    QTest::addColumn<Group>("group");
    QTest::addColumn<uint32_t>("colour");
    QTest::addColumn<bool>("plainGround");
    // On a plain ground nothing in the bitmap helps to hold a fill: only the outlines do.
    QTest::newRow("upper red, bitmap") << Group::Upper << Packed(255, 0, 0) << false;
    QTest::newRow("upper red, plain") << Group::Upper << Packed(255, 0, 0) << true;
    QTest::newRow("lower yellow, bitmap") << Group::Lower << Packed(250, 240, 0) << false;
    QTest::newRow("lower yellow, plain") << Group::Lower << Packed(250, 240, 0) << true;
    QTest::newRow("white 200, bitmap") << Group::White << Packed(200, 200, 200) << false;
    QTest::newRow("white 200, plain") << Group::White << Packed(200, 200, 200) << true;
}

void TestVL60Picture::paintingStaysInItsOwnStrips()
{
    QFETCH(Group, group);
    QFETCH(uint32_t, colour);
    QFETCH(bool, plainGround);

    TVL60Picture picture = plainGround ? TVL60Picture(Plain(qRgb(90, 90, 90))) : TVL60Picture();
    const QImage before = picture.Image();
    Paint(picture, group, colour);
    const QList<QPoint> changed = Changed(before, picture.Image());
    QVERIFY(!changed.isEmpty());

    const QRgb rgb = TVL60Picture::ToRgb(colour);
    for (const QPoint p : changed) {
        QVERIFY2(InGroup(group, p.x(), p.y()),
                 qPrintable(QStringLiteral("leak at (%1, %2)").arg(p.x()).arg(p.y())));
        QCOMPARE(picture.Image().pixel(p), rgb);
        for (const Group other : {Group::Upper, Group::Lower, Group::White}) {
            if (other != group)
                QVERIFY2(
                    !InGroup(other, p.x(), p.y()),
                    qPrintable(
                        QStringLiteral("touches another group at (%1, %2)").arg(p.x()).arg(p.y())));
        }
    }
    // Every strip and every dot took the colour, at its seed or centre.
    for (const QPoint seed : Seeds(group))
        QCOMPARE(picture.Image().pixel(seed), rgb);
}

void TestVL60Picture::repaintingReplacesEveryPixelOfTheOldColour_data()
{
    QTest::addColumn<Group>("group");
    QTest::addColumn<uint32_t>("c1");
    QTest::addColumn<uint32_t>("c2");
    QTest::newRow("upper red to white")
        << Group::Upper << Packed(255, 0, 0) << Packed(254, 254, 254);
    QTest::newRow("upper one step apart")
        << Group::Upper << Packed(10, 20, 30) << Packed(10, 20, 31);
    QTest::newRow("upper black to green") << Group::Upper << Packed(0, 0, 0) << Packed(0, 255, 0);
    QTest::newRow("lower cyan to magenta")
        << Group::Lower << Packed(0, 200, 200) << Packed(200, 0, 200);
    QTest::newRow("lower one step apart")
        << Group::Lower << Packed(128, 128, 128) << Packed(129, 128, 128);
    QTest::newRow("dots grey to black") << Group::White << Packed(90, 90, 90) << Packed(0, 0, 0);
    QTest::newRow("dots black to grey") << Group::White << Packed(0, 0, 0) << Packed(254, 254, 254);
}

void TestVL60Picture::repaintingReplacesEveryPixelOfTheOldColour()
{
    QFETCH(Group, group);
    QFETCH(uint32_t, c1);
    QFETCH(uint32_t, c2);

    TVL60Picture picture;
    Paint(picture, group, c1);
    const QImage first = picture.Image();
    Paint(picture, group, c2);
    const QImage second = picture.Image();

    // Exactly the pixels c1 painted in this group now have c2: no old colour stays behind, and
    // the new painting covers no more and no less than the old one.
    QList<QPoint> painted1, painted2;
    for (const QPoint p : WithColour(first, TVL60Picture::ToRgb(c1)))
        if (InGroup(group, p.x(), p.y()))
            painted1.append(p);
    for (const QPoint p : WithColour(second, TVL60Picture::ToRgb(c2)))
        if (InGroup(group, p.x(), p.y()))
            painted2.append(p);
    QVERIFY(!painted1.isEmpty());
    QCOMPARE(painted2, painted1);
    QVERIFY(std::ranges::none_of(WithColour(second, TVL60Picture::ToRgb(c1)),
                                 [&](QPoint p) { return InGroup(group, p.x(), p.y()); }));
}

void TestVL60Picture::firstColoursAgainChangeNothing_data()
{
    QTest::addColumn<Group>("group");
    QTest::addColumn<uint32_t>("colour");
    QTest::newRow("upper pure green") << Group::Upper << Packed(0, 255, 0);
    QTest::newRow("lower pure blue") << Group::Lower << Packed(0, 0, 255);
    QTest::newRow("dots black") << Group::White << Packed(0, 0, 0);
}

void TestVL60Picture::firstColoursAgainChangeNothing()
{
    QFETCH(Group, group);
    QFETCH(uint32_t, colour);
    TVL60Picture picture;
    const QImage before = picture.Image();
    // The new picture really shows the first colours, so the comparison below means something.
    for (const QPoint seed : Seeds(group))
        QCOMPARE(before.pixel(seed), TVL60Picture::ToRgb(colour));
    Paint(picture, group, colour);
    QCOMPARE(Changed(before, picture.Image()).size(), 0);
}

void TestVL60Picture::coloursAreUnscaledAndInRgbOrder_data()
{
    QTest::addColumn<Group>("group");
    QTest::addColumn<uint32_t>("colour");
    QTest::addColumn<QRgb>("expected");
    QTest::newRow("white 254 is grey 254")
        << Group::White << uint32_t(254 + 254 * 256 + 254 * 65536) << qRgb(254, 254, 254);
    QTest::newRow("upper parts 1 2 3")
        << Group::Upper << uint32_t(1 + 2 * 256 + 3 * 65536) << qRgb(1, 2, 3);
    QTest::newRow("lower red 254 only") << Group::Lower << uint32_t(254) << qRgb(254, 0, 0);
    QTest::newRow("lower blue 254 only")
        << Group::Lower << uint32_t(254 * 65536) << qRgb(0, 0, 254);
    QTest::newRow("bits above blue ignored")
        << Group::Upper << uint32_t(0x01000000 | 7 | 8 << 8 | 9 << 16) << qRgb(7, 8, 9);
}

void TestVL60Picture::coloursAreUnscaledAndInRgbOrder()
{
    QFETCH(Group, group);
    QFETCH(uint32_t, colour);
    QFETCH(QRgb, expected);
    TVL60Picture picture;
    Paint(picture, group, colour);
    for (const QPoint seed : Seeds(group))
        QCOMPARE(picture.Image().pixel(seed), expected);
}

void TestVL60Picture::orderOfOperationsDoesNotMatter()
{
    std::array<Group, 3> order{Group::Upper, Group::Lower, Group::White};
    const auto colourOf = [](Group g) {
        return g == Group::Upper   ? Packed(200, 30, 90)
               : g == Group::Lower ? Packed(20, 180, 160)
                                   : Packed(77, 77, 77);
    };
    QImage reference;
    do {
        TVL60Picture picture;
        for (const Group g : order)
            Paint(picture, g, colourOf(g));
        if (reference.isNull())
            reference = picture.Image();
        else
            QCOMPARE(picture.Image(), reference);
    } while (std::next_permutation(order.begin(), order.end()));
}

// The picture control paints a colour only when it is shown, and then only the last one of
// each group: that must give the very picture every painting in turn gives, whatever came
// before, colours shared between groups included.
void TestVL60Picture::onlyTheLastColourOfEachGroupCounts_data()
{
    QTest::addColumn<uint32_t>("seed");
    QTest::newRow("a few colours, often shared") << 1u;
    QTest::newRow("another run") << 7u;
    QTest::newRow("a third run") << 2024u;
}

void TestVL60Picture::onlyTheLastColourOfEachGroupCounts()
{
    QFETCH(uint32_t, seed);
    // Four colours for three groups, so groups often hold the same colour; one of them is the
    // first painting's green.
    const std::array<uint32_t, 4> palette{Packed(0, 255, 0), Packed(0, 0, 0), Packed(254, 254, 254),
                                          Packed(60, 0, 200)};
    uint32_t state = seed;
    const auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return state >> 16;
    };
    TVL60Picture everyPainting;
    std::array<std::optional<uint32_t>, 3> last;
    for (int i = 0; i < 200; ++i) {
        const auto group = Group(next() % 3);
        const uint32_t colour = palette[next() % palette.size()];
        Paint(everyPainting, group, colour);
        last[size_t(group)] = colour;
    }
    TVL60Picture lastOnly;
    for (const Group g : {Group::Upper, Group::Lower, Group::White})
        if (last[size_t(g)])
            Paint(lastOnly, g, *last[size_t(g)]);
    QCOMPARE(lastOnly.Image(), everyPainting.Image());
}

void TestVL60Picture::bitmapMeetsItsConditions()
{
    // Stored as a 24-bit bitmap of 287 x 188.
    QFile file(TVL60Picture::BitmapResource);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(30);
    QCOMPARE(header.left(2), QByteArray("BM"));
    QCOMPARE(quint8(header[28]) | quint8(header[29]) << 8, 24);
    const QImage bitmap = TVL60Picture::LoadBitmap();
    QCOMPARE(bitmap.size(), QSize(vl60::PictureWidth, vl60::PictureHeight));

    // Find each group's painted pixels by painting the bare bitmap, then look at what the bitmap
    // had there: no pixel may already have the colour of the first painting.
    for (const auto &[group, first] :
         {std::pair{Group::Upper, Packed(0, 255, 0)}, {Group::Lower, Packed(0, 0, 255)}}) {
        TVL60Picture marker(bitmap);
        Paint(marker, group, Packed(255, 0, 255));
        const QList<QPoint> region = Changed(bitmap, marker.Image());
        QVERIFY(region.size() > 500);
        for (const QPoint p : region)
            QVERIFY2(bitmap.pixel(p) != TVL60Picture::ToRgb(first),
                     qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
    }

    // The first painting on the bare bitmap fills every strip as fully as on a plain ground.
    TVL60Picture onBitmap(bitmap), onPlain(Plain(qRgb(128, 128, 128)));
    for (TVL60Picture *p : {&onBitmap, &onPlain}) {
        p->SetUpperColour(Packed(0, 255, 0));
        p->SetLowerColour(Packed(0, 0, 255));
    }
    QCOMPARE(WithColour(onBitmap.Image(), qRgb(0, 255, 0)),
             WithColour(onPlain.Image(), qRgb(0, 255, 0)));
    QCOMPARE(WithColour(onBitmap.Image(), qRgb(0, 0, 255)),
             WithColour(onPlain.Image(), qRgb(0, 0, 255)));
}

void TestVL60Picture::lineLeavesOutItsEndPoint_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("length");
    QTest::newRow("down") << QPoint(99, 30) << QPoint(99, 34) << 4;
    QTest::newRow("up") << QPoint(77, 108) << QPoint(77, 103) << 5;
    QTest::newRow("left") << QPoint(10, 3) << QPoint(2, 3) << 8;
    QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(6, 6) << 6;
    QTest::newRow("steep") << QPoint(0, 0) << QPoint(3, 9) << 9;
    QTest::newRow("single point") << QPoint(5, 5) << QPoint(5, 5) << 0;
}

void TestVL60Picture::lineLeavesOutItsEndPoint()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, length);
    const raster::Pixels line = raster::Line(from, to);
    QCOMPARE(int(line.size()), length);
    QVERIFY(std::ranges::find(line, to) == line.end());
    if (length > 0)
        QCOMPARE(line.front(), from);
    for (size_t i = 1; i < line.size(); ++i)
        QVERIFY(std::abs(line[i].x() - line[i - 1].x()) <= 1 &&
                std::abs(line[i].y() - line[i - 1].y()) <= 1);
}

void TestVL60Picture::arcRunsCounterClockwise()
{
    // Box (0, 0, 40, 20): centre (20, 10). Right point (40, 10), top (20, 0), left (0, 10),
    // bottom (20, 20).
    const auto has = [](const raster::Pixels &px, QPoint p) {
        return std::ranges::find(px, p) != px.end();
    };
    const raster::Pixels rightToLeft = raster::Arc(0, 0, 40, 20, {40, 10}, {0, 10});
    QVERIFY(has(rightToLeft, {20, 0}));
    QVERIFY(!has(rightToLeft, {20, 20}));
    const raster::Pixels leftToRight = raster::Arc(0, 0, 40, 20, {0, 10}, {40, 10});
    QVERIFY(has(leftToRight, {20, 20}));
    QVERIFY(!has(leftToRight, {20, 0}));
    // The rays, not the points, fix the ends: a start point far outside still starts at the
    // ellipse, on its lower left.
    const raster::Pixels fromFar = raster::Arc(0, 0, 40, 20, {-100, 60}, {40, 10});
    QVERIFY(!has(fromFar, {0, 10}));
    QVERIFY(has(fromFar, {20, 20}));

    // One pixel wide and unbroken: every pixel touches the next, none touches the one after it.
    for (size_t i = 1; i < leftToRight.size(); ++i) {
        const QPoint a = leftToRight[i - 1], b = leftToRight[i];
        QVERIFY(a != b && std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1);
        if (i >= 2) {
            const QPoint c = leftToRight[i - 2];
            QVERIFY(std::abs(c.x() - b.x()) > 1 || std::abs(c.y() - b.y()) > 1);
        }
    }
}

void TestVL60Picture::borderFillStopsOnlyAtItsColour()
{
    // A square ring with a diagonal gap in one corner: a fill through horizontal and vertical
    // neighbours must not slip through it. Inside lies a pixel of a third colour, which the fill
    // passes over.
    const QRgb ground = qRgb(10, 10, 10), ink = qRgb(200, 0, 0), other = qRgb(0, 255, 0);
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(ground);
    for (int i = 3; i <= 12; ++i) {
        image.setPixel(i, 3, ink);
        image.setPixel(3, i, ink);
        image.setPixel(i, 12, ink);
        if (i < 12)
            image.setPixel(12, i, ink);
    }
    image.setPixel(12, 12, ground); // corner gone: (11,12) and (12,11) touch only diagonally
    image.setPixel(7, 7, other);

    QImage seedOnInk = image;
    raster::BorderFill(seedOnInk, {3, 5}, ink);
    QCOMPARE(seedOnInk, image);

    raster::BorderFill(image, {5, 5}, ink);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool inside = x >= 3 && x <= 12 && y >= 3 && y <= 12 && !(x == 12 && y == 12);
            QCOMPARE(image.pixel(x, y) == ink, inside);
        }
}

void TestVL60Picture::borderFillCopesWithLargeRegions()
{
    // A comb that makes the fill turn thousands of times; a recursive fill would run out of stack.
    QImage image(2000, 2000, QImage::Format_RGB32);
    image.fill(qRgb(255, 255, 255));
    const QRgb ink = qRgb(0, 0, 0);
    for (int x = 1; x < 1999; x += 2)
        for (int y = 0; y < 1999; ++y)
            image.setPixel(x, (x / 2) % 2 ? y + 1 : y, ink);
    raster::BorderFill(image, {0, 0}, ink);
    QCOMPARE(WithColour(image, qRgb(255, 255, 255)).size(), 0);
}

QTEST_GUILESS_MAIN(TestVL60Picture)
#include "tst_vl60picture.moc"
