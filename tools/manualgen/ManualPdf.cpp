#include "ManualPdf.h"

#include "MessageTable.h"
#include "PdfOutline.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace manual {

namespace {

// Device units are dots of Resolution per inch. Lengths in text formats are CSS pixels (96 per
// inch), which the document layout scales to the device.
constexpr int Resolution = 300;
constexpr double DotsPerMm = Resolution / 25.4;
constexpr double PixelsPerPoint = 96.0 / 72.0;
constexpr double PageWidthMm = 210;
constexpr double PageHeightMm = 297;
constexpr double LeftMm = 22;
constexpr double RightMm = 20;
constexpr double TopMm = 18;
constexpr double BottomMm = 22; // the footer stands in the lower margin
constexpr double FooterMm = 12; // its rule, from the page's bottom edge
constexpr double BodyPoints = 10;

const QColor Ink(0x1A, 0x1A, 0x1A);
const QColor Muted(0x55, 0x5B, 0x66);
const QColor Accent(0x1F, 0x3A, 0x5F);
const QColor Rule(0xB8, 0xBE, 0xC8);
const QColor Shade(0xF0, 0xF2, 0xF5);
const QColor Heading(0xDD, 0xE3, 0xEA);

const QString Sans = u"Liberation Sans"_s;
const QString Mono = u"DejaVu Sans Mono"_s;

double points(double mm)
{
    return mm / 25.4 * 72;
}

struct PictureUse
{
    QString Name;      // "page:basic"
    int Percent = 100; // of the text width, at most
};

// "page:report?width=60" names the picture page:report, shown at most 60 % as wide as the text.
PictureUse pictureUse(const QString &reference)
{
    const QUrl url(reference);
    PictureUse use{url.scheme() + u':' + url.path(), 100};
    const QString width = QUrlQuery(url).queryItemValue(u"width"_s);
    if (!width.isEmpty())
        use.Percent = std::clamp(width.toInt(), 10, 100);
    return use;
}

// A thin frame, so that a white page or window stands apart from the paper.
QImage framed(const QImage &image)
{
    QImage out = image.convertToFormat(QImage::Format_RGB32);
    QPainter p(&out);
    p.setPen(QPen(Rule, 1));
    p.drawRect(out.rect().adjusted(0, 0, -1, -1));
    return out;
}

struct FormatEdit
{
    int Position;
    int Length;
    QTextCharFormat Format;
};

void applyEdits(QTextDocument &doc, const QList<FormatEdit> &edits)
{
    QTextCursor cursor(&doc);
    for (const FormatEdit &e : edits) {
        cursor.setPosition(e.Position);
        cursor.setPosition(e.Position + e.Length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(e.Format);
    }
}

// Headings, code and pictures in the manual's look; pictures are registered with the document.
void styleBlocks(QTextDocument &doc, const QHash<QString, QImage> &pictures, double textPoints,
                 QStringList *errors)
{
    QList<FormatEdit> edits;
    QList<std::pair<int, QTextBlockFormat>> blockEdits;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        const bool code = block.blockFormat().hasProperty(QTextFormat::BlockCodeFence);
        bool picture = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat()) {
                QTextImageFormat image = format.toImageFormat();
                const PictureUse use = pictureUse(image.name());
                const auto found = pictures.constFind(use.Name);
                if (found == pictures.cend()) {
                    *errors << u"no picture %1 for the reference %2"_s.arg(use.Name, image.name());
                    continue;
                }
                doc.addResource(QTextDocument::ImageResource, QUrl(image.name()), framed(*found));
                // Natural size by the picture's own resolution, never wider than allowed.
                const double dpi = found->dotsPerMeterX() * 0.0254;
                const double natural = found->width() / (dpi > 0 ? dpi : 96) * 72;
                const double widthPoints = std::min(natural, textPoints * use.Percent / 100.0);
                image.setWidth(widthPoints * PixelsPerPoint);
                image.setHeight(widthPoints * PixelsPerPoint * found->height() / found->width());
                edits.append({fragment.position(), fragment.length(), image});
                picture = true;
                continue;
            }
            if (level > 0) {
                static constexpr double sizes[] = {0, 20, 14.5, 12, 10.5, 10, 10};
                format.clearProperty(QTextFormat::FontSizeAdjustment);
                format.setFontFamilies({Sans});
                format.setFontPointSize(sizes[std::min(level, 6)]);
                format.setFontWeight(QFont::Bold);
                format.setForeground(Accent);
                edits.append({fragment.position(), fragment.length(), format});
            } else if (code || format.fontFixedPitch()) {
                format.setFontFamilies({Mono});
                format.setFontFixedPitch(true);
                format.setFontPointSize(BodyPoints * 0.88);
                edits.append({fragment.position(), fragment.length(), format});
            }
        }
        QTextBlockFormat blockFormat = block.blockFormat();
        if (level > 0) {
            blockFormat.setTopMargin((level <= 2 ? 16 : 10) * PixelsPerPoint);
            blockFormat.setBottomMargin(4 * PixelsPerPoint);
            blockEdits.append({block.position(), blockFormat});
        } else if (picture) {
            blockFormat.setAlignment(Qt::AlignHCenter);
            blockFormat.setTopMargin(6 * PixelsPerPoint);
            blockFormat.setBottomMargin(2 * PixelsPerPoint);
            blockEdits.append({block.position(), blockFormat});
        } else if (code) {
            blockFormat.setBackground(Shade);
            blockFormat.setLeftMargin(8 * PixelsPerPoint);
            blockEdits.append({block.position(), blockFormat});
        }
    }
    applyEdits(doc, edits);
    QTextCursor cursor(&doc);
    for (const auto &[position, format] : blockEdits) {
        cursor.setPosition(position);
        cursor.setBlockFormat(format);
    }
}

