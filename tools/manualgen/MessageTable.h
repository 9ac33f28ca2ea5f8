#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

struct TCaptions;

namespace manual {

// The manual's table of messages is made by this program from the caption table, so that it
// always quotes the texts the program shows. The Markdown marks where it goes and says what to
// do about each message:
//
//   <!-- messages: Message | What to do -->
//   ### Opening and saving files
//   - FileAccessError: Check the folder …
//   - ProblemBlockOneLine, ProblemBlockLines: The sequence block …
//   - WhiteNotice[0] + WhiteNotice[1]: …
//   <!-- /messages -->
//
// The opening line gives the two column headings. Inside, a heading line starts a new table,
// and each item names caption entries (by their names in CaptionTable.h) before the colon, followed
// by the advice in Markdown; an item may go on in lines indented by two blanks. Entries joined by
// "," are messages with one remedy, entries joined by "+" the lines of one message. Every
// message of the catalogue must have its advice exactly once.

struct MessageRow
{
    QStringList Messages; // as the table shows them (MessageText), lines joined by "\n"
    QString Advice;       // Markdown
};

struct MessageTable
{
    QString Heading1;
    QString Heading2;
    QList<MessageRow> Rows;
};

struct ExpandedMarkdown
{
    // The Markdown with a paragraph of its own (a key of Tables) where each table goes.
    QString Text;
    QHash<QString, MessageTable> Tables;
    QStringList Errors; // empty when the block was complete and well-formed
};

ExpandedMarkdown ExpandMessageTable(const QString &markdown, const TCaptions &captions);

// A caption as the table shows it: every %1, %2 … becomes "[…]", a line break a blank.
QString MessageText(const QString &caption);

} // namespace manual
