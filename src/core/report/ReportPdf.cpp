#include "core/report/ReportPdf.h"

#include "core/preview/TimelinePicture.h"
#include "core/report/NightPlanChart.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

using Kind = TReportPlaced::Kind;
using Part = TReportPlaced::Part;

// Geometry in points (1/72 inch); A4 is 595.28 × 841.89 points.
constexpr int Resolution = 720; // device units per inch: ten per point
constexpr double Unit = Resolution / 72.0;
constexpr double PageWidth = 595.28;
constexpr double PageHeight = 841.89;
constexpr double Left = 42.5; // 15 mm
constexpr double Width = PageWidth - 2 * Left;
constexpr double Top = 40;
constexpr double Bottom = PageHeight - 60; // the footer lies below
constexpr double FooterTop = PageHeight - 52;

constexpr double LabelWidth = 150;
constexpr double LineHeight = 12;
constexpr double TitleHeight = 34;
constexpr double HeadingHeight = 24;
constexpr double SequenceHeadingHeight = 32;
constexpr double ContinuedHeight = 22;
constexpr double TableHeaderHeight = 15;
constexpr double SceneHeight = 13;
constexpr double CycleHeight = 18;
constexpr double TimelineHeight = 150;
constexpr double NoteHeight = 16;
constexpr double UnusedHeight = 24;
constexpr double SignatureHeight = 80;
constexpr double NightChartHeight = 130;

// Scene table columns: number, upper bars, lower bars, white, fade, hold.
constexpr std::array<double, 6> Columns{34, 112, 112, 46, 103, 103};
constexpr double SwatchWidth = 11;

const QColor Ink(0x1A, 0x1A, 0x1A);
const QColor Muted(0x55, 0x5B, 0x66);
const QColor Accent(0x1F, 0x3A, 0x5F);
const QColor Alert(0xB0, 0x00, 0x20);
const QColor Rule(0xB8, 0xBE, 0xC8);
const QColor Shade(0xF0, 0xF2, 0xF5);

struct Fonts
{
    QFont Body, Label, Mono, Title, Heading, Small, SmallBold, Table, TableBold, Footer, FooterMono;
};

QFont font(const QString &family, double points, bool bold = false, bool italic = false)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleHint(family.contains(u"Mono"_s) ? QFont::Monospace : QFont::SansSerif);
    // A spacing of any size turns ligatures off, so "fi" stays two letters for search and copy.
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.05);
    return f;
}

Fonts makeFonts()
{
    const QString sans = u"DejaVu Sans"_s;
    const QString mono = u"DejaVu Sans Mono"_s;
    return {font(sans, 9),          font(sans, 8.5), font(mono, 8.5),     font(sans, 16, true),
            font(sans, 11.5, true), font(sans, 8),   font(sans, 8, true), font(sans, 7.8),
            font(sans, 7.8, true),  font(sans, 7.2), font(mono, 7)};
}

// Measures texts in points on the device the report is drawn on.
class Measure
{
public:
    explicit Measure(const QPaintDevice *device) : m_device(device) {}

    double width(const QFont &f, const QString &text) const
    {
        return QFontMetricsF(f, m_device).horizontalAdvance(text) / Unit;
    }

    // Breaks text at blanks so that each line fits width; a word longer than width is cut.
    QStringList wrap(const QFont &f, const QString &text, double maxWidth) const
    {
        QStringList lines;
        QString line;
        const QStringList words = text.split(u' ');
        for (const QString &word : words) {
            const QString candidate = line.isEmpty() ? word : line + u' ' + word;
            if (width(f, candidate) <= maxWidth || line.isEmpty()) {
                line = candidate;
            } else {
                lines << line;
                line = word;
            }
            while (width(f, line) > maxWidth && line.size() > 1) {
                qsizetype fit = line.size() - 1;
                while (fit > 1 && width(f, line.left(fit)) > maxWidth)
                    --fit;
                lines << line.left(fit);
                line = line.mid(fit);
            }
        }
        lines << line;
        return lines;
    }

private:
    const QPaintDevice *m_device;
};

