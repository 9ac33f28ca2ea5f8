#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace manual {

// One bookmark of a PDF's outline: a heading and where it stands.
struct OutlineEntry
{
    int Level = 1; // 1 for the top; an entry one deeper belongs to the entry before it
    QString Title;
    int Page = 0;   // 0 for the first page
    double Top = 0; // the heading's top edge, in points from the page's top edge
};

// Qt's PDF writer has no outline. This adds one to a PDF it wrote, as an incremental update
// (ISO 32000-1, 7.5.6): the outline's objects, a new version of the catalog that names them and
// opens the viewer's bookmark pane, a cross-reference section for them and a trailer pointing to
// the previous one; the bytes written before stay as they are. The file must have a classic
// cross-reference table and an uncompressed catalog and page tree, as Qt writes them. Returns
// an empty array and says why in *error when the file is not of that kind or an entry names a
// page the file does not have.
QByteArray AppendOutline(const QByteArray &pdf, const QList<OutlineEntry> &entries, QString *error);

} // namespace manual
