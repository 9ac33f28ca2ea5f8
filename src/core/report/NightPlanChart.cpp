#include "core/report/NightPlanChart.h"

#include "core/plan/PlanText.h"

#include <QPainter>
#include <QStringList>
#include <QTimeZone>
#include <array>
#include <utility>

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
                   QSize size, const TCaptions &words)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const QFontMetrics fm = p.fontMetrics();
    // Room for the hours at the left and the months below; what is left is the year.
    const QRect plot =
        QRect(QPoint(0, 0), size)
            .adjusted(fm.horizontalAdvance(QStringLiteral("18")) + 6, 2, -2, -(fm.height() + 4));
    p.fillRect(plot, QColor(0xFF, 0xF8, 0xE0)); // day
    const int days = int(year.Nights.size());
    if (days == 0 || plot.width() < 1 || plot.height() < 1)
        return image;
    const auto xOf = [&](int day) { return plot.left() + day * plot.width() / days; };
    const double dayMs = 86400000.0;
    for (int d = 0; d < days; ++d) {
        const TYearNight &n = year.Nights.at(d);
        const int x0 = xOf(d);
        const int x1 = std::max(x0 + 1, xOf(d + 1));
        if (n.Kind == TSunNightKind::PolarNight) {
            p.fillRect(QRect(x0, plot.top(), x1 - x0, plot.height()), QColor(0x30, 0x30, 0x40));
            continue;
        }
        if (n.Kind != TSunNightKind::Night)
            continue;
        // The picture runs from noon of the date to noon of the next day, upwards.
        const QDateTime noon(n.Date, QTime(12, 0), zone);
        const TNightPlan night = PlanNight(basic, 0, QDateTime::fromMSecsSinceEpoch(n.OnMs, zone),
                                           QDateTime::fromMSecsSinceEpoch(n.OffMs, zone));
        for (const TSegment &s : night.Segments) {
            const double a = double(s.From.toMSecsSinceEpoch() - noon.toMSecsSinceEpoch()) / dayMs;
            const double b = double(s.To.toMSecsSinceEpoch() - noon.toMSecsSinceEpoch()) / dayMs;
            const int y0 = plot.bottom() + 1 - int(std::clamp(b, 0.0, 1.0) * plot.height());
            const int y1 = plot.bottom() + 1 - int(std::clamp(a, 0.0, 1.0) * plot.height());
            p.fillRect(QRect(x0, y0, x1 - x0, std::max(1, y1 - y0)), StateColour(s.State));
        }
    }
    // 18:00, midnight and 06:00 across, with their hours at the left.
    const std::array<std::pair<int, const char *>, 3> hours{
        {{6, "18"}, {12, "0"}, {18, "6"}}}; // hours after noon, label
    for (const auto &[after, label] : hours) {
        const int y = plot.bottom() + 1 - after * plot.height() / 24;
        p.setPen(QColor(0, 0, 0, after == 12 ? 110 : 50));
        p.drawLine(plot.left(), y, plot.right(), y);
        const QString text = QString::fromLatin1(label);
        p.setPen(Qt::black);
        p.drawText(plot.left() - 3 - fm.horizontalAdvance(text), y - fm.height() / 2 + fm.ascent(),
                   text);
    }
    // The first of each month, and the month's name below where it has room.
    const QStringList months = words.PlanMonths.split(u' ', Qt::SkipEmptyParts);
    for (int m = 1; m <= 12; ++m) {
        const int x = xOf(QDate(year.Year, m, 1).dayOfYear() - 1);
        const int next = m < 12 ? xOf(QDate(year.Year, m + 1, 1).dayOfYear() - 1) : plot.right();
        if (m > 1) {
            p.setPen(QColor(0, 0, 0, 90));
            p.drawLine(x, plot.top(), x, plot.bottom());
        }
        if (m - 1 < months.size()) {
            const QString &name = months.at(m - 1);
            if (fm.horizontalAdvance(name) + 2 <= next - x) {
                p.setPen(Qt::black);
                p.drawText(x + (next - x - fm.horizontalAdvance(name)) / 2,
                           plot.bottom() + 3 + fm.ascent(), name);
            }
        }
    }
    return image;
}

} // namespace plan
