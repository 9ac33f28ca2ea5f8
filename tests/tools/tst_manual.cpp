// The user manual that the build writes beside the editor: one PDF per language under the name
// the Help menu opens, with a page number on every page, every tab, control caption and message
// of its language, and the pictures of the program's pages. Read back with poppler's tools.

#include "core/captions/Captions.h"
#include "core/config/IniFile.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The file the editor opens from Help › User manual in that language.
QString manualPath(const QString &language)
{
    IniFile ini;
    ini.load(QStringLiteral(LUMETRY_SOURCE_DIR "/Lumetrytool_V2_05.ini"));
    const QString guide = ini.readString(u"General"_s, u"UserGuide"_s, u"VX_LumS_V2_00_ger.pdf"_s);
    return QDir(QStringLiteral(LUMETRY_BIN_DIR)).filePath(userGuideName(guide, language));
}

// The tool's standard output, or a null string when the tool is not installed. A complaint on
// standard error (poppler's "Syntax Error" about a damaged file) counts as a failure.
QString run(const QString &tool, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return {};
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return u"<%1 failed: %2>"_s.arg(tool, QString::fromUtf8(p.readAllStandardError()));
    const QString complaint = QString::fromUtf8(p.readAllStandardError()).trimmed();
    if (!complaint.isEmpty())
        return u"<%1 complained: %2>"_s.arg(tool, complaint);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of each page in drawing order, as lines without the footer's two lines (the title
// and the page number, which pdftotext -raw gives as one line).
QList<QStringList> pageLines(const QString &path)
{
    QStringList pages =
        run(u"pdftotext"_s, {u"-raw"_s, u"-enc"_s, u"UTF-8"_s, path, u"-"_s}).split(u'\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    QList<QStringList> result;
    for (const QString &page : std::as_const(pages)) {
        QStringList lines = page.trimmed().split(u'\n');
        if (!lines.isEmpty())
            lines.removeLast();
        result << lines;
    }
    return result;
}

// Lines may break anywhere a blank or a hyphen allows; compare without any whitespace.
QString squeezed(QString text)
{
    static const QRegularExpression space(u"\\s+"_s);
    return text.remove(space);
}

// A message as the manual's table quotes it: what the program fills in stands as "[…]".
QString quoted(const QString &caption)
{
    static const QRegularExpression placeholder(u"%[0-9]{1,2}"_s);
    return QString(caption).replace(placeholder, u"[\u2026]"_s);
}

// Text of an XML element with its character references resolved.
QString xmlText(QString text)
{
    static const QRegularExpression reference(u"&#(\\d+);"_s);
    for (auto match = reference.match(text); match.hasMatch(); match = reference.match(text))
        text.replace(match.captured(0), QChar(match.captured(1).toInt()));
    return text.replace(u"&quot;"_s, u"\""_s)
        .replace(u"&apos;"_s, u"'"_s)
        .replace(u"&lt;"_s, u"<"_s)
        .replace(u"&gt;"_s, u">"_s)
        .replace(u"&amp;"_s, u"&"_s);
}

} // namespace

class TestManual : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void quotesItsLanguage_data();
    void quotesItsLanguage();
    void showsThePages_data();
    void showsThePages();
    void everyLineOnOnePage_data();
    void everyLineOnOnePage();
    void contentsAndBookmarks_data();
    void contentsAndBookmarks();

private:
    void languages();
};

void TestManual::initTestCase()
{
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty() ||
        QStandardPaths::findExecutable(u"pdfimages"_s).isEmpty())
        QSKIP("pdftotext and pdfimages (poppler-utils, see scripts/setup.sh) are not installed");
}

void TestManual::languages()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << u"Deutsch"_s;
    QTest::newRow("English") << u"English"_s;
}

void TestManual::quotesItsLanguage_data()
{
    languages();
}

