// The recovery copy in the editor: it follows the unsaved work (written after a change, gone
// when the work is saved or given up, kept when the program is ended by a signal), and the
// start-up question offers a gone editor's copy back through the dialog seam.
#include "WindowFixture.h"
#include "core/files/ProjectFile.h"
#include "core/history/WorkHistory.h"
#include "core/io/SaveFile.h"
#include "support/TestSupport.h"
#include "ui/files/Recovery.h"
#include "ui/sequences/TabFrame.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QSlider>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using testsupport::gonePid;
using windowtest::readFile;

namespace {

enum class Left
{
    Gone,    // by an editor that has ended
    Running, // by an editor that still runs
    Damaged, // by an editor that has ended, and cut short since
};

enum class Then
{
    Save,
    NewDiscarding,
    UndoAll,
    QuitDiscarding,
    OpenDiscardingCancelled, // the work stays, and so does its copy
    EndedBySignal,
};

// The disk of the recovery folder, full while `full` holds: no file can be made in it.
class FullFolder : public SaveFileSystem
{
public:
    explicit FullFolder(QString folder) : m_folder(QFile::encodeName(std::move(folder))) {}
    std::atomic<bool> full = true;

    int createNew(const QByteArray &path, int mode) override
    {
        if (full && path.startsWith(m_folder))
            return errno = ENOSPC, -1;
        return SaveFileSystem::createNew(path, mode);
    }

private:
    QByteArray m_folder;
};

} // namespace

class TestRecovery : public WindowTestBase
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { windowtest::silenceOffscreenWarnings(); }
    void init()
    {
        prepare();
        m_folder = path(u"recovery"_s);
    }
    void cleanup() { m_dir.reset(); }

    void startUpQuestion_data();
    void startUpQuestion();
    void copyFollowsTheWork_data();
    void copyFollowsTheWork();
    void steadyChangesAreWritten();
    void failingCopyIsSaid();
    void restoredCopyGoesWhenItsFirstWriteFailed_data();
    void restoredCopyGoesWhenItsFirstWriteFailed();
    void cutWritesOfGoneEditorsAreRemoved();

private:
    // The window as start-up leaves it, keeping its recovery copies in m_folder.
    std::unique_ptr<TFrm_VX_Lum> startKeeping()
    {
        auto window = std::make_unique<TFrm_VX_Lum>(QStringList{}, m_config, m_dialogs);
        window->Terminate = [] {};
        m_recovery = &window->keepRecoveryCopies(m_folder);
        window->SplashTimerTimer();
        return window;
    }

    // Composed on Memory 1: three scenes, the third red, and a power-on level.
    Work composed() const
    {
        const DeviceCatalog devices = DeviceCatalog::fromFile(m_config);
        Work work = NewWork(std::get<tDevices>(devices.find(u"VL60_RGBW"_s)->Profile));
        work.Sequences[0].Add();
        work.Sequences[0].Add();
        work.Sequences[0].Scene(3).RedLower = work.Sequences[0].Scene(3).RedUpper = 200;
        work.Basic.PONLevel = 150;
        return work;
    }

    QString m_folder;
    TRecovery *m_recovery = nullptr;
};

void TestRecovery::startUpQuestion_data()
{
    QTest::addColumn<QString>("origin"); // the file the work came from; empty: a new work
    QTest::addColumn<Left>("left");
    QTest::addColumn<TRecoveryChoice>("answer");

    QTest::newRow("restore a project's work")
        << u"lobby.lmt"_s << Left::Gone << TRecoveryChoice::Restore;
    QTest::newRow("restore a new work") << QString() << Left::Gone << TRecoveryChoice::Restore;
    QTest::newRow("discard") << u"lobby.lmt"_s << Left::Gone << TRecoveryChoice::Discard;
    QTest::newRow("unanswered") << u"lobby.lmt"_s << Left::Gone << TRecoveryChoice::Unanswered;
    QTest::newRow("damaged") << u"lobby.lmt"_s << Left::Damaged << TRecoveryChoice::Restore;
    QTest::newRow("of a running editor")
        << u"lobby.lmt"_s << Left::Running << TRecoveryChoice::Restore;
}

