// Files the way a technician works: the recent files and the folders the dialogs remember,
// across runs; files dropped on the window; the programming device's 8-character names; the
// user manual.
#include "WindowFixture.h"
#include "core/files/ProjectFile.h"
#include "core/files/SettingsFileWriter.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;
using windowtest::readFile;
using windowtest::writeFile;

namespace {

// The paths the Recent files menu offers, newest first.
QStringList recentEntries(const TFrm_VX_Lum &window)
{
    QStringList paths;
    for (const QAction *a : windowtest::menu(window, "mnuRecent")->actions())
        if (!a->data().toString().isEmpty())
            paths << a->data().toString();
    return paths;
}

void drop(TFrm_VX_Lum &window, const QString &file, bool taken = true)
{
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(file)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    QCOMPARE(enter.isAccepted(), taken);
    QDropEvent event(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}

} // namespace

class TestRecentFiles : public WindowTestBase
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { windowtest::silenceOffscreenWarnings(); }
    void init();
    void cleanup() { m_dir.reset(); }

    void everyFileCommandIsRemembered_data();
    void everyFileCommandIsRemembered();
    void listKeepsEightNewestFirst();
    void listAndFoldersLastAcrossRuns();
    void recentSettingsFileIsImported();
    void missingRecentFileIsDropped();
    void clearListEmptiesIt();
    void droppedFiles_data();
    void droppedFiles();
    void droppedFileAsksAboutUnsavedWork();
    void droppedFilesFollowTheFileMenu();
    void longSettingsName_data();
    void longSettingsName();
    void userManual();

private:
    QString m_project;  // a project of the white-only device
    QString m_settings; // a settings file of the colour device
};

void TestRecentFiles::init()
{
    prepare();
    QVERIFY(QDir().mkpath(path(u"projects"_s)));
    QVERIFY(QDir().mkpath(path(u"device"_s)));
    auto window = start();
    Work work = NewWork(window->Device());
    work.DeviceName = u"VL60_W"_s;
    m_project = path(u"projects/white.lmt"_s);
    QVERIFY(!WriteProjectFile(m_project, work));
    m_settings = path(u"device/COLOUR.SET"_s);
    writeFile(m_settings, BuildSettingsFile(NewWork(window->Device()), window->Device()).Bytes);
}

void TestRecentFiles::everyFileCommandIsRemembered_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("file");   // what the dialog answers, under the temporary folder
    QTest::addColumn<QString>("listed"); // the recent file it leaves, empty: none
    QTest::addColumn<QString>("folderKey");

    QTest::newRow("open") << u"open"_s << u"projects/white.lmt"_s << u"projects/white.lmt"_s
                          << u"Project"_s;
    QTest::newRow("save") << u"save"_s << u"projects/new.lmt"_s << u"projects/new.lmt"_s
                          << u"Project"_s;
    QTest::newRow("import") << u"import"_s << u"device/COLOUR.SET"_s << u"device/COLOUR.SET"_s
                            << u"Settings"_s;
    QTest::newRow("export") << u"export"_s << u"device/OUT.SET"_s << u"device/OUT.SET"_s
                            << u"Settings"_s;
    QTest::newRow("report") << u"report"_s << u"device/r.pdf"_s << QString() << u"Report"_s;
    QTest::newRow("open fails") << u"open"_s << u"projects/none.lmt"_s << QString() << u"Project"_s;
}

void TestRecentFiles::everyFileCommandIsRemembered()
{
    QFETCH(QString, command);
    QFETCH(QString, file);
    QFETCH(QString, listed);
    QFETCH(QString, folderKey);

    auto window = start();
    m_dialogs->fileAnswer = path(file);
    if (command == u"open")
        window->ffnen2()->trigger();
    else if (command == u"save")
        window->Speichern1()->trigger();
    else if (command == u"import")
        window->Vantix1()->trigger();
    else if (command == u"export")
        window->Vantix2()->trigger();
    else
        windowtest::action(*window, "mnuReport")->trigger();

    QCOMPARE(recentEntries(*window), listed.isEmpty() ? QStringList() : QStringList{path(listed)});
    // The next dialog of the same kind starts in that folder.
    const QString folder = QFileInfo(path(file)).absolutePath();
    m_dialogs->fileAnswer.clear();
    if (folderKey == u"Project") {
        window->ffnen2()->trigger();
        QCOMPARE(m_dialogs->fileQuestions.last().folder, folder);
    } else if (folderKey == u"Settings") {
        window->Vantix1()->trigger();
        QCOMPARE(m_dialogs->fileQuestions.last().folder, folder);
    } else {
        window->mnuNeu()->trigger();
        windowtest::action(*window, "mnuReport")->trigger();
        QVERIFY(m_dialogs->fileQuestions.last().name.startsWith(folder + u'/'));
    }
}

