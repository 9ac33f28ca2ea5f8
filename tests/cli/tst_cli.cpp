#include "core/captions/Captions.h"
#include "core/config/Configuration.h"
#include "core/files/ProjectFile.h"
#include "core/files/SettingsFileReader.h"
#include "core/files/SettingsFileWriter.h"
#include "core/report/Report.h"
#include "support/TestSupport.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

QString toolPath()
{
    return QStringLiteral(LUMETRY_BIN_DIR "/lumetrytool-cli");
}

QString shippedConfig()
{
    return QStringLiteral(LUMETRY_BIN_DIR "/Lumetrytool_V2_05.ini");
}

QString twinPath()
{
    return QStringLiteral(LUMETRY_BIN_DIR "/lumetrytool-cli-report");
}

Run runProgram(const QString &program, const QStringList &args,
               const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    Run r;
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.exitCode = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

Run runTool(const QStringList &args)
{
    return runProgram(toolPath(), args);
}

// Text of a PDF as poppler's pdftotext extracts it; a null string when the tool is missing.
QString pdfText(const QString &path)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess p;
    p.start(tool, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

DeviceCatalog shippedCatalog()
{
    IniFile ini;
    ini.load(shippedConfig());
    return DeviceCatalog::fromIni(ini);
}

// A project for the shipped VL60_RGBW: white LEDs included, sequence 2 for every state.
const QByteArray Project = "VL60_RGBW\r\n"
                           "200,100,50,30,60,20,90,1,170\r\n"
                           "0,254,254,0,0,100,100,0,0,40,0,1000,100,0\r\n"
                           "1,10,20,30,40,50,60,70,80,90,100,0,0,1\r\n"
                           "1,1,1,1,1,1,1,1,1,1,1,0,0,0\r\n"
                           "2,0,0,0,0,0,0,0,0,0,1,0,25,0\r\n";

// What a FIFO gives its reader, read on a thread of its own so that a writer never waits on the
// test; the reader opens the FIFO at once, so the writer finds it there.
class FifoReader
{
public:
    explicit FifoReader(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
    {
        if (m_fd >= 0)
            m_thread = std::thread([this] { readAll(); });
    }
    ~FifoReader() { finish(); }
    FifoReader(const FifoReader &) = delete;
    FifoReader &operator=(const FifoReader &) = delete;
    bool ok() const { return m_fd >= 0; }
    // Everything written, once the writer has closed its end (or after ten seconds).
    QByteArray finish()
    {
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        return m_bytes;
    }

private:
    void readAll()
    {
        // Before a writer comes, an empty read means nobody has written yet, not the end.
        for (int waited = 0; waited < 10000;) {
            char buffer[65536];
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n > 0) {
                m_bytes.append(buffer, qsizetype(n));
                continue;
            }
            if (n == 0 && !m_bytes.isEmpty())
                return;
            ::usleep(1000);
            ++waited;
        }
    }

    int m_fd;
    QByteArray m_bytes;
    std::thread m_thread;
};

enum class Target
{
    Fresh,          // no file there yet
    InputByName,    // the input itself
    InputByDotPath, // the input as ./in
    InputByLink,    // a symbolic link to the input
    Fifo,           // a FIFO with a reader
    FifoNoReader,
    CharDevice, // a character device (like /dev/null) made in the folder
    ReadOnly,   // a file of mode 0444
    Folder,
};

} // namespace

Q_DECLARE_METATYPE(Target)

class TestCli : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void help();
    void usageErrors_data();
    void usageErrors();
    void exportWritesTheEditorsBytes();
    void importWritesTheImportedWork();
    void valuesBeyondThePageSurvive();
    void invalidInputWritesNothing_data();
    void invalidInputWritesNothing();
    void check();
    void speaksItsLanguage_data();
    void speaksItsLanguage();
    void describe();
    void describeSpeaksAsTheReport_data();
    void describeSpeaksAsTheReport();
    void diff_data();
    void diff();
    void reportOfProjectAndSettingsFile();
    void reportOfRefusedWork();
    void reportWithoutTheTwin();
    void onlyTheReportLoadsQtGui();
    void writeTargets_data();
    void writeTargets();
    void standardOutputAndOptionsEnd();
    void filesNamedForWhatTheyAre_data();
    void filesNamedForWhatTheyAre();
    void checkSaysWhatExportRefuses_data();
    void checkSaysWhatExportRefuses();
    void reportInAnyEnvironment();
    void configurationWithByteOrderMark();
};

void TestCli::initTestCase()
{
    QVERIFY2(QFile::exists(toolPath()), qPrintable(toolPath()));
    QVERIFY2(QFile::exists(twinPath()), qPrintable(twinPath()));
    QVERIFY2(QFile::exists(shippedConfig()), qPrintable(shippedConfig()));
}

void TestCli::help()
{
    const Run r = runTool({QStringLiteral("--help")});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.out.contains("Usage: lumetrytool-cli"));
    QVERIFY(r.out.startsWith("lumetrytool-cli " + QByteArray(ProgramVersion) + ":"));
    QVERIFY(r.err.isEmpty());

    // The version the about box shows, alone on its line.
    const Run v = runTool({QStringLiteral("--version")});
    QCOMPARE(v.exitCode, 0);
    QCOMPARE(v.out, "lumetrytool-cli " + QByteArray(ProgramVersion) + "\n");
}

