// The files in tests/data, made once by our writers and committed: the program must go on
// reading and writing them byte for byte. Each case is files alone, so a new case is a new
// pair of files:
//  - NAME.lmt and NAME.SET, a project and the settings file its export writes, on a device of
//    the shipped configuration;
//  - damaged/NAME.lmt or damaged/NAME.SET with damaged/NAME.expected: how the reader refuses
//    it, the kind of failure on the first line, then every problem as "LINE: message: «text»".
#include "core/files/Exchange.h"
#include "core/files/ProjectFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QSet>
#include <QtTest>

using namespace Qt::StringLiterals;
using testsupport::readFile;
using testsupport::shippedCatalog;

namespace {

const QString DataDir = QStringLiteral(LUMETRY_SOURCE_DIR "/tests/data");

QString failureName(WorkReadFailure failure)
{
    switch (failure) {
    case WorkReadFailure::None:
        return u"None"_s;
    case WorkReadFailure::CannotOpen:
        return u"CannotOpen"_s;
    case WorkReadFailure::CannotRead:
        return u"CannotRead"_s;
    case WorkReadFailure::ConfigurationUnreadable:
        return u"ConfigurationUnreadable"_s;
    case WorkReadFailure::UnknownDevice:
        return u"UnknownDevice"_s;
    case WorkReadFailure::Invalid:
        return u"Invalid"_s;
    case WorkReadFailure::ForeignFile:
        return u"ForeignFile"_s;
    }
    return u"?"_s;
}

// How a refused file is said: the failure, then its problems without the file's path.
QString refusal(const WorkFileRead &read)
{
    QStringList lines{failureName(read.failure)};
    for (FileProblem p : read.result.problems) {
        p.file.clear();
        lines << p.toString();
    }
    return lines.join(u'\n') + u'\n';
}

WorkFileKind kindOf(const QString &path)
{
    return path.endsWith(u".lmt"_s) ? WorkFileKind::Project : WorkFileKind::Settings;
}

// The golden pairs: each project with its settings file.
void addGoldenRows()
{
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("settings");
    const QDir dir(DataDir);
    for (const QString &name : dir.entryList({u"*.lmt"_s}, QDir::Files, QDir::Name)) {
        const QString base = dir.filePath(name.chopped(4));
        QTest::newRow(qPrintable(name)) << base + u".lmt"_s << base + u".SET"_s;
    }
}

// The work of a golden file, which must read without a problem or a notice; else why not.
std::optional<Work> readWork(const QString &path, QString &why)
{
    const WorkFileRead read = ReadWorkFile(path, shippedCatalog(), kindOf(path));
    if (!read.ok())
        why = path + u": "_s + refusal(read);
    else if (!read.result.notices.isEmpty())
        why = read.result.notices.first().toString();
    else
        return read.result.value;
    return std::nullopt;
}

#define READ_WORK(work, path)                                                                      \
    QString why;                                                                                   \
    const std::optional<Work> work = readWork(path, why);                                          \
    QVERIFY2(work, qPrintable(why))

} // namespace

class TestGolden : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyShippedDeviceHasACase();
    void everyDamagedFileHasItsExpectation();

    void exportWritesTheGoldenSettingsFile_data() { addGoldenRows(); }
    void exportWritesTheGoldenSettingsFile();
    void importSavesTheGoldenProject_data() { addGoldenRows(); }
    void importSavesTheGoldenProject();
    void projectReadsAndWritesBackTheSame_data() { addGoldenRows(); }
    void projectReadsAndWritesBackTheSame();

    void damagedFileIsRefusedAsExpected_data();
    void damagedFileIsRefusedAsExpected();
};

void TestGolden::everyShippedDeviceHasACase()
{
    QSet<QString> covered;
    const QDir dir(DataDir);
    for (const QString &name : dir.entryList({u"*.lmt"_s}, QDir::Files)) {
        QVERIFY2(dir.exists(name.chopped(4) + u".SET"_s), qPrintable(name + u" has no .SET"_s));
        READ_WORK(work, dir.filePath(name));
        covered << work->DeviceName;
    }
    for (const DeviceCatalog::Entry &entry : shippedCatalog().entries())
        QVERIFY2(covered.contains(entry.Name), qPrintable(entry.Name + u" has no golden case"_s));
}

void TestGolden::everyDamagedFileHasItsExpectation()
{
    const QDir dir(DataDir + u"/damaged"_s);
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    QVERIFY(!files.isEmpty());
    for (const QString &name : files) {
        const QString base = name.left(name.lastIndexOf(u'.'));
        if (name.endsWith(u".expected"_s))
            QVERIFY2(files.contains(base + u".lmt"_s) != files.contains(base + u".SET"_s),
                     qPrintable(name + u" needs one damaged file of its name"_s));
        else
            QVERIFY2(files.contains(base + u".expected"_s),
                     qPrintable(name + u" has no .expected"_s));
    }
}

void TestGolden::exportWritesTheGoldenSettingsFile()
{
    QFETCH(QString, project);
    QFETCH(QString, settings);
    READ_WORK(work, project);
    const auto profile = profileForWork(*shippedCatalog().find(work->DeviceName), project, 1, {});
    QVERIFY(std::holds_alternative<tDevices>(profile));
    const SettingsExport exported = BuildSettingsFile(*work, std::get<tDevices>(profile));
    QVERIFY(exported.ok());
    QVERIFY(exported.Warnings.isEmpty());
    QCOMPARE(exported.Bytes, readFile(settings));
}

void TestGolden::importSavesTheGoldenProject()
{
    // Both cases keep within what a settings file carries: step durations as the steps give
    // them, a colour range of 0 or 1 as the bars say, no hold step 0, the feature word's bit 6
    // already set where the device's FluxConst adds it.
    QFETCH(QString, project);
    QFETCH(QString, settings);
    READ_WORK(work, settings);
    QCOMPARE(ProjectFileBytes(*work), readFile(project));
}

void TestGolden::projectReadsAndWritesBackTheSame()
{
    QFETCH(QString, project);
    READ_WORK(work, project);
    QCOMPARE(ProjectFileBytes(*work), readFile(project));
}

void TestGolden::damagedFileIsRefusedAsExpected_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    const QDir dir(DataDir + u"/damaged"_s);
    for (const QString &name : dir.entryList({u"*.lmt"_s, u"*.SET"_s}, QDir::Files, QDir::Name)) {
        const QString expected = dir.filePath(name.left(name.lastIndexOf(u'.')) + u".expected"_s);
        QTest::newRow(qPrintable(name))
            << dir.filePath(name) << QString::fromUtf8(readFile(expected));
    }
}

void TestGolden::damagedFileIsRefusedAsExpected()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    const WorkFileRead read = ReadWorkFile(path, shippedCatalog(), kindOf(path));
    QVERIFY(!read.ok());
    QCOMPARE(refusal(read), expected);
}

QTEST_GUILESS_MAIN(TestGolden)
#include "tst_golden.moc"
