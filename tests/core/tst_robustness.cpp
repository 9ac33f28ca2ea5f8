#include "core/basic/BasicRules.h"
#include "core/config/Configuration.h"
#include "core/config/IniFile.h"
#include "core/files/ProjectFile.h"
#include "core/files/RoundTrip.h"
#include "core/files/SettingsFileReader.h"
#include "core/files/SettingsFileWriter.h"
#include "core/io/SaveFile.h"
#include "core/io/TextCodec.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using testsupport::shippedCatalog;
using testsupport::shippedProfile;

namespace {

const QString Corpora = QStringLiteral(LUMETRY_SOURCE_DIR "/fuzz/corpus");

// A work with something in every part: levels, times, timer mode, an assignment and scenes
// in all three sequences.
Work busyWork(const QString &device, int scenes)
{
    Work w = NewWork(shippedProfile(device));
    w.Basic.PONLevel = 200;
    w.Basic.RedLevel1 = 100;
    w.Basic.RedLevel2 = 7;
    for (int t = 0; t < 4; ++t)
        basic::TimeField(w.Basic, t) = 10 * t + 3;
    w.Assign = 0x39;
    for (int k = 0; k < 3; ++k) {
        QList<TScene> list;
        for (int n = 0; n < scenes + k; ++n) {
            TScene s;
            s.RedLower = s.RedUpper = (n * 37 + k) % 255;
            s.GreenLower = (n * 11) % 255;
            s.GreenUpper = s.GreenLower;
            s.BlueLower = s.BlueUpper = 254 - n;
            s.White = n;
            s.FadeStep = n + 1;
            s.HoldStep = 2 * n + 1;
            SetDurationsFromSteps(s);
            list << s;
        }
        w.Sequences[size_t(k)].ReplaceScenes(list);
    }
    return w;
}

QByteArray exportOf(const Work &w)
{
    const SettingsExport e = BuildSettingsFile(w, shippedProfile(w.DeviceName));
    return e.Bytes;
}

QByteArray crlf(const QList<QByteArray> &lines)
{
    QByteArray out;
    for (const QByteArray &l : lines)
        out += l + "\r\n";
    return out;
}

QStringList corpusFiles(const QString &kind)
{
    QStringList files;
    QDirIterator it(Corpora + u'/' + kind, QDir::Files);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestRobustness : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // ---- truncated settings files
    void everyPrefixOfASettingsFile_data();
    void everyPrefixOfASettingsFile();
    void missingBlocksAreNamed();
    // ---- what the controls show is what is written
    void importedBytesBeyondTheControlsStay();
    void corpusRoundTrips_data();
    void corpusRoundTrips();
    // ---- hostile input
    void hostileInput_data();
    void hostileInput();
    void configurationReadErrorIsNamed();
    void manyDevicesWithoutSections();
    void limitedSplitIsAPrefixOfTheFullSplit_data();
    void limitedSplitIsAPrefixOfTheFullSplit();
    void iniIndexFollowsWrites();
    void windows1252KeepsEveryByte();
};

void TestRobustness::initTestCase()
{
    QVERIFY(!shippedCatalog().loadProblem());
    QVERIFY(shippedCatalog().find(u"VL60_RGBW"_s));
    QVERIFY(!corpusFiles(u"project"_s).isEmpty());
    QVERIFY(!corpusFiles(u"settings"_s).isEmpty());
}

void TestRobustness::everyPrefixOfASettingsFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("RGB device, one scene each") << exportOf(busyWork(u"VL60_RGBW"_s, 1));
    QTest::newRow("RGB device, 3 to 5 scenes") << exportOf(busyWork(u"VL60_RGBW"_s, 3));
    QTest::newRow("white-only device") << exportOf(busyWork(u"VL60_W"_s, 1));
}

