#include "WindowFixture.h"
#include "core/files/ProjectFile.h"
#include "core/files/SettingsFileReader.h"
#include "core/files/SettingsFileWriter.h"
#include "ui/basic/Basic_frm.h"
#include "ui/sequences/TabFrame.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using windowtest::readFile;
using windowtest::writeFile;

namespace {

// A work that differs from New's in every part a file carries.
void fillWork(Work &work)
{
    work.Basic.PONLevel = 200;
    work.Basic.RedLevel1 = 100;
    work.Basic.TimeA = 30;
    work.Assign = 2; // sequence 2 on the power-on level
    TScene &scene = work.Sequences[1].CurrentScene();
    scene.RedLower = 254;
    scene.BlueUpper = 100;
    scene.FadeStep = 40;
    scene.HoldStep = 0;
    // Durations as the page keeps them; showing the scene rewrites them from the steps.
    SetDurationsFromSteps(scene);
    work.Sequences[2].Add();
    work.Sequences[2].CurrentScene().White = 77;
    work.Sequences[2].CurrentScene().WhiteAux = 77;
}

} // namespace

class TestFileMenu : public WindowTestBase
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { windowtest::silenceOffscreenWarnings(); }
    void init() { prepare(); }
    void cleanup() { m_dir.reset(); }

    void newResetsTheWork();
    void saveAndOpenRoundTrip();
    void saveNameGetsTheExtension_data();
    void saveNameGetsTheExtension();
    void cancelledDialogsChangeNothing();
    void damagedProjectChangesNothing();
    void unreadableFileIsADataAccessError();
    void startFileIsOpenedAtStartUp();
    void timerDiagramFollowsTheMode();
    void exportWritesTheSettingsFile();
    void exportAsksAboutWhiteLeds();
    void olderProjectShowsItsWhiteFlagApart();
    void refusedExportWritesNothing();
    void importSelectsTheDevice();
    void importOfForeignFileIsNotCompatible();
    void damagedImportChangesNothing();
};

void TestFileMenu::newResetsTheWork()
{
    auto window = start();
    const Work fresh = NewWork(window->Device());
    QCOMPARE(window->CurrentWork().Settings(), fresh.Settings());
    fillWork(window->CurrentWork());
    window->SequenceFrames[0]->pnlIncludeWhiteClick();
    window->pgc1->setCurrentIndex(2);

    window->mnuNeu()->trigger();
    QCOMPARE(window->CurrentWork().Settings(), fresh.Settings());
    QCOMPARE(window->CurrentWork().Assignment(), 0);
    QCOMPARE(window->Assignment(), 0);
    QCOMPARE(window->IncludeWhite(), 0);
    for (const TSceneList &list : window->CurrentWork().Sequences)
        QCOMPARE(list, TSceneList());
    QCOMPARE(window->pgc1->currentIndex(), 0);
    QCOMPARE(window->SequenceFrames[1]->pnlincludeWhite->isChecked(), false);
    QVERIFY(m_dialogs->messages.isEmpty());
}

void TestFileMenu::saveAndOpenRoundTrip()
{
    auto window = start();
    fillWork(window->CurrentWork());
    const Work saved = window->CurrentWork();
    m_dialogs->fileAnswer = path(u"work.lmt"_s);
    window->Speichern1()->trigger();
    QCOMPARE(m_dialogs->fileQuestions.last().filter, u"Lumetry Tool Files (*.lmt)"_s);
    QVERIFY(m_dialogs->messages.isEmpty());
    QVERIFY(readFile(path(u"work.lmt"_s)).startsWith("VL60_RGBW\r\n"));

    window->mnuNeu()->trigger();
    QVERIFY(!(window->CurrentWork().Sequences == saved.Sequences));
    window->ffnen2()->trigger();
    QVERIFY(m_dialogs->messages.isEmpty());
    QCOMPARE(window->CurrentWork().Settings(), saved.Settings());
    QCOMPARE(window->CurrentWork().Assignment(), saved.Assignment());
    QCOMPARE(window->Assignment(), saved.Assignment());
    for (int i = 0; i < 3; ++i)
        QCOMPARE(window->CurrentWork().Sequences[size_t(i)].Scenes(),
                 saved.Sequences[size_t(i)].Scenes());
}