void TestCli::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("nothing") << QStringList{};
    QTest::newRow("unknown command") << QStringList{QStringLiteral("convert"), QStringLiteral("a")};
    QTest::newRow("export with one file")
        << QStringList{QStringLiteral("export"), QStringLiteral("a.lmt")};
    QTest::newRow("check with two files")
        << QStringList{QStringLiteral("check"), QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("--config without a file")
        << QStringList{QStringLiteral("check"), QStringLiteral("--config")};
    QTest::newRow("unknown option")
        << QStringList{QStringLiteral("--fast"), QStringLiteral("check"), QStringLiteral("a")};
    QTest::newRow("report with one file")
        << QStringList{QStringLiteral("report"), QStringLiteral("a.lmt")};
    QTest::newRow("--lang of another language")
        << QStringList{QStringLiteral("--lang"), QStringLiteral("fr"), QStringLiteral("report"),
                       QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("--lang without a language")
        << QStringList{QStringLiteral("report"), QStringLiteral("a"), QStringLiteral("b"),
                       QStringLiteral("--lang")};
    QTest::newRow("diff with one file") << QStringList{QStringLiteral("diff"), QStringLiteral("a")};
    QTest::newRow("--verbose for check")
        << QStringList{QStringLiteral("--verbose"), QStringLiteral("check"), QStringLiteral("a")};
}

void TestCli::usageErrors()
{
    QFETCH(QStringList, args);
    const Run r = runTool(args);
    QCOMPARE(r.exitCode, 2);
    QVERIFY(r.out.isEmpty());
    QVERIFY(r.err.contains("lumetrytool-cli: "));
}

void TestCli::exportWritesTheEditorsBytes()
{
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("p.lmt"));
    const QString output = dir.filePath(QStringLiteral("out.set")); // used as given
    writeFile(project, Project);

    const Run r = runTool({QStringLiteral("export"), project, output});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.err.contains("The white LEDs are part of this sequence."));
    // Nobody answers on a terminal: a notice that the export goes on, not the editor's question.
    const TCaptions en = captionsFor(QStringLiteral("English"));
    QVERIFY(r.err.contains(en.CliWhiteGoesOn.toUtf8()));
    QVERIFY(!r.err.contains(en.WhiteNotice[4].toUtf8()));
    QVERIFY(r.out.startsWith("File exported as "));
    QVERIFY(!QFile::exists(output + QStringLiteral(".SET")));

    const DeviceCatalog catalog = shippedCatalog();
    const auto work = ReadProjectFile(Project, project, catalog);
    QVERIFY(work.ok());
    const auto profile = std::get<tDevices>(catalog.find(QStringLiteral("VL60_RGBW"))->Profile);
    const SettingsExport expected = BuildSettingsFile(*work.value, profile);
    QVERIFY(expected.ok());
    QCOMPARE(readFile(output), expected.Bytes);
    QVERIFY(!r.err.contains("at most 8 characters"));

    // A name the programming device cannot read is written as given, with a warning.
    const QString longName = dir.filePath(QStringLiteral("NINECHARS.SET"));
    const Run l = runTool({QStringLiteral("export"), project, longName});
    QCOMPARE(l.exitCode, 0);
    QCOMPARE(readFile(longName), expected.Bytes);
    QVERIFY(l.err.contains("warning: " + longName.toUtf8() +
                           ": the programming device reads file names of at most 8 characters "
                           "before .SET; this one has 9 characters"));
}

void TestCli::importWritesTheImportedWork()
{
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("p.lmt"));
    const QString settings = dir.filePath(QStringLiteral("p.SET"));
    const QString back = dir.filePath(QStringLiteral("back.lmt"));
    writeFile(project, Project);
    QCOMPARE(runTool({QStringLiteral("--config"), shippedConfig(), QStringLiteral("export"),
                      project, settings})
                 .exitCode,
             0);
    const Run r = runTool({QStringLiteral("import"), settings, back});
    QCOMPARE(r.exitCode, 0);

    const DeviceCatalog catalog = shippedCatalog();
    const auto imported = ReadSettingsFile(readFile(settings), settings, catalog);
    QVERIFY(imported.ok());
    QCOMPARE(readFile(back), ProjectFileBytes(*imported.value));
    // What came back: the settings and assignments as exported, times from the steps.
    const QList<QByteArray> lines = readFile(back).split('\n');
    QCOMPARE(lines.at(1), QByteArray("200,100,50,30,60,20,90,65,170\r"));
    QCOMPARE(lines.at(2), QByteArray("0,254,254,0,0,100,100,0,0,40,1,1000,25,0\r"));
    QCOMPARE(lines.at(3), QByteArray("1,10,20,30,40,50,60,70,80,90,100,42000,52000,1\r"));
}

void TestCli::valuesBeyondThePageSurvive()
{
    // A power-on level of 255 (FF, "keep the last level") and a time beyond 8 h 30 min go
    // through export, import and export again unchanged.
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("p.lmt"));
    const QString settings = dir.filePath(QStringLiteral("p.SET"));
    const QString back = dir.filePath(QStringLiteral("back.lmt"));
    const QString again = dir.filePath(QStringLiteral("again.SET"));
    QByteArray beyond = Project;
    beyond.replace("200,100,50,30,60,", "255,100,50,30,200,");
    writeFile(project, beyond);
    const QStringList config{QStringLiteral("--config"), shippedConfig()};
    QCOMPARE(runTool(config + QStringList{QStringLiteral("export"), project, settings}).exitCode,
             0);
    const QList<QByteArray> lines = readFile(settings).split('\n');
    QVERIFY(lines.contains("0010FF02\r"));
    QVERIFY(lines.contains("0011FF02\r"));
    QVERIFY(lines.contains("0018C802\r"));
    QCOMPARE(runTool(config + QStringList{QStringLiteral("import"), settings, back}).exitCode, 0);
    QVERIFY(readFile(back).contains("\r\n255,100,50,30,200,20,90,65,170\r\n"));
    QCOMPARE(runTool(config + QStringList{QStringLiteral("export"), back, again}).exitCode, 0);
    QCOMPARE(readFile(again), readFile(settings));
}

