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
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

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
    void targetKinds_data();
    void targetKinds();
    void ownInputIsRefused();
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

void TestSaveFile::targetKinds_data()
{
    QTest::addColumn<int>("writer"); // as in everyWriterReportsFailure, and 4: the plain save
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("says"); // empty: written

    const QList<std::pair<int, const char *>> writers{
        {0, "project file"}, {1, "settings file"}, {2, "configuration"}, {4, "report"}};
    for (const auto &[writer, name] : writers) {
        auto row = [&](const char *kind, const QString &says) {
            QTest::addRow("%s, %s", name, kind) << writer << QString::fromLatin1(kind) << says;
        };
        row("regular file", {});
        row("link to a regular file", {});
        row("FIFO with a reader", {});
        row("FIFO without a reader", u"no program reads from this pipe"_s);
        row("character device", {});
        row("mode 0444", u"the file is write-protected; the file was left as it was"_s);
        row("folder", u"a folder stands where the file belongs"_s);
        row("no name", u"no file name was given"_s);
    }
}

// Only a regular file is replaced: a pipe or a device is written into and stays what it was, a
// write-protected file and a folder are refused, and nothing is left beside them.
void TestSaveFile::targetKinds()
{
    QFETCH(int, writer);
    QFETCH(QString, kind);
    QFETCH(QString, says);

    QTemporaryDir dir;
    QString path = dir.filePath(u"target"_s);
    const QByteArray path8 = QFile::encodeName(path);
    const QByteArray old = "[General]\r\nLanguage=English\r\n";
    int reader = -1;
    if (kind == u"regular file" || kind == u"mode 0444") {
        writePlain(path, old);
        if (kind == u"mode 0444")
            QVERIFY(QFile::setPermissions(path,
                                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    } else if (kind == u"link to a regular file") {
        writePlain(dir.filePath(u"real"_s), old);
        QVERIFY(QFile::link(u"real"_s, path));
    } else if (kind.startsWith(u"FIFO")) {
        QCOMPARE(::mkfifo(path8.constData(), 0644), 0);
        if (kind == u"FIFO with a reader") {
            reader = ::open(path8.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            QVERIFY(reader >= 0);
        }
    } else if (kind == u"character device") {
        if (::mknod(path8.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP(qPrintable(u"a character device cannot be made here: "_s +
                             QString::fromLocal8Bit(std::strerror(errno))));
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkdir(path));
    } else {
        path.clear();
    }
    struct stat before;
    const bool existed = ::lstat(path8.constData(), &before) == 0;

    const tDevices profile = defaultProfile();
    Work work = NewWork(profile);
    QByteArray bytes;
    std::optional<FileProblem> problem;
    switch (writer) {
    case 0:
        bytes = ProjectFileBytes(work);
        problem = WriteProjectFile(path, work);
        break;
    case 1: {
        const SettingsExport exported = BuildSettingsFile(work, profile);
        bytes = exported.Bytes;
        problem = WriteSettingsExport(path, exported, work);
        break;
    }
    case 2: {
        IniFile ini = IniFile::fromBytes(old);
        ini.writeString(u"General"_s, u"Language"_s, u"Deutsch"_s);
        bytes = ini.toBytes();
        problem = ini.saveFile(path);
        break;
    }
    default:
        bytes = NewContent;
        problem = saveFileAtomically(path, bytes);
        break;
    }

    if (says.isEmpty()) {
        QVERIFY2(!problem, qPrintable(problem ? problem->toString() : QString()));
    } else {
        QVERIFY(problem);
        QVERIFY2(problem->toString().contains(says), qPrintable(problem->toString()));
    }
    if (existed) {
        struct stat after;
        QCOMPARE(::lstat(path8.constData(), &after), 0);
        QCOMPARE(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
    }
    if (reader >= 0) {
        QByteArray got(bytes.size() + 1, '\0');
        const ssize_t n = ::read(reader, got.data(), size_t(got.size()));
        ::close(reader);
        QCOMPARE(got.left(qsizetype(std::max<ssize_t>(n, 0))), bytes);
    }
    if (kind == u"regular file")
        QCOMPARE(readFile(path), bytes);
    if (kind == u"link to a regular file") {
        QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(readFile(dir.filePath(u"real"_s)), bytes);
    }
    if (kind == u"mode 0444")
        QCOMPARE(readFile(path), old);
    // No temporary file is left behind.
    for (const QString &name : QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        QVERIFY2(!name.endsWith(u".tmp"_s), qPrintable(name));
}

// The same file by another spelling or through a link is the input; another file is not, nor a
// name where nothing is yet.
void TestSaveFile::ownInputIsRefused()
{
    QTemporaryDir dir;
    QVERIFY(QDir::setCurrent(dir.path()));
    writePlain(u"in.lmt"_s, OldContent);
    writePlain(u"other.lmt"_s, OldContent);
    QVERIFY(QFile::link(u"in.lmt"_s, u"link.lmt"_s));
    QVERIFY(QFile::link(dir.filePath(u"in.lmt"_s), u"link2.lmt"_s));
    QVERIFY(::link("in.lmt", "hard.lmt") == 0);
    const QStringList inputs{u"config.ini"_s, u"in.lmt"_s};
    for (const QString &same :
         {u"in.lmt"_s, u"./in.lmt"_s, dir.filePath(u"in.lmt"_s), u"link.lmt"_s, u"link2.lmt"_s,
          u"hard.lmt"_s, u"../"_s + QDir(dir.path()).dirName() + u"/in.lmt"_s}) {
        const auto problem = refuseOwnInput(same, inputs);
        QVERIFY2(problem, qPrintable(same));
        QCOMPARE(problem->caption, &TCaptions::ProblemTargetIsInput);
        QCOMPARE(problem->toString(), same + u": this is the file being read; choose another "
                                             u"name; no file was written"_s);
    }
    for (const QString &other : {u"other.lmt"_s, u"new.lmt"_s, QString()})
        QVERIFY2(!refuseOwnInput(other, inputs), qPrintable(other));
}

QTEST_GUILESS_MAIN(TestSaveFile)
#include "tst_savefile.moc"