void TestFileMenu::saveNameGetsTheExtension_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("without") << u"work"_s << u"work.lmt"_s;
    QTest::newRow("exact") << u"work.lmt"_s << u"work.lmt"_s;
    QTest::newRow("other case") << u"work.LMT"_s << u"work.LMT.lmt"_s;
}

void TestFileMenu::saveNameGetsTheExtension()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    auto window = start();
    m_dialogs->fileAnswer = path(chosen);
    window->Speichern1Click();
    QVERIFY(QFile::exists(path(written)));
    QCOMPARE(QDir(m_dir->path()).entryList({u"work*"_s}).size(), 1);
}

void TestFileMenu::cancelledDialogsChangeNothing()
{
    auto window = start();
    fillWork(window->CurrentWork());
    const Work before = window->CurrentWork();
    m_dialogs->fileAnswer.clear();
    window->Speichern1Click();
    window->oeffnen2Click();
    window->Vantix1Click();
    window->Vantix2Click();
    QCOMPARE(m_dialogs->fileQuestions.size(), 4);
    QVERIFY(m_dialogs->messages.isEmpty());
    QCOMPARE(window->CurrentWork().Sequences, before.Sequences);
    QCOMPARE(window->CurrentWork().Settings(), before.Settings());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), 1);
}

void TestFileMenu::damagedProjectChangesNothing()
{
    auto window = start();
    fillWork(window->CurrentWork());
    const Work before = window->CurrentWork();
    // Line 4 is damaged after a good line 3: nothing of the file may arrive.
    writeFile(path(u"bad.lmt"_s), "VL60_W\r\n254,127,50,30,60,20,90,1,0\r\n"
                                  "0,1,2,3,4,5,6,7,8,9,10,100,25,0\r\n0,1,2,x\r\n");
    m_dialogs->fileAnswer = path(u"bad.lmt"_s);
    window->ffnen2()->trigger();
    QCOMPARE(m_dialogs->messages.size(), 1);
    QVERIFY(m_dialogs->messages.first().contains(path(u"bad.lmt"_s) + u":4"_s));
    QVERIFY(m_dialogs->messages.first().contains(u"too few items"_s));
    QCOMPARE(window->SelectedDevice(), u"VL60_RGBW"_s);
    QCOMPARE(window->CurrentWork().Sequences, before.Sequences);
    QCOMPARE(window->CurrentWork().Settings(), before.Settings());
    // The device stays selected, and a file that could not be opened is no recent file; only
    // its folder is remembered for the next dialog.
    const QByteArray config = readFile(m_config);
    QVERIFY(config.contains("Selected Device=VL60_RGBW\r\n"));
    QVERIFY(config.contains("File1=\r\n"));

    // The same report in German, and a long one cut short with a count of the rest.
    window->mnuLanguageClick(u"Deutsch"_s);
    QByteArray many = "VL60_W\r\n254,127,50,30,60,20,90,1,0\r\n";
    for (int i = 0; i < 12; ++i)
        many += "0,1,2,x\r\n";
    writeFile(path(u"bad.lmt"_s), many);
    window->ffnen2()->trigger();
    const QStringList lines = m_dialogs->messages.last().split(u"\r\n"_s);
    // The sentence for the user and a blank line first, then the lines for the expert.
    QCOMPARE(lines.size(), 13);
    QCOMPARE(lines.at(0), fillIn(window->Captions().LeadProjectDamaged, {u"bad.lmt"_s}));
    QVERIFY(lines.at(0).startsWith(u"Die Projektdatei"_s));
    QCOMPARE(lines.at(1), QString());
    QCOMPARE(lines.at(2),
             path(u"bad.lmt"_s) + u":3: zu wenige Einträge: 4, wo 14 nötig sind: «0,1,2,x»"_s);
    QCOMPARE(lines.last(), u"… (2 weitere)"_s);
}