void TestCli::invalidInputWritesNothing_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expectedError");

    QByteArray badLine = Project;
    badLine.replace("1,1,1,1,1,1,1,1,1,1,1,0,0,0", "1,1,1,x,1,1,1,1,1,1,1,0,0,0");
    QTest::newRow("export, damaged project")
        << QStringLiteral("export") << badLine << QByteArray("in:5: item 4");
    QByteArray value255 = Project;
    value255.replace("1,10,20,30", "1,10,255,30");
    QTest::newRow("export, scene value 255") << QStringLiteral("export") << value255
                                             << QByteArray("sequence 2, scene 1: RedUpper is 255");
    QTest::newRow("import, unknown identity")
        << QStringLiteral("import") << QByteArray("00F099FF\r\n00F101FF\r\n")
        << QByteArray("in:1: File is not compatible");
    QTest::newRow("import, block never closed")
        << QStringLiteral("import")
        << QByteArray("00F004FF\r\n00F101FF\r\n00F223FF\r\n00F345FF\r\n00F400FF\r\n00F501FF\r\n"
                      "10000003\r\n10010003\r\n")
        << QByteArray("in:7: a sequence block");
    QTest::newRow("report, damaged project")
        << QStringLiteral("report") << badLine << QByteArray("in:5: item 4");
    QTest::newRow("report, unknown identity")
        << QStringLiteral("report") << QByteArray("00F099FF\r\n00F101FF\r\n")
        << QByteArray("in:1: File is not compatible");
    QTest::newRow("import, last line cut short")
        << QStringLiteral("import")
        << QByteArray("00F004FF\r\n00F101FF\r\n00F223FF\r\n00F345FF\r\n00F400FF\r\n00F501FF\r\n"
                      "00F623FE\r\n0010C8")
        << QByteArray("in:8: the last line is cut short");
}

void TestCli::invalidInputWritesNothing()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expectedError);
    QTemporaryDir dir;
    QVERIFY(QDir::setCurrent(dir.path()));
    writeFile(QStringLiteral("in"), input);

    // No output where there was none...
    Run r = runTool({command, QStringLiteral("in"), QStringLiteral("fresh")});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(expectedError), r.err.constData());
    QVERIFY(r.out.isEmpty());
    QVERIFY(!QFile::exists(QStringLiteral("fresh")));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("in")});

    // ...and an existing output stays as it was.
    writeFile(QStringLiteral("old"), "keep me");
    r = runTool({command, QStringLiteral("in"), QStringLiteral("old")});
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(readFile(QStringLiteral("old")), QByteArray("keep me"));
}

void TestCli::check()
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.lmt"));
    const QString settings = dir.filePath(QStringLiteral("good.SET"));
    const QString bad = dir.filePath(QStringLiteral("bad.lmt"));
    writeFile(good, Project);
    QByteArray damaged = Project;
    damaged.replace("0,254,254", "5,254,254");
    damaged.replace("2,0,0,0,0,0,0,0,0,0,1,0,25,0\r\n", "2,0,0\r\n");
    writeFile(bad, damaged);
    QCOMPARE(runTool({QStringLiteral("export"), good, settings}).exitCode, 0);

    for (const QString &file : {good, settings}) {
        const Run r = runTool({QStringLiteral("check"), file});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.err.isEmpty());
        QVERIFY(r.out.contains("VL60_RGBW"));
    }
    const Run r = runTool({QStringLiteral("check"), bad});
    QCOMPARE(r.exitCode, 1);
    const QList<QByteArray> lines = r.err.trimmed().split('\n');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(
        lines.at(0),
        fillIn(captionsFor(QStringLiteral("English")).LeadProjectDamaged, {u"bad.lmt"_s}).toUtf8());
    QVERIFY(lines.at(1).startsWith(bad.toUtf8() + ":3: sequence index 5"));
    QVERIFY(lines.at(2).startsWith(bad.toUtf8() + ":6: too few items"));

    // Another configuration that does not know the device.
    const QString config = dir.filePath(QStringLiteral("other.ini"));
    writeFile(config, "[Devices]\r\nVL60_W=040123450002\r\n");
    const Run other = runTool({QStringLiteral("--config"), config, QStringLiteral("check"), good});
    QCOMPARE(other.exitCode, 1);
    QVERIFY(other.err.contains(":1: the configuration lists no device"));

    // A settings file cut after the block of sequence 1 is taken, and check says what it lacks.
    const QString cut = dir.filePath(QStringLiteral("cut.SET"));
    const QByteArray exported = readFile(settings);
    writeFile(cut, exported.left(exported.indexOf("\r\n2000") + 2));
    const Run lacking = runTool({QStringLiteral("check"), cut});
    QCOMPARE(lacking.exitCode, 0);
    QVERIFY2(lacking.out.contains("note: " + cut.toUtf8() + ": the file lacks"),
             lacking.out.constData());
    QVERIFY(lacking.out.contains("the block of sequence 2, the block of sequence 3"));
}

void TestCli::speaksItsLanguage_data()
{
    QTest::addColumn<QString>("configured"); // Language= of the configuration file
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("input"); // one of the files speaksItsLanguage writes
    QTest::addColumn<QString>("speaks");
    QTest::addColumn<int>("exitCode");

    const QString en = QStringLiteral("English");
    const QString de = QStringLiteral("Deutsch");
    const QString check = QStringLiteral("check");
    const QStringList none;
    const QStringList langDe{QStringLiteral("--lang"), QStringLiteral("de")};
    const QStringList langEn{QStringLiteral("--lang=en")};

    // A picture or a PDF gets one sentence, whatever the command reads it as.
    QTest::newRow("picture, check, no language chosen yet")
        << u"NoLanguage"_s << none << check << u"photo.png"_s << en << 1;
    QTest::newRow("picture, check, German") << de << none << check << u"photo.png"_s << de << 1;
    QTest::newRow("PDF, describe, English")
        << en << none << u"describe"_s << u"manual.pdf"_s << en << 1;
    QTest::newRow("PDF, import, German by --lang")
        << en << langDe << u"import"_s << u"manual.pdf"_s << de << 1;
    QTest::newRow("picture, report, English by --lang")
        << de << langEn << u"report"_s << u"photo.png"_s << en << 1;
    // A damaged file leads with the sentence for the user.
    QTest::newRow("damaged settings file, check, German")
        << de << none << check << u"CUT.SET"_s << de << 1;
    QTest::newRow("damaged project, export, English")
        << en << none << u"export"_s << u"bad.lmt"_s << en << 1;
    QTest::newRow("damaged project, describe, German")
        << de << none << u"describe"_s << u"bad.lmt"_s << de << 1;
    // Results, the report's default and usage errors too.
    QTest::newRow("project, report, German")
        << de << none << u"report"_s << u"good.lmt"_s << de << 0;
    QTest::newRow("project, check, German by --lang")
        << en << langDe << check << u"good.lmt"_s << de << 0;
    QTest::newRow("unknown command, German") << de << none << u"convert"_s << QString() << de << 2;
}

