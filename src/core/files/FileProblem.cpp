#include "files/FileProblem.h"

QString FileProblem::toString() const
{
    QString out;
    if (!file.isEmpty())
        out += file + QLatin1Char(':');
    if (line > 0)
        out += QString::number(line) + QLatin1Char(':');
    if (!out.isEmpty())
        out += QLatin1Char(' ');
    out += message;
    if (line > 0)
        out += QStringLiteral(": \u00AB") + text + QStringLiteral("\u00BB");
    return out;
}