void TestFileMenu::unreadableFileIsADataAccessError()
{
    auto window = start();
    // The message says why, in the user's words.
    window->OpenProjectFile(path(u"missing.lmt"_s));
    QCOMPARE(m_dialogs->messages,
             QStringList{u"data access error\r\n"_s + path(u"missing.lmt"_s) +
                         u": cannot open the file: it or its folder does not exist"_s});
    m_dialogs->fileAnswer = path(u"missing.SET"_s);
    window->Vantix1Click();
    QVERIFY(m_dialogs->messages.last().startsWith(u"data access error\r\n"_s));
    // A save into a folder that does not exist.
    m_dialogs->fileAnswer = path(u"no-folder/work.lmt"_s);
    window->Speichern1Click();
    QCOMPARE(m_dialogs->messages.size(), 3);
    // The message says why, and that nothing was written.
    QVERIFY(m_dialogs->messages.last().startsWith(u"data access error\r\n"_s));
    QVERIFY(m_dialogs->messages.last().endsWith(u"; no file was written"_s));
}

void TestFileMenu::startFileIsOpenedAtStartUp()
{
    Work work = NewWork(start()->Device());
    work.DeviceName = u"VL60_W"_s;
    fillWork(work);
    QVERIFY(!WriteProjectFile(path(u"start.lmt"_s), work));
    auto window = start({path(u"start.lmt"_s), path(u"ignored.lmt"_s)});
    QVERIFY(m_dialogs->messages.isEmpty());
    QCOMPARE(window->SelectedDevice(), u"VL60_W"_s);
    QVERIFY(!window->pgc1->isVisible());
    QCOMPARE(window->CurrentWork().Sequences[1].Scene(1).RedLower, 254);
    QVERIFY(readFile(m_config).contains("Selected Device=VL60_W\r\n"));

    // A settings file named there, as the desktop does on a double-click, is imported: told
    // apart by its content, whatever its name.
    Work colour = NewWork(window->Device());
    colour.DeviceName = u"VL60_RGBW"_s;
    IniFile ini;
    ini.load(m_config);
    const tDevices rgbw =
        std::get<tDevices>(DeviceCatalog::fromIni(ini).find(u"VL60_RGBW"_s)->Profile);
    colour.Basic.PONLevel = 99;
    writeFile(path(u"from-device.txt"_s), BuildSettingsFile(colour, rgbw).Bytes);
    auto imported = start({path(u"from-device.txt"_s)});
    QVERIFY(m_dialogs->messages.isEmpty());
    QCOMPARE(imported->SelectedDevice(), u"VL60_RGBW"_s);
    QCOMPARE(imported->CurrentWork().Settings().PONLevel, 99);
    QCOMPARE(imported->document().fileName(), path(u"from-device.txt"_s));
}

void TestFileMenu::timerDiagramFollowsTheMode()
{
    auto window = start();
    QVERIFY(window->BasicFrame->img2->isVisible()); // the shipped preset is the timer mode
    writeFile(path(u"signal.lmt"_s), "VL60_RGBW\r\n254,127,50,30,60,20,90,4,0\r\n");
    window->OpenProjectFile(path(u"signal.lmt"_s));
    QVERIFY(m_dialogs->messages.isEmpty());
    QCOMPARE(window->CurrentWork().Settings().FeatureWord, 4);
    QVERIFY(!window->BasicFrame->img2->isVisible());
    window->mnuNeuClick();
    QVERIFY(window->BasicFrame->img2->isVisible());
}