void TestCli::speaksItsLanguage()
{
    QFETCH(QString, configured);
    QFETCH(QStringList, options);
    QFETCH(QString, command);
    QFETCH(QString, input);
    QFETCH(QString, speaks);
    QFETCH(int, exitCode);

    QTemporaryDir dir;
    QVERIFY(QDir::setCurrent(dir.path()));
    writeFile(QStringLiteral("config.ini"),
              readFile(shippedConfig())
                  .replace("Language=NoLanguage", "Language=" + configured.toUtf8()));
    writeFile(QStringLiteral("photo.png"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) +
                                               QByteArray("\x01\x02,\r\n").repeated(30));
    writeFile(QStringLiteral("manual.pdf"), "%PDF-1.4\n%\xe2\xe3\xcf\xd3\nstream\n" +
                                                QByteArray("x\x9c\x03\x1b\x02\x10").repeated(50));
    writeFile(QStringLiteral("good.lmt"), Project);
    QByteArray bad = Project;
    writeFile(QStringLiteral("bad.lmt"), bad.replace("1,1,1,1,1,1,1,1,1,1,1,0,0,0", "1,1,1"));
    QVERIFY(
        runTool({QStringLiteral("--config"), QStringLiteral("config.ini"), QStringLiteral("export"),
                 QStringLiteral("good.lmt"), QStringLiteral("GOOD.SET")})
            .exitCode == 0);
    const QByteArray exported = readFile(QStringLiteral("GOOD.SET"));
    writeFile(QStringLiteral("CUT.SET"),
              exported.left(exported.indexOf("\r\n1000") + 2) + "10000003\r\n");

    QStringList args = QStringList{QStringLiteral("--config"), QStringLiteral("config.ini")} +
                       options + QStringList{command};
    if (!input.isEmpty())
        args << input;
    if (command != u"check" && command != u"describe" && !input.isEmpty())
        args << QStringLiteral("out");
    const Run r = runTool(args);
    QCOMPARE(r.exitCode, exitCode);

    const TCaptions words = captionsFor(speaks);
    const QList<QByteArray> err = r.err.trimmed().split('\n');
    if (exitCode == 0) {
        const QString result = command == u"report" ? words.ReportWrittenAs
                                                    : fillIn(words.CliCheckedProject,
                                                             {input, u"VL60_RGBW"_s, u"1, 2, 1"_s});
        QVERIFY2(QString::fromUtf8(r.out).startsWith(result), r.out.constData());
    } else if (exitCode == 2) {
        QCOMPARE(err.value(0),
                 (u"lumetrytool-cli: "_s + fillIn(words.CliUnknownCommand, {command})).toUtf8());
        QCOMPARE(err.value(1), words.CliTryHelp.toUtf8());
    } else if (input.endsWith(u".png"_s) || input.endsWith(u".pdf"_s)) {
        // One sentence, not the bytes line by line (the report's twin may add Qt's own notes).
        QList<QByteArray> ours;
        for (const QByteArray &line : err)
            if (line.startsWith(input.toUtf8() + ':'))
                ours << line;
        QCOMPARE(ours, QList<QByteArray>{(input + u": "_s + words.ProblemNotAWorkFile).toUtf8()});
    } else {
        const QString lead =
            input.endsWith(u".SET"_s) ? words.LeadSettingsDamaged : words.LeadProjectDamaged;
        QCOMPARE(err.value(0), fillIn(lead, {input}).toUtf8());
        QVERIFY2(err.size() >= 2 && err.at(1).startsWith(input.toUtf8() + ':'), r.err.constData());
    }
    if (exitCode != 0)
        QVERIFY(r.out.isEmpty());
}

void TestCli::describe()
{
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("p.lmt"));
    const QString settings = dir.filePath(QStringLiteral("p.SET"));
    writeFile(project, Project);
    QCOMPARE(runTool({QStringLiteral("export"), project, settings}).exitCode, 0);
    const Run r = runTool({QStringLiteral("describe"), settings});
    QCOMPARE(r.exitCode, 0);
    const QString text = QString::fromUtf8(r.out);
    for (const QString &expected :
         {QStringLiteral("Device: VL60_RGBW (GTIN 040123450001)"),
          QStringLiteral("Power-on level = C8 (200), 78%"),
          QStringLiteral("Time A red1 = 1E (30), 2 h 30 min"),
          QStringLiteral("Feature word = 41: mode Reduction by Timer, bit 6 (FluxConst) set"),
          QStringLiteral("Assignment = AA: power-on level: sequence 2; reduction level 1: "
                         "sequence 2; reduction level 2: sequence 2; white LEDs included"),
          QStringLiteral("Sequence 2, 2 scene(s):"),
          QStringLiteral("scene 1: upper R 20 G 40 B 60, lower R 10 G 30 B 50, white 70 (aux 80)"),
          QStringLiteral("fade step 90 (0h 0min 42s), hold step 100 (0h 0min 52s)")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral("\n---\n") + text));

    // A project is described as the settings file its export writes: the same lines, under a
    // heading that says so.
    const Run fromProject = runTool({QStringLiteral("describe"), project});
    QCOMPARE(fromProject.exitCode, 0);
    QVERIFY(fromProject.out.startsWith(
        fillIn(captionsFor(u"English"_s).CliDescribedProject, {project}).toUtf8() + '\n'));
    QCOMPARE(fromProject.out.mid(fromProject.out.indexOf('\n')), r.out.mid(r.out.indexOf('\n')));
}

