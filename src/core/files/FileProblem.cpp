#include "files/FileProblem.h"

QString excerpt(QStringView text, qsizetype max)
{
    QString out;
    const qsizetype shown = std::min(text.size(), max);
    out.reserve(shown + 16);
    for (qsizetype i = 0; i < shown; ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            out += QStringLiteral("\\x") +
                   QStringLiteral("%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            out += c;
    }
    if (text.size() > max)
        out += QStringLiteral("\u2026 (%1 characters)").arg(text.size());
    return out;
}

void appendProblem(QList<FileProblem> &problems, FileProblem p)
{
    if (problems.size() < MaxProblems) {
        problems.append(std::move(p));
    } else if (problems.size() == MaxProblems) {
        p.text.clear();
        p.line = 0;
        p.message =
            QStringLiteral("more problems follow; only the first %1 are listed").arg(MaxProblems);
        problems.append(std::move(p));
    }
}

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
        out += QStringLiteral(": \u00AB") + excerpt(text) + QStringLiteral("\u00BB");
    return out;
}
