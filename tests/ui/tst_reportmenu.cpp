#include "WindowFixture.h"
#include "core/files/SettingsFileWriter.h"
#include "core/report/Report.h"

#include <QDate>
#include <QDir>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using windowtest::readFile;
using windowtest::writeFile;

namespace {

// Sequence 2 serves the power-on level; two scenes in sequence 1.
const QByteArray Project = "VL60_RGBW\r\n"
                           "200,100,50,30,60,20,90,1,2\r\n"
                           "0,254,254,0,0,100,100,0,0,40,4,1000,100,0\r\n"
                           "0,10,20,30,40,50,60,70,70,59,1,11000,25,0\r\n"
                           "1,0,0,0,0,0,0,0,0,0,1,0,25,0\r\n"
                           "2,0,0,0,0,0,0,0,0,0,1,0,25,0\r\n";

int pdfPageObjects(const QByteArray &pdf)
{
    static const QRegularExpression page(u"/Type\\s*/Page(?!s)"_s);
    return int(QString::fromLatin1(pdf).count(page));
}

QString pdfText(const QString &path)
{
    const QString tool = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (tool.isEmpty())
        return {};
    QProcess p;
    p.start(tool, {u"-enc"_s, u"UTF-8"_s, path, u"-"_s});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return u"<pdftotext failed>"_s;
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestReportMenu : public WindowTestBase
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { windowtest::silenceOffscreenWarnings(); }
    void init() { prepare(); }
    void cleanup() { m_dir.reset(); }

    void entryFollowsSaveInBothLanguages();
    void writesTheReportOfTheOpenedProject();
    void proposedName();
    void cancelledDialogWritesNothing();
    void unwritableFileIsADataAccessError();
};

void TestReportMenu::entryFollowsSaveInBothLanguages()
{
    auto window = start();
    const QList<QAction *> actions = window->Datei1()->actions();
    QCOMPARE(actions.indexOf(windowtest::action(*window, "mnuReport")),
             actions.indexOf(window->Speichern1()) + 1);
    QCOMPARE(windowtest::action(*window, "mnuReport")->objectName(), u"mnuReport"_s);
    QCOMPARE(windowtest::shown(windowtest::action(*window, "mnuReport")), u"Report (PDF)\u2026"_s);
    window->mnuLanguageClick(u"Deutsch"_s);
    QCOMPARE(windowtest::shown(windowtest::action(*window, "mnuReport")), u"Bericht (PDF)\u2026"_s);
}

void TestReportMenu::writesTheReportOfTheOpenedProject()
{
    writeFile(path(u"shop.lmt"_s), Project);
    auto window = start();
    window->OpenProjectFile(path(u"shop.lmt"_s));
    QVERIFY(m_dialogs->messages.isEmpty());

    m_dialogs->fileAnswer = path(u"handover"_s);
    windowtest::action(*window, "mnuReport")->trigger();
    const QString written = path(u"handover.pdf"_s);
    QCOMPARE(m_dialogs->messages,
             QStringList{u"Report written as \r\n"_s + QFileInfo(written).absoluteFilePath()});
    const QByteArray pdf = readFile(written);
    QVERIFY(pdf.startsWith("%PDF-"));
    // One sequence serves a state; the other two, a line each, leave room for its timeline;
    // the night plan's chart and the signatures follow on page 2.
    QCOMPARE(pdfPageObjects(pdf), 2);

    // The same report the command-line tool writes: of the work as opened, with the checksum
    // of its settings file.
    const SettingsExport exported = BuildSettingsFile(window->CurrentWork(), window->Device());
    QVERIFY(exported.ok());
    const QString text = pdfText(written);
    if (text.isNull())
        QSKIP("pdftotext (poppler-utils, see scripts/setup.sh) is not installed");
    for (const QString &expected :
         {Sha256Hex(exported.Bytes), u"Commissioning report"_s, u"serves: Power On Level"_s,
          u"0h 0min 12s 125ms"_s, QDir::toNativeSeparators(path(u"shop.lmt"_s))})
        QVERIFY2(text.contains(expected), qPrintable(expected + u"\n---\n"_s + text));
}

void TestReportMenu::proposedName()
{
    auto window = start();
    windowtest::action(*window, "mnuReport")->trigger(); // nothing saved yet: device and day
    QCOMPARE(m_dialogs->fileQuestions.size(), 1);
    QCOMPARE(m_dialogs->fileQuestions.back().name,
             u"VL60_RGBW_"_s + QDate::currentDate().toString(u"yyyy-MM-dd"_s) + u".pdf"_s);
    QCOMPARE(m_dialogs->fileQuestions.back().filter, u"PDF (*.pdf)"_s);

    m_dialogs->fileAnswer = path(u"site 4.lmt"_s);
    window->Speichern1()->trigger();
    m_dialogs->fileAnswer.clear();
    windowtest::action(*window, "mnuReport")->trigger(); // beside the saved project, named after it
    QCOMPARE(m_dialogs->fileQuestions.back().name, path(u"site 4.pdf"_s));

    writeFile(path(u"other.lmt"_s), Project);
    window->OpenProjectFile(path(u"other.lmt"_s));
    windowtest::action(*window, "mnuReport")->trigger();
    QCOMPARE(m_dialogs->fileQuestions.back().name, path(u"other.pdf"_s));

    window->mnuNeu()->trigger();
    windowtest::action(*window, "mnuReport")->trigger();
    QVERIFY(m_dialogs->fileQuestions.back().name.startsWith(u"VL60_RGBW_"_s));

    // A name that ends in .PDF is a PDF already.
    m_dialogs->fileAnswer = path(u"UPPER.PDF"_s);
    windowtest::action(*window, "mnuReport")->trigger();
    QVERIFY(QFile::exists(path(u"UPPER.PDF"_s)));
    QVERIFY(!QFile::exists(path(u"UPPER.PDF.pdf"_s)));
}

void TestReportMenu::cancelledDialogWritesNothing()
{
    auto window = start();
    const QStringList before = QDir(m_dir->path()).entryList(QDir::Files);
    windowtest::action(*window, "mnuReport")->trigger();
    QCOMPARE(m_dialogs->fileQuestions.size(), 1);
    QVERIFY(m_dialogs->messages.isEmpty());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), before);
}

void TestReportMenu::unwritableFileIsADataAccessError()
{
    auto window = start();
    m_dialogs->fileAnswer = path(u"no such folder/r.pdf"_s);
    windowtest::action(*window, "mnuReport")->trigger();
    QCOMPARE(m_dialogs->messages.size(), 1);
    QVERIFY(m_dialogs->messages.first().startsWith(u"data access error\r\n"_s));
    QVERIFY(m_dialogs->messages.first().contains(u"no such folder/r.pdf"_s));
}

QTEST_MAIN(TestReportMenu)
#include "tst_reportmenu.moc"