void TestCli::describeSpeaksAsTheReport_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lang");
    QTest::newRow("English") << QStringLiteral("English") << QStringLiteral("en");
    QTest::newRow("Deutsch") << QStringLiteral("Deutsch") << QStringLiteral("de");
}

void TestCli::describeSpeaksAsTheReport()
{
    // Our own words for the same thing read alike in the tool and the report: the hours and
    // minutes of a timer time, and the upper bars before the lower ones.
    QFETCH(QString, language);
    QFETCH(QString, lang);
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("p.lmt"));
    writeFile(project, Project);
    const Run r = runTool({QStringLiteral("describe"), project, QStringLiteral("--lang"), lang});
    QCOMPARE(r.exitCode, 0);
    const QString text = QString::fromUtf8(r.out);

    const auto work = ReadProjectFile(Project, project, shippedCatalog());
    QVERIFY(work.ok());
    const auto profile =
        std::get<tDevices>(shippedCatalog().find(QStringLiteral("VL60_RGBW"))->Profile);
    const TCommissioningReport report = BuildReport(*work.value, profile, language, project, {});
    const TCaptions words = captionsFor(language);
    QString reportTime;
    for (const TReportRow &row : report.Basic)
        if (row.Label.trimmed() == words.TimeARed1.trimmed())
            reportTime = row.Value;
    QVERIFY(!reportTime.isEmpty());
    QVERIFY2(text.contains(QStringLiteral("(30), ") + reportTime),
             qPrintable(reportTime + QStringLiteral("\n---\n") + text));

    const qsizetype scene =
        text.indexOf(fillIn(words.CliScene, {QStringLiteral("1")}).section(u':', 0, 0) + u':');
    QVERIFY(scene >= 0);
    const QString line = text.mid(scene, text.indexOf(u'\n', scene) - scene);
    const QString upper =
        lang == QStringLiteral("de") ? QStringLiteral("oben") : QStringLiteral("upper");
    const QString lower =
        lang == QStringLiteral("de") ? QStringLiteral("unten") : QStringLiteral("lower");
    QVERIFY2(line.indexOf(upper) >= 0 && line.indexOf(upper) < line.indexOf(lower),
             qPrintable(line));
}

void TestCli::diff_data()
{
    // Files of the working folder: p.lmt (Project), p.SET its export, q.lmt with another
    // power-on level and one scene value, bad.lmt damaged, v255.lmt refused by the export.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err"); // what stderr holds; empty: nothing at all

    const QString diff = QStringLiteral("diff");
    const QString p = QStringLiteral("p.lmt");
    const QString set = QStringLiteral("p.SET");
    const QString q = QStringLiteral("q.lmt");
    QTest::newRow("a project and its own export")
        << QStringList{diff, p, set} << 0 << QByteArray() << QByteArray();
    QTest::newRow("said so with --verbose")
        << QStringList{diff, QStringLiteral("--verbose"), set, p} << 0
        << QByteArray("p.SET and p.lmt program the luminaire the same way\n") << QByteArray();
    QTest::newRow("a scene and the power-on level")
        << QStringList{diff, q, set} << 1
        << QByteArray("Power On Level: 180 (70%) \u2192 200 (78%)\n"
                      "Memory 2, scene 1: red, upper bars: 100 \u2192 20\n")
        << QByteArray();
    QTest::newRow("in German")
        << QStringList{QStringLiteral("--lang=de"), diff, set, q} << 1
        << QByteArray("Einschaltwert: 200 (78%) \u2192 180 (70%)\n"
                      "Speicherplatz 2, Szene 1: Rot, obere Streifen: 20 \u2192 100\n")
        << QByteArray();
    QTest::newRow("a missing file") << QStringList{diff, p, QStringLiteral("gone.SET")} << 2
                                    << QByteArray() << QByteArray("gone.SET: cannot open the file");
    QTest::newRow("a damaged file") << QStringList{diff, QStringLiteral("bad.lmt"), p} << 2
                                    << QByteArray() << QByteArray("bad.lmt:3: sequence index 5");
    QTest::newRow("a work the export refuses")
        << QStringList{diff, set, QStringLiteral("v255.lmt")} << 2 << QByteArray()
        << QByteArray("v255.lmt: the export refuses this work: sequence 2, scene 1: RedUpper is "
                      "255");
}

void TestCli::diff()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    QTemporaryDir dir;
    QVERIFY(QDir::setCurrent(dir.path()));
    writeFile(QStringLiteral("p.lmt"), Project);
    QCOMPARE(runTool({QStringLiteral("export"), QStringLiteral("p.lmt"), QStringLiteral("p.SET")})
                 .exitCode,
             0);
    QByteArray changed = Project;
    changed.replace("200,100,50", "180,100,50");
    changed.replace("1,10,20,30", "1,10,100,30");
    writeFile(QStringLiteral("q.lmt"), changed);
    QByteArray damaged = Project;
    damaged.replace("0,254,254", "5,254,254");
    writeFile(QStringLiteral("bad.lmt"), damaged);
    QByteArray value255 = Project;
    value255.replace("1,10,20,30", "1,10,255,30");
    writeFile(QStringLiteral("v255.lmt"), value255);

    const Run r = runTool(args);
    QCOMPARE(r.exitCode, exitCode);
    QCOMPARE(r.out, out);
    if (err.isEmpty())
        QCOMPARE(r.err, QByteArray());
    else
        QVERIFY2(r.err.contains(err), r.err.constData());
}