// Every cut of a valid file is refused at a line, or accepted with what is missing named, or
// is the whole file (at most without the last line end) and gives the whole file's work.
void TestRobustness::everyPrefixOfASettingsFile()
{
    QFETCH(QByteArray, file);
    QVERIFY(!file.isEmpty());
    const auto whole = ReadSettingsFile(file, u"whole.SET"_s, shippedCatalog());
    QVERIFY(whole.ok());
    QVERIFY(whole.notices.isEmpty());

    int refused = 0, named = 0, complete = 0;
    for (qsizetype n = 0; n <= file.size(); ++n) {
        const QByteArray prefix = file.left(n);
        const auto read = ReadSettingsFile(prefix, u"cut.SET"_s, shippedCatalog());
        if (!read.ok()) {
            QVERIFY2(!read.problems.isEmpty(), qPrintable(QString::number(n)));
            for (const FileProblem &p : read.problems)
                QVERIFY2(p.line > 0, qPrintable(p.toString()));
            ++refused;
        } else if (!read.notices.isEmpty()) {
            QVERIFY(read.notices.constFirst().message.contains(u"lacks"_s));
            ++named;
        } else {
            QVERIFY2(n >= file.size() - 2,
                     qPrintable(u"prefix %1 of %2 taken as complete"_s.arg(n).arg(file.size())));
            QVERIFY(*read.value == *whole.value);
            ++complete;
        }
    }
    qInfo("%lld prefixes: %d refused, %d accepted with the missing parts named, %d complete",
          qlonglong(file.size() + 1), refused, named, complete);
    QCOMPARE(complete, 2);
}

void TestRobustness::missingBlocksAreNamed()
{
    const QByteArray file = exportOf(busyWork(u"VL60_RGBW"_s, 1));
    const QList<QByteArray> lines = splitFileLines(file);
    // Cut after the end marker of sequence 1: line 19 is Assignment, 20…30 the block.
    const auto read = ReadSettingsFile(crlf(lines.mid(0, 30)), u"cut.SET"_s, shippedCatalog());
    QVERIFY(read.ok());
    QCOMPARE(read.notices.size(), 1);
    const QString message = read.notices.constFirst().message;
    QVERIFY2(message.contains(u"the block of sequence 2, the block of sequence 3"_s),
             qPrintable(message));
    QVERIFY(!message.contains(u"sequence 1"_s));

    // The cut of the first line of sequence 2 (byte 305 of this file) is damage.
    const auto cut = ReadSettingsFile(file.left(crlf(lines.mid(0, 30)).size() + 3), u"cut.SET"_s,
                                      shippedCatalog());
    QVERIFY(!cut.ok());
    QCOMPARE(cut.problems.constFirst().line, 31);
    QVERIFY(cut.problems.constFirst().message.contains(u"cut short"_s));

    // Without the setting lines the import names them too.
    const auto bare = ReadSettingsFile(crlf(lines.mid(0, 7)), u"bare.SET"_s, shippedCatalog());
    QVERIFY(bare.ok());
    QVERIFY(bare.notices.constFirst().message.contains(u"the PONLevel line"_s));
    QVERIFY(bare.notices.constFirst().message.contains(u"the Assignment line"_s));
}

void TestRobustness::importedBytesBeyondTheControlsStay()
{
    QList<QByteArray> lines = splitFileLines(exportOf(busyWork(u"VL60_RGBW"_s, 1)));
    lines[7] = "0010FF02";  // PONLevel 255
    lines[14] = "0017ED02"; // TimeA 237: 19 h 45 min, beyond the scroll bar's 8 h 30 min
    const auto read = ReadSettingsFile(crlf(lines), u"big.SET"_s, shippedCatalog());
    QVERIFY(read.ok());
    const Work &w = *read.value;
    // Kept as the file holds them: the page shows them at its controls' ends, the files carry
    // them on.
    QCOMPARE(w.Settings().PONLevel, 255);
    QCOMPARE(w.Settings().TimeA, 237);
    QVERIFY(ProjectFileBytes(w).contains("\r\n255,100,7,237,"));
    QVERIFY(exportOf(w).contains("0017"
                                 "ED"
                                 "02"));
}

void TestRobustness::corpusRoundTrips_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("path");
    for (const QString &kind : {u"project"_s, u"settings"_s, u"config"_s})
        for (const QString &path : corpusFiles(kind))
            QTest::newRow(qPrintable(kind + u'/' + QFileInfo(path).fileName())) << kind << path;
}

// The fuzz targets' properties hold on their seed corpora, so a seed that breaks one fails
// here first.
void TestRobustness::corpusRoundTrips()
{
    QFETCH(QString, kind);
    QFETCH(QString, path);
    const QByteArray bytes = fileBytes(path);
    const auto broken = kind == u"project"    ? checkProjectFileProperties(bytes, shippedCatalog())
                        : kind == u"settings" ? checkSettingsFileProperties(bytes, shippedCatalog())
                                              : checkConfigurationProperties(bytes);
    QVERIFY2(!broken, qPrintable(broken.value_or(QString())));
}

