#pragma once

#include "core/sequences/Timeline.h"

#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>
#include <array>
#include <cstdint>

class QFontMetricsF;
class QPainter;
struct TCaptions;

// Where the parts of a timeline picture stand: the legend on the top row, the scenes' numbers
// on the row below it, so that neither can cover the other, and the plot below both.
struct TTimelineLayout
{
    QRectF Plot;
    QRectF Legend;
    struct Number
    {
        int32_t Scene = 0;
        QRectF Box;
    };
    QList<Number> Numbers; // left to right; a number that would overlap its neighbour is left out
};

// The names the picture writes: the two bands and the legend of the four colours.
struct TTimelineTexts
{
    QString UpperBars;
    QString LowerBars;
    std::array<QString, 4> Channels; // red, green, blue, white
    QChar DecimalPoint = u'.';       // of the language, in the time axis' fractions
};

// The picture's texts in the language of t, for the editor's windows and the report alike.
TTimelineTexts TimelineTextsIn(const TCaptions &t);

// The picture of one cycle: the levels of red, green, blue and white over time, the upper bars
// in one band and the lower bars in the other, with the scenes' boundaries marked and numbered
// and a time axis in h/min/s below. The editor's window and the report draw the same picture.
class TTimelinePicture
{
public:
    TTimelinePicture(const TTimeline &timeline, const TTimelineTexts &texts);

    // Draws into `area` (any device: a widget, an image, a PDF page), with the painter's font.
    void Paint(QPainter &painter, const QRectF &area) const;

    // Where Paint puts the plot, the legend and the scene numbers, for text of `metrics`.
    TTimelineLayout Layout(const QRectF &area, const QFontMetricsF &metrics) const;

    // The playhead: a line across both bands where the cycle stands ms in.
    void PaintPlayhead(QPainter &painter, const QRectF &area, int64_t ms) const;

    // The time under x in a picture drawn into `area`, clamped to the cycle, and the x of a
    // time; both depend on the width alone.
    int64_t TimeAt(const QRectF &area, double x) const;
    double XAt(const QRectF &area, int64_t ms) const;

    // The plot's own rectangle inside `area` for text in `font`, without the legend, the scene
    // numbers, the band names and the time axis.
    static QRectF PlotRect(const QRectF &area, const QFont &font = QFont());

    // A time axis text: "0s", "2.5s", "1min 30s", "1h 10min"; "2,5s" with a decimal comma.
    static QString AxisText(int64_t ms, QChar decimalPoint = u'.');

private:
    void paintBand(QPainter &painter, const QRectF &band, bool upper) const;
    double xOf(const QRectF &plot, int64_t ms) const;
    static QRectF plotRect(const QRectF &area, const QFontMetricsF &metrics);

    const TTimeline &m_timeline;
    TTimelineTexts m_texts;
};