void styleTables(QTextFrame *frame)
{
    const QList<QTextFrame *> children = frame->childFrames();
    for (QTextFrame *child : children) {
        if (auto *table = qobject_cast<QTextTable *>(child)) {
            QTextTableFormat format = table->format();
            format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
            format.setBorder(0.6 * PixelsPerPoint);
            format.setBorderBrush(Rule);
            format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            format.setBorderCollapse(true);
            format.setCellSpacing(0);
            format.setCellPadding(3 * PixelsPerPoint);
            format.setHeaderRowCount(1); // repeated on every page the table goes on to
            format.setTopMargin(4 * PixelsPerPoint);
            format.setBottomMargin(8 * PixelsPerPoint);
            table->setFormat(format);
            for (int column = 0; column < table->columns(); ++column) {
                QTextTableCell cell = table->cellAt(0, column);
                QTextCharFormat cellFormat = cell.format();
                cellFormat.setBackground(Shade);
                cell.setFormat(cellFormat);
                QTextCursor cursor = cell.firstCursorPosition();
                cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                QTextCharFormat bold;
                bold.setFontWeight(QFont::Bold);
                bold.setForeground(Accent);
                cursor.mergeCharFormat(bold);
            }
        }
        styleTables(child);
    }
}

QTextBlockFormat gapFormat()
{
    // The empty paragraph that the text document keeps between two tables, as thin as it goes.
    QTextBlockFormat format;
    format.setLineHeight(1, QTextBlockFormat::FixedHeight);
    format.setTopMargin(0);
    format.setBottomMargin(0);
    return format;
}

