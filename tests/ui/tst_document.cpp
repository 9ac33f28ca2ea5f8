// The document without any window: its file commands through the dialog seam, the question
// before unsaved work is lost, the signal that the work was replaced, and the export it shares
// with the command-line tool.
#include "FakeDialogs.h"
#include "WindowTestSupport.h"
#include "core/captions/Captions.h"
#include "core/files/ProjectFile.h"
#include "core/history/WorkHistory.h"
#include "core/sequences/TimeScale.h"
#include "ui/files/Document.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The window's part, as a test sets it up: the shipped devices, English, and a device choice
// that can be refused.
class FakeHost : public TDocumentHost
{
public:
    FakeHost()
        : m_devices(
              DeviceCatalog::fromFile(QStringLiteral(LUMETRY_SOURCE_DIR "/Lumetrytool_V2_05.ini"))),
          m_captions(captionsFor(u"English"_s))
    {
        selectDevice(u"VL60_RGBW"_s);
    }

    QWidget *dialogParent() override { return nullptr; }
    const TCaptions &captions() const override { return m_captions; }
    QString language() const override { return u"English"_s; }
    const tDevices &device() const override { return m_device; }
    const DeviceCatalog &devices() const override { return m_devices; }
    bool selectDevice(const QString &name) override
    {
        selected << name;
        const DeviceCatalog::Entry *entry = m_devices.find(name);
        if (refuseDevices || !entry)
            return false;
        m_device = std::get<tDevices>(entry->Profile);
        return true;
    }

    const TRecentFiles &recent() const override { return m_recent; }
    void fileUsed(const QString &path, TRecentFiles::Folder kind, bool listed) override
    {
        m_recent.setFolder(kind, QFileInfo(path).absolutePath());
        if (listed)
            m_recent.add(path);
    }
    void forgetFile(const QString &path) override { m_recent.remove(path); }

    tDevices &profile() { return m_device; }

    QStringList selected;
    bool refuseDevices = false;
    TRecentFiles m_recent;

private:
    DeviceCatalog m_devices;
    TCaptions m_captions;
    tDevices m_device;
};

// A work with something in every part the files carry; `white` includes the white LEDs.
Work filledWork(const tDevices &profile, int scenes, bool white)
{
    Work work = NewWork(profile);
    work.Basic.PONLevel = 200;
    work.Basic.TimeC = 17;
    // Sequence 2 on the power-on level, sequence 3 on reduction level 1.
    work.Assign = uint8_t(2 | 12 | (white ? 0x80 : 0));
    for (int n = 1; n < scenes; ++n)
        work.Sequences[1].Add();
    for (int n = 1; n <= work.Sequences[1].Count(); ++n) {
        TScene &scene = work.Sequences[1].Scene(n);
        scene.RedLower = (n * 7) % 255;
        scene.GreenUpper = (n * 13) % 255;
        scene.White = scene.WhiteAux = n % 200;
        scene.FadeStep = n % 255;
        scene.HoldStep = (n * 3) % 255; // 0 too, which the export settles to 1
        SetDurationsFromSteps(scene);
    }
    return work;
}

} // namespace

class TestDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void openReplacesTheWorkAndSaysSo();
    void refusedDeviceKeepsTheWork();
    void unsavedWorkQuestion_data();
    void unsavedWorkQuestion();
    void importFailuresAreWorded_data();
    void importFailuresAreWorded();
    void damagedFilesLeadWithOneSentence_data();
    void damagedFilesLeadWithOneSentence();
    void editorAndToolExportTheSameBytes_data();
    void editorAndToolExportTheSameBytes();
    void exportWarningNeedsAnExplicitYes_data();
    void exportWarningNeedsAnExplicitYes();
    void refusedNameAsksForAnother_data();
    void refusedNameAsksForAnother();
    void refusedExportAsksNoName();
    void settingsFileGivenToOpen();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeHost> m_host;
    FakeDialogs m_dialogs;
    std::unique_ptr<TDocument> m_document;
};

void TestDocument::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_host = std::make_unique<FakeHost>();
    m_dialogs = FakeDialogs();
    m_document = std::make_unique<TDocument>(*m_host, m_dialogs);
    m_document->reset();
}

