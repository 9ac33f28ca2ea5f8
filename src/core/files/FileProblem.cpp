#include "files/FileProblem.h"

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
        out += QStringLiteral(": \u00AB") + p.text + QStringLiteral("\u00BB");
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