// One table of one row: the message on the left, the advice on the right.
void insertMessageRow(QTextCursor &cursor, const QStringList &messages, const QString &advice,
                      bool heading, bool shaded)
{
    QTextTableFormat format;
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 46),
                                      QTextLength(QTextLength::PercentageLength, 54)});
    format.setBorder(0);
    format.setCellSpacing(0);
    format.setCellPadding(3 * PixelsPerPoint);
    format.setMargin(0);
    cursor.setBlockFormat(gapFormat());
    QTextTable *table = cursor.insertTable(1, 2, format);

    QTextCharFormat text;
    if (heading) {
        text.setFontWeight(QFont::Bold);
        text.setForeground(Accent);
    }
    for (int column = 0; column < 2; ++column) {
        QTextTableCell cell = table->cellAt(0, column);
        QTextCharFormat cellFormat = cell.format();
        if (heading || shaded)
            cellFormat.setBackground(heading ? Heading : Shade);
        cell.setFormat(cellFormat);
    }
    // Lines within a cell are broken by a line separator; messages stand apart by an empty line.
    QString left = messages.join(u"\n\n"_s);
    left.replace(u'\n', QChar(QChar::LineSeparator));
    table->cellAt(0, 0).firstCursorPosition().insertText(left, text);
    QTextCursor right = table->cellAt(0, 1).firstCursorPosition();
    if (heading)
        right.insertText(advice, text);
    else
        right.insertMarkdown(advice, QTextDocument::MarkdownDialectGitHub);

    cursor = table->lastCursorPosition();
    cursor.movePosition(QTextCursor::NextBlock);
}

// The message tables, each message a table of its own so that a page break never parts a
// message from its advice; the column headings stand in one more above them.
void insertMessageTables(QTextDocument &doc, const QHash<QString, MessageTable> &tables,
                         QStringList *errors)
{
    for (auto it = tables.cbegin(); it != tables.cend(); ++it) {
        QTextBlock place;
        for (QTextBlock block = doc.begin(); block.isValid() && !place.isValid();
             block = block.next())
            if (block.text() == it.key())
                place = block;
        if (!place.isValid()) {
            *errors << u"the place of %1 is lost"_s.arg(it.key());
            continue;
        }
        QTextCursor cursor(place);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        const MessageTable &table = it.value();
        insertMessageRow(cursor, {table.Heading1}, table.Heading2, true, false);
        for (qsizetype row = 0; row < table.Rows.size(); ++row)
            insertMessageRow(cursor, table.Rows.at(row).Messages, table.Rows.at(row).Advice, false,
                             row % 2 == 1);
        cursor.setBlockFormat(gapFormat());
    }
}

// A heading must not be the last thing on its page: when the line after it goes to the next
// page, the heading goes with it. True when a heading was moved.
bool keepHeadingsWithText(QTextDocument &doc, double pageHeight)
{
    QAbstractTextDocumentLayout *layout = doc.documentLayout();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0 || !block.next().isValid() ||
            block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            continue;
        QTextBlock next = block.next();
        while (next.next().isValid() && next.text().isEmpty())
            next = next.next();
        const double top = layout->blockBoundingRect(block).top();
        double firstLine = layout->blockBoundingRect(next).top();
        if (next.layout() && next.layout()->lineCount() > 0)
            firstLine += next.layout()->lineAt(0).rect().bottom();
        const int page = int(top / pageHeight);
        if (page != int(firstLine / pageHeight) && top > page * pageHeight) {
            QTextBlockFormat format = block.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(block).setBlockFormat(format);
            return true;
        }
    }
    return false;
}

// The top and bottom of a table's text, in document coordinates.
std::pair<double, double> tableExtent(const QTextDocument &doc, QTextTable *table)
{
    QAbstractTextDocumentLayout *layout = doc.documentLayout();
    // The tallest cell decides, not the last one: a message may run longer than its advice.
    double bottom = 0;
    for (int row = 0; row < table->rows(); ++row)
        for (int column = 0; column < table->columns(); ++column)
            bottom = std::max(
                bottom,
                layout->blockBoundingRect(table->cellAt(row, column).lastCursorPosition().block())
                    .bottom());
    return {layout->blockBoundingRect(table->firstCursorPosition().block()).top(), bottom};
}

QList<QTextTable *> tablesIn(QTextFrame *frame)
{
    QList<QTextTable *> tables;
    const QList<QTextFrame *> children = frame->childFrames();
    for (QTextFrame *child : children) {
        if (auto *table = qobject_cast<QTextTable *>(child))
            tables << table;
        tables << tablesIn(child);
    }
    return tables;
}