void TestRecovery::startUpQuestion()
{
    QFETCH(QString, origin);
    QFETCH(Left, left);
    QFETCH(TRecoveryChoice, answer);

    QProcess running;
    const auto stopRunning = qScopeGuard([&running] {
        running.kill();
        running.waitForFinished();
    });
    qint64 pid = 0;
    if (left == Left::Running) {
        running.start(QStandardPaths::findExecutable(u"sleep"_s), {u"600"_s});
        QVERIFY(running.waitForStarted());
        pid = running.processId();
    } else {
        pid = gonePid();
    }
    const RecoveryStore other(m_folder, pid);
    const Work work = composed();
    const QString originPath = origin.isEmpty() ? QString() : path(origin);
    const QDateTime written = QDateTime::currentDateTime().addSecs(-600);
    QVERIFY(!other.write(work, originPath, written));
    if (left == Left::Damaged) {
        QFile f(other.workPath());
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.resize(f.size() - 20));
    }
    m_dialogs->recoveryAnswer = answer;

    auto window = startKeeping();
    const TCaptions &captions = window->Captions();
    const QByteArray fresh = ProjectFileBytes(NewWork(window->Device()));

    if (left != Left::Gone) {
        QVERIFY(m_dialogs->recoveryQuestions.isEmpty());
        QCOMPARE(ProjectFileBytes(window->CurrentWork()), fresh);
        QVERIFY(window->document().isClean());
        if (left == Left::Running) {
            QVERIFY(QFile::exists(other.workPath()));
        } else {
            // One sentence, and the copy kept aside where it says.
            const QString aside = RecoveryStore::damagedPath(other.workPath());
            QCOMPARE(m_dialogs->messages, QStringList{fillIn(captions.RecoveryDamaged,
                                                             {QDir::toNativeSeparators(aside)})});
            QVERIFY(QFile::exists(aside));
            QVERIFY(!QFile::exists(other.workPath()));
        }
        return;
    }

    QCOMPARE(m_dialogs->recoveryQuestions.size(), 1);
    const QString question = m_dialogs->recoveryQuestions.first();
    QVERIFY2(question.contains(origin.isEmpty() ? captions.RecoveryNewWork
                                                : QDir::toNativeSeparators(originPath)),
             qPrintable(question));
    QVERIFY2(question.contains(written.toString(captions.ReportDateFormat)), qPrintable(question));
    m_recovery->flush();

    if (answer != TRecoveryChoice::Restore) {
        QCOMPARE(ProjectFileBytes(window->CurrentWork()), fresh);
        QVERIFY(window->document().isClean());
        QVERIFY(!QFile::exists(m_recovery->store().workPath()));
        // Unanswered (the program was ended meanwhile) keeps it for the next start.
        QCOMPARE(QFile::exists(other.workPath()), answer == TRecoveryChoice::Unanswered);
        return;
    }

    // Restored: the work as composed, unsaved, from the file it came from; the copy is now this
    // editor's.
    QCOMPARE(ProjectFileBytes(window->CurrentWork()), ProjectFileBytes(work));
    QVERIFY(!window->document().isClean());
    QVERIFY(window->windowTitle().endsWith(u" *"_s));
    QCOMPARE(window->document().fileName(), originPath);
    QVERIFY(!QFile::exists(other.workPath()));
    QVERIFY(!QFile::exists(other.notePath()));
    QCOMPARE(readFile(m_recovery->store().workPath()), ProjectFileBytes(work));

    // Save proposes the file it came from and writes exactly the composed work.
    m_dialogs->fileAnswer = path(u"saved.lmt"_s);
    window->Speichern1Click();
    if (!origin.isEmpty())
        QCOMPARE(m_dialogs->fileQuestions.last().name, originPath);
    QCOMPARE(readFile(path(u"saved.lmt"_s)), ProjectFileBytes(work));
    QVERIFY(!window->windowTitle().endsWith(u" *"_s));
    m_recovery->flush();
    QVERIFY(QDir(m_folder).entryList(QDir::Files).isEmpty());
}

void TestRecovery::copyFollowsTheWork_data()
{
    QTest::addColumn<Then>("then");
    QTest::addColumn<bool>("kept");

    QTest::newRow("saved") << Then::Save << false;
    QTest::newRow("New, discarding") << Then::NewDiscarding << false;
    QTest::newRow("undone to the saved state") << Then::UndoAll << false;
    QTest::newRow("Quit, discarding") << Then::QuitDiscarding << false;
    QTest::newRow("Open, discarding, cancelled") << Then::OpenDiscardingCancelled << true;
    QTest::newRow("ended by a signal") << Then::EndedBySignal << true;
}