// One piece of the flow before it is put on a page.
struct Flow
{
    TReportPlaced Item;
    double KeepWithNext = 0; // room that must be left below it on the same page
};

QList<Flow> flowOf(const TCommissioningReport &r, const Fonts &fonts, const Measure &m)
{
    QList<Flow> flow;
    auto add = [&](TReportPlaced item, double keep = 0) { flow.append({std::move(item), keep}); };
    auto rows = [&](const QList<TReportRow> &list, Part part) {
        for (qsizetype i = 0; i < list.size(); ++i) {
            const TReportRow &row = list.at(i);
            TReportPlaced item;
            item.What = Kind::Row;
            item.Section = part;
            item.Index = int(i);
            item.Lines = m.wrap(row.Mono ? fonts.Mono : fonts.Body, row.Value, Width - LabelWidth);
            item.Height = LineHeight * double(item.Lines.size()) + 1;
            add(item);
        }
    };
    auto heading = [&](Part part) {
        TReportPlaced item;
        item.What = Kind::Heading;
        item.Section = part;
        item.Height = HeadingHeight;
        add(item, LineHeight * 2);
    };

    add({Kind::Title, Part::Other, -1, -1, 0, TitleHeight, {}});
    rows(r.Header, Part::Header);
    heading(Part::Basic);
    rows(r.Basic, Part::Basic);
    if (!r.AssignmentTitle.isEmpty()) {
        heading(Part::Assignment);
        rows(r.Assignment, Part::Assignment);
    }
    if (!r.NoSequences.isEmpty())
        add({Kind::Note, Part::Other, -1, 0, 0, NoteHeight + 8, {r.NoSequences}});

    for (qsizetype k = 0; k < r.Sequences.size(); ++k) {
        const TReportSequence &seq = r.Sequences.at(k);
        const int s = int(k);
        if (seq.Unused) {
            add({Kind::UnusedSequence, Part::Other, s, -1, 0, UnusedHeight, {}});
            continue;
        }
        add({Kind::SequenceHeading, Part::Other, s, -1, 0, SequenceHeadingHeight, {}},
            TableHeaderHeight + SceneHeight);
        add({Kind::TableHeader, Part::Other, s, -1, 0, TableHeaderHeight, {}}, SceneHeight);
        for (qsizetype n = 0; n < seq.Scenes.size(); ++n) {
            // The last scene stays with the cycle time below it.
            const bool last = n + 1 == seq.Scenes.size();
            add({Kind::SceneRow, Part::Other, s, int(n), 0, SceneHeight, {}},
                last ? CycleHeight : 0);
        }
        add({Kind::Cycle, Part::Other, s, -1, 0, CycleHeight, {}});
        add({Kind::Timeline, Part::Other, s, -1, 0, TimelineHeight, {}});
    }
    if (r.AnyFlagged) {
        const QStringList lines = m.wrap(fonts.Small, r.FlagNote, Width);
        add({Kind::Note, Part::Other, -1, 1, 0, NoteHeight * double(lines.size()), lines});
    }
    if (!r.NightTitle.isEmpty()) {
        QStringList lines;
        for (const QString &line : r.NightLines)
            lines << m.wrap(fonts.Body, line, Width);
        add({Kind::NightPlan, Part::Other, -1, -1, 0,
             HeadingHeight + NightChartHeight + 6 + LineHeight * double(lines.size()) + 6, lines});
    }
    add({Kind::Signature, Part::Other, -1, -1, 0, SignatureHeight, {}});
    return flow;
}

