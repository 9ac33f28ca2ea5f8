#include "core/io/FileProblem.h"

#include "core/captions/Captions.h"

#include <cerrno>
#include <cstring>

namespace {

const TCaptions &englishCaptions()
{
    static const TCaptions english = captionsFor(QStringLiteral("English"));
    return english;
}

} // namespace

QString excerpt(QStringView text, qsizetype max)
{
    return excerpt(text, englishCaptions(), max);
}

QString excerpt(QStringView text, const TCaptions &captions, qsizetype max)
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
        out += QStringLiteral("\u2026 ") +
               fillIn(captions.ExcerptLength, {QString::number(text.size())});
    return out;
}

void appendProblem(QList<FileProblem> &problems, FileProblem p)
{
    if (problems.size() < MaxProblems) {
        problems.append(std::move(p));
    } else if (problems.size() == MaxProblems) {
        p = fileProblem(p.file, 0, {}, &TCaptions::ProblemListCut, {QString::number(MaxProblems)});
        problems.append(std::move(p));
    }
}

namespace {

QString formatted(const FileProblem &p, const QString &message, const TCaptions &captions)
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
        out += QStringLiteral(": \u00AB") + excerpt(p.text, captions) + QStringLiteral("\u00BB");
    return out;
}

} // namespace

QString errorReason(int error, const TCaptions &captions)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return captions.ReasonDiskFull;
    case EROFS:
        return captions.ReasonReadOnly;
    case EACCES:
    case EPERM:
        return captions.ReasonNoPermission;
    case ENOENT:
        return captions.ReasonNotFound;
    case EISDIR:
        return captions.ReasonIsFolder;
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

QString FileProblem::messageIn(const TCaptions &captions) const
{
    if (!caption)
        return message;
    QStringList filled = args;
    if (!parts.isEmpty()) {
        QStringList words;
        for (const CaptionPart &part : parts)
            words << fillIn(captions.*part.caption, part.args);
        filled << words.join(QStringLiteral(", "));
    }
    if (error != 0)
        filled << errorReason(error, captions);
    else if (!systemReason.isEmpty())
        filled << systemReason;
    QString out = fillIn(captions.*caption, filled);
    if (outcome)
        out += QStringLiteral("; ") + captions.*outcome;
    return out;
}

FileProblem &FileProblem::inEnglish()
{
    message = messageIn(englishCaptions());
    return *this;
}

QString FileProblem::toString() const
{
    return formatted(*this, message, englishCaptions());
}

QString FileProblem::toString(const TCaptions &captions) const
{
    return formatted(*this, messageIn(captions), captions);
}

FileProblem fileProblem(const QString &file, int line, const QString &text,
                        QString TCaptions::*caption, const QStringList &args)
{
    FileProblem p{file, line, text, {}, caption, args};
    return p.inEnglish();
}

FileProblem systemProblem(const QString &file, QString TCaptions::*caption, int error,
                          QString TCaptions::*outcome, const QStringList &args)
{
    FileProblem p{file, 0, {}, {}, caption, args};
    p.error = error;
    p.outcome = outcome;
    return p.inEnglish();
}