void TestRecentFiles::listKeepsEightNewestFirst()
{
    auto window = start();
    QStringList saved;
    for (int n = 1; n <= 9; ++n) {
        saved.prepend(path(u"projects/p%1.lmt"_s.arg(n)));
        m_dialogs->fileAnswer = saved.first();
        QVERIFY(window->document().save());
    }
    QCOMPARE(recentEntries(*window), saved.mid(0, 8));
    // Opened again, an older one comes first and appears only once.
    m_dialogs->fileAnswer = saved.at(5);
    window->ffnen2()->trigger();
    QCOMPARE(recentEntries(*window).first(), saved.at(5));
    QCOMPARE(recentEntries(*window).size(), 8);
    QCOMPARE(recentEntries(*window).count(saved.at(5)), 1);
    // Save proposes where the work came from.
    window->Speichern1()->trigger();
    QCOMPARE(m_dialogs->fileQuestions.last().name, saved.at(5));
}

void TestRecentFiles::listAndFoldersLastAcrossRuns()
{
    {
        auto window = start();
        m_dialogs->fileAnswer = m_project;
        window->ffnen2()->trigger();
        m_dialogs->fileAnswer = m_settings;
        window->Vantix1()->trigger();
        window->close();
    }
    const QByteArray config = readFile(m_config);
    auto window = start();
    QCOMPARE(recentEntries(*window), (QStringList{m_settings, m_project}));
    // Each entry can be chosen by its number.
    const QList<QAction *> actions = windowtest::menu(*window, "mnuRecent")->actions();
    QVERIFY(actions.first()->text().startsWith(u"&1 COLOUR.SET"_s));
    m_dialogs->fileAnswer.clear();
    window->ffnen2()->trigger();
    QCOMPARE(m_dialogs->fileQuestions.last().folder, QFileInfo(m_project).absolutePath());
    // The shipped sections stay as they were.
    QVERIFY(config.contains("[Devices]\r\nVL60_RGBW=040123450001\r\n"));
}

void TestRecentFiles::recentSettingsFileIsImported()
{
    auto window = start();
    m_dialogs->fileAnswer = m_project;
    window->ffnen2()->trigger();
    QCOMPARE(window->SelectedDevice(), u"VL60_W"_s);
    m_dialogs->fileAnswer = m_settings;
    window->Vantix1()->trigger();
    m_dialogs->fileAnswer.clear();
    // The list holds both kinds; each is taken for what its content is.
    window->document().openRecent(m_project);
    QCOMPARE(window->SelectedDevice(), u"VL60_W"_s);
    window->document().openRecent(m_settings);
    QCOMPARE(window->SelectedDevice(), u"VL60_RGBW"_s);
    QCOMPARE(window->document().fileName(), m_settings);
    QVERIFY(m_dialogs->messages.isEmpty());
}

void TestRecentFiles::missingRecentFileIsDropped()
{
    auto window = start();
    m_dialogs->fileAnswer = m_project;
    window->ffnen2()->trigger();
    QVERIFY(QFile::remove(m_project));
    const Work before = window->CurrentWork();
    windowtest::menu(*window, "mnuRecent")->actions().first()->trigger();
    QCOMPARE(m_dialogs->messages.size(), 1);
    QVERIFY(m_dialogs->messages.first().contains(QDir::toNativeSeparators(m_project)));
    QVERIFY(recentEntries(*window).isEmpty());
    QVERIFY(window->CurrentWork() == before);
}

