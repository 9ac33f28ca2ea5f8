#include "core/config/ConfigFile.h"
#include "core/config/IniFile.h"
#include "core/files/Exchange.h"
#include "core/files/ProjectFile.h"
#include "core/io/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>

namespace {

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writePlain(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The real file system with one call made to fail, as a full or broken disk does.
class FaultyFileSystem : public SaveFileSystem
{
public:
    enum Fault
    {
        None,
        Create,
        Write,
        WriteHalfThenFull, // the first write gets half of its bytes on disk, the next none
        WriteLostSilently, // the library says yes, the disk keeps nothing
        Sync,
        Close,
        Rename,
        DamagedAfterRename, // the replaced file reads back wrong
    };
    explicit FaultyFileSystem(Fault f) : fault(f) {}

    int createNew(const QByteArray &path, int mode) override
    {
        if (fault == Create)
            return errno = EACCES, -1;
        return SaveFileSystem::createNew(path, mode);
    }
    ssize_t write(int fd, const char *data, size_t size) override
    {
        switch (fault) {
        case Write:
            return errno = ENOSPC, -1;
        case WriteHalfThenFull:
            if (writes++ == 0)
                return SaveFileSystem::write(fd, data, size / 2);
            return errno = ENOSPC, -1;
        case WriteLostSilently:
            return ssize_t(size);
        default:
            return SaveFileSystem::write(fd, data, size);
        }
    }
    int fsync(int fd) override
    {
        if (fault == Sync)
            return errno = EIO, -1;
        return SaveFileSystem::fsync(fd);
    }
    int close(int fd) override
    {
        const int result = SaveFileSystem::close(fd);
        if (fault == Close)
            return errno = EIO, -1;
        return result;
    }
    int rename(const QByteArray &from, const QByteArray &to) override
    {
        if (fault == Rename)
            return errno = EXDEV, -1;
        return SaveFileSystem::rename(from, to);
    }
    std::optional<QByteArray> readBack(const QByteArray &path) override
    {
        auto bytes = SaveFileSystem::readBack(path);
        if (fault == DamagedAfterRename && bytes && !path.endsWith(".tmp"))
            bytes->chop(1);
        return bytes;
    }

    Fault fault;
    int writes = 0;
};

const QByteArray OldContent = "old content\r\n";
const QByteArray NewContent = QByteArray("new content, longer than the old one\r\n").repeated(50);

} // namespace

class TestSaveFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesWholeFileAndKeepsPermissions();
    void injectedFailures_data();
    void injectedFailures();
    void everyWriterReportsFailure_data();
    void everyWriterReportsFailure();
    void fullFileSystem();
    void readRefusesHugeFiles();
};

void TestSaveFile::writesWholeFileAndKeepsPermissions()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.SET"));
    QVERIFY(!saveFileAtomically(path, OldContent));
    QCOMPARE(readFile(path), OldContent);
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    QVERIFY(!saveFileAtomically(path, NewContent));
    QCOMPARE(readFile(path), NewContent);
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, 0640u);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("out.SET")});
}

void TestSaveFile::injectedFailures_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<bool>("oldFile");
    QTest::addColumn<QString>("says");
    using F = FaultyFileSystem;
    const QString kept = QStringLiteral("the file was left as it was");
    const QString none = QStringLiteral("no file was written");
    const std::array<std::pair<const char *, int>, 7> keeps{{{"create", F::Create},
                                                             {"write", F::Write},
                                                             {"half a write", F::WriteHalfThenFull},
                                                             {"write lost", F::WriteLostSilently},
                                                             {"sync", F::Sync},
                                                             {"close", F::Close},
                                                             {"rename", F::Rename}}};
    for (const auto &[name, fault] : keeps) {
        QTest::addRow("%s, old file", name) << fault << true << kept;
        QTest::addRow("%s, no file", name) << fault << false << none;
    }
    QTest::addRow("damaged after rename, old file")
        << int(F::DamagedAfterRename) << true << QStringLiteral("old content is lost");
    QTest::addRow("damaged after rename, no file")
        << int(F::DamagedAfterRename) << false << QStringLiteral("its content is damaged");
}

