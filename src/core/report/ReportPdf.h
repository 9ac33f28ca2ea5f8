#pragma once

#include "core/report/Report.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QStringList>

// The commissioning report on A4 portrait pages: laid out first (what goes on which page, in
// points from the page's top edge), then painted into a PDF with the page footer on every page.

struct TReportPlaced
{
    enum class Kind
    {
        Title,
        Row,     // Index into Header, Basic or Assignment, by Section
        Heading, // Section's heading
        Note,    // NoSequences or the note on flagged values
        SequenceHeading,
        ContinuedHeading, // a sequence's title again at the top of a following page
        TableHeader,
        SceneRow, // Index into the scenes of Sequence
        Cycle,
        Timeline,       // the sequence's timeline under its heading
        UnusedSequence, // a sequence that serves no state: its title and summary in one line
        Signature,      // the site and the signatures, filled in by hand
        NightPlan,      // the night plan's heading, chart and lines
    };
    enum class Part
    {
        Header,
        Basic,
        Assignment,
        Other,
    };

    Kind What = Kind::Row;
    Part Section = Part::Other;
    int Sequence = -1; // index into TCommissioningReport::Sequences
    int Index = -1;
    double Y = 0; // top edge, in points from the page's top
    double Height = 0;
    QStringList Lines; // a row's value or a note, wrapped to the width it has
};

struct TReportPage
{
    QList<TReportPlaced> Items;
};

// The pages of the report, measured with the fonts the PDF is drawn with.
QList<TReportPage> LayoutReport(const TCommissioningReport &report);

// The whole PDF. When pages is given, it receives the layout that was drawn.
QByteArray RenderReportPdf(const TCommissioningReport &report, QList<TReportPage> *pages = nullptr);

// Page `page` (0 for the first) as a picture of dpi dots per inch on white, laid out and drawn
// as in the PDF; a null image when the report has no such page.
QImage RenderReportPage(const TCommissioningReport &report, int page, double dpi);
