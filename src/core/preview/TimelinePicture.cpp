#include "core/preview/TimelinePicture.h"

#include "core/captions/Captions.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double LeftMargin = 70; // the band names
constexpr double RightMargin = 8;
constexpr double BottomMargin = 22; // the time axis
constexpr double BandGap = 8;

const QColor ChannelColours[4] = {QColor(220, 30, 30), QColor(20, 160, 40), QColor(30, 60, 220),
                                  QColor(110, 110, 110)};

// A channel's 8-bit value from the packed colours of a band.
int Part(uint32_t packed, int channel)
{
    return int(packed >> (8 * channel) & 0xff);
}

} // namespace

TTimelineTexts TimelineTextsIn(const TCaptions &t)
{
    return {t.UpperBars,
            t.LowerBars,
            {t.RedLabel, t.GreenLabel, t.BlueLabel, t.WhiteLabel},
            t.DecimalPoint.isEmpty() ? u'.' : t.DecimalPoint.front()};
}

TTimelinePicture::TTimelinePicture(const TTimeline &timeline, const TTimelineTexts &texts)
    : m_timeline(timeline), m_texts(texts)
{
}

QRectF TTimelinePicture::plotRect(const QRectF &area, const QFontMetricsF &metrics)
{
    // Two rows of text above the plot: the legend, then the scene numbers.
    return area.adjusted(LeftMargin, 2 * metrics.height() + 4, -RightMargin, -BottomMargin);
}

QRectF TTimelinePicture::PlotRect(const QRectF &area, const QFont &font)
{
    return plotRect(area, QFontMetricsF(font));
}

double TTimelinePicture::XAt(const QRectF &area, int64_t ms) const
{
    return xOf(plotRect(area, QFontMetricsF(QFont())),
               std::clamp<int64_t>(ms, 0, m_timeline.CycleMs()));
}

TTimelineLayout TTimelinePicture::Layout(const QRectF &area, const QFontMetricsF &metrics) const
{
    TTimelineLayout layout;
    layout.Plot = plotRect(area, metrics);
    const double row = metrics.height();

    // The legend, right-aligned on the top row: a short line in each colour before its name.
    double legendWidth = 0;
    for (const QString &name : m_texts.Channels)
        legendWidth += 26 + metrics.horizontalAdvance(name);
    const double legendRight = area.right() - RightMargin;
    layout.Legend = QRectF(std::max(area.left(), legendRight - legendWidth), area.top(),
                           std::min(legendWidth, area.width()), row);

    // Each scene's number above the start of its fade, on the row below the legend.
    double lastNumberRight = -1e9;
    for (const TTimelineSegment &seg : m_timeline.Segments()) {
        const QString number = QString::number(seg.Scene);
        const double w = metrics.horizontalAdvance(number);
        const double left = std::min(xOf(layout.Plot, seg.FadeStart) + 2, area.right() - w);
        if (left <= lastNumberRight + 3)
            continue;
        layout.Numbers.append({seg.Scene, QRectF(left, area.top() + row + 2, w, row)});
        lastNumberRight = left + w;
    }
    return layout;
}

double TTimelinePicture::xOf(const QRectF &plot, int64_t ms) const
{
    const int64_t cycle = std::max<int64_t>(m_timeline.CycleMs(), 1);
    return plot.left() + plot.width() * double(ms) / double(cycle);
}

int64_t TTimelinePicture::TimeAt(const QRectF &area, double x) const
{
    const QRectF plot = PlotRect(area);
    if (plot.width() <= 0)
        return 0;
    const double share = std::clamp((x - plot.left()) / plot.width(), 0.0, 1.0);
    return std::llround(share * double(m_timeline.CycleMs()));
}

QString TTimelinePicture::AxisText(int64_t ms, QChar decimalPoint)
{
    const int64_t h = ms / 3'600'000;
    const int64_t min = ms / 60'000 % 60;
    const int64_t s = ms / 1000 % 60;
    const int64_t rest = ms % 1000;
    if (h > 0)
        return min > 0 ? u"%1h %2min"_s.arg(h).arg(min) : u"%1h"_s.arg(h);
    if (min > 0)
        return s > 0 ? u"%1min %2s"_s.arg(min).arg(s) : u"%1min"_s.arg(min);
    if (rest == 0)
        return u"%1s"_s.arg(s);
    return QString::number(double(ms) / 1000.0, 'g', 6).replace(u'.', decimalPoint) + u"s"_s;
}