// A table of less than half a page is never cut by a page break: it starts on the next page.
// (The message tables are one table per message, so a message and its advice are read
// together.) True when a table was moved.
bool keepTablesTogether(QTextDocument &doc, double pageHeight)
{
    const QList<QTextTable *> tables = tablesIn(doc.rootFrame());
    for (QTextTable *table : tables) {
        const auto [top, bottom] = tableExtent(doc, table);
        const int page = int(top / pageHeight);
        if (page == int((bottom - 1) / pageHeight) || bottom - top > pageHeight / 2)
            continue;
        QTextTableFormat format = table->format();
        if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            continue;
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        table->setFormat(format);
        return true;
    }
    return false;
}

// The text layout draws, below a clip's top edge, also the one line of a paragraph just above
// it: invisible on paper, but its text would stand twice in the PDF, at the foot of one page and
// the head of the next. So a paragraph that goes on to the next page is cut there into two, the
// second without the first's top margin and bullet, and each page draws only its own lines.
// True when a paragraph was cut.
bool splitBlocksAtPageEdges(QTextDocument &doc, double pageHeight)
{
    QAbstractTextDocumentLayout *layout = doc.documentLayout();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *lines = block.layout();
        if (!lines || lines->lineCount() < 2)
            continue;
        // Line rectangles are the layout's own; the block's rectangle places them on the page.
        const double top = layout->blockBoundingRect(block).top() - lines->boundingRect().top();
        const int firstPage = int((top + lines->lineAt(0).y()) / pageHeight);
        for (int i = 1; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            if (int((top + line.y()) / pageHeight) == firstPage)
                continue;
            QTextBlockFormat before = block.blockFormat();
            QTextBlockFormat after = before;
            before.setBottomMargin(0);
            after.setTopMargin(0);
            after.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
            QTextCursor cursor(block);
            cursor.setBlockFormat(before);
            cursor.setPosition(block.position() + line.textStart());
            // A cut between the blanks' and the next word's fragment keeps the words' format.
            cursor.insertBlock(after, cursor.charFormat());
            const QTextBlock rest = cursor.block();
            if (QTextList *list = rest.textList()) {
                // The rest goes on at the text's indent, without a bullet of its own.
                after.setIndent(list->format().indent());
                list->remove(rest);
                cursor.setBlockFormat(after);
            }
            return true;
        }
    }
    return false;
}

// The blocks of the table of contents carry this property: its title true, an entry the
// number of the heading it names among the headings.
constexpr int ContentsTitle = QTextFormat::UserProperty + 1;
constexpr int ContentsEntry = QTextFormat::UserProperty + 2;

// The chapters and sections (levels 2 and 3) the table of contents and the bookmarks list.
QList<QTextBlock> headingsOf(const QTextDocument &doc)
{
    QList<QTextBlock> headings;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 2 || level == 3)
            headings << block;
    }
    return headings;
}

// Where a block's first line stands: the page (0 for the first) and its top on that page in
// device units.
std::pair<int, double> placeOf(const QTextDocument &doc, const QTextBlock &block, double pageHeight)
{
    const QTextLayout *lines = block.layout();
    double top = doc.documentLayout()->blockBoundingRect(block).top();
    if (lines && lines->lineCount() > 0)
        top += lines->lineAt(0).y() - lines->boundingRect().top();
    const int page = int(top / pageHeight);
    return {page, top - page * pageHeight};
}