void TestRecentFiles::clearListEmptiesIt()
{
    auto window = start();
    m_dialogs->fileAnswer = m_project;
    window->ffnen2()->trigger();
    QAction *clear = windowtest::action(*window, "mnuClearRecent");
    QVERIFY(clear->isEnabled());
    clear->trigger();
    QVERIFY(recentEntries(*window).isEmpty());
    QVERIFY(!windowtest::action(*window, "mnuClearRecent")->isEnabled());
    QVERIFY(recentEntries(*start()).isEmpty()); // a new run finds it empty too
}

void TestRecentFiles::droppedFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content"); // null: one of the prepared files
    QTest::addColumn<QString>("device");     // selected afterwards
    QTest::addColumn<bool>("refused");

    QTest::newRow("project") << u"projects/white.lmt"_s << QByteArray() << u"VL60_W"_s << false;
    QTest::newRow("settings") << u"device/COLOUR.SET"_s << QByteArray() << u"VL60_RGBW"_s << false;
    QTest::newRow("picture") << u"photo.lmt"_s << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                             << u"VL60_RGBW"_s << true;
    QTest::newRow("other text") << u"notes.txt"_s << QByteArray("shopping list\r\nmilk\r\n")
                                << u"VL60_RGBW"_s << true;
}

void TestRecentFiles::droppedFiles()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, device);
    QFETCH(bool, refused);

    if (!content.isNull())
        writeFile(path(file), content);
    auto window = start();
    const Work before = window->CurrentWork();
    drop(*window, path(file));
    QCOMPARE(window->SelectedDevice(), device);
    QCOMPARE(m_dialogs->messages.size(), refused ? 1 : 0);
    if (refused) {
        QVERIFY(m_dialogs->messages.first().startsWith(QDir::toNativeSeparators(path(file))));
        QVERIFY(window->CurrentWork() == before);
        QVERIFY(recentEntries(*window).isEmpty());
    } else {
        QCOMPARE(recentEntries(*window), QStringList{path(file)});
    }
}

void TestRecentFiles::droppedFileAsksAboutUnsavedWork()
{
    auto window = start();
    window->CurrentWork().Sequences[0].CurrentScene().RedLower = 3;
    window->document().record(0);
    m_dialogs->saveAnswer = TSaveChoice::Cancel;
    drop(*window, m_project);
    QCOMPARE(m_dialogs->saveQuestions.size(), 1);
    QCOMPARE(window->SelectedDevice(), u"VL60_RGBW"_s);
    QCOMPARE(window->CurrentWork().Sequences[0].CurrentScene().RedLower, 3);
    // A file that is refused anyway asks nothing.
    writeFile(path(u"x.txt"_s), "hello\r\n");
    drop(*window, path(u"x.txt"_s));
    QCOMPARE(m_dialogs->saveQuestions.size(), 1);
}

void TestRecentFiles::droppedFilesFollowTheFileMenu()
{
    auto window = start();
    TFrm_VX_Lum &w = *window;
    w.pgc1->setCurrentIndex(1);
    w.SequenceFrames[0]->btnPlayClick();
    // Dropping opens as File, Open does: not while a playing page keeps that menu closed.
    drop(w, m_project, false);
    QCOMPARE(w.SelectedDevice(), u"VL60_RGBW"_s);
    QVERIFY(recentEntries(w).isEmpty());

    // Stop on any page opens the menu again, even while another page still plays.
    w.SequenceFrames[1]->btnPlayClick();
    w.SequenceFrames[1]->btnStopClick();
    QVERIFY(w.SequenceFrames[0]->Playing());
    drop(w, m_project);
    QCOMPARE(w.SelectedDevice(), u"VL60_W"_s);
    QVERIFY(!w.SequenceFrames[0]->Playing());
}

void TestRecentFiles::longSettingsName_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<std::optional<bool>>("answer");
    QTest::addColumn<bool>("shortExists"); // a file of the first 8 characters is there before
    QTest::addColumn<bool>("replace");     // the answer to replacing it
    QTest::addColumn<QString>("written");  // empty: nothing

    QTest::newRow("short name asks nothing")
        << u"EIGHTCHR"_s << std::optional<bool>() << false << false << u"EIGHTCHR.SET"_s;
    QTest::newRow("yes: first 8") << u"toolongname"_s << std::optional(true) << false << false
                                  << u"toolongn.SET"_s;
    QTest::newRow("no: as chosen")
        << u"toolongname.SET"_s << std::optional(false) << false << false << u"toolongname.SET"_s;
    QTest::newRow("cancel: nothing")
        << u"toolongname"_s << std::optional<bool>() << false << false << QString();
    QTest::newRow("yes: first 8, there already, replaced when confirmed")
        << u"toolongname"_s << std::optional(true) << true << true << u"toolongn.SET"_s;
    QTest::newRow("yes: first 8, there already, kept when not")
        << u"toolongname"_s << std::optional(true) << true << false << QString();
    QTest::newRow("no: as chosen, the short one there is no matter")
        << u"toolongname.SET"_s << std::optional(false) << true << false << u"toolongname.SET"_s;
}

