// The user manual that the build writes beside the editor: one PDF per language under the name
// the Help menu opens, with a page number on every page, every tab, control caption and message
// of its language, and the pictures of the program's pages. Read back with poppler's tools.

#include "core/captions/Captions.h"
#include "core/config/IniFile.h"
#include "manualgen/CaptionCatalog.h"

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

// The tool's standard output, or a null string when the tool is not installed.
QString run(const QString &tool, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return {};
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return u"<%1 failed: %2>"_s.arg(tool, QString::fromUtf8(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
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
    for (const manual::CaptionEntry &entry : manual::Captions) {
        if (entry.Use == manual::CaptionUse::Screen)
            expected << entry.Text(captions);
        else if (entry.Use == manual::CaptionUse::Message)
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

QTEST_MAIN(TestManual)
#include "tst_manual.moc"