// The table of contents after the title and the introduction, before the first chapter, which
// then begins on a page of its own: a line per heading, its page number at the right margin.
// The numbers are written by fillContents once the pages are known.
void insertContents(QTextDocument &doc, const QString &heading, double textPixels)
{
    const QList<QTextBlock> headings = headingsOf(doc);
    if (headings.isEmpty() || !headings.front().previous().isValid())
        return;
    QTextCharFormat text;
    text.setFontFamilies({Sans});
    text.setFontPointSize(BodyPoints);
    text.setForeground(Ink);

    QTextCursor cursor(headings.front().previous());
    cursor.movePosition(QTextCursor::EndOfBlock);
    QTextBlockFormat titleFormat;
    titleFormat.setTopMargin(16 * PixelsPerPoint);
    titleFormat.setBottomMargin(6 * PixelsPerPoint);
    titleFormat.setProperty(ContentsTitle, true);
    QTextCharFormat titleText = text;
    titleText.setFontPointSize(14.5);
    titleText.setFontWeight(QFont::Bold);
    titleText.setForeground(Accent);
    cursor.insertBlock(titleFormat, titleText);
    cursor.insertText(heading);

    for (qsizetype i = 0; i < headings.size(); ++i) {
        const bool chapter = headings.at(i).blockFormat().headingLevel() == 2;
        QTextBlockFormat entry;
        entry.setProperty(ContentsEntry, int(i));
        // A section stands in by a tab, not by a margin, so that its number's tab stop is the
        // chapters' one. A number that ended exactly at the line's end could be broken on to a
        // line of its own, and then the page numbers would change the pages they count.
        entry.setTabPositions(
            {QTextOption::Tab(14 * PixelsPerPoint, QTextOption::LeftTab),
             QTextOption::Tab(textPixels - PixelsPerPoint, QTextOption::RightTab)});
        entry.setNonBreakableLines(true);
        entry.setTopMargin(chapter ? 5 * PixelsPerPoint : 1 * PixelsPerPoint);
        QTextCharFormat entryText = text;
        if (chapter)
            entryText.setFontWeight(QFont::Bold);
        cursor.insertBlock(entry, entryText);
        cursor.insertText((chapter ? QString() : u"\t"_s) + headings.at(i).text() + u"\t0"_s);
    }

    QTextBlockFormat first = headings.front().blockFormat();
    first.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(headings.front()).setBlockFormat(first);
}

// Writes each heading's page number into its line of the table of contents. True when a
// number changed (and with it, perhaps, the layout).
bool fillContents(QTextDocument &doc, double pageHeight)
{
    const QList<QTextBlock> headings = headingsOf(doc);
    bool changed = false;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QVariant index = block.blockFormat().property(ContentsEntry);
        if (!index.isValid() || index.toInt() >= headings.size())
            continue;
        const QString page =
            QString::number(placeOf(doc, headings.at(index.toInt()), pageHeight).first + 1);
        const QString text = block.text();
        const qsizetype tab = text.lastIndexOf(u'\t');
        if (tab < 0 || text.mid(tab + 1) == page)
            continue;
        QTextCursor cursor(block);
        cursor.setPosition(block.position() + int(tab) + 1);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.insertText(page);
        changed = true;
    }
    return changed;
}

// The bookmarks: the table of contents and every heading, with the places they stand at.
QList<OutlineEntry> outlineOf(const QTextDocument &doc, const QRectF &body)
{
    QList<OutlineEntry> entries;
    auto add = [&](const QTextBlock &block, int level) {
        const auto [page, top] = placeOf(doc, block, body.height());
        entries.append({level, block.text(), page, (body.top() + top) / Resolution * 72});
    };
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (block.blockFormat().property(ContentsTitle).toBool())
            add(block, 1);
        else if (level == 2 || level == 3)
            add(block, level - 1);
    }
    return entries;
}

QString titleOf(const QTextDocument &doc)
{
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() == 1)
            return block.text();
    return {};
}