void TestFileMenu::exportWritesTheSettingsFile()
{
    auto window = start();
    fillWork(window->CurrentWork());
    m_dialogs->fileAnswer = path(u"out.set"_s);
    window->Vantix2()->trigger();
    QVERIFY(m_dialogs->yesNoQuestions.isEmpty());
    QCOMPARE(m_dialogs->fileQuestions.last().name, u"VL60Seq1.SET"_s);
    QCOMPARE(m_dialogs->fileQuestions.last().filter,
             u"VL60_RGBW Settings File (max 8 Char) (*.SET)"_s);
    const QString written = path(u"out.set.SET"_s);
    QCOMPARE(m_dialogs->messages,
             QStringList{u"File exported as \r\n"_s + QFileInfo(written).absoluteFilePath()});
    const Work exported = window->CurrentWork();
    QCOMPARE(readFile(written), BuildSettingsFile(exported, window->Device()).Bytes);
    // The exported hold step 0 is 1 from now on.
    QCOMPARE(window->CurrentWork().Sequences[1].Scene(1).HoldStep, 1);
    // And the file reads back to the same work.
    const auto back = ReadSettingsFile(written, DeviceCatalog::fromIni([&] {
                                           IniFile ini;
                                           ini.load(m_config);
                                           return ini;
                                       }()));
    QVERIFY(back.ok());
    QCOMPARE(back.value->Sequences[1].Scene(1).RedLower, 254);
    QCOMPARE(back.value->Assignment(), exported.Assignment());
}

void TestFileMenu::exportAsksAboutWhiteLeds()
{
    auto window = start();
    window->SequenceFrames[0]->pnlIncludeWhiteClick();
    QVERIFY(window->CurrentWork().Assignment() & 0x80);
    m_dialogs->fileAnswer = path(u"white.SET"_s);
    m_dialogs->yesNoAnswer = false;
    window->Vantix2Click();
    QCOMPARE(m_dialogs->yesNoQuestions.size(), 1);
    QCOMPARE(m_dialogs->yesNoQuestions.first(),
             u"The white LEDs are part of this sequence.\r\nPlease note that the option "
             u"\"Include white LEDs\"\r\nhas to be checked for all other sequences \r\n"
             u"for this luminaire!\r\n\r\nContinue?"_s);
    QVERIFY(m_dialogs->fileQuestions.isEmpty());
    QVERIFY(!QFile::exists(path(u"white.SET"_s)));

    m_dialogs->yesNoAnswer = true;
    window->Vantix2Click();
    QVERIFY(QFile::exists(path(u"white.SET"_s)));
}

void TestFileMenu::olderProjectShowsItsWhiteFlagApart()
{
    auto window = start();
    writeFile(path(u"old.lmt"_s), "TRUE\r\n254,254,0,0,100,100,0,0,40,4,1000,100,0\r\n");
    window->OpenProjectFile(path(u"old.lmt"_s));
    QVERIFY(m_dialogs->messages.isEmpty());
    TFrame1 *first = window->SequenceFrames[0];
    window->pgc1->setCurrentIndex(1);
    QVERIFY(first->pnlincludeWhite->isChecked());
    QCOMPARE(window->IncludeWhite(), 1);
    // Bit 7 stays clear: the export asks nothing, and both files carry the byte 0.
    QCOMPARE(window->Assignment(), 0);
    m_dialogs->fileAnswer = path(u"old.SET"_s);
    window->Vantix2Click();
    QVERIFY(m_dialogs->yesNoQuestions.isEmpty());
    QCOMPARE(readFile(path(u"old.SET"_s)),
             BuildSettingsFile(window->CurrentWork(), window->Device()).Bytes);
    m_dialogs->fileAnswer = path(u"new.lmt"_s);
    window->Speichern1()->trigger();
    QVERIFY(readFile(path(u"new.lmt"_s)).startsWith("VL60_RGBW\r\n254,127,64,24,24,12,12,1,0\r\n"));

    // Switched off, the flag goes without a change of the work; switched on, it is bit 7.
    window->pgc1->setCurrentIndex(2);
    window->SequenceFrames[1]->pnlIncludeWhiteClick();
    QVERIFY(!window->SequenceFrames[1]->pnlincludeWhite->isChecked());
    QCOMPARE(window->Assignment(), 0);
    QVERIFY(window->document().isClean());
    window->SequenceFrames[1]->pnlIncludeWhiteClick();
    QCOMPARE(window->Assignment(), 0x80);
    QVERIFY(!window->document().isClean());
}