void TTimelinePicture::Paint(QPainter &painter, const QRectF &area) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(area, Qt::white);
    const QFontMetricsF metrics(painter.font());
    const TTimelineLayout layout = Layout(area, metrics);
    const QRectF plot = layout.Plot;
    if (plot.width() < 10 || plot.height() < 2 * BandGap + 10) {
        painter.restore();
        return;
    }
    const double bandHeight = (plot.height() - BandGap) / 2;
    const QRectF upper(plot.left(), plot.top(), plot.width(), bandHeight);
    const QRectF lower(plot.left(), plot.top() + bandHeight + BandGap, plot.width(), bandHeight);

    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), upper.top(), LeftMargin - 6, upper.height()),
                     Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap, m_texts.UpperBars);
    painter.drawText(QRectF(area.left(), lower.top(), LeftMargin - 6, lower.height()),
                     Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap, m_texts.LowerBars);

    // Scene boundaries, and the numbers the layout found room for.
    painter.setPen(QPen(QColor(170, 170, 170), 0, Qt::DotLine));
    for (const TTimelineSegment &seg : m_timeline.Segments()) {
        const double x = xOf(plot, seg.FadeStart);
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
    painter.setPen(Qt::black);
    for (const TTimelineLayout::Number &number : layout.Numbers)
        painter.drawText(QPointF(number.Box.left(), number.Box.top() + metrics.ascent()),
                         QString::number(number.Scene));

    paintBand(painter, upper, true);
    paintBand(painter, lower, false);

    // The time axis: steps of a round length, at least 70 pixels apart.
    static constexpr int64_t Steps[] = {
        25,        50,        100,       250,        500,        1000,       2000,      5000,
        10'000,    15'000,    30'000,    60'000,     120'000,    300'000,    600'000,   900'000,
        1'800'000, 3'600'000, 7'200'000, 10'800'000, 21'600'000, 43'200'000, 86'400'000};
    const int64_t cycle = m_timeline.CycleMs();
    int64_t step = Steps[std::size(Steps) - 1];
    for (int64_t s : Steps) {
        if (cycle == 0 || plot.width() * double(s) / double(cycle) >= 70) {
            step = s;
            break;
        }
    }
    painter.setPen(Qt::black);
    painter.drawLine(QPointF(plot.left(), plot.bottom()), QPointF(plot.right(), plot.bottom()));
    for (int64_t t = 0; t <= cycle; t += step) {
        const double x = xOf(plot, t);
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
        const QString text = AxisText(t, m_texts.DecimalPoint);
        const double w = metrics.horizontalAdvance(text);
        const double left = std::clamp(x - w / 2, area.left(), area.right() - w);
        painter.drawText(QPointF(left, plot.bottom() + 4 + metrics.ascent()), text);
        if (cycle == 0)
            break;
    }

    // The legend on its own row.
    double left = layout.Legend.left();
    const double baseline = layout.Legend.top() + metrics.ascent();
    for (int c = 0; c < 4; ++c) {
        painter.setPen(ChannelColours[c]);
        painter.drawLine(QPointF(left + 2, baseline - metrics.ascent() / 2 + 1),
                         QPointF(left + 14, baseline - metrics.ascent() / 2 + 1));
        left += 18;
        painter.drawText(QPointF(left, baseline), m_texts.Channels[size_t(c)]);
        left += metrics.horizontalAdvance(m_texts.Channels[size_t(c)]) + 8;
    }
    painter.restore();
}

void TTimelinePicture::PaintPlayhead(QPainter &painter, const QRectF &area, int64_t ms) const
{
    const QRectF plot = plotRect(area, QFontMetricsF(painter.font()));
    const double x = xOf(plot, std::clamp<int64_t>(ms, 0, m_timeline.CycleMs()));
    painter.save();
    painter.setPen(QPen(QColor(0, 0, 0), 2));
    painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    painter.restore();
}

void TTimelinePicture::paintBand(QPainter &painter, const QRectF &band, bool upper) const
{
    painter.setPen(QColor(200, 200, 200));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(band);
    const int64_t cycle = m_timeline.CycleMs();
    if (m_timeline.Segments().isEmpty())
        return;

    // One sample per pixel column, and one at each boundary of a fade, where a curve bends.
    QList<int64_t> times;
    const int columns = std::max(1, int(band.width()));
    times.reserve(columns + 2 * m_timeline.Segments().size() + 1);
    for (int i = 0; i <= columns; ++i)
        times.append(int64_t(std::llround(double(cycle) * i / columns)));
    for (const TTimelineSegment &seg : m_timeline.Segments())
        times << seg.FadeStart << seg.HoldStart;
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end()), times.end());

    std::array<QPolygonF, 4> curves;
    for (QPolygonF &c : curves)
        c.reserve(times.size());
    const double scale = (band.height() - 2) / 255.0;
    for (int64_t t : times) {
        const TLedColours colours = m_timeline.At(t);
        const uint32_t bars = upper ? colours.Upper : colours.Lower;
        const double x = xOf(band, t);
        for (int c = 0; c < 3; ++c)
            curves[size_t(c)].append(QPointF(x, band.bottom() - 1 - Part(bars, c) * scale));
        curves[3].append(QPointF(x, band.bottom() - 1 - Part(colours.White, 0) * scale));
    }
    for (int c = 3; c >= 0; --c) {
        painter.setPen(QPen(ChannelColours[c], 1));
        painter.drawPolyline(curves[size_t(c)]);
    }
}
