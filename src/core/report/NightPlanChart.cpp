#include "core/report/NightPlanChart.h"

#include "core/plan/PlanText.h"

#include <QPainter>
#include <QTimeZone>

namespace plan {

namespace {

QColor sceneColour(const TScene &s)
{
    return QColor(std::clamp(s.RedUpper, 0, 255), std::clamp(s.GreenUpper, 0, 255),
                  std::clamp(s.BlueUpper, 0, 255));
}

} // namespace

QColor StateColour(TState state)
{
    switch (state) {
    case TState::PowerOn:
        return QColor(0xE8, 0xA8, 0x30);
    case TState::Reduction1:
        return QColor(0x58, 0x9C, 0xD8);
    case TState::Reduction2:
        return QColor(0x80, 0x60, 0xC0);
    }
    return Qt::gray;
}

void PaintNightChart(QPainter &painter, const QRect &area, const TNightPlan &night,
                     const std::array<TSceneList, 3> &sequences, const TCaptions &words)
{
    painter.save();
    painter.fillRect(area, Qt::white);
    const QFontMetrics fm = painter.fontMetrics();
    const int axis = fm.height() + 6;
    const QRect plot = area.adjusted(4, 4, -4, -axis);
    painter.setPen(Qt::black);
    painter.drawRect(plot.adjusted(0, 0, -1, -1));
    const qint64 on = night.On.toMSecsSinceEpoch();
    const qint64 length = night.Off.toMSecsSinceEpoch() - on;
    if (length <= 0 || night.Segments.isEmpty()) {
        painter.restore();
        return;
    }
    auto xOf = [&](const QDateTime &t) {
        return plot.left() +
               int(double(t.toMSecsSinceEpoch() - on) / double(length) * plot.width());
    };
    // Hours across: a tick and the clock time at every full hour that has room.
    const QTimeZone zone = night.On.timeZone();
    QDateTime hour = night.On;
    hour = QDateTime(hour.date(), QTime(hour.time().hour(), 0), zone).addSecs(3600);
    int lastLabel = -1000;
    painter.setPen(QColor(0x90, 0x90, 0x90));
    for (; hour < night.Off; hour = hour.addSecs(3600)) {
        const int x = xOf(hour);
        painter.drawLine(x, plot.bottom(), x, plot.bottom() + 3);
        const QString text = hour.toString(QStringLiteral("HH"));
        if (x - lastLabel > fm.horizontalAdvance(text) + 6 &&
            x + fm.horizontalAdvance(text) < plot.right()) {
            painter.drawText(x - fm.horizontalAdvance(text) / 2, plot.bottom() + 4 + fm.ascent(),
                             text);
            lastLabel = x;
        }
    }
    for (const TSegment &s : night.Segments) {
        const int x0 = xOf(s.From);
        const int x1 = std::max(x0 + 1, xOf(s.To));
        const int h = int(double(std::min(s.Level, 255)) / 255.0 * (plot.height() - 2));
        const QRect bar(x0, plot.bottom() - h, x1 - x0, h);
        painter.fillRect(bar, StateColour(s.State));
        painter.setPen(Qt::black);
        painter.drawLine(x0, plot.top(), x0, plot.bottom());
        // Label and strip where the segment is wide enough to hold them.
        const QString percent = QStringLiteral("%1 %").arg(PercentOf(s.Level));
        const QString sequence = SequenceName(s.Sequence, words);
        const int textWidth =
            std::max(fm.horizontalAdvance(percent), fm.horizontalAdvance(sequence));
        if (x1 - x0 < textWidth + 6)
            continue;
        const int top = plot.top() + 4;
        painter.drawText(x0 + 3, top + fm.ascent(), percent);
        painter.drawText(x0 + 3, top + fm.height() + fm.ascent(), sequence);
        if (s.Sequence >= 1 && s.Sequence <= 3) {
            const TSceneList &list = sequences[size_t(s.Sequence - 1)];
            const int n = list.Count();
            const int cell = std::clamp((x1 - x0 - 6) / std::max(n, 1), 2, 12);
            const int y = top + 2 * fm.height() + 2;
            for (int k = 1; k <= n && x0 + 3 + k * cell < x1 - 2; ++k) {
                const QRect box(x0 + 3 + (k - 1) * cell, y, cell, 10);
                painter.fillRect(box, sceneColour(list.Scene(k)));
            }
            painter.setPen(QColor(0x40, 0x40, 0x40));
            painter.drawRect(QRect(x0 + 3, y, std::min(n, (x1 - x0 - 6) / cell) * cell, 10)
                                 .adjusted(0, 0, -1, -1));
        }
    }
    painter.restore();
}

QImage YearPicture(const TBasicSettings &basic, const TYearPlan &year, const QTimeZone &zone,
                   QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0xFF, 0xF8, 0xE0)); // day
    const int days = int(year.Nights.size());
    if (days == 0)
        return image;
    QPainter p(&image);
    const double dayMs = 86400000.0;
    for (int d = 0; d < days; ++d) {
        const TYearNight &n = year.Nights.at(d);
        const int x0 = d * size.width() / days;
        const int x1 = std::max(x0 + 1, (d + 1) * size.width() / days);
        if (n.Kind == TSunNightKind::PolarNight) {
            p.fillRect(QRect(x0, 0, x1 - x0, size.height()), QColor(0x30, 0x30, 0x40));
            continue;
        }
        if (n.Kind != TSunNightKind::Night)
            continue;
        // The picture runs from noon of the date to noon of the next day.
        const QDateTime noon(n.Date, QTime(12, 0), zone);
        const TNightPlan night = PlanNight(basic, 0, QDateTime::fromMSecsSinceEpoch(n.OnMs, zone),
                                           QDateTime::fromMSecsSinceEpoch(n.OffMs, zone));
        for (const TSegment &s : night.Segments) {
            const double a = double(s.From.toMSecsSinceEpoch() - noon.toMSecsSinceEpoch()) / dayMs;
            const double b = double(s.To.toMSecsSinceEpoch() - noon.toMSecsSinceEpoch()) / dayMs;
            const int y0 = size.height() - int(std::clamp(b, 0.0, 1.0) * size.height());
            const int y1 = size.height() - int(std::clamp(a, 0.0, 1.0) * size.height());
            p.fillRect(QRect(x0, y0, x1 - x0, std::max(1, y1 - y0)), StateColour(s.State));
        }
    }
    // Midnight and the first of each month.
    p.setPen(QColor(0, 0, 0, 90));
    p.drawLine(0, size.height() / 2, size.width(), size.height() / 2);
    for (int m = 2; m <= 12; ++m) {
        const int x = (QDate(year.Year, m, 1).dayOfYear() - 1) * size.width() / days;
        p.drawLine(x, 0, x, size.height());
    }
    return image;
}

} // namespace plan
