#include "core/io/FileProblem.h"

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
        p.caption = nullptr;
        p.args.clear();
        problems.append(std::move(p));
    }
}

namespace {

QString formatted(const FileProblem &p, const QString &message)
{
    QString out;
    if (!p.file.isEmpty())
        out += p.file + QLatin1Char(':');
    if (p.line > 0)
        out += QString::number(p.line) + QLatin1Char(':');
    if (!out.isEmpty())
        out += QLatin1Char(' ');
    out += message;
    if (p.line > 0)
        out += QStringLiteral(": \u00AB") + excerpt(p.text) + QStringLiteral("\u00BB");
    return out;
}

} // namespace

QString FileProblem::toString() const
{
    return formatted(*this, message);
}

QString FileProblem::toString(const TCaptions &captions) const
{
    return formatted(*this, caption ? fillIn(captions.*caption, args) : message);
}

FileProblem fileProblem(const QString &file, int line, const QString &text,
                        QString TCaptions::*caption, const QStringList &args)
{
    static const TCaptions english = captionsFor(QStringLiteral("English"));
    return {file, line, text, fillIn(english.*caption, args), caption, args};
}
