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

} // namespace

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
    void diff_data();
    void diff();
    void reportOfProjectAndSettingsFile();
    void reportOfRefusedWork();
    void reportWithoutTheTwin();
    void onlyTheReportLoadsQtGui();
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
                           "before .SET; this one has 9"));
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
          QStringLiteral("scene 1: lower R 10 G 30 B 50, upper R 20 G 40 B 60, white 70 (aux 80)"),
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

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