void TestDocument::openReplacesTheWorkAndSaysSo()
{
    Work work = filledWork(m_host->device(), 5, false);
    work.DeviceName = u"VL60_W"_s;
    QVERIFY(!WriteProjectFile(path(u"p.lmt"_s), work));

    QSignalSpy replaced(m_document.get(), &TDocument::workReplaced);
    m_dialogs.fileAnswer = path(u"p.lmt"_s);
    m_document->open();
    QCOMPARE(replaced.size(), 1);
    QCOMPARE(replaced.first().first().toBool(), false);
    QCOMPARE(m_host->selected.last(), u"VL60_W"_s);
    QCOMPARE(m_document->work().Sequences[1].Count(), 5);
    QCOMPARE(m_document->fileName(), path(u"p.lmt"_s));
    QVERIFY(m_document->isClean());

    // Saved under a name without the extension, the file gets it and holds the work's bytes.
    m_document->work().Sequences[1].Scene(2).BlueLower = 9;
    m_document->record(1);
    QVERIFY(!m_document->isClean());
    m_dialogs.fileAnswer = path(u"again"_s);
    QVERIFY(m_document->save());
    QVERIFY(m_document->isClean());
    QCOMPARE(windowtest::readFile(path(u"again.lmt"_s)), ProjectFileBytes(m_document->work()));

    m_document->newWork();
    QCOMPARE(replaced.size(), 2);
    QCOMPARE(replaced.last().first().toBool(), true);
    QVERIFY(m_document->fileName().isEmpty());
    QCOMPARE(m_document->work(), NewWork(m_host->device()));
}

void TestDocument::refusedDeviceKeepsTheWork()
{
    QVERIFY(!WriteProjectFile(path(u"p.lmt"_s), filledWork(m_host->device(), 3, true)));
    const Work before = m_document->work();
    QSignalSpy replaced(m_document.get(), &TDocument::workReplaced);
    m_host->refuseDevices = true;
    QVERIFY(!m_document->openFile(path(u"p.lmt"_s)));
    QCOMPARE(replaced.size(), 0);
    QCOMPARE(m_document->work(), before);
    QVERIFY(m_document->fileName().isEmpty());
}

void TestDocument::unsavedWorkQuestion_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<TSaveChoice>("answer");
    QTest::addColumn<QString>("saveAs"); // the save dialog's answer; empty: cancelled
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<bool>("saved");

    QTest::newRow("clean: no question")
        << false << TSaveChoice::Cancel << QString() << false << true << false;
    QTest::newRow("discard") << true << TSaveChoice::Discard << QString() << true << true << false;
    QTest::newRow("cancel") << true << TSaveChoice::Cancel << QString() << true << false << false;
    QTest::newRow("save") << true << TSaveChoice::Save << u"kept.lmt"_s << true << true << true;
    QTest::newRow("save, dialog cancelled")
        << true << TSaveChoice::Save << QString() << true << false << false;
    QTest::newRow("save, not writable")
        << true << TSaveChoice::Save << u"no-folder/kept.lmt"_s << true << false << false;
}

void TestDocument::unsavedWorkQuestion()
{
    QFETCH(bool, modified);
    QFETCH(TSaveChoice, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, asked);
    QFETCH(bool, reset);
    QFETCH(bool, saved);

    if (modified) {
        m_document->work().Sequences[0].CurrentScene().RedUpper = 100;
        m_document->record(0);
    }
    const Work before = m_document->work();
    m_dialogs.saveAnswer = answer;
    m_dialogs.fileAnswer = saveAs.isEmpty() ? QString() : path(saveAs);
    m_document->newWork();

    QCOMPARE(m_dialogs.saveQuestions.size(), asked ? 1 : 0);
    QCOMPARE(m_document->work() == before, !reset || !modified);
    QCOMPARE(QFile::exists(path(u"kept.lmt"_s)), saved);
    if (saved)
        QCOMPARE(windowtest::readFile(path(u"kept.lmt"_s)), ProjectFileBytes(before));
}

void TestDocument::importFailuresAreWorded_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content"); // null: the file is not there
    QTest::addColumn<QString>("message");    // how the only message begins

    QTest::newRow("missing") << u"none.SET"_s << QByteArray() << u"data access error"_s;
    QTest::newRow("foreign device") << u"foreign.SET"_s << QByteArray("0000AAFF\r\n0001BBFF\r\n")
                                    << u"File is not compatible"_s;
    // The file is named for what it is, and the way to what was meant is said.
    QTest::newRow("project instead")
        << u"p.SET"_s << QByteArray("VL60_RGBW\r\n1,2\r\n")
        << u"p.SET: this is a project file: open it with File \u203A Open"_s;
    QTest::newRow("empty") << u"empty.SET"_s << QByteArray("") << u"empty.SET: the file is empty"_s;
    QTest::newRow("byte-order mark") << u"bom.SET"_s
                                     << QByteArray("\xEF\xBB\xBF"
                                                   "00F004FF\r\n")
                                     << u"bom.SET: the file begins with a UTF-8 byte-order mark"_s;
}