void TestCli::reportOfProjectAndSettingsFile()
{
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("p.lmt"));
    const QString settings = dir.filePath(QStringLiteral("p.SET"));
    const QString fromProject = dir.filePath(QStringLiteral("en.pdf"));
    const QString fromSettings = dir.filePath(QStringLiteral("de.pdf"));
    writeFile(project, Project);
    QCOMPARE(runTool({QStringLiteral("export"), project, settings}).exitCode, 0);
    const QString checksum = QString::fromLatin1(
        QCryptographicHash::hash(readFile(settings), QCryptographicHash::Sha256).toHex());

    // The report's checksum is that of the file the export wrote.
    const auto work = ReadProjectFile(Project, project, shippedCatalog());
    QVERIFY(work.ok());
    const auto profile =
        std::get<tDevices>(shippedCatalog().find(QStringLiteral("VL60_RGBW"))->Profile);
    QCOMPARE(BuildReport(*work.value, profile, QStringLiteral("English"), project, {}).Checksum,
             checksum);

    Run r = runTool({QStringLiteral("report"), project, fromProject});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.out.startsWith("Report written as "));
    QVERIFY(readFile(fromProject).startsWith("%PDF-"));
    r = runTool({QStringLiteral("report"), settings, fromSettings, QStringLiteral("--lang"),
                 QStringLiteral("de")});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(readFile(fromSettings).startsWith("%PDF-"));

    const QString english = pdfText(fromProject);
    if (english.isNull())
        QSKIP("pdftotext (poppler-utils, see scripts/setup.sh) is not installed");
    const QString german = pdfText(fromSettings);
    for (const QString &expected :
         {QStringLiteral("Commissioning report"), QStringLiteral("Page 1 of 2"),
          QStringLiteral("Settings file SHA-256: ") + checksum, QDir::toNativeSeparators(project)})
        QVERIFY2(english.contains(expected),
                 qPrintable(expected + QStringLiteral("\n---\n") + english));
    // The import of the settings file gives back the same work, so the same checksum.
    for (const QString &expected :
         {QStringLiteral("Inbetriebnahmeprotokoll"), QStringLiteral("Seite 1 von 2"),
          QStringLiteral("SHA-256 der Einstellungsdatei: ") + checksum,
          QDir::toNativeSeparators(settings)})
        QVERIFY2(german.contains(expected),
                 qPrintable(expected + QStringLiteral("\n---\n") + german));
}

void TestCli::reportOfRefusedWork()
{
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("p.lmt"));
    const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
    QByteArray value255 = Project;
    value255.replace("1,10,20,30", "1,10,255,30");
    writeFile(project, value255);

    // The report documents the work all the same, and says why there is no settings file.
    const Run r = runTool({QStringLiteral("report"), project, pdf});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.err.contains("note: the export refuses this work: sequence 2, scene 1: RedUpper "
                            "is 255"),
             r.err.constData());
    QVERIFY(readFile(pdf).startsWith("%PDF-"));
    const QString text = pdfText(pdf);
    if (text.isNull())
        QSKIP("pdftotext (poppler-utils, see scripts/setup.sh) is not installed");
    QVERIFY2(text.contains(QStringLiteral("No settings file: the export refuses this work")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("RedUpper is 255")));
    QVERIFY(!text.contains(QStringLiteral("SHA-256:")));
}

void TestCli::reportWithoutTheTwin()
{
    // The tool alone in a folder of its own, without the twin that draws the report.
    QTemporaryDir dir;
    const QString tool = dir.filePath(QStringLiteral("lumetrytool-cli"));
    QVERIFY(QFile::copy(toolPath(), tool));
    QVERIFY(QFile::copy(shippedConfig(), dir.filePath(QStringLiteral("Lumetrytool_V2_05.ini"))));
    const QString project = dir.filePath(QStringLiteral("p.lmt"));
    const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
    writeFile(project, Project);

    Run r = runProgram(tool, {QStringLiteral("report"), project, pdf});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("lumetrytool-cli-report, which is missing"), r.err.constData());
    QVERIFY(r.out.isEmpty());
    QVERIFY(!QFile::exists(pdf));
    // The command line is still checked by the tool itself, and the other commands work.
    QCOMPARE(runProgram(tool, {QStringLiteral("report"), project}).exitCode, 2);
    QCOMPARE(runProgram(tool, {QStringLiteral("check"), project}).exitCode, 0);
}

void TestCli::onlyTheReportLoadsQtGui()
{
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("p.lmt"));
    writeFile(project, Project);
    // The dynamic loader names every library it loads.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("libs"));
    auto loadsQtGui = [&](const QString &program, const QStringList &args) {
        const Run r = runProgram(program, args, env);
        return r.exitCode == 0 && r.err.contains("libQt6Core") ? r.err.contains("libQt6Gui")
                                                               : std::optional<bool>();
    };
    const auto twin = loadsQtGui(twinPath(), {QStringLiteral("--help")});
    if (!twin)
        QSKIP("the dynamic loader does not report the libraries it loads");
    QCOMPARE(twin, true);
    QCOMPARE(loadsQtGui(toolPath(), {QStringLiteral("--help")}), false);
    QCOMPARE(loadsQtGui(toolPath(), {QStringLiteral("check"), project}), false);
}

void TestCli::writeTargets_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<Target>("target");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("says"); // on standard error; empty: nothing expected there

    const QByteArray isInput = "is the file being read; choose another name";
    for (const QString &command : {u"export"_s, u"import"_s, u"report"_s}) {
        const QByteArray c = command.toUtf8();
        auto row = [&](const char *name, Target target, int exitCode, const QByteArray &says) {
            QTest::addRow("%s, %s", c.constData(), name) << command << target << exitCode << says;
        };
        row("fresh file", Target::Fresh, 0, {});
        row("the input by name", Target::InputByName, 1, isInput);
        row("the input as ./in", Target::InputByDotPath, 1, isInput);
        row("a link to the input", Target::InputByLink, 1, isInput);
        row("FIFO with a reader", Target::Fifo, 0, {});
        row("FIFO without a reader", Target::FifoNoReader, 1, "no program reads from this pipe");
        row("character device", Target::CharDevice, 0, {});
        row("file of mode 0444", Target::ReadOnly, 1, "the file is write-protected");
        row("folder", Target::Folder, 1, "a folder stands where the file belongs");
    }
}