void TestRobustness::hostileInput_data()
{
    QTest::addColumn<bool>("project");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");        // of the first problem
    QTest::addColumn<QString>("message"); // part of the first problem's text

    const QByteArray head = "VL60_RGBW\r\n254,127,50,30,60,20,90,4,1\r\n";
    const QByteArray scene = "0,1,2,3,4,5,6,7,8,9,10,0,25,0";
    QByteArray longLine = head + scene;
    longLine.append(QByteArray(",1").repeated(2'000'000));
    longLine += "\r\n";
    QTest::newRow("a 4 MB scene line: surplus items ignored") << true << longLine << 0 << QString();

    QByteArray hugeName = QByteArray(3'000'000, 'N') + "\r\n254,127,50,30,60,20,90,4,1\r\n";
    QTest::newRow("a 3 MB device name") << true << hugeName << 1 << u"lists no device"_s;

    QByteArray manyScenes = head;
    for (int i = 0; i < 200'000; ++i)
        manyScenes += scene + "\r\n";
    QTest::newRow("200,000 scene lines") << true << manyScenes << 103 << u"more than 100"_s;

    QTest::newRow("NUL in the device name")
        << true << QByteArray("VL60") + '\0' + "RGBW\r\n254,127,50,30,60,20,90,4,1\r\n"
        << 1 << u"VL60\\x00RGBW"_s;
    QTest::newRow("a byte Windows-1252 lacks")
        << true << QByteArray("VL60_RGBW\x81\r\n254,127,50,30,60,20,90,4,1\r\n") << 1
        << u"lists no device"_s;
    QByteArray crOnly = head + scene + "\r\n";
    crOnly.replace("\r\n", "\r");
    QTest::newRow("project, CR without LF") << true << crOnly << 1 << u"carriage return"_s;
    QTest::newRow("project, last line cut")
        << true << head + "0,1,2,3,4,5,6,7,8,9,10,0,2" << 3 << u"cut short"_s;

    const QByteArray settings = exportOf(busyWork(u"VL60_RGBW"_s, 1));
    QByteArray settingsCr = settings;
    settingsCr.replace("\r\n", "\r");
    QTest::newRow("settings, CR without LF") << false << settingsCr << 1 << u"carriage return"_s;
    QList<QByteArray> settingsLines = splitFileLines(settings);
    settingsLines[19] = QByteArray("1000") + '\0' + "003";
    QTest::newRow("settings, NUL in a block line's data byte")
        << false << crlf(settingsLines) << 20 << u"no hexadecimal number"_s;
    settingsLines = splitFileLines(settings);
    settingsLines[7] = "0010\x81\x81"
                       "02";
    const QByteArray settingsBad = crlf(settingsLines);
    QTest::newRow("settings, bytes Windows-1252 lacks in a data byte")
        << false << settingsBad << 8 << u"no hexadecimal number"_s;
    settingsLines = splitFileLines(settings);
    settingsLines[21] = "1002ff03";
    QTest::newRow("settings, scene value ff in lower case")
        << false << crlf(settingsLines) << 22 << u"scene value of 255"_s;
    QByteArray neverClosed = settings.left(settings.indexOf("1000"));
    neverClosed += QByteArray("10000003\r\n").repeated(300'000);
    QTest::newRow("300,000 lines of an unclosed block")
        << false << neverClosed << 20 << u"never closed"_s;
}

// Each is refused with a short message naming the first fault, or read, in bounded time.
void TestRobustness::hostileInput()
{
    QFETCH(bool, project);
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(QString, message);

    const auto read = project ? ReadProjectFile(bytes, u"h"_s, shippedCatalog())
                              : ReadSettingsFile(bytes, u"h"_s, shippedCatalog());
    if (message.isEmpty()) {
        QVERIFY2(read.ok(), qPrintable(read.problems.value(0).toString()));
        return;
    }
    QVERIFY(!read.ok());
    QVERIFY(read.problems.size() <= MaxProblems + 1);
    const FileProblem &first = read.problems.constFirst();
    QCOMPARE(first.line, line);
    QVERIFY2(first.toString().contains(message), qPrintable(first.toString()));
    for (const FileProblem &p : read.problems)
        QVERIFY2(p.toString().size() < 400, qPrintable(p.toString().left(400)));
}

void TestRobustness::configurationReadErrorIsNamed()
{
    QTemporaryDir dir;
    // A folder where the file should be: it exists but cannot be read as a file.
    const QString path = dir.filePath(u"Lumetrytool_V2_05.ini"_s);
    QVERIFY(QDir().mkpath(path));
    const DeviceCatalog broken = DeviceCatalog::fromFile(path);
    QVERIFY(broken.loadProblem());

    const auto project = ReadProjectFile(QByteArray("VL60_RGBW\r\n254,127,50,30,60,20,90,4,1\r\n"),
                                         u"p.lmt"_s, broken);
    QVERIFY(!project.ok());
    const QString said = project.problems.constFirst().toString();
    QVERIFY2(said.contains(u"configuration file cannot be read"_s), qPrintable(said));
    QVERIFY(!said.contains(u"lists no device"_s));

    const auto settings =
        ReadSettingsFile(exportOf(busyWork(u"VL60_RGBW"_s, 1)), u"s.SET"_s, broken);
    QVERIFY(!settings.ok());
    QVERIFY(settings.problems.constFirst().message.contains(u"cannot be read"_s));
}

void TestRobustness::manyDevicesWithoutSections()
{
    QByteArray ini = "[Devices]\r\n";
    for (int i = 0; i < 8000; ++i)
        ini +=
            "Device" + QByteArray::number(i) + "=0401234" + QByteArray::number(10000 + i) + "\r\n";
    ini += "[Device7999]\r\nRGB=1\r\n";
    const DeviceCatalog catalog = DeviceCatalog::fromIni(IniFile::fromBytes(ini));
    QCOMPARE(catalog.entries().size(), size_t(8000));
    const auto &last = catalog.entries().back();
    QCOMPARE(last.Name, u"Device7999"_s);
    QCOMPARE(last.GTIN, u"040123417999"_s);
    QCOMPARE(std::get<tDevices>(last.Profile).RGB, 1);
    QCOMPARE(std::get<tDevices>(catalog.entries().front().Profile).RGB, 0);
}

void TestRobustness::limitedSplitIsAPrefixOfTheFullSplit_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << u"1,2,3,4,5"_s;
    QTest::newRow("quotes and blanks") << u" \"x,y\" , z "_s;
    QTest::newRow("separator first inside quotes") << u"\",a\",b"_s;
    QTest::newRow("blank items") << u" , "_s;
    QTest::newRow("trailing separator") << u"a,b,"_s;
    QTest::newRow("empty") << QString();
}

void TestRobustness::limitedSplitIsAPrefixOfTheFullSplit()
{
    QFETCH(QString, text);
    const QStringList full = SplitText(text, u',', true, true);
    for (qsizetype max = 0; max <= full.size() + 1; ++max)
        QCOMPARE(SplitText(text, u',', true, true, max), full.mid(0, max));
}

void TestRobustness::iniIndexFollowsWrites()
{
    IniFile ini = IniFile::fromBytes("[A]\r\nk=1\r\nK=2\r\n[b]\r\nx=3\r\n[a]\r\nk=4\r\nnew=5\r\n");
    QCOMPARE(ini.readString(u"a"_s, u"K"_s, {}), u"1"_s); // first section, first key
    QCOMPARE(ini.readString(u"A"_s, u"new"_s, u"none"_s), u"none"_s);
    QCOMPARE(ini.keys(u"a"_s), QStringList{u"k"_s});
    ini.writeString(u"B"_s, u"y"_s, u"6"_s);
    ini.writeString(u"a"_s, u"k"_s, u"7"_s);
    ini.writeString(u"C"_s, u"z"_s, u"8"_s);
    QCOMPARE(ini.readString(u"b"_s, u"Y"_s, {}), u"6"_s);
    QCOMPARE(ini.readString(u"b"_s, u"x"_s, {}), u"3"_s);
    QCOMPARE(ini.readString(u"A"_s, u"k"_s, {}), u"7"_s);
    QCOMPARE(ini.readString(u"c"_s, u"z"_s, {}), u"8"_s);
    QCOMPARE(ini.keys(u"B"_s), (QStringList{u"x"_s, u"y"_s}));
}

void TestRobustness::windows1252KeepsEveryByte()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    const QString text = textcodec::fromWindows1252(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(text.at(0x80), QChar(0x20AC)); // euro sign
    QCOMPARE(text.at(0x9F), QChar(0x0178)); // Y with diaeresis
    QCOMPARE(text.at(0xE4), QChar(0x00E4)); // a with diaeresis
    QCOMPARE(text.at(0x81), QChar(0x0081)); // undefined: kept as the control of that number
    QCOMPARE(textcodec::toWindows1252(text), all);
    QCOMPARE(textcodec::toWindows1252(u"\u20AC\u4E2D"), QByteArray("\x80?"));
}

QTEST_GUILESS_MAIN(TestRobustness)
#include "tst_robustness.moc"
