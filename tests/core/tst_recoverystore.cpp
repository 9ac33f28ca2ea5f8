// The recovery copies on the disk: one per editor, replaced by each write, gone when removed
// or discarded, put aside when damaged, and offered only when their editor has gone.
#include "core/files/ProjectFile.h"
#include "core/io/SaveFile.h"
#include "core/recovery/RecoveryStore.h"
#include "support/TestSupport.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using testsupport::gonePid;
using testsupport::readFile;

namespace {

enum class Step
{
    WriteA,
    WriteB,
    Remove,   // the work was saved or replaced
    Discard,  // a later start offered it and the user chose Discard
    Damage,   // a line of the work is cut short
    LoseNote, // the note is gone, as an editor of old left it when it ended between the two
    CutShort, // a write of work B ends after its first file, as when the editor is killed
};

// Makes the first file and then no other: a write that stops halfway.
class FirstFileOnly : public SaveFileSystem
{
public:
    int createNew(const QByteArray &path, int mode) override
    {
        if (m_made++ > 0)
            return errno = ENOSPC, -1;
        return SaveFileSystem::createNew(path, mode);
    }

private:
    int m_made = 0;
};

} // namespace

Q_DECLARE_METATYPE(QList<Step>)

class TestRecoveryStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void copyOfAGoneEditor_data();
    void copyOfAGoneEditor();
    void onlyGoneEditorsAreOffered();

private:
    Work work(int redOfScene2) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    DeviceCatalog m_devices;
    tDevices m_profile;
};

void TestRecoveryStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_devices =
        DeviceCatalog::fromFile(QStringLiteral(LUMETRY_SOURCE_DIR "/Lumetrytool_V2_05.ini"));
    m_profile = std::get<tDevices>(m_devices.find(u"VL60_RGBW"_s)->Profile);
}

Work TestRecoveryStore::work(int redOfScene2) const
{
    Work w = NewWork(m_profile);
    w.Sequences[0].Add();
    w.Sequences[0].Scene(2).RedLower = redOfScene2;
    w.Basic.PONLevel = 180;
    return w;
}

void TestRecoveryStore::copyOfAGoneEditor_data()
{
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<int>("offered"); // the red of the work offered, 0 for none
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("putAside");

    const QString lobby = u"/sites/lobby.lmt"_s;
    QTest::newRow("written") << QList{Step::WriteA} << 11 << lobby << false;
    QTest::newRow("replaced") << QList{Step::WriteA, Step::WriteB} << 22 << lobby << false;
    QTest::newRow("removed on save")
        << QList{Step::WriteA, Step::Remove} << 0 << QString() << false;
    QTest::newRow("discarded") << QList{Step::WriteA, Step::Discard} << 0 << QString() << false;
    QTest::newRow("damaged") << QList{Step::WriteA, Step::Damage} << 0 << QString() << true;
    // Nothing of the work is lost with its note; only where it came from.
    QTest::newRow("note lost") << QList{Step::WriteA, Step::LoseNote} << 11 << QString() << false;
    // The note goes first: a first write cut short leaves nothing to offer rather than a work
    // without the name of its file, and a later one keeps the copy before it whole.
    QTest::newRow("first write cut short") << QList{Step::CutShort} << 0 << QString() << false;
    QTest::newRow("later write cut short")
        << QList{Step::WriteA, Step::CutShort} << 11 << lobby << false;
}