QList<TReportPage> paginate(const QList<Flow> &flow)
{
    QList<TReportPage> pages(1);
    double y = Top;
    for (const Flow &f : flow) {
        const bool sceneOrCycle = f.Item.What == Kind::SceneRow || f.Item.What == Kind::Cycle ||
                                  f.Item.What == Kind::Timeline;
        const bool atTop = pages.back().Items.isEmpty();
        if (!atTop && y + f.Item.Height + f.KeepWithNext > Bottom) {
            pages.append(TReportPage());
            y = Top;
            // A sequence that goes on names itself again, and its table its columns.
            if (sceneOrCycle) {
                pages.back().Items.append({Kind::ContinuedHeading,
                                           Part::Other,
                                           f.Item.Sequence,
                                           -1,
                                           y,
                                           ContinuedHeight,
                                           {}});
                y += ContinuedHeight;
                if (f.Item.What == Kind::SceneRow) {
                    pages.back().Items.append({Kind::TableHeader,
                                               Part::Other,
                                               f.Item.Sequence,
                                               -1,
                                               y,
                                               TableHeaderHeight,
                                               {}});
                    y += TableHeaderHeight;
                }
            }
        }
        TReportPlaced item = f.Item;
        item.Y = y;
        pages.back().Items.append(item);
        y += item.Height;
    }
    return pages;
}

QList<TReportPage> layoutOn(const TCommissioningReport &r, const QPaintDevice *device)
{
    const Fonts fonts = makeFonts();
    return paginate(flowOf(r, fonts, Measure(device)));
}

void setupWriter(QPdfWriter &writer, const TCommissioningReport &r)
{
    writer.setResolution(Resolution);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Portrait);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(r.Title);
    writer.setCreator(u"Halvor Vantix Lumetry Tool"_s);
}

// Paints in points on a device of Resolution units per inch.
class Painter
{
public:
    Painter(QPainter &p, const Fonts &fonts) : m_p(p), m_f(fonts) {}

    static QRectF box(double x, double y, double w, double h)
    {
        return {x * Unit, y * Unit, w * Unit, h * Unit};
    }

