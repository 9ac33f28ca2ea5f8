#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The user manual as the editor ships it: the Markdown the PDFs are made of, with the message
// tables filled in, and the pictures of the editor's windows, one folder per language:
//   manual/en.md, manual/de.md, manual/en/basic.png, manual/de/basic.png, …
// A heading may carry an id after it, "## 4 The "Memory" pages {#memory-pages}", by which the
// editor opens the manual at that section in either language.
namespace help {

struct THeading
{
    int Level = 0;  // 1 for "#", 2 for "##", …
    QString Number; // "4.7", or empty when the heading has none
    QString Id;     // from {#id}, or empty
    QString Title;  // as shown, without the id
};

// The headings of the Markdown in order, fenced code left out.
QList<THeading> Headings(const QString &markdown);

// The Markdown without the ids after its headings: neither the PDF nor the window shows them.
QString WithoutHeadingIds(const QString &markdown);

// Every reference to a numbered section ("section 4.7", "Abschnitt 4.7") becomes a link to it.
QString WithSectionLinks(const QString &markdown);

// The anchor of a numbered section, as the links of WithSectionLinks name it.
QString SectionAnchor(const QString &number);

// "en" for English, "de" for every other language, as the shipped files are named.
QString LanguageCode(const QString &language);

// Where the shipped manual folder is looked for, in this order: beside the program in
// programDir, then where an installed program keeps its shared files.
QStringList ManualFolderPlaces(const QString &programDir);

// The first of places that holds the Markdown of the language; empty when none does.
QString FindManualFolder(const QStringList &places, const QString &language);

} // namespace help
