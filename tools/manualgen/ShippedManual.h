#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

namespace manual {

struct MessageTable;

// The manual as the editor's help window reads it, from the same text and pictures as the PDF:
// folder/CODE.md with the message tables written out as Markdown tables, and folder/CODE/NAME.png
// for every picture (CODE "en" or "de"). Anything that cannot be written is added to errors.
void WriteShippedManual(const QString &folder, const QString &code, const QString &markdown,
                        const QHash<QString, MessageTable> &tables,
                        const QHash<QString, QImage> &pictures, QStringList *errors);

} // namespace manual