void TestDocument::importFailuresAreWorded()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    if (!content.isNull())
        windowtest::writeFile(path(file), content);
    const Work before = m_document->work();
    m_dialogs.fileAnswer = path(file);
    m_document->importSettings();
    QCOMPARE(m_dialogs.messages.size(), 1);
    QVERIFY2(m_dialogs.messages.first().startsWith(message) ||
                 m_dialogs.messages.first().startsWith(path(message)),
             qPrintable(m_dialogs.messages.first()));
    QCOMPARE(m_document->work(), before);
}

void TestDocument::damagedFilesLeadWithOneSentence_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("settings"); // imported; else opened
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("lead"); // the first line of the message

    const TCaptions en = captionsFor(u"English"_s);
    const tDevices profile = FakeHost().device();
    QByteArray project = ProjectFileBytes(NewWork(profile));
    project.replace("\r\n0,", "\r\n7,");
    QTest::newRow("project") << u"lobby.lmt"_s << false << project
                             << fillIn(en.LeadProjectDamaged, {u"lobby.lmt"_s});
    const QByteArray exported = BuildSettingsFile(NewWork(profile), profile).Bytes;
    QTest::newRow("settings file")
        << u"LOBBY.SET"_s << true
        << exported.left(exported.indexOf("\r\n1000") + 2) + "10000003\r\n"
        << fillIn(en.LeadSettingsDamaged, {u"LOBBY.SET"_s});
}

void TestDocument::damagedFilesLeadWithOneSentence()
{
    QFETCH(QString, file);
    QFETCH(bool, settings);
    QFETCH(QByteArray, content);
    QFETCH(QString, lead);
    windowtest::writeFile(path(file), content);
    const Work before = m_document->work();
    m_dialogs.fileAnswer = path(file);
    if (settings)
        m_document->importSettings();
    else
        m_document->open();

    // The sentence for the user, then the problems for the expert as the reader words them.
    QStringList technical;
    for (const FileProblem &p : ReadWorkFile(path(file), m_host->devices()).result.problems)
        technical << p.toString(m_host->captions());
    QVERIFY(!technical.isEmpty());
    QCOMPARE(m_dialogs.messages, QStringList{lead + u"\r\n\r\n"_s + technical.join(u"\r\n"_s)});
    QCOMPARE(m_dialogs.messageKinds, QList<TMessageKind>{TMessageKind::Warning});
    QCOMPARE(m_document->work(), before);
}

void TestDocument::editorAndToolExportTheSameBytes_data()
{
    QTest::addColumn<int>("scenes");
    QTest::addColumn<bool>("white");
    QTest::addColumn<QString>("device");

    QTest::newRow("fresh scene") << 1 << false << u"VL60_RGBW"_s;
    QTest::newRow("white included") << 7 << true << u"VL60_RGBW"_s;
    QTest::newRow("100 scenes") << 100 << false << u"VL60_RGBW"_s;
    QTest::newRow("device without sequences") << 1 << false << u"VL60_W"_s;
}

void TestDocument::editorAndToolExportTheSameBytes()
{
    QFETCH(int, scenes);
    QFETCH(bool, white);
    QFETCH(QString, device);

    QVERIFY(m_host->selectDevice(device));
    Work work = filledWork(m_host->device(), scenes, white);
    work.DeviceName = device;
    QVERIFY(!WriteProjectFile(path(u"work.lmt"_s), work));

    QVERIFY(m_document->openFile(path(u"work.lmt"_s)));
    m_dialogs.fileAnswer = path(u"EDITOR"_s);
    m_document->exportSettings(u"x.SET"_s);
    QCOMPARE(m_dialogs.yesNoQuestions.size(), white ? 1 : 0);
    const QByteArray editor = windowtest::readFile(path(u"EDITOR.SET"_s));
    QVERIFY(!editor.isEmpty());

    QProcess tool;
    tool.start(QStringLiteral(LUMETRY_BIN_DIR "/lumetrytool-cli"),
               {u"--config"_s, QStringLiteral(LUMETRY_SOURCE_DIR "/Lumetrytool_V2_05.ini"),
                u"export"_s, path(u"work.lmt"_s), path(u"TOOL.SET"_s)});
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitCode(), 0);
    QCOMPARE(windowtest::readFile(path(u"TOOL.SET"_s)), editor);

    // What the editor keeps after the export is what it wrote: every hold step 0 is now 1,
    // and that is no step of the user's.
    for (const TSceneList &list : m_document->work().Sequences)
        for (int n = 1; n <= list.Count(); ++n)
            QVERIFY(list.Scene(n).HoldStep != 0);
    QVERIFY(!m_document->history().CanUndo());
}

void TestDocument::exportWarningNeedsAnExplicitYes_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes writes") << true;
    QTest::newRow("No, Esc or the close box write nothing") << false;
}