// Whatever stands at the output's name, the input survives byte for byte, and the target is
// still what it was: a pipe stays a pipe, a device a device, a protected file unchanged.
void TestCli::writeTargets()
{
    QFETCH(QString, command);
    QFETCH(Target, target);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, says);

    QTemporaryDir dir;
    QVERIFY(QDir::setCurrent(dir.path()));
    // The input of each command, and the bytes a fresh output gets.
    QByteArray input = Project;
    if (command == u"import") {
        writeFile(u"p.lmt"_s, Project);
        QCOMPARE(runTool({u"export"_s, u"p.lmt"_s, u"in"_s}).exitCode, 0);
        input = readFile(u"in"_s);
    } else {
        writeFile(u"in"_s, input);
    }
    QCOMPARE(runTool({command, u"in"_s, u"expected"_s}).exitCode, 0);
    const QByteArray expected = readFile(u"expected"_s);

    QString out = u"out"_s;
    std::unique_ptr<FifoReader> reader;
    const QByteArray out8 = QFile::encodeName(out);
    switch (target) {
    case Target::Fresh:
        break;
    case Target::InputByName:
        out = u"in"_s;
        break;
    case Target::InputByDotPath:
        out = u"./in"_s;
        break;
    case Target::InputByLink:
        QVERIFY(QFile::link(u"in"_s, out));
        break;
    case Target::Fifo:
    case Target::FifoNoReader:
        QCOMPARE(::mkfifo(out8.constData(), 0644), 0);
        if (target == Target::Fifo) {
            reader = std::make_unique<FifoReader>(out);
            QVERIFY(reader->ok());
        }
        break;
    case Target::CharDevice:
        if (::mknod(out8.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP(qPrintable(u"a character device cannot be made here: "_s +
                             QString::fromLocal8Bit(std::strerror(errno))));
        break;
    case Target::ReadOnly:
        writeFile(out, "keep me");
        QVERIFY(QFile::setPermissions(out, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                               QFileDevice::ReadOther));
        break;
    case Target::Folder:
        QVERIFY(QDir().mkdir(out));
        break;
    }
    const QByteArray target8 = QFile::encodeName(out);
    struct stat before;
    const bool existed = ::lstat(target8.constData(), &before) == 0;

    const Run r = runTool({command, u"in"_s, out});
    QCOMPARE(r.exitCode, exitCode);
    if (!says.isEmpty())
        QVERIFY2(r.err.contains(says), r.err.constData());
    QCOMPARE(readFile(u"in"_s), input);

    // A report carries the time it was drawn: of the same length, but not the same bytes.
    auto written = [&](const QByteArray &got) {
        return command == u"report" ? got.startsWith("%PDF") && got.size() == expected.size()
                                    : got == expected;
    };
    struct stat after;
    if (existed) {
        QCOMPARE(::lstat(target8.constData(), &after), 0);
        QCOMPARE(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
    }
    switch (target) {
    case Target::Fresh:
        QVERIFY(written(readFile(out)));
        break;
    case Target::Fifo:
        QVERIFY(written(reader->finish()));
        break;
    case Target::ReadOnly:
        QCOMPARE(readFile(out), QByteArray("keep me"));
        QCOMPARE(after.st_mode & 07777, mode_t(0444));
        break;
    case Target::InputByLink:
        QVERIFY(QFileInfo(out).isSymLink());
        break;
    default:
        break;
    }
}

// "-" gives the file's bytes on standard output and says the rest on standard error; "--"
// ends the options, so that a file may begin with "-".
void TestCli::standardOutputAndOptionsEnd()
{
    QTemporaryDir dir;
    QVERIFY(QDir::setCurrent(dir.path()));
    writeFile(u"p.lmt"_s, Project);
    QCOMPARE(runTool({u"export"_s, u"p.lmt"_s, u"file.SET"_s}).exitCode, 0);
    const QByteArray exported = readFile(u"file.SET"_s);

    Run r = runTool({u"export"_s, u"p.lmt"_s, u"-"_s});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, exported);
    QVERIFY(r.err.contains("File exported as -"));
    QVERIFY(!QFile::exists(u"-"_s));

    QCOMPARE(runTool({u"import"_s, u"file.SET"_s, u"imported.lmt"_s}).exitCode, 0);
    r = runTool({u"import"_s, u"file.SET"_s, u"-"_s});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, readFile(u"imported.lmt"_s));

    r = runTool({u"export"_s, u"--"_s, u"p.lmt"_s, u"-x.SET"_s});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(readFile(u"-x.SET"_s), exported);
    r = runTool({u"check"_s, u"-x.SET"_s});
    QCOMPARE(r.exitCode, 2); // without "--" it is an option
    QVERIFY(r.err.contains("-x.SET"));

    const Run help = runTool({u"--help"_s});
    QVERIFY(help.out.contains("standard output"));
    QVERIFY(help.out.contains("  --  "));
}

void TestCli::filesNamedForWhatTheyAre_data()
{
    QTest::addColumn<QStringList>("args"); // "in" stands for the file made of `content`
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("says"); // the whole of standard error, one line

    for (const QString &command :
         {u"check"_s, u"describe"_s, u"import"_s, u"export"_s, u"report"_s, u"diff"_s}) {
        const QStringList args = command == u"check" || command == u"describe"
                                     ? QStringList{command, u"in"_s}
                                     : QStringList{command, u"in"_s, u"out"_s};
        QTest::addRow("%s, empty file", qPrintable(command))
            << args << QByteArray("") << QByteArray("in: the file is empty");
    }
    QTest::newRow("import, a project")
        << QStringList{u"import"_s, u"in"_s, u"out"_s} << Project
        << QByteArray("in: this is a project file; to write its settings file, use export");
    QTest::newRow("check, byte-order mark")
        << QStringList{u"check"_s, u"in"_s} << QByteArray("\xEF\xBB\xBF") + Project
        << QByteArray("in: the file begins with a UTF-8 byte-order mark, which no file of this "
                      "program has; save it again without one (as ANSI or Windows-1252)");
    QTest::newRow("check, /dev/zero")
        << QStringList{u"check"_s, u"/dev/zero"_s} << QByteArray()
        << QByteArray("/dev/zero: more than 4194304 bytes come from it; no file of this program "
                      "is that large");
    QTest::newRow("check, no name") << QStringList{u"check"_s, QString()} << QByteArray()
                                    << QByteArray("no file name was given");
    // A full-width digit is text: the file is judged as a settings file, not as binary.
    QTest::newRow("check, full-width digit")
        << QStringList{u"check"_s, u"in"_s} << QByteArray("\xEF\xBC\x90\r\n")
        << QByteArray("in:1: File is not compatible: no device of the configuration has the GTIN "
                      "\xC2\xAB\xC2\xBB of lines 1 to 6: \xC2\xAB\xC3\xAF\xC2\xBC\xC2\x90\xC2\xBB");
}