// The writer finishes the file when it goes, so it lives in here.
// Returns the bookmarks, for the outline that is added to the finished file.
QList<OutlineEntry> renderInto(QIODevice &out, const QString &markdown,
                               const QHash<QString, QImage> &pictures,
                               const QHash<QString, MessageTable> &tables, const QString &pageText,
                               const QString &contentsTitle, QStringList *errors)
{
    QPdfWriter writer(&out);
    writer.setResolution(Resolution);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Portrait);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setCreator(u"Halvor Vantix Lumetry Tool"_s);

    // The document layout keeps lengths in 64ths of a device unit and puts page n's top at n
    // times the page height in those units; with a height it cannot hold exactly, its page
    // edges drift away from ours, and a line moved to the next page would also lie a hair
    // inside this one.
    const double bodyHeight = std::floor((PageHeightMm - TopMm - BottomMm) * DotsPerMm * 64) / 64;
    const QRectF body(LeftMm * DotsPerMm, TopMm * DotsPerMm,
                      (PageWidthMm - LeftMm - RightMm) * DotsPerMm, bodyHeight);

    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(&writer);
    QFont font(Sans);
    font.setPointSizeF(BodyPoints);
    doc.setDefaultFont(font);
    doc.setDocumentMargin(0);
    doc.setPageSize(body.size());
    doc.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    styleBlocks(doc, pictures, points(PageWidthMm - LeftMm - RightMm), errors);
    styleTables(doc.rootFrame());
    insertMessageTables(doc, tables, errors);
    insertContents(doc, contentsTitle, points(PageWidthMm - LeftMm - RightMm) * PixelsPerPoint);
    // One move at a time, each measured on the layout that the moves before it left; then the
    // page numbers of the table of contents, until they and the layout agree.
    for (int rounds = 0; rounds < 10; ++rounds) {
        for (int moves = 0; moves < 1000; ++moves)
            if (!keepTablesTogether(doc, body.height()) &&
                !keepHeadingsWithText(doc, body.height()))
                break;
        if (!fillContents(doc, body.height()))
            break;
    }
    for (int cuts = 0; cuts < 1000; ++cuts)
        if (!splitBlocksAtPageEdges(doc, body.height()))
            break;

    const QString title = titleOf(doc);
    writer.setTitle(title);
    const int pageCount = doc.pageCount();

    QPainter painter(&writer);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont footerFont(Sans);
    footerFont.setPointSizeF(8);
    const double footerTop = (PageHeightMm - FooterMm) * DotsPerMm;
    for (int page = 0; page < pageCount; ++page) {
        if (page > 0)
            writer.newPage();
        painter.save();
        painter.translate(body.left(), body.top() - page * body.height());
        // Pagination leaves no line across a page edge, but a line may touch one: a line that
        // ends exactly where the page begins belongs to the page before, and one that begins
        // exactly where it ends to the next. The view stays a hair clear of both edges, so
        // that the layout draws each line, and its text, on one page only.
        const QRectF view(0, page * body.height() + 0.5, body.width(), body.height() - 1);
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Ink);
        doc.documentLayout()->draw(&painter, context);
        painter.restore();

        painter.setPen(QPen(Rule, 0.5 / 72 * Resolution));
        painter.drawLine(QPointF(body.left(), footerTop), QPointF(body.right(), footerTop));
        painter.setFont(footerFont);
        painter.setPen(Muted);
        const QRectF footer(body.left(), footerTop + 1.5 * DotsPerMm, body.width(), 5 * DotsPerMm);
        painter.drawText(footer, Qt::AlignLeft | Qt::AlignTop, title);
        painter.drawText(footer, Qt::AlignRight | Qt::AlignTop,
                         pageText.arg(page + 1).arg(pageCount));
    }
    painter.end();
    return outlineOf(doc, body);
}

} // namespace

QByteArray RenderManualPdf(const QString &markdown, const QHash<QString, QImage> &pictures,
                           const QHash<QString, MessageTable> &tables, const QString &pageText,
                           const QString &contentsTitle, QStringList *errors)
{
    QByteArray bytes;
    QList<OutlineEntry> outline;
    {
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        outline = renderInto(out, markdown, pictures, tables, pageText, contentsTitle, errors);
    }
    QString problem;
    const QByteArray withOutline = AppendOutline(bytes, outline, &problem);
    if (withOutline.isEmpty())
        *errors << u"the bookmarks cannot be added: %1"_s.arg(problem);
    return withOutline;
}

} // namespace manual
