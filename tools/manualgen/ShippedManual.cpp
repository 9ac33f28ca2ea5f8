#include "ShippedManual.h"

#include "MessageTable.h"

#include "core/io/SaveFile.h"

#include <QBuffer>
#include <QDir>

using namespace Qt::StringLiterals;

namespace manual {

namespace {

// A table cell holds one line: a message's lines and the advice's go on after a blank.
QString cell(QString text)
{
    return text.replace(u"\r\n"_s, u" "_s).replace(u'\n', u' ').replace(u"|"_s, u"\\|"_s).trimmed();
}

QString asMarkdown(const MessageTable &table)
{
    QString out = u"| "_s + cell(table.Heading1) + u" | "_s + cell(table.Heading2) + u" |\n"_s +
                  u"|---|---|\n"_s;
    for (const MessageRow &row : table.Rows) {
        QStringList messages;
        for (const QString &message : row.Messages)
            messages << cell(message);
        out += u"| "_s + messages.join(u" · "_s) + u" | "_s + cell(row.Advice) + u" |\n"_s;
    }
    return out;
}

} // namespace

void WriteShippedManual(const QString &folder, const QString &code, const QString &markdown,
                        const QHash<QString, MessageTable> &tables,
                        const QHash<QString, QImage> &pictures, QStringList *errors)
{
    QStringList lines = markdown.split(u'\n');
    for (QString &line : lines) {
        const auto table = tables.constFind(line.trimmed());
        if (table != tables.cend())
            line = asMarkdown(*table);
    }
    if (!QDir().mkpath(QDir(folder).filePath(code))) {
        *errors << u"cannot make the folder %1"_s.arg(QDir(folder).filePath(code));
        return;
    }
    if (const auto problem =
            saveFileAtomically(QDir(folder).filePath(code + u".md"_s), lines.join(u'\n').toUtf8()))
        *errors << problem->toString();
    for (auto it = pictures.cbegin(); it != pictures.cend(); ++it) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!it.value().save(&buffer, "PNG")) {
            *errors << u"cannot write the picture %1"_s.arg(it.key());
            continue;
        }
        const QString name = QString(it.key()).remove(u"page:"_s);
        if (const auto problem =
                saveFileAtomically(QDir(folder).filePath(code + u'/' + name + u".png"_s), png))
            *errors << problem->toString();
    }
}

} // namespace manual
