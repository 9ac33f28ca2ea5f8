// The real editor, ended while its work is unsaved: SIGTERM and SIGHUP make it write its
// recovery copy and end normally; after SIGKILL the copy its timer wrote is there. The next
// start asks, Restore and Save give exactly the composed work, and a clean Quit leaves no
// copy. A plugin loaded into the editor (driver/EditorDriver.cpp) plays the user.
#include "core/files/ProjectFile.h"
#include "core/recovery/RecoveryStore.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestRecoveryProcess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void endedEditorLeavesItsWork_data();
    void endedEditorLeavesItsWork();

private:
    // Starts the editor with its data folder in home; the driver plugin does task.
    void startEditor(QProcess &editor, const QString &home, const QString &task);
    // Waits until the editor has printed line; everything it printed is kept in m_output.
    bool waitForLine(QProcess &editor, const QByteArray &line);

    QByteArray m_output;

    QTemporaryDir m_programDir;
    QString m_program;
};

void TestRecoveryProcess::initTestCase()
{
    // A copy of the editor with its own configuration beside it (which it finds there first),
    // so the language question of a first start stays away and the build's is not touched.
    QVERIFY(m_programDir.isValid());
    m_program = m_programDir.filePath(u"lumetrytool"_s);
    QVERIFY(QFile::copy(QStringLiteral(LUMETRY_BIN_DIR "/lumetrytool"), m_program));
    QByteArray ini = readFile(QStringLiteral(LUMETRY_SOURCE_DIR "/Lumetrytool_V2_05.ini"));
    ini.replace("Language=NoLanguage", "Language=English");
    QFile config(m_programDir.filePath(u"Lumetrytool_V2_05.ini"_s));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(ini);
}

void TestRecoveryProcess::startEditor(QProcess &editor, const QString &home, const QString &task)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"HOME"_s, home);
    env.insert(u"XDG_DATA_HOME"_s, home + u"/data"_s);
    env.insert(u"XDG_CONFIG_HOME"_s, home + u"/config"_s);
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    env.insert(u"QT_PLUGIN_PATH"_s, QStringLiteral(LUMETRY_TEST_PLUGINS));
    env.insert(u"QT_QPA_GENERIC_PLUGINS"_s, u"lumetrydriver:"_s + task);
    env.insert(u"XDG_RUNTIME_DIR"_s, home);
    editor.setProcessEnvironment(env);
    // Its messages go with the driver's lines, to be shown when a step does not come.
    editor.setProcessChannelMode(QProcess::MergedChannels);
    m_output.clear();
    editor.start(m_program, {});
}

bool TestRecoveryProcess::waitForLine(QProcess &editor, const QByteArray &line)
{
    const QDeadlineTimer deadline(std::chrono::minutes(2));
    for (;;) {
        m_output += editor.readAllStandardOutput();
        if (m_output.split('\n').contains(line))
            return true;
        if (editor.state() == QProcess::NotRunning || deadline.hasExpired()) {
            // How it ended, for the failure's message.
            m_output += editor.state() == QProcess::NotRunning
                            ? QByteArray("[ended: ") +
                                  (editor.exitStatus() == QProcess::CrashExit ? "crash" : "exit ") +
                                  QByteArray::number(editor.exitCode()) + ']'
                            : QByteArray("[no such line within 2 min]");
            return false;
        }
        editor.waitForReadyRead(1000);
    }
}

void TestRecoveryProcess::endedEditorLeavesItsWork_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
    QTest::newRow("SIGKILL, once the copy is written") << SIGKILL;
}

void TestRecoveryProcess::endedEditorLeavesItsWork()
{
    QFETCH(int, signalNumber);
    QTemporaryDir home;
    const QString folder = home.filePath(u"data/Lumetrytool/recovery"_s);

    QProcess editor;
    QProcess next;
    // An editor a failed step left running goes with the test.
    const auto stopEditors = qScopeGuard([&] {
        for (QProcess *p : {&editor, &next}) {
            p->kill();
            p->waitForFinished();
        }
    });
    startEditor(editor, home.path(), u"compose"_s);
    QVERIFY2(waitForLine(editor, "composed"), m_output.constData());
    const qint64 pid = editor.processId();
    const RecoveryStore its(folder, pid);
    // The note is written before the work file, so the copy is whole once the work file is there.
    if (signalNumber == SIGKILL)
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(its.workPath()) && QFile::exists(its.notePath()),
                                 60000);
    QCOMPARE(::kill(pid_t(pid), signalNumber), 0);
    QVERIFY(editor.waitForFinished(120000));
    if (signalNumber == SIGKILL) {
        QCOMPARE(editor.exitStatus(), QProcess::CrashExit);
    } else {
        QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
        QCOMPARE(editor.exitCode(), 0);
    }

    const QList<RecoveryCopy> copies =
        RecoveryStore(folder, QCoreApplication::applicationPid()).leftBehind();
    QCOMPARE(copies.size(), 1);
    QCOMPARE(copies.first().Note.Pid, pid);
    QVERIFY(copies.first().Note.FileName.isEmpty());
    const DeviceCatalog devices =
        DeviceCatalog::fromFile(m_programDir.filePath(u"Lumetrytool_V2_05.ini"_s));
    const ReadResult<Work> read = RecoveryStore::read(copies.first(), devices);
    QVERIFY(read.ok());
    const TSceneList &memory1 = read.value->Sequences[0];
    QCOMPARE(memory1.Count(), 3);
    QCOMPARE(memory1.Scene(3).RedUpper, 200);
    QCOMPARE(memory1.Scene(3).RedLower, 200);
    const QByteArray composed = readFile(its.workPath());

    const QString saved = home.filePath(u"saved.lmt"_s);
    startEditor(next, home.path(), u"restore="_s + saved);
    QVERIFY2(waitForLine(next, "saved"), m_output.constData());
    QVERIFY(next.waitForFinished(120000));
    QCOMPARE(next.exitStatus(), QProcess::NormalExit);
    QCOMPARE(next.exitCode(), 0);
    QCOMPARE(readFile(saved), composed);
    QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
}

QTEST_GUILESS_MAIN(TestRecoveryProcess)
#include "tst_recoveryprocess.moc"
