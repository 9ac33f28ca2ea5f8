#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

namespace manual {

struct MessageTable;

// The manual as an A4 PDF: the Markdown laid out by Qt's text document, with the pictures it
// names as ![caption](page:NAME) in place (page:NAME?width=60 for at most 60 % of the text
// width), the message tables in place of the paragraphs that name them, and a footer of the
// document's title and "Page 1 of 9" (pageText with %1 and %2) on every page. After the title
// and the introduction stands a table of contents (headed contentsTitle) of the chapters and
// sections with their page numbers, and the PDF carries the same as bookmarks. A picture that
// is named but not given is added to errors.
QByteArray RenderManualPdf(const QString &markdown, const QHash<QString, QImage> &pictures,
                           const QHash<QString, MessageTable> &tables, const QString &pageText,
                           const QString &contentsTitle, QStringList *errors);

} // namespace manual