void TestCli::filesNamedForWhatTheyAre()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, says);
    QTemporaryDir dir;
    QVERIFY(QDir::setCurrent(dir.path()));
    writeFile(u"in"_s, content);
    writeFile(u"p.lmt"_s, Project);
    if (args.first() == u"diff")
        args.last() = u"p.lmt"_s;

    const Run r = runTool(args);
    QCOMPARE(r.exitCode, args.first() == u"diff" ? 2 : 1);
    QCOMPARE(r.err, says + '\n');
    QVERIFY(!QFile::exists(u"out"_s));
}

void TestCli::checkSaysWhatExportRefuses_data()
{
    QTest::addColumn<QByteArray>("project");
    QTest::addColumn<QByteArray>("config"); // changes to the shipped configuration: "key=value"
    QTest::addColumn<QByteArray>("says");

    QByteArray value255 = Project;
    value255.replace("1,10,20,30", "1,10,255,30");
    QTest::newRow("scene value 255")
        << value255 << QByteArray() << QByteArray("sequence 2, scene 1: RedUpper is 255");
    QByteArray above = Project;
    above.replace("200,100,50", "300,100,50");
    QTest::newRow("level above 255") << above << QByteArray() << QByteArray("is 300");
    QByteArray below = Project;
    below.replace("200,100,50", "200,-1,50");
    QTest::newRow("level below 0") << below << QByteArray() << QByteArray("is -1");
    // Sequence 3 from FFFC: 25 scenes run on past 0000 over the setting lines at 0010 and on.
    QByteArray carry = Project;
    for (int n = 1; n < 25; ++n)
        carry += "2,0,0,0,0,0,0,0,0,0,1,0,25,0\r\n";
    QTest::newRow("overlapping blocks")
        << carry << QByteArray("extMem3_Addr_HH=FF\nextMem3_Addr_LL=FC")
        << QByteArray("sequence 3: at most 1 scene(s) fit before address 0010");
}

// check refuses what export refuses, in the same lines, and says the way out.
void TestCli::checkSaysWhatExportRefuses()
{
    QFETCH(QByteArray, project);
    QFETCH(QByteArray, config);
    QFETCH(QByteArray, says);
    QTemporaryDir dir;
    QVERIFY(QDir::setCurrent(dir.path()));
    writeFile(u"p.lmt"_s, project);
    // The first device's keys, changed where the row says.
    QByteArray ini = readFile(shippedConfig());
    for (const QByteArray &change : config.split('\n')) {
        if (change.isEmpty())
            continue;
        const QByteArray key = change.left(change.indexOf('=') + 1);
        const qsizetype at = ini.indexOf("\n" + key) + 1;
        QVERIFY(at > 0);
        ini.replace(at, ini.indexOf("\r\n", at) - at, change);
    }
    writeFile(u"device.ini"_s, ini);

    const Run checked = runTool({u"--config"_s, u"device.ini"_s, u"check"_s, u"p.lmt"_s});
    const Run exported =
        runTool({u"--config"_s, u"device.ini"_s, u"export"_s, u"p.lmt"_s, u"out.SET"_s});
    QCOMPARE(checked.exitCode, 1);
    QCOMPARE(exported.exitCode, 1);
    QVERIFY2(checked.err.contains(says), checked.err.constData());
    QCOMPARE(checked.err, exported.err);
    QVERIFY(checked.out.isEmpty());
    QVERIFY(!QFile::exists(u"out.SET"_s));
}

// A platform without a display, and no runtime folder: the report is drawn all the same, and
// Qt's words stay off standard error unless --verbose asks for them.
void TestCli::reportInAnyEnvironment()
{
    QTemporaryDir dir;
    QVERIFY(QDir::setCurrent(dir.path()));
    writeFile(u"p.lmt"_s, Project);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    env.remove(u"DISPLAY"_s);
    env.remove(u"WAYLAND_DISPLAY"_s);
    env.remove(u"XDG_RUNTIME_DIR"_s);
    const Run r = runProgram(toolPath(), {u"report"_s, u"p.lmt"_s, u"r.pdf"_s}, env);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err, QByteArray());
    QVERIFY(readFile(u"r.pdf"_s).startsWith("%PDF"));

    const Run verbose =
        runProgram(toolPath(), {u"--verbose"_s, u"report"_s, u"p.lmt"_s, u"v.pdf"_s}, env);
    QCOMPARE(verbose.exitCode, 0);
    QVERIFY2(verbose.err.contains("XDG_RUNTIME_DIR"), verbose.err.constData());
}

// A configuration saved with a UTF-8 byte-order mark still has its [General]: the language
// chosen there is the tool's.
void TestCli::configurationWithByteOrderMark()
{
    QTemporaryDir dir;
    QVERIFY(QDir::setCurrent(dir.path()));
    QByteArray ini = readFile(shippedConfig());
    ini.replace("Language=NoLanguage", "Language=Deutsch");
    writeFile(u"bom.ini"_s, "\xEF\xBB\xBF" + ini);
    writeFile(u"p.lmt"_s, Project);
    const Run r = runTool({u"--config"_s, u"bom.ini"_s, u"check"_s, u"p.lmt"_s});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.out.contains("Projektdatei"), r.out.constData());
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