void TestRecovery::copyFollowsTheWork()
{
    QFETCH(Then, then);
    QFETCH(bool, kept);

    auto window = startKeeping();
    const QString copy = m_recovery->store().workPath();
    window->pgc1->setCurrentIndex(1);
    QSlider *red = window->SequenceFrames[0]->SlidRed;

    // A change waits for the timer; nothing is written on the change itself.
    red->setValue(100);
    QVERIFY(m_recovery->writePending());
    m_recovery->flush();
    QVERIFY(!QFile::exists(copy));
    m_recovery->writeDue();
    m_recovery->flush();
    QCOMPARE(readFile(copy), ProjectFileBytes(window->CurrentWork()));

    red->setValue(120);
    QVERIFY(m_recovery->writePending());
    const QByteArray latest = ProjectFileBytes(window->CurrentWork());
    m_dialogs->saveAnswer = TSaveChoice::Discard;
    switch (then) {
    case Then::Save:
        m_dialogs->fileAnswer = path(u"work.lmt"_s);
        window->Speichern1Click();
        break;
    case Then::NewDiscarding:
        window->mnuNeuClick();
        break;
    case Then::UndoAll:
        while (window->document().history().CanUndo())
            windowtest::run(*window, "mnuUndo");
        break;
    case Then::QuitDiscarding:
        window->Beenden1Click();
        window.reset();
        break;
    case Then::OpenDiscardingCancelled:
        m_dialogs->fileAnswer.clear();
        window->oeffnen2Click();
        m_recovery->writeNow();
        break;
    case Then::EndedBySignal:
        m_recovery->endKeepingCopy();
        window.reset();
        break;
    }
    if (window) {
        QVERIFY(window->document().isClean() != kept);
        QCOMPARE(m_recovery->writePending(), false);
        m_recovery->flush();
    }
    if (kept)
        QCOMPARE(readFile(copy), latest);
    else
        QVERIFY(QDir(m_folder).entryList(QDir::Files).isEmpty());
}

void TestRecovery::steadyChangesAreWritten()
{
    // A change every 100 ms for three seconds: the write comes while they keep coming, not
    // only after they stop.
    auto window = startKeeping();
    window->pgc1->setCurrentIndex(1);
    QSlider *red = window->SequenceFrames[0]->SlidRed;
    for (int tick = 0; tick < 30; ++tick) {
        red->setValue(10 + tick);
        QTest::qWait(100);
    }
    m_recovery->flush();
    QVERIFY(QFile::exists(m_recovery->store().workPath()));
}

// A copy that cannot be written is said once, with the folder and why; the title shows it for
// as long as it lasts, every change tries again, and the copy coming back is said too.
void TestRecovery::failingCopyIsSaid()
{
    FullFolder disk(m_folder);
    ScopedSaveFileSystem scoped(disk);
    auto window = startKeeping();
    const TCaptions &captions = window->Captions();
    window->pgc1->setCurrentIndex(1);
    QSlider *red = window->SequenceFrames[0]->SlidRed;
    auto change = [&](int value) {
        red->setValue(value);
        m_recovery->writeDue();
        m_recovery->flush();
    };

    change(100);
    QCOMPARE(m_dialogs->messages.size(), 1);
    const QString said = m_dialogs->messages.first();
    QVERIFY2(said.contains(QDir::toNativeSeparators(m_folder)), qPrintable(said));
    QVERIFY2(said.contains(captions.ReasonDiskFull), qPrintable(said));
    QCOMPARE(m_dialogs->messageKinds.first(), TMessageKind::Warning);
    QVERIFY(m_recovery->unprotected());
    QVERIFY2(window->windowTitle().contains(captions.RecoveryUnprotected),
             qPrintable(window->windowTitle()));

    change(110); // tried again, and not said again
    QCOMPARE(m_dialogs->messages.size(), 1);
    QVERIFY(!QFile::exists(m_recovery->store().workPath()));

    disk.full = false;
    change(120);
    QCOMPARE(m_dialogs->messages.size(), 2);
    QCOMPARE(m_dialogs->messages.last(),
             fillIn(captions.RecoveryWorksAgain, {QDir::toNativeSeparators(m_folder)}));
    QVERIFY(!m_recovery->unprotected());
    QVERIFY(!window->windowTitle().contains(captions.RecoveryUnprotected));
    QCOMPARE(readFile(m_recovery->store().workPath()), ProjectFileBytes(window->CurrentWork()));
}

