#include "WindowFixture.h"
#include "core/files/ProjectFile.h"
#include "core/files/SettingsFileWriter.h"
#include "ui/files/CompareWindow.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using windowtest::readFile;
using windowtest::writeFile;

namespace {

// Sequence 1 serves the power-on level with three scenes; the third holds step 0, which the
// export writes as 1.
const QByteArray Project = "VL60_RGBW\r\n"
                           "200,100,50,30,60,20,90,1,1\r\n"
                           "0,254,254,0,0,100,100,0,0,40,4,1000,100,0\r\n"
                           "0,10,20,30,40,50,60,70,70,59,1,11000,25,0\r\n"
                           "0,1,2,3,4,5,6,7,7,59,0,11000,25,0\r\n"
                           "1,0,0,0,0,0,0,0,0,0,1,0,25,0\r\n"
                           "2,0,0,0,0,0,0,0,0,0,1,0,25,0\r\n";

// The power-on level and one value of scene 3 changed.
QByteArray changedProject()
{
    QByteArray changed = Project;
    changed.replace("200,100,50", "180,100,50");
    changed.replace("0,1,2,3", "0,1,215,3");
    return changed;
}

QStringList rowTexts(const QTableWidget *table, int row)
{
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << (table->item(row, column) ? table->item(row, column)->text() : u"<none>"_s);
    return texts;
}

} // namespace

class TestCompareMenu : public WindowTestBase
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { windowtest::silenceOffscreenWarnings(); }
    void init() { prepare(); }
    void cleanup() { m_dir.reset(); }

    void entryInBothLanguages();
    void showsTheDifferencesAndGoesToTheScene();
    void theOwnExportIsTheSame();
    void badInputAsOpenAndImportSayIt_data();
    void badInputAsOpenAndImportSayIt();

private:
    // The settings file the export writes for Project.
    QString exportedProject();
    TCompareWindow *compareWindow(const TFrm_VX_Lum &window) const
    {
        return window.findChild<TCompareWindow *>(u"CompareWindow"_s);
    }
};

QString TestCompareMenu::exportedProject()
{
    const QString file = path(u"P.SET"_s);
    IniFile ini;
    ini.load(m_config);
    const DeviceCatalog devices = DeviceCatalog::fromIni(ini);
    const ReadResult<Work> work = ReadProjectFile(Project, u"p.lmt"_s, devices);
    const SettingsExport exported =
        BuildSettingsFile(*work.value, std::get<tDevices>(devices.find(u"VL60_RGBW"_s)->Profile));
    writeFile(file, exported.Bytes);
    return file;
}

void TestCompareMenu::entryInBothLanguages()
{
    auto window = start();
    QAction *entry = windowtest::action(*window, "mnuCompare");
    QVERIFY(window->Datei1()->actions().contains(entry));
    QCOMPARE(windowtest::shown(entry), u"Compare with file…"_s);
    window->mnuLanguageClick(u"Deutsch"_s);
    QCOMPARE(windowtest::shown(entry), u"Mit Datei vergleichen…"_s);
}