void TestRecoveryStore::copyOfAGoneEditor()
{
    QFETCH(QList<Step>, steps);
    QFETCH(int, offered);
    QFETCH(QString, fileName);
    QFETCH(bool, putAside);

    const QString folder = m_dir->filePath(u"recovery"_s);
    const RecoveryStore gone(folder, gonePid());
    const RecoveryStore next(folder, QCoreApplication::applicationPid());
    const QDateTime written = QDateTime::currentDateTime().addSecs(-90);
    for (const Step step : steps) {
        switch (step) {
        case Step::WriteA:
        case Step::WriteB: {
            const Work w = work(step == Step::WriteA ? 11 : 22);
            QVERIFY(!gone.write(w, u"/sites/lobby.lmt"_s, written));
            // The project file's own writer, byte for byte.
            QCOMPARE(readFile(gone.workPath()), ProjectFileBytes(w));
            break;
        }
        case Step::Remove:
            gone.remove();
            break;
        case Step::Discard:
            QCOMPARE(next.leftBehind().size(), 1);
            RecoveryStore::discard(next.leftBehind().first());
            break;
        case Step::Damage: {
            QFile f(gone.workPath());
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.resize(f.size() - 20));
            break;
        }
        case Step::LoseNote:
            QVERIFY(QFile::remove(gone.notePath()));
            break;
        case Step::CutShort: {
            FirstFileOnly cut;
            ScopedSaveFileSystem scoped(cut);
            QVERIFY(gone.write(work(22), u"/sites/lobby.lmt"_s, written));
            break;
        }
        }
    }

    QList<RecoveryCopy> copies = next.leftBehind();
    if (putAside) {
        QCOMPARE(copies.size(), 1);
        const ReadResult<Work> read = RecoveryStore::read(copies.first(), m_devices);
        QVERIFY(!read.ok());
        QVERIFY(!read.problems.isEmpty());
        QVERIFY(QFile::exists(RecoveryStore::damagedPath(gone.workPath())));
        QVERIFY(QFile::exists(RecoveryStore::damagedPath(gone.notePath())));
        copies = next.leftBehind();
    }
    if (offered == 0) {
        QVERIFY(copies.isEmpty());
        QVERIFY(!QFile::exists(gone.workPath()));
        QVERIFY(!QFile::exists(gone.notePath()));
        return;
    }
    QCOMPARE(copies.size(), 1);
    const RecoveryCopy &copy = copies.first();
    QCOMPARE(copy.Note.Pid, gone.pid());
    QCOMPARE(copy.Note.FileName, fileName);
    if (fileName.isEmpty()) {
        QCOMPARE(copy.Note.Written, QFileInfo(gone.workPath()).lastModified());
    } else {
        QCOMPARE(copy.Note.DeviceName, u"VL60_RGBW"_s);
        QCOMPARE(copy.Note.Written.toMSecsSinceEpoch(), written.toMSecsSinceEpoch());
    }
    const ReadResult<Work> read = RecoveryStore::read(copy, m_devices);
    QVERIFY(read.ok());
    QCOMPARE(ProjectFileBytes(*read.value), ProjectFileBytes(work(offered)));
}

void TestRecoveryStore::onlyGoneEditorsAreOffered()
{
    const QString folder = m_dir->filePath(u"recovery"_s);
    const QDateTime now = QDateTime::currentDateTime();

    // This editor's own copy, another editor that still runs, and two that have gone.
    const RecoveryStore own(folder, QCoreApplication::applicationPid());
    QVERIFY(!own.write(work(1), QString(), now));
    QProcess running;
    running.start(QStandardPaths::findExecutable(u"sleep"_s), {u"600"_s});
    QVERIFY(running.waitForStarted());
    const RecoveryStore other(folder, running.processId());
    QVERIFY(!other.write(work(2), QString(), now));
    const RecoveryStore older(folder, gonePid());
    QVERIFY(!older.write(work(3), QString(), now.addSecs(-3600)));
    const RecoveryStore newer(folder, gonePid());
    QVERIFY(!newer.write(work(4), QString(), now.addSecs(-60)));

    auto offeredPids = [&] {
        QList<qint64> pids;
        for (const RecoveryCopy &copy : own.leftBehind())
            pids << copy.Note.Pid;
        return pids;
    };
    QCOMPARE(offeredPids(), (QList<qint64>{newer.pid(), older.pid()}));

    // The other editor ends: its copy is offered too, as the newest.
    const qint64 otherPid = running.processId();
    running.kill();
    QVERIFY(running.waitForFinished());
    QCOMPARE(offeredPids(), (QList<qint64>{otherPid, newer.pid(), older.pid()}));
}

QTEST_GUILESS_MAIN(TestRecoveryStore)
#include "tst_recoverystore.moc"