void TestSaveFile::injectedFailures()
{
    QFETCH(int, fault);
    QFETCH(bool, oldFile);
    QFETCH(QString, says);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.SET"));
    if (oldFile)
        writePlain(path, OldContent);

    FaultyFileSystem fs{FaultyFileSystem::Fault(fault)};
    ScopedSaveFileSystem scope(fs);
    const auto problem = saveFileAtomically(path, NewContent);
    QVERIFY(problem);
    QCOMPARE(problem->file, path);
    QVERIFY2(problem->message.contains(says), qPrintable(problem->message));
    if (fault != FaultyFileSystem::DamagedAfterRename) {
        QCOMPARE(QFile::exists(path), oldFile);
        if (oldFile)
            QCOMPARE(readFile(path), OldContent);
    }
    // No half-written file is left behind beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(),
             (oldFile || fault == FaultyFileSystem::DamagedAfterRename) ? 1 : 0);
}

void TestSaveFile::everyWriterReportsFailure_data()
{
    QTest::addColumn<int>("writer");
    QTest::newRow("project file") << 0;
    QTest::newRow("settings file") << 1;
    QTest::newRow("configuration, write path") << 2;
    QTest::newRow("configuration, language answer") << 3;
}

void TestSaveFile::everyWriterReportsFailure()
{
    QFETCH(int, writer);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("target"));
    const QByteArray old = "[General]\r\nLanguage=\r\n";
    writePlain(path, old);

    FaultyFileSystem fs(FaultyFileSystem::WriteHalfThenFull);
    ScopedSaveFileSystem scope(fs);
    tDevices profile = defaultProfile();
    Work work = NewWork(profile);
    bool failed = false;
    switch (writer) {
    case 0:
        failed = WriteProjectFile(path, work).has_value();
        break;
    case 1:
        failed = WriteSettingsExport(path, BuildSettingsFile(work, profile), work).has_value();
        break;
    case 2: {
        ConfigState state;
        state.Language = QStringLiteral("English");
        state.SelectedDevice = QStringLiteral("VL60_RGBW");
        const auto error = writeConfiguration(path, state);
        failed = error.has_value() && error->toString().contains(QStringLiteral("left as it was"));
        break;
    }
    case 3: {
        ConfigState state;
        const auto result = readConfiguration(
            path, state, [](const QStringList &) { return QStringLiteral("English"); });
        failed = result.writeError &&
                 result.writeError->toString().contains(QStringLiteral("the disk is full"));
        break;
    }
    }
    QVERIFY(failed);
    QCOMPARE(readFile(path), old);
}

// A real small file system, filled up: needs root for the mount.
void TestSaveFile::fullFileSystem()
{
    QTemporaryDir dir;
    const QString mountPoint = dir.filePath(QStringLiteral("tmpfs"));
    QVERIFY(QDir().mkpath(mountPoint));
    QProcess mount;
    mount.start(QStringLiteral("mount"),
                {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                 QStringLiteral("size=64k"), QStringLiteral("tmpfs"), mountPoint});
    if (!mount.waitForFinished(10000) || mount.exitStatus() != QProcess::NormalExit ||
        mount.exitCode() != 0)
        QSKIP("cannot mount a small tmpfs here (mounting needs root): the full-disk test on a "
              "real file system is skipped; the injected failures above cover the same paths");
    auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {mountPoint}); });

    const QString path = QDir(mountPoint).filePath(QStringLiteral("OUT.SET"));
    QVERIFY(!saveFileAtomically(path, OldContent));
    // Fill what is left.
    {
        QFile filler(QDir(mountPoint).filePath(QStringLiteral("filler")));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
    }
    const auto problem = saveFileAtomically(path, NewContent);
    QVERIFY(problem);
    QVERIFY2(problem->message.contains(QStringLiteral("left as it was")),
             qPrintable(problem->message));
    QCOMPARE(readFile(path), OldContent);
    QCOMPARE(QDir(mountPoint).entryList(QDir::Files).size(), 2);

    // The configuration writer on the same full disk keeps the old profile file.
    const QString config = QDir(mountPoint).filePath(QStringLiteral("OUT.SET"));
    ConfigState state;
    state.Language = QStringLiteral("English");
    state.SelectedDevice = QString(5000, QLatin1Char('x'));
    QVERIFY(writeConfiguration(config, state).has_value());
    QCOMPARE(readFile(config), OldContent);
}

void TestSaveFile::readRefusesHugeFiles()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.lmt"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(MaxReadFileSize + 1));
    }
    const auto read = readWholeFile(path);
    const auto *problem = std::get_if<FileProblem>(&read);
    QVERIFY(problem);
    QVERIFY2(problem->message.contains(QStringLiteral("is not read")),
             qPrintable(problem->message));

    QVERIFY(QFile::resize(path, MaxReadFileSize));
    QVERIFY(std::holds_alternative<QByteArray>(readWholeFile(path)));
}

QTEST_GUILESS_MAIN(TestSaveFile)
#include "tst_savefile.moc"