void TestRecovery::restoredCopyGoesWhenItsFirstWriteFailed_data()
{
    QTest::addColumn<Then>("then");
    QTest::newRow("saved") << Then::Save;
    QTest::newRow("New, discarding") << Then::NewDiscarding;
    QTest::newRow("Quit, discarding") << Then::QuitDiscarding;
    QTest::newRow("ended by a signal") << Then::EndedBySignal;
}

// The restored copy of a gone editor is the only copy while this editor's own cannot be
// written: it stays until the work is saved or given up, and then goes.
void TestRecovery::restoredCopyGoesWhenItsFirstWriteFailed()
{
    QFETCH(Then, then);
    const RecoveryStore other(m_folder, gonePid());
    QVERIFY(!other.write(composed(), path(u"lobby.lmt"_s), QDateTime::currentDateTime()));
    m_dialogs->recoveryAnswer = TRecoveryChoice::Restore;

    FullFolder disk(m_folder);
    ScopedSaveFileSystem scoped(disk);
    auto window = startKeeping();
    m_recovery->flush();
    QCOMPARE(m_dialogs->recoveryQuestions.size(), 1);
    QVERIFY(m_recovery->unprotected());
    QVERIFY(QFile::exists(other.workPath()));
    disk.full = false;

    m_dialogs->saveAnswer = TSaveChoice::Discard;
    switch (then) {
    case Then::Save:
        m_dialogs->fileAnswer = path(u"saved.lmt"_s);
        window->Speichern1Click();
        break;
    case Then::NewDiscarding:
        window->mnuNeuClick();
        break;
    case Then::QuitDiscarding:
        window->Beenden1Click();
        window.reset();
        break;
    default:
        m_recovery->endKeepingCopy();
        window.reset();
        break;
    }
    if (window) {
        QVERIFY(window->document().isClean());
        QVERIFY(!m_recovery->unprotected());
        m_recovery->flush();
    }
    if (then == Then::EndedBySignal) {
        // Ended without asking: the work is kept, now in this editor's own copy.
        QVERIFY(!QFile::exists(other.workPath()));
        QCOMPARE(readFile(RecoveryStore(m_folder, QCoreApplication::applicationPid()).workPath()),
                 ProjectFileBytes(composed()));
    } else {
        QVERIFY2(QDir(m_folder).entryList(QDir::Files).isEmpty(),
                 qPrintable(QDir(m_folder).entryList(QDir::Files).join(u", "_s)));
    }
}

// A write cut short by a kill leaves its temporary file; the next start removes those of
// editors that have gone, and no other.
void TestRecovery::cutWritesOfGoneEditorsAreRemoved()
{
    QVERIFY(QDir().mkpath(m_folder));
    const qint64 gone = gonePid();
    QProcess running;
    running.start(QStandardPaths::findExecutable(u"sleep"_s), {u"600"_s});
    QVERIFY(running.waitForStarted());
    const auto stopRunning = qScopeGuard([&running] {
        running.kill();
        running.waitForFinished();
    });
    auto temporary = [&](qint64 pid, const QString &kind) {
        return QDir(m_folder).filePath(u"work-%1.%2.3fa9c1.tmp"_s.arg(pid).arg(kind));
    };
    const QStringList goneFiles{temporary(gone, u"lmt"_s), temporary(gone, u"note"_s)};
    const QString runningFile = temporary(running.processId(), u"lmt"_s);
    const QString other = QDir(m_folder).filePath(u"notes.tmp"_s);
    for (const QString &file : goneFiles + QStringList{runningFile, other})
        windowtest::writeFile(file, "cut short");

    auto window = startKeeping();
    for (const QString &file : goneFiles)
        QVERIFY2(!QFile::exists(file), qPrintable(file));
    QVERIFY(QFile::exists(runningFile));
    QVERIFY(QFile::exists(other));
    QVERIFY(m_dialogs->recoveryQuestions.isEmpty());
}

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
