#include "MessageTable.h"

#include "core/captions/Captions.h"

#include <QRegularExpression>
#include <QSet>

using namespace Qt::StringLiterals;

namespace manual {

namespace {

const QRegularExpression OpeningLine(u"^<!--\\s*messages:\\s*(.+?)\\s*\\|\\s*(.+?)\\s*-->\\s*$"_s);
const QRegularExpression ClosingLine(u"^<!--\\s*/messages\\s*-->\\s*$"_s);
const QRegularExpression ItemLine(u"^- ([A-Za-z0-9_\\[\\],+ ]+):\\s*(.*)$"_s);

QHash<QString, const TCaptionRow *> messageEntries()
{
    QHash<QString, const TCaptionRow *> entries;
    for (const TCaptionRow &entry : captionRows())
        if (entry.Use == TCaptionUse::Message)
            entries.insert(QString::fromLatin1(entry.Name), &entry);
    return entries;
}

} // namespace

QString MessageText(const QString &caption)
{
    static const QRegularExpression placeholder(u"%[0-9]{1,2}"_s);
    QString text = caption;
    text.replace(placeholder, u"[\u2026]"_s);
    text.replace(u"\r\n"_s, u" "_s);
    text.replace(u'\n', u' ');
    return text.trimmed();
}

ExpandedMarkdown ExpandMessageTable(const QString &markdown, const TCaptions &captions)
{
    ExpandedMarkdown result;
    const QHash<QString, const TCaptionRow *> entries = messageEntries();
    const QStringList lines = markdown.split(u'\n');
    QStringList out;
    QSet<QString> given;
    bool found = false;

    // Each table becomes a paragraph of its key alone, which the PDF replaces by the table.
    auto flush = [&](MessageTable &table) {
        if (table.Rows.isEmpty())
            return;
        const QString key = u"MESSAGE-TABLE-%1"_s.arg(result.Tables.size() + 1);
        result.Tables.insert(key, table);
        out << QString() << key << QString();
        table.Rows.clear();
    };

    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch opening = OpeningLine.match(lines.at(i));
        if (!opening.hasMatch()) {
            out << lines.at(i);
            continue;
        }
        if (found)
            result.Errors << u"line %1: a second message table"_s.arg(i + 1);
        found = true;
        MessageTable table{opening.captured(1), opening.captured(2), {}};
        bool closed = false;
        for (++i; i < lines.size(); ++i) {
            const QString &line = lines.at(i);
            if (ClosingLine.match(line).hasMatch()) {
                closed = true;
                break;
            }
            if (line.trimmed().isEmpty())
                continue;
            if (line.startsWith(u'#')) {
                flush(table);
                out << line;
                continue;
            }
            if (line.startsWith(u"  "_s) && !table.Rows.isEmpty()) {
                table.Rows.back().Advice += u' ' + line.trimmed();
                continue;
            }
            const QRegularExpressionMatch item = ItemLine.match(line);
            if (!item.hasMatch()) {
                result.Errors
                    << u"line %1: neither a heading nor \"- Entry: advice\": %2"_s.arg(i + 1).arg(
                           line);
                continue;
            }
            MessageRow row;
            for (const QString &message : item.captured(1).split(u',', Qt::SkipEmptyParts)) {
                QStringList texts;
                for (const QString &name : message.split(u'+', Qt::SkipEmptyParts)) {
                    const QString entry = name.trimmed();
                    if (!entries.contains(entry))
                        result.Errors
                            << u"line %1: %2 is no message of the caption table"_s.arg(i + 1).arg(
                                   entry);
                    else if (given.contains(entry))
                        result.Errors
                            << u"line %1: %2 has its advice already"_s.arg(i + 1).arg(entry);
                    else
                        texts << MessageText(entries.value(entry)->Text(captions));
                    given.insert(entry);
                }
                if (!texts.isEmpty())
                    row.Messages << texts.join(u'\n');
            }
            row.Advice = item.captured(2).trimmed();
            if (row.Advice.isEmpty())
                result.Errors << u"line %1: no advice"_s.arg(i + 1);
            if (!row.Messages.isEmpty())
                table.Rows << row;
        }
        if (!closed)
            result.Errors << u"the message table is not closed by <!-- /messages -->"_s;
        flush(table);
    }

    if (!found)
        result.Errors << u"no message table (<!-- messages: … | … -->)"_s;
    QStringList missing;
    for (const TCaptionRow &entry : captionRows())
        if (entry.Use == TCaptionUse::Message && !given.contains(QString::fromLatin1(entry.Name)))
            missing << QString::fromLatin1(entry.Name);
    if (found && !missing.isEmpty())
        result.Errors << u"no advice for: "_s + missing.join(u", "_s);
    result.Text = out.join(u'\n');
    return result;
}

} // namespace manual
