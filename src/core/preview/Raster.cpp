#include "core/preview/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace raster {
namespace {

int RoundHalfUp(double v)
{
    return static_cast<int>(std::floor(v + 0.5));
}

bool Touching(QPoint a, QPoint b)
{
    return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1;
}

// Drops the corner pixel of every L-shaped step, so the curve is one pixel wide while staying
// 8-connected.
Pixels Thin(const Pixels &curve)
{
    Pixels out;
    out.reserve(curve.size());
    for (size_t i = 0; i < curve.size(); ++i) {
        const bool inner = !out.empty() && i + 1 < curve.size();
        if (inner && Touching(out.back(), curve[i + 1]))
            continue;
        out.push_back(curve[i]);
    }
    return out;
}

} // namespace

Pixels Arc(int l, int t, int r, int b, QPoint from, QPoint to)
{
    const double cx = (l + r) / 2.0;
    const double cy = (t + b) / 2.0;
    const double ax = std::abs(r - l) / 2.0;
    const double ay = std::abs(b - t) / 2.0;
    if (ax == 0.0 || ay == 0.0)
        return Line(QPoint(std::min(l, r), std::min(t, b)), QPoint(std::max(l, r), std::max(t, b)));

    // Parameter angle of the point where the ray through p meets the ellipse, measured with y
    // upwards so that growing angles run counter-clockwise on the screen.
    const auto angleOf = [&](QPoint p) {
        return std::atan2(-(p.y() - cy) / ay, (p.x() - cx) / ax);
    };
    const double start = angleOf(from);
    double sweep = angleOf(to) - start;
    constexpr double fullTurn = 2.0 * std::numbers::pi;
    if (sweep <= 0.0)
        sweep += fullTurn;

    // A step of a quarter pixel along the larger axis: consecutive samples never skip a pixel.
    const int steps = static_cast<int>(std::ceil(sweep * std::max(ax, ay) * 4.0));
    Pixels curve;
    curve.reserve(static_cast<size_t>(steps) / 2 + 2);
    for (int i = 0; i <= steps; ++i) {
        const double a = start + sweep * i / steps;
        const QPoint p(RoundHalfUp(cx + ax * std::cos(a)), RoundHalfUp(cy - ay * std::sin(a)));
        if (curve.empty() || curve.back() != p)
            curve.push_back(p);
    }
    return Thin(curve);
}

Pixels Line(QPoint from, QPoint to)
{
    Pixels line;
    int x = from.x(), y = from.y();
    const int dx = std::abs(to.x() - x), dy = -std::abs(to.y() - y);
    const int sx = x < to.x() ? 1 : -1, sy = y < to.y() ? 1 : -1;
    int err = dx + dy;
    while (x != to.x() || y != to.y()) {
        line.emplace_back(x, y);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    return line;
}

Pixels FilledEllipse(int l, int t, int r, int b)
{
    if (l > r)
        std::swap(l, r);
    if (t > b)
        std::swap(t, b);
    // A pixel belongs when its centre lies inside the ellipse grown by half a pixel, which makes
    // the figure reach exactly the box's corner rows and columns.
    const double cx = (l + r) / 2.0, cy = (t + b) / 2.0;
    const double ax = (r - l) / 2.0 + 0.5, ay = (b - t) / 2.0 + 0.5;
    Pixels disc;
    for (int y = t; y <= b; ++y) {
        for (int x = l; x <= r; ++x) {
            const double u = (x - cx) / ax, v = (y - cy) / ay;
            if (u * u + v * v <= 1.0)
                disc.emplace_back(x, y);
        }
    }
    return disc;
}

Pixels FilledPolygon(std::span<const QPoint> corners)
{
    Pixels result;
    if (corners.empty())
        return result;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Pixels edge = Line(corners[i], corners[(i + 1) % corners.size()]);
        result.insert(result.end(), edge.begin(), edge.end());
    }
    if (corners.size() == 1)
        result.push_back(corners.front());

    const auto [lowY, highY] = std::minmax_element(
        corners.begin(), corners.end(), [](QPoint a, QPoint b) { return a.y() < b.y(); });
    std::vector<double> crossings;
    for (int y = lowY->y(); y <= highY->y(); ++y) {
        crossings.clear();
        for (size_t i = 0; i < corners.size(); ++i) {
            const QPoint a = corners[i], b = corners[(i + 1) % corners.size()];
            // Half-open in y, so a vertex shared by two edges counts once.
            if ((a.y() <= y && y < b.y()) || (b.y() <= y && y < a.y()))
                crossings.push_back(a.x() + double(y - a.y()) * (b.x() - a.x()) / (b.y() - a.y()));
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            for (int x = int(std::ceil(crossings[i])); x <= int(std::floor(crossings[i + 1])); ++x)
                result.emplace_back(x, y);
        }
    }
    std::sort(result.begin(), result.end(),
              [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

void BorderFill(QImage &image, QPoint seed, QRgb colour)
{
    BorderFill(Canvas::Of(image), seed, colour);
}

void BorderFill(Canvas canvas, QPoint seed, QRgb colour)
{
    const int w = canvas.Width, h = canvas.Height;
    if (seed.x() < 0 || seed.y() < 0 || seed.x() >= w || seed.y() >= h)
        return;
    const qsizetype stride = canvas.Stride;
    QRgb *bits = canvas.Bits;
    colour |= 0xff000000u;
    if (bits[seed.y() * stride + seed.x()] == colour)
        return;

    // A pixel from which a span still has to be filled, with the span it was found from: that
    // span is filled already, so the row it lies in need not be looked at there again.
    struct Pending
    {
        int x, y;
        int fromY, fromLeft, fromRight;
    };
    // Kept between calls so a painting allocates nothing.
    thread_local std::vector<Pending> pending;
    pending.clear();
    pending.push_back({seed.x(), seed.y(), -1, 0, -1});

    while (!pending.empty()) {
        const Pending p = pending.back();
        pending.pop_back();
        QRgb *row = bits + p.y * stride;
        if (row[p.x] == colour)
            continue;
        int left = p.x, right = p.x;
        while (left > 0 && row[left - 1] != colour)
            --left;
        while (right < w - 1 && row[right + 1] != colour)
            ++right;
        std::fill(row + left, row + right + 1, colour);

        // One seed for each run of unfilled pixels in the rows above and below the span.
        for (const int y : {p.y - 1, p.y + 1}) {
            if (y < 0 || y >= h)
                continue;
            const QRgb *next = bits + y * stride;
            int x = left;
            while (x <= right) {
                if (y == p.fromY && x >= p.fromLeft && x <= p.fromRight) {
                    x = p.fromRight + 1;
                    continue;
                }
                if (next[x] == colour) {
                    ++x;
                    continue;
                }
                pending.push_back({x, y, p.y, left, right});
                while (x <= right && next[x] != colour)
                    ++x;
            }
        }
    }
}

} // namespace raster