void TestCompareMenu::showsTheDifferencesAndGoesToTheScene()
{
    writeFile(path(u"q.lmt"_s), changedProject());
    const QString settings = exportedProject();
    auto window = start();
    window->OpenProjectFile(path(u"q.lmt"_s));

    m_dialogs->fileAnswer = settings;
    windowtest::action(*window, "mnuCompare")->trigger();
    QCOMPARE(m_dialogs->fileQuestions.back().title, u"Compare with file"_s);
    QVERIFY(m_dialogs->messages.isEmpty());
    TCompareWindow *compared = compareWindow(*window);
    QVERIFY(compared);
    QVERIFY(compared->isVisible());
    QVERIFY(compared->isWindow());
    QCOMPARE(compared->windowTitle(), u"Compare with file – P.SET"_s);

    // The same two differences as the command-line tool's, this work on the left.
    QCOMPARE(compared->lblSummary->text(), u"2 differences"_s);
    const QTableWidget *table = compared->tblDifferences;
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), u"Where"_s);
    QCOMPARE(table->horizontalHeaderItem(1)->text(), u"This work"_s);
    QCOMPARE(table->horizontalHeaderItem(2)->text(), u"The file"_s);
    QCOMPARE(rowTexts(table, 0),
             (QStringList{u"Power On Level"_s, u"180 (70%)"_s, u"200 (78%)"_s}));
    QCOMPARE(rowTexts(table, 1),
             (QStringList{u"Memory 1, scene 3: red, upper bars"_s, u"215"_s, u"2"_s}));
    QVERIFY(!table->accessibleName().isEmpty());
    QVERIFY(table->focusPolicy() & Qt::TabFocus);

    // Enter on the scene's row shows scene 3 on the page of Memory 1; a double-click too.
    TFrame1 *page = window->SequenceFrames[0];
    compared->tblDifferences->setCurrentCell(1, 0);
    QTest::keyClick(compared->tblDifferences, Qt::Key_Return);
    QCOMPARE(window->pgc1->currentIndex(), 1);
    QCOMPARE(page->Scenes().Current(), 3);
    QCOMPARE(page->comboScenes->currentText(), u"3"_s);

    page->GotoScene(1);
    window->pgc1->setCurrentIndex(0);
    QWidget *viewport = compared->tblDifferences->viewport();
    const QRect rowRect = compared->tblDifferences->visualItemRect(table->item(1, 0));
    // A double-click is the second click of two.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, rowRect.center());
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, rowRect.center());
    QCOMPARE(window->pgc1->currentIndex(), 1);
    QCOMPARE(page->Scenes().Current(), 3);

    // The level's row names no scene: nothing moves.
    window->pgc1->setCurrentIndex(0);
    compared->ActivateRow(0);
    QCOMPARE(window->pgc1->currentIndex(), 0);

    // The window follows the language; Escape closes it.
    window->mnuLanguageClick(u"Deutsch"_s);
    QCOMPARE(compared->lblSummary->text(), u"2 Unterschiede"_s);
    QCOMPARE(rowTexts(table, 1),
             (QStringList{u"Speicherplatz 1, Szene 3: Rot, obere Streifen"_s, u"215"_s, u"2"_s}));
    QApplication::setActiveWindow(compared);
    QVERIFY(QTest::qWaitForWindowActive(compared));
    QTest::keyClick(compared->tblDifferences, Qt::Key_Escape);
    QVERIFY(!compared->isVisible());
}

void TestCompareMenu::theOwnExportIsTheSame()
{
    writeFile(path(u"p.lmt"_s), Project);
    const QString settings = exportedProject();
    auto window = start();
    window->OpenProjectFile(path(u"p.lmt"_s));

    m_dialogs->fileAnswer = settings;
    windowtest::action(*window, "mnuCompare")->trigger();
    TCompareWindow *compared = compareWindow(*window);
    QVERIFY(compared);
    QCOMPARE(compared->lblSummary->text(),
             u"The file programs the luminaire exactly like this work"_s);
    QCOMPARE(compared->tblDifferences->rowCount(), 0);

    // Comparing again fills the same window.
    writeFile(path(u"q.lmt"_s), changedProject());
    m_dialogs->fileAnswer = path(u"q.lmt"_s);
    windowtest::action(*window, "mnuCompare")->trigger();
    QCOMPARE(window->findChildren<TCompareWindow *>().size(), 1);
    QCOMPARE(compared->tblDifferences->rowCount(), 2);
    QCOMPARE(compared->windowTitle(), u"Compare with file – q.lmt"_s);
}

void TestCompareMenu::badInputAsOpenAndImportSayIt_data()
{
    // The bytes of the file (none: there is no file), and the command that reads it the way
    // the comparison does: Open for what looks like a project, Import for anything else.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("likeImport");
    QByteArray damaged = Project;
    damaged.replace("0,10,20,30", "7,10,20,30");
    QTest::newRow("no such file") << QByteArray() << false;
    QTest::newRow("damaged project") << damaged << false;
    QTest::newRow("settings file of an unknown device")
        << QByteArray("00F099FF\r\n00F101FF\r\n") << true;
    QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << true;
}

void TestCompareMenu::badInputAsOpenAndImportSayIt()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, likeImport);
    const QString file = path(u"input"_s);
    if (!bytes.isEmpty())
        writeFile(file, bytes);
    auto window = start();

    m_dialogs->fileAnswer = file;
    if (likeImport)
        window->Vantix1Click();
    else
        window->oeffnen2Click();
    QCOMPARE(m_dialogs->messages.size(), 1);
    const QString said = m_dialogs->messages.first();

    windowtest::action(*window, "mnuCompare")->trigger();
    QCOMPARE(m_dialogs->messages.size(), 2);
    QCOMPARE(m_dialogs->messages.last(), said);
    QCOMPARE(m_dialogs->messageKinds.last(), m_dialogs->messageKinds.first());
    QVERIFY(!compareWindow(*window));
}

QTEST_MAIN(TestCompareMenu)
#include "tst_comparemenu.moc"