void TestDocument::exportWarningNeedsAnExplicitYes()
{
    QFETCH(bool, yes);
    // The import finds a block by the first character of its start address text: "010" is
    // address 1000, but would be looked for under 0.
    m_host->profile().extMem1_Addr_HH = u"010"_s;
    m_dialogs.fileAnswer = path(u"WARNED"_s);
    m_dialogs.confirmAnswer = yes;
    m_document->exportSettings(u"x.SET"_s);
    QCOMPARE(m_dialogs.confirmQuestions.size(), 1);
    QVERIFY(m_dialogs.confirmQuestions.first().contains(u"010"_s));
    QCOMPARE(QFile::exists(path(u"WARNED.SET"_s)), yes);
}

void TestDocument::refusedNameAsksForAnother_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("target");  // the first name given in the save dialog
    QTest::addColumn<QString>("refusal"); // what the message says

    for (const QString &command : {u"save"_s, u"export"_s, u"report"_s}) {
        const QString extension = command == u"save"     ? u".lmt"_s
                                  : command == u"export" ? u".SET"_s
                                                         : u".pdf"_s;
        QTest::addRow("%s onto a write-protected file", qPrintable(command))
            << command << u"locked"_s + extension << u"the file is write-protected"_s;
    }
    // The work came from a project that bears the name chosen: neither its settings file nor
    // its report may take its place.
    QTest::newRow("export onto the work's project")
        << u"export"_s << u"p.SET"_s << u"this is the file being read"_s;
    QTest::newRow("report onto the work's project")
        << u"report"_s << u"p.pdf"_s << u"this is the file being read"_s;
}

// A name refused for what stands there is said, the file stays as it was, and the dialog comes
// again: the work goes under the next name.
void TestDocument::refusedNameAsksForAnother()
{
    QFETCH(QString, command);
    QFETCH(QString, target);
    QFETCH(QString, refusal);

    const QString project = path(target.startsWith(u"p."_s) ? target : u"p.lmt"_s);
    QVERIFY(!WriteProjectFile(project, m_document->work()));
    QVERIFY(m_document->openFile(project));
    m_document->work().Basic.PONLevel = 100;
    m_document->record(-1);

    const QByteArray old("kept as it was\r\n");
    if (target.startsWith(u"locked"_s)) {
        windowtest::writeFile(path(target), old);
        QVERIFY(QFile::setPermissions(path(target), QFileDevice::ReadOwner));
    }
    const QByteArray before = windowtest::readFile(path(target));
    const QString other = path(u"other"_s);
    m_dialogs.fileAnswers = {path(target), other};
    m_dialogs.yesNoCancelAnswer = false; // keep a long name as it is
    if (command == u"save")
        QVERIFY(m_document->save());
    else if (command == u"export")
        m_document->exportSettings(u"x.SET"_s);
    else
        m_document->writeReport();

    QCOMPARE(m_dialogs.fileQuestions.size(), 2);
    QVERIFY2(!m_dialogs.messages.isEmpty() && m_dialogs.messages.first().contains(refusal),
             qPrintable(m_dialogs.messages.join(u" | "_s)));
    QCOMPARE(windowtest::readFile(path(target)), before);
    const QString written = other + (command == u"save"     ? u".lmt"_s
                                     : command == u"export" ? u".SET"_s
                                                            : u".pdf"_s);
    QVERIFY2(QFile::exists(written), qPrintable(written));
    QCOMPARE(m_document->isClean(), command == u"save");
}

// What the export refuses is said before a name is asked for, so no name is asked in vain.
void TestDocument::refusedExportAsksNoName()
{
    m_document->work().Sequences[0].CurrentScene().RedUpper = 255;
    m_dialogs.fileAnswer = path(u"never.SET"_s);
    m_document->exportSettings(u"x.SET"_s);
    QVERIFY(m_dialogs.fileQuestions.isEmpty());
    QCOMPARE(m_dialogs.messages.size(), 1);
    QVERIFY2(m_dialogs.messages.first().contains(u"255"_s), qPrintable(m_dialogs.messages.first()));
    QVERIFY(!QFile::exists(path(u"never.SET"_s)));
}

// Open names what it was given and the way to what was meant, and keeps the work.
void TestDocument::settingsFileGivenToOpen()
{
    const QString file = path(u"x.SET"_s);
    windowtest::writeFile(file, "00F004FF\r\n00F101FF\r\n00F223FF\r\n");
    const Work before = m_document->work();
    QVERIFY(!m_document->openFile(file));
    QCOMPARE(m_dialogs.messages,
             QStringList{file + u": this is a settings file: import it with Import/Export "
                                u"\u203A Import from \u203A Vantix"_s});
    QCOMPARE(m_document->work(), before);
}

QTEST_MAIN(TestDocument)
#include "tst_document.moc"