void TestFileMenu::refusedExportWritesNothing()
{
    auto window = start();
    writeFile(path(u"old.SET"_s), "old content\r\n");
    window->CurrentWork().Sequences[2].CurrentScene().GreenUpper = 255;
    m_dialogs->fileAnswer = path(u"old.SET"_s);
    window->Vantix2Click();
    QCOMPARE(m_dialogs->messages.size(), 1);
    QVERIFY(m_dialogs->messages.first().contains(u"GreenUpper"_s));
    QCOMPARE(readFile(path(u"old.SET"_s)), QByteArray("old content\r\n"));
}

void TestFileMenu::importSelectsTheDevice()
{
    auto window = start();
    // A settings file of the white-only device, made by the editor's own export.
    Work white = NewWork(window->Device());
    white.Basic.PONLevel = 150;
    IniFile ini;
    ini.load(m_config);
    const DeviceCatalog catalog = DeviceCatalog::fromIni(ini);
    const tDevices profile = std::get<tDevices>(catalog.find(u"VL60_W"_s)->Profile);
    writeFile(path(u"white.SET"_s), BuildSettingsFile(white, profile).Bytes);

    fillWork(window->CurrentWork());
    m_dialogs->fileAnswer = path(u"white.SET"_s);
    window->Vantix1()->trigger();
    QCOMPARE(m_dialogs->fileQuestions.last().title, u"Import sequence from Vantix"_s);
    QCOMPARE(m_dialogs->fileQuestions.last().filter, u"Vantix Lumetry Sequence Files (*.set)"_s);
    QVERIFY(m_dialogs->messages.isEmpty());
    QCOMPARE(window->SelectedDevice(), u"VL60_W"_s);
    QVERIFY(!window->pgc1->isVisible());
    QCOMPARE(window->CurrentWork().Settings().PONLevel, 150);
    QCOMPARE(window->CurrentWork().Sequences[1], TSceneList());
}

void TestFileMenu::importOfForeignFileIsNotCompatible()
{
    auto window = start();
    writeFile(path(u"foreign.SET"_s), "00F099FF\r\n00F199FF\r\n00F299FF\r\n00F399FF\r\n"
                                      "00F499FF\r\n00F599FF\r\n");
    m_dialogs->fileAnswer = path(u"foreign.SET"_s);
    window->Vantix1Click();
    // The GTIN found and the devices known, so the user can tell what is wrong.
    QCOMPARE(m_dialogs->messages,
             QStringList{u"File is not compatible\r\nThe settings file is for the device with "
                         u"the GTIN 999999999999; the configuration knows VL60_RGBW "
                         u"(040123450001), VL60_W (040123450002)."_s});
    QCOMPARE(window->SelectedDevice(), u"VL60_RGBW"_s);
}

void TestFileMenu::damagedImportChangesNothing()
{
    auto window = start();
    fillWork(window->CurrentWork());
    const Work before = window->CurrentWork();
    QByteArray bytes = BuildSettingsFile(NewWork(window->Device()), window->Device()).Bytes;
    bytes.replace("0010FE02", "0010ZZ02"); // the power-on level is no hex number
    writeFile(path(u"bad.SET"_s), bytes);
    m_dialogs->fileAnswer = path(u"bad.SET"_s);
    window->Vantix1Click();
    QCOMPARE(m_dialogs->messages.size(), 1);
    QVERIFY(m_dialogs->messages.first().contains(path(u"bad.SET"_s) + u":8"_s));
    QCOMPARE(window->CurrentWork().Sequences, before.Sequences);
    QCOMPARE(window->CurrentWork().Settings(), before.Settings());
}

QTEST_MAIN(TestFileMenu)
#include "tst_filemenu.moc"