void TestRecentFiles::longSettingsName()
{
    QFETCH(QString, chosen);
    QFETCH(std::optional<bool>, answer);
    QFETCH(bool, shortExists);
    QFETCH(bool, replace);
    QFETCH(QString, written);

    const QByteArray before = "an older file\r\n";
    if (shortExists)
        writeFile(path(u"toolongn.SET"_s), before);
    auto window = start();
    m_dialogs->fileAnswer = path(chosen);
    m_dialogs->yesNoCancelAnswer = answer;
    m_dialogs->confirmAnswer = replace;
    window->Vantix2()->trigger();
    const bool asked = chosen.size() - (chosen.endsWith(u".SET"_s) ? 4 : 0) > 8;
    QCOMPARE(m_dialogs->yesNoCancelQuestions.size(), asked ? 1 : 0);
    if (asked)
        QVERIFY(m_dialogs->yesNoCancelQuestions.first().contains(u"toolongn.SET"_s));
    // The save dialog asked about the chosen name only: replacing the shortened one is asked.
    const bool askedToReplace = shortExists && answer == std::optional(true);
    QCOMPARE(m_dialogs->confirmQuestions.size(), askedToReplace ? 1 : 0);
    if (askedToReplace)
        QCOMPARE(m_dialogs->confirmQuestions.first(),
                 u"\u201ctoolongn.SET\u201d already exists.\r\nDo you want to replace it?"_s);

    QStringList files = QDir(m_dir->path()).entryList({u"*.SET"_s}, QDir::Files);
    if (shortExists && written != u"toolongn.SET"_s) {
        QCOMPARE(readFile(path(u"toolongn.SET"_s)), before);
        files.removeOne(u"toolongn.SET"_s);
    }
    QCOMPARE(files, written.isEmpty() ? QStringList() : QStringList{written});
    if (!written.isEmpty())
        QCOMPARE(readFile(path(written)),
                 BuildSettingsFile(window->CurrentWork(), window->Device()).Bytes);
}

void TestRecentFiles::userManual()
{
    // The manual is looked up beside the program; missing, the shipped one of the language
    // opens in its place, and the user hears so once.
    writeFile(m_config, readFile(m_config).replace("UserGuide=VX_LumS_V2_00_ger.pdf",
                                                   "UserGuide=tst_recentfiles_ger.pdf"));
    auto window = start();
    const QDir bin(QCoreApplication::applicationDirPath());
    const QString manual = bin.filePath(u"tst_recentfiles_eng.pdf"_s);
    const QString shipped = bin.filePath(u"VX_LumS_V2_00_eng.pdf"_s);
    QCOMPARE(window->UserGuideFile(), QFileInfo(manual).fileName());
    QFile::remove(manual);
    window->Bedienungsanleitung1()->trigger();
    window->Bedienungsanleitung1()->trigger();
    QCOMPARE(m_dialogs->opened, (QStringList{shipped, shipped}));
    QCOMPARE(m_dialogs->messages.size(), 1);
    QVERIFY(m_dialogs->messages.first().contains(u"tst_recentfiles_eng.pdf"_s));
    QVERIFY(m_dialogs->messages.first().contains(QDir::toNativeSeparators(shipped)));

    writeFile(manual, "%PDF-1.4\n");
    window->Bedienungsanleitung1()->trigger();
    QFile::remove(manual);
    QCOMPARE(m_dialogs->opened.last(), manual);
    QCOMPARE(m_dialogs->messages.size(), 1);
    QVERIFY(m_dialogs->choices.isEmpty());
}

QTEST_MAIN(TestRecentFiles)
#include "tst_recentfiles.moc"
