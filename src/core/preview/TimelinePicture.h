#pragma once

#include "core/sequences/Timeline.h"

#include <QRectF>
#include <QString>
#include <array>
#include <cstdint>

class QPainter;

// The names the picture writes: the two bands and the legend of the four colours.
struct TTimelineTexts
{
    QString UpperBars;
    QString LowerBars;
    std::array<QString, 4> Channels; // red, green, blue, white
    QChar DecimalPoint = u'.';       // of the language, in the time axis' fractions
};

// The picture of one cycle: the levels of red, green, blue and white over time, the upper bars
// in one band and the lower bars in the other, with the scenes' boundaries marked and numbered
// and a time axis in h/min/s below. The editor's window and the report draw the same picture.
class TTimelinePicture
{
public:
    TTimelinePicture(const TTimeline &timeline, const TTimelineTexts &texts);

    // Draws into `area` (any device: a widget, an image, a PDF page), with the painter's font.
    void Paint(QPainter &painter, const QRectF &area) const;

    // The time under x in a picture drawn into `area`, clamped to the cycle.
    int64_t TimeAt(const QRectF &area, double x) const;

    // The plot's own rectangle inside `area`, without the band names and the time axis.
    static QRectF PlotRect(const QRectF &area);

    // A time axis text: "0s", "2.5s", "1min 30s", "1h 10min"; "2,5s" with a decimal comma.
    static QString AxisText(int64_t ms, QChar decimalPoint = u'.');

private:
    void paintBand(QPainter &painter, const QRectF &band, bool upper) const;
    double xOf(const QRectF &plot, int64_t ms) const;

    const TTimeline &m_timeline;
    TTimelineTexts m_texts;
};
