#include "ui/help/ManualText.h"

#include "core/captions/Captions.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace help {

namespace {

// "## 4.7 "Scene summary" {#scene-summary}": the hashes, the number, the rest and the id.
const QRegularExpression &headingLine()
{
    static const QRegularExpression re(
        uR"(^(#{1,6})[ \t]+(?:(\d+(?:\.\d+)*)[ \t]+)?(.*?)(?:[ \t]+\{#([A-Za-z0-9_.-]+)\})?[ \t]*$)"_s);
    return re;
}

bool isFence(const QString &line)
{
    const QString trimmed = line.trimmed();
    return trimmed.startsWith(u"```"_s) || trimmed.startsWith(u"~~~"_s);
}

} // namespace

QList<THeading> Headings(const QString &markdown)
{
    QList<THeading> headings;
    bool inFence = false;
    for (const QString &line : markdown.split(u'\n')) {
        if (isFence(line)) {
            inFence = !inFence;
            continue;
        }
        if (inFence)
            continue;
        QString text = line;
        if (text.endsWith(u'\r'))
            text.chop(1);
        const QRegularExpressionMatch m = headingLine().match(text);
        if (!m.hasMatch())
            continue;
        THeading heading;
        heading.Level = int(m.capturedLength(1));
        heading.Number = m.captured(2);
        heading.Id = m.captured(4);
        heading.Title =
            heading.Number.isEmpty() ? m.captured(3) : heading.Number + u' ' + m.captured(3);
        headings << heading;
    }
    return headings;
}

QString WithoutHeadingIds(const QString &markdown)
{
    static const QRegularExpression id(
        uR"(^(#{1,6}[ \t].*?)[ \t]+\{#[A-Za-z0-9_.-]+\}[ \t]*(\r?)$)"_s);
    QStringList lines = markdown.split(u'\n');
    bool inFence = false;
    for (QString &line : lines) {
        if (isFence(line))
            inFence = !inFence;
        else if (!inFence)
            line.replace(id, u"\\1\\2"_s);
    }
    return lines.join(u'\n');
}

QString WithSectionLinks(const QString &markdown)
{
    // Not inside code spans or after a link's opening bracket; the manual writes references as
    // plain words.
    static const QRegularExpression reference(
        uR"((?<![\[`#])\b(section|sections|chapter|chapters|Abschnitt|Abschnitte|Abschnitten|Kapitel) (\d+(?:\.\d+)?)\b(?![\]`]))"_s);
    QString out;
    bool inFence = false;
    const QStringList lines = markdown.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (isFence(line))
            inFence = !inFence;
        else if (!inFence && !line.startsWith(u'#'))
            line.replace(reference, u"\\1 [\\2](#section-\\2)"_s);
        out += line;
        if (i + 1 < lines.size())
            out += u'\n';
    }
    return out;
}

QString SectionAnchor(const QString &number)
{
    return u"section-"_s + number;
}

QString LanguageCode(const QString &language)
{
    return isEnglish(language) ? u"en"_s : u"de"_s;
}

QStringList ManualFolderPlaces(const QString &programDir)
{
    const QDir program(programDir);
    return {QDir::cleanPath(program.filePath(u"manual"_s)),
            QDir::cleanPath(program.filePath(u"../share/lumetrytool/manual"_s))};
}

QString FindManualFolder(const QStringList &places, const QString &language)
{
    const QString name = LanguageCode(language) + u".md"_s;
    for (const QString &place : places)
        if (QFileInfo(QDir(place).filePath(name)).isFile())
            return place;
    return {};
}

} // namespace help