    void text(double x, double y, double w, double h, const QFont &f, const QColor &c,
              const QString &s, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
    {
        m_p.setFont(f);
        m_p.setPen(c);
        const QString shown =
            QFontMetricsF(f, m_p.device()).elidedText(s, Qt::ElideRight, w * Unit);
        m_p.drawText(box(x, y, w, h), int(align), shown);
    }

    double width(const QFont &f, const QString &s) const
    {
        return QFontMetricsF(f, m_p.device()).horizontalAdvance(s) / Unit;
    }

    void line(double x1, double y1, double x2, double y2, const QColor &c, double width = 0.5)
    {
        m_p.setPen(QPen(c, width * Unit));
        m_p.drawLine(QPointF(x1 * Unit, y1 * Unit), QPointF(x2 * Unit, y2 * Unit));
    }

    // The timeline picture in points, its texts in the font `f` at the size they print.
    void timeline(const TTimeline &timeline, const TTimelineTexts &texts, const QRectF &area,
                  const QFont &f)
    {
        m_p.save();
        m_p.scale(Unit, Unit);
        QFont scaled = f;
        scaled.setPointSizeF(f.pointSizeF() / Unit);
        m_p.setFont(scaled);
        TTimelinePicture(timeline, texts).Paint(m_p, area);
        m_p.restore();
    }

    // The night plan's chart in points, its texts in the font `f` at the size they print.
    void nightChart(const TCommissioningReport &r, const QRectF &area, const QFont &f)
    {
        m_p.save();
        m_p.scale(Unit, Unit);
        QFont scaled = f;
        scaled.setPointSizeF(f.pointSizeF() / Unit);
        m_p.setFont(scaled);
        plan::PaintNightChart(m_p, area.toRect(), r.Night, r.NightSequences, r.Texts);
        m_p.restore();
    }

    void fill(double x, double y, double w, double h, const QColor &c)
    {
        m_p.fillRect(box(x, y, w, h), c);
    }

    // A colour as the luminaire picture paints it; a value it cannot paint gets a cross.
    void swatch(double x, double y, const std::array<int32_t, 3> &rgb)
    {
        const QRectF r = box(x, y + 2, SwatchWidth - 2, SceneHeight - 4);
        const bool paintable =
            std::all_of(rgb.begin(), rgb.end(), [](int32_t v) { return v >= 0 && v <= 255; });
        m_p.setPen(QPen(Muted, 0.4 * Unit));
        m_p.setBrush(paintable ? QColor(rgb[0], rgb[1], rgb[2]) : QColor(Qt::white));
        m_p.drawRect(r);
        if (!paintable) {
            m_p.setPen(QPen(Alert, 0.6 * Unit));
            m_p.drawLine(r.topLeft(), r.bottomRight());
            m_p.drawLine(r.bottomLeft(), r.topRight());
        }
        m_p.setBrush(Qt::NoBrush);
    }

    const Fonts &fonts() const { return m_f; }

private:
    QPainter &m_p;
    const Fonts &m_f;
};

const TReportRow &rowOf(const TCommissioningReport &r, const TReportPlaced &item)
{
    switch (item.Section) {
    case Part::Basic:
        return r.Basic.at(item.Index);
    case Part::Assignment:
        return r.Assignment.at(item.Index);
    default:
        return r.Header.at(item.Index);
    }
}

void drawTableHeader(Painter &p, const TCommissioningReport &r, double y)
{
    p.fill(Left, y + 1, Width, TableHeaderHeight - 2, Shade);
    double x = Left;
    for (size_t c = 0; c < Columns.size(); ++c) {
        p.text(x + 3, y, Columns[c] - 6, TableHeaderHeight, p.fonts().TableBold, Accent,
               r.SceneColumns[c]);
        x += Columns[c];
    }
}

void drawScene(Painter &p, const TReportScene &s, double y, bool shaded)
{
    if (shaded)
        p.fill(Left, y, Width, SceneHeight, Shade);
    const QFont &f = p.fonts().Table;
    const QColor colour = s.Flagged ? Alert : Ink;
    double x = Left;
    p.text(x, y, Columns[0] - 8, SceneHeight, f, colour, QString::number(s.Number),
           Qt::AlignRight | Qt::AlignVCenter);
    x += Columns[0];
    p.swatch(x + 3, y, s.Upper);
    p.text(x + 5 + SwatchWidth, y, Columns[1] - SwatchWidth - 8, SceneHeight, f, colour,
           s.UpperText);
    x += Columns[1];
    p.swatch(x + 3, y, s.Lower);
    p.text(x + 5 + SwatchWidth, y, Columns[2] - SwatchWidth - 8, SceneHeight, f, colour,
           s.LowerText);
    x += Columns[2];
    p.swatch(x + 3, y, {s.White, s.White, s.White});
    p.text(x + 5 + SwatchWidth, y, Columns[3] - SwatchWidth - 8, SceneHeight, f, colour,
           s.WhiteText);
    x += Columns[3];
    p.text(x + 3, y, Columns[4] - 6, SceneHeight, f, colour, s.FadeText);
    x += Columns[4];
    p.text(x + 3, y, Columns[5] - 6, SceneHeight, f, colour, s.HoldText);
}

void drawSignature(Painter &p, const TCommissioningReport &r, double y)
{
    const double gap = 16;
    const double count = double(r.SignatureBoxes.size());
    const double w = (Width - gap * (count - 1)) / count;
    for (size_t i = 0; i < r.SignatureBoxes.size(); ++i) {
        const double x = Left + double(i) * (w + gap);
        const double top = y + 10;
        p.text(x, top, w, 14, p.fonts().SmallBold, Accent, r.SignatureBoxes[i]);
        p.line(x, top + 52, x + w, top + 52, Muted, 0.6);
        p.text(x, top + 54, w, 12, p.fonts().Small, Muted, r.SignatureLines[i]);
    }
}

// Title and summary on one line, the summary after the title in the body's font.
void drawUnused(Painter &p, const TReportSequence &seq, double y)
{
    const Fonts &f = p.fonts();
    const double titleWidth = std::min(p.width(f.Heading, seq.Title) + 1, Width * 0.5);
    p.text(Left, y + 6, titleWidth, 15, f.Heading, Accent, seq.Title);
    const double x = Left + titleWidth + 8;
    p.text(x, y + 6, Left + Width - x, 15, f.Body, Muted, seq.Summary);
    p.line(Left, y + 22, Left + Width, y + 22, Rule);
}

void drawItem(Painter &p, const TCommissioningReport &r, const TReportPlaced &item)
{
    const Fonts &f = p.fonts();
    const double y = item.Y;
    switch (item.What) {
    case Kind::Title:
        p.text(Left, y, Width, 24, f.Title, Accent, r.Title);
        p.line(Left, y + 27, Left + Width, y + 27, Accent, 1.2);
        break;
    case Kind::Heading: {
        const QString &title = item.Section == Part::Basic ? r.BasicTitle : r.AssignmentTitle;
        p.text(Left, y + 6, Width, 15, f.Heading, Accent, title);
        p.line(Left, y + 22, Left + Width, y + 22, Rule);
        break;
    }
    case Kind::Row: {
        const TReportRow &row = rowOf(r, item);
        p.text(Left, y, LabelWidth - 6, LineHeight, f.Label, Muted, row.Label);
        const QColor colour = row.Flagged ? Alert : Ink;
        for (qsizetype i = 0; i < item.Lines.size(); ++i)
            p.text(Left + LabelWidth, y + LineHeight * double(i), Width - LabelWidth, LineHeight,
                   row.Mono ? f.Mono : f.Body, colour, item.Lines.at(i));
        break;
    }
    case Kind::Note:
        for (qsizetype i = 0; i < item.Lines.size(); ++i)
            p.text(Left, y + 4 + NoteHeight * double(i), Width, NoteHeight - 4,
                   item.Index == 1 ? f.Small : f.Body, item.Index == 1 ? Alert : Ink,
                   item.Lines.at(i));
        break;
    case Kind::SequenceHeading: {
        const TReportSequence &seq = r.Sequences.at(item.Sequence);
        p.text(Left, y + 6, Width * 0.7, 15, f.Heading, Accent, seq.Title);
        p.text(Left + Width * 0.7, y + 6, Width * 0.3, 15, f.Body, Muted, seq.Count,
               Qt::AlignRight | Qt::AlignVCenter);
        p.text(Left, y + 19, Width, 12, f.Small, Ink, seq.Serves);
        break;
    }
    case Kind::ContinuedHeading: {
        const TReportSequence &seq = r.Sequences.at(item.Sequence);
        p.text(Left, y + 2, Width, 15, f.Heading, Accent,
               seq.Title + u' ' + r.Texts.ReportContinued);
        break;
    }
    case Kind::TableHeader:
        drawTableHeader(p, r, y);
        break;
    case Kind::SceneRow:
        drawScene(p, r.Sequences.at(item.Sequence).Scenes.at(item.Index), y, item.Index % 2);
        break;
    case Kind::Cycle:
        p.line(Left, y + 1, Left + Width, y + 1, Rule);
        p.text(Left + 3, y + 3, Width - 6, 14, f.SmallBold, Ink,
               r.Sequences.at(item.Sequence).CycleText);
        break;
    case Kind::Timeline: {
        const TReportSequence &seq = r.Sequences.at(item.Sequence);
        p.text(Left, y + 4, Width, 14, f.SmallBold, Accent, r.Texts.TimelineTitle);
        const TTimeline timeline(seq.List);
        p.timeline(timeline, TimelineTextsIn(r.Texts),
                   QRectF(Left, y + 20, Width, TimelineHeight - 24), f.Small);
        break;
    }
    case Kind::UnusedSequence:
        drawUnused(p, r.Sequences.at(item.Sequence), y);
        break;
    case Kind::Signature:
        drawSignature(p, r, y);
        break;
    case Kind::NightPlan:
        p.text(Left, y + 6, Width, 15, f.Heading, Accent, r.NightTitle);
        p.line(Left, y + 22, Left + Width, y + 22, Rule);
        p.nightChart(r, QRectF(Left, y + HeadingHeight, Width, NightChartHeight), f.Small);
        for (qsizetype i = 0; i < item.Lines.size(); ++i)
            p.text(Left, y + HeadingHeight + NightChartHeight + 6 + LineHeight * double(i), Width,
                   LineHeight, f.Body, Ink, item.Lines.at(i));
        break;
    }
}

void drawFooter(Painter &p, const TCommissioningReport &r, int page, int count)
{
    const Fonts &f = p.fonts();
    p.line(Left, FooterTop, Left + Width, FooterTop, Rule);
    p.text(Left, FooterTop + 3, Width * 0.7, 11, f.Footer, Muted, r.FooterLeft);
    p.text(Left + Width * 0.6, FooterTop + 3, Width * 0.4, 11, f.SmallBold, Ink,
           r.PageText.arg(page).arg(count), Qt::AlignRight | Qt::AlignVCenter);
    p.text(Left, FooterTop + 15, Width, 11, r.ExportRefused ? f.Footer : f.FooterMono,
           r.ExportRefused ? Alert : Ink, r.FooterChecksum);
}

// Page n of the laid-out pages, in device units of Resolution per inch.
void drawPage(Painter &p, const TCommissioningReport &r, const QList<TReportPage> &laid,
              qsizetype n)
{
    for (const TReportPlaced &item : laid.at(n).Items)
        drawItem(p, r, item);
    drawFooter(p, r, int(n + 1), int(laid.size()));
}

} // namespace