void TestManual::quotesItsLanguage()
{
    QFETCH(QString, language);
    const QString path = manualPath(language);
    QVERIFY2(QFileInfo::exists(path), qPrintable(path + u" was not written"_s));
    const TCaptions captions = captionsFor(language);

    // In drawing order, page by page; each page ends with its footer, whose page number is
    // checked and which is then left out, so that text running on to the next page joins up.
    QStringList pages =
        run(u"pdftotext"_s, {u"-raw"_s, u"-enc"_s, u"UTF-8"_s, path, u"-"_s}).split(u'\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    QVERIFY2(pages.size() >= 5, qPrintable(pages.join(u'\f')));
    QString body;
    for (qsizetype n = 0; n < pages.size(); ++n) {
        QStringList lines = pages.at(n).trimmed().split(u'\n');
        const QString pageNumber =
            fillIn(captions.ReportPage, {QString::number(n + 1), QString::number(pages.size())});
        QVERIFY2(lines.back().endsWith(pageNumber),
                 qPrintable(u"page %1 ends in «%2»"_s.arg(n + 1).arg(lines.back())));
        lines.removeLast();
        body += lines.join(u'\n') + u'\n';
    }
    body = squeezed(body);

    QStringList expected{captions.BasicSettingsTab};
    for (int memory = 1; memory <= 3; ++memory)
        expected << captions.MemoryTab + u' ' + QString::number(memory);
    QStringList names(expected.size(), u"tab"_s);
    for (const TCaptionRow &entry : captionRows()) {
        if (entry.Use == TCaptionUse::Screen)
            expected << entry.Text(captions);
        else if (entry.Use == TCaptionUse::Message)
            expected << quoted(entry.Text(captions));
        else
            continue;
        names << QString::fromLatin1(entry.Name);
    }
    QStringList missing;
    for (qsizetype i = 0; i < expected.size(); ++i)
        if (!body.contains(squeezed(expected.at(i))))
            missing << names.at(i) + u": «"_s + expected.at(i).simplified() + u'»';
    QVERIFY2(missing.isEmpty(), qPrintable(u"not in the manual:\n"_s + missing.join(u'\n')));
}

void TestManual::showsThePages_data()
{
    languages();
}

void TestManual::showsThePages()
{
    QFETCH(QString, language);
    const QString path = manualPath(language);
    QVERIFY2(QFileInfo::exists(path), qPrintable(path + u" was not written"_s));

    // "page num type width height color comp bpc enc interp object ID …", two heading lines;
    // a picture drawn twice counts once, and icons or rules would not be pictures of a page.
    const QStringList lines = run(u"pdfimages"_s, {u"-list"_s, path}).split(u'\n');
    QSet<QString> pictures;
    for (const QString &line : lines.mid(2)) {
        const QStringList columns = line.simplified().split(u' ');
        if (columns.size() >= 12 && columns.at(2) == u"image" && columns.at(3).toInt() >= 300 &&
            columns.at(4).toInt() >= 140)
            pictures.insert(columns.at(10) + u' ' + columns.at(11));
    }
    QVERIFY2(pictures.size() >= 4, qPrintable(lines.join(u'\n')));
}

void TestManual::everyLineOnOnePage_data()
{
    languages();
}

void TestManual::everyLineOnOnePage()
{
    // A paragraph running on to the next page once left its last line on this page also at the
    // head of the next one, in the text a reader searches and copies.
    QFETCH(QString, language);
    const QList<QStringList> pages = pageLines(manualPath(language));
    QVERIFY(pages.size() >= 5);
    for (qsizetype n = 0; n + 1 < pages.size(); ++n) {
        const QStringList end = pages.at(n).mid(std::max<qsizetype>(0, pages.at(n).size() - 3));
        for (const QString &line : pages.at(n + 1).mid(0, 3))
            QVERIFY2(
                !end.contains(line),
                qPrintable(u"pages %1 and %2 both have «%3»"_s.arg(n + 1).arg(n + 2).arg(line)));
    }
}

void TestManual::contentsAndBookmarks_data()
{
    languages();
}

void TestManual::contentsAndBookmarks()
{
    QFETCH(QString, language);
    const QString path = manualPath(language);
    const TCaptions captions = captionsFor(language);
    const QList<QStringList> pages = pageLines(path);
    QVERIFY(pages.size() >= 5);

    // The table of contents: its heading on page 1 or 2, then "N.M Title PAGE" lines.
    static const QRegularExpression entry(u"^(\\d+(?:\\.\\d+)? .+) (\\d+)$"_s);
    QList<std::pair<QString, int>> contents;
    for (int n = 0; n < 2 && contents.isEmpty(); ++n) {
        const qsizetype title = pages.at(n).indexOf(captions.ManualContents);
        if (title < 0)
            continue;
        for (int m = n; m < 3; ++m)
            for (const QString &line : pages.at(m).mid(m == n ? title + 1 : 0)) {
                const auto match = entry.match(line);
                if (match.hasMatch())
                    contents.append({match.captured(1), match.captured(2).toInt()});
            }
    }
    QVERIFY2(contents.size() >= 30, qPrintable(u"%1 entries"_s.arg(contents.size())));

    // Each heading stands on the page its entry names, as a line of its own.
    for (const auto &[heading, page] : std::as_const(contents)) {
        QVERIFY2(page >= 1 && page <= pages.size(), qPrintable(heading));
        QVERIFY2(pages.at(page - 1).contains(heading),
                 qPrintable(u"«%1» is not on page %2"_s.arg(heading).arg(page)));
    }

    // The bookmarks, as poppler reads them from the outline: the contents, then the same
    // headings at the same pages, sections inside their chapters.
    const QString xml =
        run(u"pdftohtml"_s, {u"-xml"_s, u"-i"_s, u"-stdout"_s, u"-enc"_s, u"UTF-8"_s, path});
    if (xml.isNull())
        QSKIP("pdftohtml (poppler-utils) is not installed");
    const qsizetype outlineStart = xml.indexOf(u"<outline>"_s);
    QVERIFY2(outlineStart >= 0, qPrintable(xml.left(2000)));
    static const QRegularExpression item(u"<item page=\"(\\d+)\">([^<]*)</item>"_s);
    QList<std::pair<QString, int>> bookmarks;
    for (auto it = item.globalMatch(xml, outlineStart); it.hasNext();) {
        const auto match = it.next();
        bookmarks.append({xmlText(match.captured(2)), match.captured(1).toInt()});
    }
    QVERIFY(!bookmarks.isEmpty());
    QCOMPARE(bookmarks.front().first, captions.ManualContents);
    QCOMPARE(bookmarks.mid(1), contents);
    QVERIFY2(xml.indexOf(u"<outline>"_s, outlineStart + 1) > outlineStart,
             "the sections are not nested inside their chapters");
}

QTEST_MAIN(TestManual)
#include "tst_manual.moc"