QList<TReportPage> LayoutReport(const TCommissioningReport &report)
{
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QPdfWriter writer(&sink);
    setupWriter(writer, report);
    return layoutOn(report, &writer);
}

QByteArray RenderReportPdf(const TCommissioningReport &report, QList<TReportPage> *pages)
{
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&out);
        setupWriter(writer, report);
        const Fonts fonts = makeFonts();
        const Measure measure(&writer);
        const QList<TReportPage> laid = paginate(flowOf(report, fonts, measure));

        QPainter painter(&writer);
        painter.setRenderHint(QPainter::Antialiasing);
        Painter p(painter, fonts);
        for (qsizetype n = 0; n < laid.size(); ++n) {
            if (n > 0)
                writer.newPage();
            drawPage(p, report, laid, n);
        }
        painter.end();
        if (pages)
            *pages = laid;
    }
    return bytes;
}

QImage RenderReportPage(const TCommissioningReport &report, int page, double dpi)
{
    // Laid out on the PDF writer, so that lines break and pages end where the PDF has them.
    const QList<TReportPage> laid = LayoutReport(report);
    if (page < 0 || page >= laid.size() || dpi <= 0)
        return {};
    QImage image(qRound(PageWidth / 72 * dpi), qRound(PageHeight / 72 * dpi), QImage::Format_RGB32);
    image.fill(Qt::white);
    // The fonts are sized in points; at the PDF's resolution a point is Unit device units, as
    // on the writer, and the painter scales those down to the image's dots.
    const int dotsPerMeter = qRound(Resolution / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        painter.scale(dpi / Resolution, dpi / Resolution);
        const Fonts fonts = makeFonts();
        Painter p(painter, fonts);
        drawPage(p, report, laid, page);
    }
    // The picture carries its real resolution, so that a document sizes it right.
    const int realDotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(realDotsPerMeter);
    image.setDotsPerMeterY(realDotsPerMeter);
    return image;
}
