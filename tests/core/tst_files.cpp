#include "core/captions/Captions.h"
#include "core/config/Configuration.h"
#include "core/files/Exchange.h"
#include "core/files/ProjectFile.h"
#include "core/files/SettingsFileReader.h"
#include "core/files/SettingsFileWriter.h"
#include "core/io/SaveFile.h"
#include "core/sequences/TimeScale.h"
#include "core/work/WorkView.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Every problem has its text in both languages, in the same FILE:LINE form.
void checkBothLanguages(const FileProblem &p)
{
    QVERIFY2(p.caption, qPrintable(p.message));
    const QString english = p.toString(captionsFor(QStringLiteral("English")));
    const QString german = p.toString(captionsFor(QStringLiteral("Deutsch")));
    QCOMPARE(english, p.toString());
    QVERIFY2(german != english, qPrintable(german));
    const QString head =
        english.left(english.size() - p.message.size() - (p.line > 0 ? p.text.size() + 4 : 0));
    QVERIFY2(german.startsWith(head), qPrintable(german));
    QVERIFY2(!german.contains(QRegularExpression(QStringLiteral("%\\d"))), qPrintable(german));
}

QByteArray crlfLines(const QStringList &lines)
{
    QByteArray out;
    for (const QString &l : lines)
        out += l.toLatin1() + "\r\n";
    return out;
}

// The device profile of the worked examples: GTIN 112233445566 at 00F0…00F5, firmware 23 at
// 00F6, levels at 0010…0015, feature word 0016, times 0017…001A, Assignment 001B, blocks at
// 1000, 2000, 3000.
tDevices exampleProfile()
{
    tDevices d;
    d.DeviceName = QStringLiteral("VL60_RGBW");
    d.Header = QStringLiteral("L1");
    const QString gtin = QStringLiteral("112233445566");
    const QString gtinAddr = QStringLiteral("00F000F100F200F300F400F5");
    for (int i = 0; i < 6; ++i) {
        d.GTIN[size_t(i)] = gtin.mid(2 * i, 2);
        d.GTIN_ADDR[size_t(i)] = gtinAddr.mid(4 * i, 4);
    }
    d.RGB = 1;
    d.FW = 0x23;
    d.FluxConst = 1;
    auto zero = QStringLiteral("00");
    d.FW_addr_HH = zero;
    d.FW_addr_LL = QStringLiteral("F6");
    d.PON_Level_W1_Addr_HH = d.PON_Level_W2_Addr_HH = d.Red_Level1_W1_Addr_HH =
        d.Red_Level1_W2_Addr_HH = d.Red_Level2_W1_Addr_HH = d.Red_Level2_W2_Addr_HH = zero;
    d.PON_Level_W1_Addr_LL = QStringLiteral("10");
    d.PON_Level_W2_Addr_LL = QStringLiteral("11");
    d.Red_Level1_W1_Addr_LL = QStringLiteral("12");
    d.Red_Level1_W2_Addr_LL = QStringLiteral("13");
    d.Red_Level2_W1_Addr_LL = QStringLiteral("14");
    d.Red_Level2_W2_Addr_LL = QStringLiteral("15");
    d.Feature_Word_Addr_HH = zero;
    d.Feature_Word_Addr_LL = QStringLiteral("16");
    d.TimeA_Addr_HH = d.TimeB_Addr_HH = d.TimeC_Addr_HH = d.TimeD_Addr_HH = zero;
    d.TimeA_Addr_LL = QStringLiteral("17");
    d.TimeB_Addr_LL = QStringLiteral("18");
    d.TimeC_Addr_LL = QStringLiteral("19");
    d.TimeD_Addr_LL = QStringLiteral("1A");
    d.Assignment_Addr_HH = zero;
    d.Assignment_Addr_LL = QStringLiteral("1B");
    d.extMem1_Addr_HH = QStringLiteral("10");
    d.extMem2_Addr_HH = QStringLiteral("20");
    d.extMem3_Addr_HH = QStringLiteral("30");
    d.extMem1_Addr_LL = d.extMem2_Addr_LL = d.extMem3_Addr_LL = zero;
    d.Feature_Word_Preset = 0x01;
    d.Standard_PONLevel = 0xFE;
    d.Standard_RedLevel1 = 0x7F;
    d.Standard_RedLevel2 = 0x40;
    d.Standard_TimeA = d.Standard_TimeB = 0x18;
    d.Standard_TimeC = d.Standard_TimeD = 0x0C;
    return d;
}

DeviceCatalog catalogOf(const tDevices &profile,
                        const QString &gtin = QStringLiteral("112233445566"))
{
    DeviceCatalog c;
    c.add(profile.DeviceName, gtin, profile);
    return c;
}

// The work of both worked examples: sequence 1 holds one red and blue scene with fade step 40
// and hold step `hold`; sequences 2 and 3 hold the fresh scene.
Work exampleWork(const tDevices &profile, int32_t hold = 0)
{
    Work w = NewWork(profile);
    TBasicSettings &b = w.Basic;
    b = {254, 127, 50, 30, 60, 20, 90, 4};
    w.Assign = 1;
    TScene s;
    s.RedLower = s.RedUpper = 254;
    s.BlueLower = s.BlueUpper = 100;
    s.FadeStep = 40;
    s.HoldStep = hold;
    s.FadeMs = 1000;
    s.HoldMs = 100;
    w.Sequences[0].ReplaceScenes({s});
    return w;
}

QStringList exampleSettingsLines()
{
    QStringList l{
        QStringLiteral("00F011FF"), QStringLiteral("00F122FF"), QStringLiteral("00F233FF"),
        QStringLiteral("00F344FF"), QStringLiteral("00F455FF"), QStringLiteral("00F566FF"),
        QStringLiteral("00F623FE"), QStringLiteral("0010FE02"), QStringLiteral("0011FE02"),
        QStringLiteral("00127F02"), QStringLiteral("00137F02"), QStringLiteral("00143202"),
        QStringLiteral("00153202"), QStringLiteral("00164402"), QStringLiteral("00171E02"),
        QStringLiteral("00183C02"), QStringLiteral("00191402"), QStringLiteral("001A5A02"),
        QStringLiteral("001B0102")};
    const QStringList scene1{QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("FE"),
                             QStringLiteral("FE"), QStringLiteral("00"), QStringLiteral("00"),
                             QStringLiteral("64"), QStringLiteral("64"), QStringLiteral("28"),
                             QStringLiteral("01")};
    for (int i = 0; i < 10; ++i)
        l << QStringLiteral("100") + QString::number(i) + scene1[i] + QStringLiteral("03");
    l << QStringLiteral("100AFF03");
    for (const char *hi : {"20", "30"}) {
        for (int i = 0; i < 10; ++i)
            l << QLatin1String(hi) + QStringLiteral("0") + QString::number(i) +
                     (i == 9 ? QStringLiteral("01") : QStringLiteral("00")) + QStringLiteral("03");
        l << QLatin1String(hi) + QStringLiteral("0AFF03");
    }
    return l;
}

} // namespace

Q_DECLARE_METATYPE(TBasicSettings)
Q_DECLARE_METATYPE(WorkReadFailure)
Q_DECLARE_METATYPE(WorkFileKind)

class TestFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // ---- New and the project file
    void newWork_data();
    void newWork();
    void projectWorkedExample();
    void projectRoundTrip();
    void projectOlderForm();
    void projectStructure_data();
    void projectStructure();
    void projectDamaged_data();
    void projectDamaged();
    void projectLastLine_data();
    void projectLastLine();
    void projectSaveFailureKeepsOldFile();

    // ---- scene lines of the clipboard
    void sceneLinesRoundTrip();
    void sceneLinesRefused_data();
    void sceneLinesRefused();

    // ---- settings file export
    void exportWorkedExample();
    void settingLinesWorkedExample();
    void exportAddressCarry_data();
    void exportAddressCarry();
    void exportFixedLines();
    void exportRefusals_data();
    void exportRefusals();
    void exportWarnings_data();
    void exportWarnings();

    // ---- settings file import
    void importRoundTrip_data();
    void importRoundTrip();
    void importModeRule();
    void importEdgeCases();
    void importDamaged_data();
    void importDamaged();
    void valuesBeyondTheControlsSurvive_data();
    void valuesBeyondTheControlsSurvive();

    // ---- the one path between the work and a file
    void readWorkFile_data();
    void readWorkFile();
    void writeSettingsExportSettlesOnlyWhatItWrote();
};

void TestFiles::newWork_data()
{
    QTest::addColumn<int>("standard"); // every standard value
    QTest::addColumn<int>("preset");
    QTest::addColumn<TBasicSettings>("expected");
    QTest::addColumn<bool>("level1"); // reduction levels available after New
    QTest::addColumn<bool>("level2");
    QTest::newRow("in range, timer mode")
        << 12 << 0x01 << TBasicSettings{12, 12, 12, 12, 12, 12, 12, 1} << true << true;
    QTest::newRow("missing values read as FF are clamped")
        << 0xFF << 0x41 << TBasicSettings{254, 254, 254, 102, 102, 102, 102, 1} << true << true;
    QTest::newRow("0 V mode") << 0 << 0x04 << TBasicSettings{0, 0, 0, 0, 0, 0, 0, 4} << true
                              << false;
    QTest::newRow("230 V mode") << 0 << 0x02 << TBasicSettings{0, 0, 0, 0, 0, 0, 0, 2} << true
                                << false;
    // "Reduction Off" is the item a fresh page shows: no mode choice runs, the levels stay.
    QTest::newRow("reduction off")
        << 0 << 0x00 << TBasicSettings{0, 0, 0, 0, 0, 0, 0, 0} << true << true;
    QTest::newRow("no mode in bits 0-2")
        << 0 << 0x07 << TBasicSettings{0, 0, 0, 0, 0, 0, 0, 0} << true << true;
}

void TestFiles::newWork()
{
    QFETCH(int, standard);
    QFETCH(int, preset);
    QFETCH(TBasicSettings, expected);
    QFETCH(bool, level1);
    QFETCH(bool, level2);
    tDevices d = exampleProfile();
    d.Standard_PONLevel = d.Standard_RedLevel1 = d.Standard_RedLevel2 = standard;
    d.Standard_TimeA = d.Standard_TimeB = d.Standard_TimeC = d.Standard_TimeD = standard;
    d.Feature_Word_Preset = uint16_t(preset);
    const Work w = NewWork(d);
    QCOMPARE(w.DeviceName, QStringLiteral("VL60_RGBW"));
    QCOMPARE(w.Settings(), expected);
    QCOMPARE(w.Assignment(), uint8_t(0));
    // The pages show New's work with the levels start-up shows.
    const TWorkView view = NewWorkView(d);
    QVERIFY(!WhiteIncluded(w, view));
    QCOMPARE(view.Mode.ReductionLevels, (assignment::TLevels{level1, level2}));
    for (int page = 0; page < 3; ++page)
        QCOMPARE(AssignmentPanelLook(w, view, page, TAssignPanel::RedLevel2),
                 level2 ? TPanelLook::Off : TPanelLook::Unavailable);
    TScene fresh;
    fresh.HoldStep = 1;
    fresh.HoldMs = 25;
    for (const TSceneList &list : w.Sequences)
        QCOMPARE(list.Scenes(), (QList<TScene>{TScene{}, fresh}));
}

void TestFiles::projectWorkedExample()
{
    const tDevices profile = exampleProfile();
    const Work w = exampleWork(profile, 4);
    const QByteArray expected =
        crlfLines({QStringLiteral("VL60_RGBW"), QStringLiteral("254,127,50,30,60,20,90,4,1"),
                   QStringLiteral("0,254,254,0,0,100,100,0,0,40,4,1000,100,0"),
                   QStringLiteral("1,0,0,0,0,0,0,0,0,0,1,0,25,0"),
                   QStringLiteral("2,0,0,0,0,0,0,0,0,0,1,0,25,0")});
    QCOMPARE(ProjectFileBytes(w), expected);
}

void TestFiles::projectRoundTrip()
{
    const tDevices profile = exampleProfile();
    Work w = exampleWork(profile, 4);
    w.Basic = {200, 100, 20, 5, 6, 7, 8, 1};
    w.Assign = 0x80 | 0x30 | 0x08 | 0x02;
    QList<TScene> scenes;
    for (int n = 0; n < 100; ++n) {
        TScene s;
        s.RedLower = n;
        s.RedUpper = 254 - n;
        s.GreenLower = n % 7;
        s.GreenUpper = n % 11;
        s.BlueLower = 3;
        s.BlueUpper = 4;
        s.White = n;
        s.WhiteAux = n + 1;
        s.FadeStep = n;
        s.HoldStep = n + 1;
        s.FadeMs = -n; // stored as it stands, not recomputed
        s.HoldMs = 123456 + n;
        s.ColourRange = n % 3;
        scenes << s;
    }
    w.Sequences[2].ReplaceScenes(scenes);

    const QByteArray bytes = ProjectFileBytes(w);
    const auto read = ReadProjectFile(bytes, QStringLiteral("w.lmt"), catalogOf(profile));
    QVERIFY2(read.ok(), qPrintable(read.problems.value(0).toString()));
    QCOMPARE(read.value->DeviceName, w.DeviceName);
    QCOMPARE(read.value->Settings(), w.Settings());
    QCOMPARE(read.value->Assignment(), w.Assignment());
    for (int k = 0; k < 3; ++k)
        QCOMPARE(read.value->Sequences[size_t(k)].Scenes(), w.Sequences[size_t(k)].Scenes());
    QCOMPARE(ProjectFileBytes(*read.value), bytes);
}

void TestFiles::projectOlderForm()
{
    const tDevices profile = exampleProfile();
    const QByteArray file = crlfLines({QStringLiteral("TRUE"),
                                       QStringLiteral("254,254,0,0,100,100,0,0,40,4,1000,100,0"),
                                       QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,1")});
    const auto read = ReadProjectFile(file, QStringLiteral("old.lmt"), catalogOf(profile));
    QVERIFY2(read.ok(), qPrintable(read.problems.value(0).toString()));
    const Work &w = *read.value;
    const Work fresh = NewWork(profile);
    QCOMPARE(w.DeviceName, QStringLiteral("VL60_RGBW"));
    QCOMPARE(w.Settings(), fresh.Settings());
    QCOMPARE(w.Sequences[0].Count(), 2);
    QCOMPARE(w.Sequences[0].Scene(1), exampleWork(profile, 4).Sequences[0].Scene(1));
    QCOMPARE(w.Sequences[0].Scene(2).ColourRange, 1);
    QCOMPARE(w.Sequences[1].Scenes(), fresh.Sequences[1].Scenes());
    QCOMPARE(w.Sequences[2].Scenes(), fresh.Sequences[2].Scenes());
    // The white flag of the older form is not the work's: bit 7 stays clear, so saving and
    // exporting write what they always wrote, and the flag goes to the pages apart.
    QCOMPARE(w.Assignment(), uint8_t(0));
    QVERIFY(OlderFormWhite(file));
    QVERIFY(!OlderFormWhite(crlfLines({QStringLiteral("FALSE"), QStringLiteral("TRUE")})));
    QVERIFY(OlderFormWhite("TRUE\n1,2,3,4,5,6,7,8,9,10,11,12,1\n"));
    QVERIFY(!OlderFormWhite(ProjectFileBytes(w)));
    const TWorkView view = ReadWorkView(w, profile, true);
    QVERIFY(WhiteIncluded(w, view));
    QCOMPARE(view.Mode, NewWorkView(profile).Mode);

    // Without the device the older form belongs to, the file cannot be opened.
    tDevices other = profile;
    other.DeviceName = QStringLiteral("VL60_W");
    const auto refused = ReadProjectFile(file, QStringLiteral("old.lmt"), catalogOf(other));
    QVERIFY(!refused.ok());
    QCOMPARE(refused.problems.value(0).line, 1);
}

void TestFiles::projectStructure_data()
{
    QTest::addColumn<QStringList>("sceneLines");
    QTest::addColumn<QList<int>>("counts");   // scenes per sequence; 0 = the fresh list
    QTest::addColumn<QList<int>>("firstRed"); // RedLower of scene 1 per sequence

    QTest::newRow("no scene line") << QStringList{} << QList<int>{0, 0, 0} << QList<int>{0, 0, 0};
    QTest::newRow("index returns to sequence 1")
        << QStringList{QStringLiteral("0,1,0,0,0,0,0,0,0,0,1,0,25,0"),
                       QStringLiteral("0,2,0,0,0,0,0,0,0,0,1,0,25,0"),
                       QStringLiteral("1,3,0,0,0,0,0,0,0,0,1,0,25,0"),
                       QStringLiteral("0,4,0,0,0,0,0,0,0,0,1,0,25,0")}
        << QList<int>{1, 1, 0} << QList<int>{4, 3, 0};
    QTest::newRow("sequences 1 and 3 only")
        << QStringList{QStringLiteral("0,1,0,0,0,0,0,0,0,0,1,0,25,0"),
                       QStringLiteral("2,9,0,0,0,0,0,0,0,0,1,0,25,0"),
                       QStringLiteral("2,8,0,0,0,0,0,0,0,0,1,0,25,0")}
        << QList<int>{1, 0, 2} << QList<int>{1, 0, 9};
    QTest::newRow("blanks, quotes and surplus items")
        << QStringList{QStringLiteral(" 0 , \"5\",0,0,0,0,0,0,0,0,1,0,25,0,77,88")}
        << QList<int>{1, 0, 0} << QList<int>{5, 0, 0};
}

void TestFiles::projectStructure()
{
    QFETCH(QStringList, sceneLines);
    QFETCH(QList<int>, counts);
    QFETCH(QList<int>, firstRed);
    const tDevices profile = exampleProfile();
    const QByteArray file = crlfLines(
        QStringList{QStringLiteral("VL60_RGBW"), QStringLiteral("1,2,3,4,5,6,7,1,0")} + sceneLines);
    const auto read = ReadProjectFile(file, QStringLiteral("p.lmt"), catalogOf(profile));
    QVERIFY2(read.ok(), qPrintable(read.problems.value(0).toString()));
    const Work fresh = NewWork(profile);
    for (int k = 0; k < 3; ++k) {
        const TSceneList &list = read.value->Sequences[size_t(k)];
        if (counts[k] == 0) {
            QCOMPARE(list.Scenes(), fresh.Sequences[size_t(k)].Scenes());
            continue;
        }
        QCOMPARE(list.Count(), counts[k]);
        QCOMPARE(list.Scene(1).RedLower, firstRed[k]);
    }
    QCOMPARE(read.value->Settings(), (TBasicSettings{1, 2, 3, 4, 5, 6, 7, 1}));
}

void TestFiles::projectDamaged_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");

    const QString head = QStringLiteral("VL60_RGBW");
    const QString basic = QStringLiteral("254,127,50,30,60,20,90,4,1");
    const QString scene = QStringLiteral("0,1,0,0,0,0,0,0,0,0,1,0,25,0");
    QTest::newRow("empty file") << QByteArray() << 1 << QString();
    QTest::newRow("unknown device")
        << crlfLines({QStringLiteral("VL99"), basic}) << 1 << QStringLiteral("VL99");
    QTest::newRow("true in lower case is a device name")
        << crlfLines({QStringLiteral("true"), scene}) << 1 << QStringLiteral("true");
    QTest::newRow("settings line missing") << crlfLines({head}) << 2 << QString();
    QTest::newRow("settings not a number")
        << crlfLines({head, QStringLiteral("254,12x,50,30,60,20,90,4,1"), scene}) << 2
        << QStringLiteral("254,12x,50,30,60,20,90,4,1");
    QTest::newRow("settings too few items")
        << crlfLines({head, QStringLiteral("254,127,50,30,60,20,90,4"), scene}) << 2
        << QStringLiteral("254,127,50,30,60,20,90,4");
    QTest::newRow("empty scene line")
        << crlfLines({head, basic, scene, QString(), scene}) << 4 << QString();
    QTest::newRow("scene too few items")
        << crlfLines({head, basic, QStringLiteral("0,1,2,3,4,5,6,7,8,9,10,11,12")}) << 3
        << QStringLiteral("0,1,2,3,4,5,6,7,8,9,10,11,12");
    QTest::newRow("sequence index 3")
        << crlfLines({head, basic, scene, QStringLiteral("3,1,0,0,0,0,0,0,0,0,1,0,25,0")}) << 4
        << QStringLiteral("3,1,0,0,0,0,0,0,0,0,1,0,25,0");
    QTest::newRow("negative sequence index")
        << crlfLines({head, basic, QStringLiteral("-1,1,0,0,0,0,0,0,0,0,1,0,25,0")}) << 3
        << QStringLiteral("-1,1,0,0,0,0,0,0,0,0,1,0,25,0");
    QStringList many{head, basic};
    for (int i = 0; i < 101; ++i)
        many << scene;
    QTest::newRow("101 scenes") << crlfLines(many) << 103 << scene;
    QTest::newRow("older form, not a number")
        << crlfLines({QStringLiteral("FALSE"), QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,a")}) << 2
        << QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,a");
}

void TestFiles::projectDamaged()
{
    QFETCH(QByteArray, file);
    QFETCH(int, line);
    QFETCH(QString, text);
    const auto read = ReadProjectFile(file, QStringLiteral("bad.lmt"), catalogOf(exampleProfile()));
    QVERIFY(!read.ok());
    QVERIFY(!read.problems.isEmpty());
    const FileProblem &p = read.problems.first();
    QCOMPARE(p.file, QStringLiteral("bad.lmt"));
    QCOMPARE(p.line, line);
    QCOMPARE(p.text, text);
    QVERIFY(p.toString().startsWith(QStringLiteral("bad.lmt:%1: ").arg(line)));
    checkBothLanguages(p);
}

void TestFiles::projectLastLine_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("line");        // of the problem; 0: the file opens
    QTest::addColumn<QString>("message"); // part of the problem's text

    const QByteArray whole =
        crlfLines({QStringLiteral("VL60_RGBW"), QStringLiteral("254,127,50,30,60,20,90,4,1"),
                   QStringLiteral("0,1,0,0,0,0,0,0,0,0,1,0,25,0"),
                   QStringLiteral("2,7,0,0,0,0,0,0,0,0,1,0,25,2")});
    QTest::newRow("with its line end") << whole << 0 << QString();
    QTest::newRow("scene line complete without its line end") << whole.chopped(2) << 0 << QString();
    QTest::newRow("settings line last, complete without its line end")
        << whole.left(whole.indexOf("\r\n0,")) << 0 << QString();
    QTest::newRow("older form, complete without its line end")
        << QByteArray("TRUE\r\n254,254,0,0,100,100,0,0,40,4,1000,100,0") << 0 << QString();
    QTest::newRow("a carriage return without its line feed")
        << whole.chopped(1) << 4 << u"carriage return"_s;
    QTest::newRow("cut after the last comma")
        << whole.chopped(3) << 4 << u"only 13 of its 14 items"_s;
    QTest::newRow("cut inside a scene line")
        << whole.chopped(10) << 4 << u"only 10 of its 14 items"_s;
    QTest::newRow("cut inside the settings line")
        << whole.left(whole.indexOf(",4,1\r\n")) << 2 << u"only 7 of its 9 items"_s;
    QTest::newRow("older form, cut inside a scene line")
        << QByteArray("FALSE\r\n254,254,0,0,100,100,0,0,40,4,1000") << 2
        << u"only 11 of its 13 items"_s;
    QTest::newRow("empty last line") << whole + "\r\n" << 5 << u"empty"_s;
}

void TestFiles::projectLastLine()
{
    // Editors and version control often drop the final CR LF: a last line that holds all its
    // items opens as with its line end; one cut inside is refused at its line.
    QFETCH(QByteArray, file);
    QFETCH(int, line);
    QFETCH(QString, message);
    const tDevices profile = exampleProfile();
    const auto read = ReadProjectFile(file, QStringLiteral("p.lmt"), catalogOf(profile));
    if (line > 0) {
        QVERIFY(!read.ok());
        const FileProblem &p = read.problems.constFirst();
        QCOMPARE(p.line, line);
        QVERIFY2(p.toString().contains(message), qPrintable(p.toString()));
        if (!p.text.contains(u'\r')) // the quoted line shows the CR escaped
            checkBothLanguages(p);
        return;
    }
    QVERIFY2(read.ok(), qPrintable(read.problems.value(0).toString()));
    QVERIFY(read.problems.isEmpty());
    const QByteArray withEnd = file.endsWith('\n') ? file : file + "\r\n";
    const auto reference = ReadProjectFile(withEnd, QStringLiteral("p.lmt"), catalogOf(profile));
    QVERIFY(reference.ok());
    QCOMPARE(*read.value, *reference.value);
    QCOMPARE(BuildSettingsFile(*read.value, profile).Bytes,
             BuildSettingsFile(*reference.value, profile).Bytes);
    QCOMPARE(ProjectFileBytes(*read.value), ProjectFileBytes(*reference.value));
}

void TestFiles::sceneLinesRoundTrip()
{
    QList<TScene> scenes;
    for (int i = 0; i < 3; ++i) {
        TScene s;
        s.RedLower = 254 - i;
        s.RedUpper = i;
        s.GreenLower = 10 + i;
        s.GreenUpper = 20 + i;
        s.BlueLower = 30 + i;
        s.BlueUpper = 40 + i;
        s.White = 50 + i;
        s.WhiteAux = 60 + i;
        s.FadeStep = 70 + i;
        s.HoldStep = i; // 0 as files bring it
        s.FadeMs = 123456 + i;
        s.HoldMs = 789 + i;
        s.ColourRange = i;
        scenes.append(s);
    }
    const QString text = SceneLinesText(scenes);
    QCOMPARE(text.section(u"\r\n"_s, 0, 0), u"254,0,10,20,30,40,50,60,70,0,123456,789,0"_s);
    QCOMPARE(text.count(u"\r\n"_s), 3);
    QCOMPARE(ReadSceneLines(text).value, scenes);

    // As a text editor gives it back: LF line ends, blank lines, blanks around items.
    QString edited = text;
    edited.replace(u"\r\n"_s, u"\n\n"_s).replace(u","_s, u" , "_s);
    QCOMPARE(ReadSceneLines(edited).value, scenes);

    // Scene lines of a project file carry their sequence index first.
    Work work = NewWork(exampleProfile());
    work.Sequences[2].ReplaceScenes(scenes);
    const QStringList fileLines = QString::fromLatin1(ProjectFileBytes(work)).split(u"\r\n"_s);
    const QString sequence3 = fileLines.mid(4, 3).join(u"\n"_s);
    QVERIFY(sequence3.startsWith(u"2,"_s));
    QCOMPARE(ReadSceneLines(sequence3).value, scenes);
}

void TestFiles::sceneLinesRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");

    const QString good = u"1,2,3,4,5,6,7,8,9,10,11,12,0"_s;
    QTest::newRow("empty") << QString() << 1;
    QTest::newRow("blank lines only") << u"\n  \r\n"_s << 1;
    QTest::newRow("prose") << u"Hello, world"_s << 1;
    QTest::newRow("12 items") << good + u"\n1,2,3,4,5,6,7,8,9,10,11,12"_s << 2;
    QTest::newRow("15 items") << u"0,"_s + good + u",5"_s << 1;
    QTest::newRow("not a number") << u"1,2,3,4,5,6,7,8,9,10,11,12,x"_s << 1;
    QTest::newRow("level 255") << u"255,2,3,4,5,6,7,8,9,10,11,12,0"_s << 1;
    QTest::newRow("negative level") << u"1,2,3,4,5,6,-7,8,9,10,11,12,0"_s << 1;
    QTest::newRow("hold step 255") << u"1,2,3,4,5,6,7,8,9,255,11,12,0"_s << 1;
    QTest::newRow("negative duration") << u"1,2,3,4,5,6,7,8,9,10,-11,12,0"_s << 1;
    QTest::newRow("colour range 3") << u"1,2,3,4,5,6,7,8,9,10,11,12,3"_s << 1;
    QTest::newRow("sequence index 3") << u"3,"_s + good << 1;
    QStringList many;
    for (int i = 0; i < 101; ++i)
        many << good;
    QTest::newRow("101 scenes") << many.join(u"\n"_s) << 1;
}

void TestFiles::sceneLinesRefused()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    const auto read = ReadSceneLines(text);
    QVERIFY(!read.ok());
    QVERIFY(!read.problems.isEmpty());
    QCOMPARE(read.problems.first().line, line);
}

void TestFiles::projectSaveFailureKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.lmt"));
    const Work w = exampleWork(exampleProfile(), 4);
    QVERIFY(!WriteProjectFile(path, w));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), ProjectFileBytes(w));

    const auto problem = WriteProjectFile(dir.filePath(QStringLiteral("missing/p.lmt")), w);
    QVERIFY(problem.has_value());
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("missing/p.lmt"))));
}

void TestFiles::exportWorkedExample()
{
    const tDevices profile = exampleProfile();
    const Work w = exampleWork(profile, 0);
    const SettingsExport e = BuildSettingsFile(w, profile);
    QVERIFY(e.ok());
    QVERIFY(e.Warnings.isEmpty());
    QCOMPARE(e.Bytes, crlfLines(exampleSettingsLines()));
}

void TestFiles::settingLinesWorkedExample()
{
    // The worked example's device as a configuration file spells it: the setting lines' keys
    // fill the profile, the export writes the example's file from it, and the import reads the
    // same settings back.
    QByteArray section = "[L1]\r\nGTIN=112233445566\r\nGTIN_ADDR=00F000F100F200F300F400F5\r\n"
                         "RGB=1\r\nFW=23\r\nFluxConst=1\r\nFeature_Word_Preset=01\r\n";
    const std::array<std::pair<const char *, const char *>, 16> addresses{{
        {"FW_addr", "00F6"},
        {"PON_Level_W1_Addr", "0010"},
        {"PON_Level_W2_Addr", "0011"},
        {"Red_Level1_W1_Addr", "0012"},
        {"Red_Level1_W2_Addr", "0013"},
        {"Red_Level2_W1_Addr", "0014"},
        {"Red_Level2_W2_Addr", "0015"},
        {"Feature_Word_Addr", "0016"},
        {"TimeA_Addr", "0017"},
        {"TimeB_Addr", "0018"},
        {"TimeC_Addr", "0019"},
        {"TimeD_Addr", "001A"},
        {"Assignment_Addr", "001B"},
        {"extMem1_Addr", "1000"},
        {"extMem2_Addr", "2000"},
        {"extMem3_Addr", "3000"},
    }};
    for (const auto &[key, address] : addresses)
        section += QByteArray(key) + "_HH=" + QByteArray(address, 2) + "\r\n" + key +
                   "_LL=" + QByteArray(address + 2) + "\r\n";
    tDevices profile;
    QVERIFY(!readDeviceProfile(IniFile::fromBytes(section), u"L1"_s, profile));
    profile.DeviceName = u"L1"_s;

    const Work work = exampleWork(profile);
    const SettingsExport e = BuildSettingsFile(work, profile);
    QVERIFY(e.ok());
    QCOMPARE(e.Bytes, crlfLines(exampleSettingsLines()));

    const auto read = ReadSettingsFile(e.Bytes, u"L1Seq1.SET"_s, catalogOf(profile));
    QVERIFY2(read.ok(), qPrintable(read.problems.value(0).toString()));
    QVERIFY(read.notices.isEmpty());
    QCOMPARE(read.value->Settings(), work.Settings());
    QCOMPARE(read.value->Assignment(), work.Assignment());
}

void TestFiles::exportAddressCarry_data()
{
    QTest::addColumn<QString>("hh");
    QTest::addColumn<QString>("ll");
    QTest::addColumn<QStringList>("addresses"); // of the ten lines and the end marker

    QTest::newRow("10F8 carries into the high byte")
        << QStringLiteral("10") << QStringLiteral("F8")
        << QStringList{QStringLiteral("10F8"), QStringLiteral("10F9"), QStringLiteral("10FA"),
                       QStringLiteral("10FB"), QStringLiteral("10FC"), QStringLiteral("10FD"),
                       QStringLiteral("10FE"), QStringLiteral("10FF"), QStringLiteral("1100"),
                       QStringLiteral("1101"), QStringLiteral("1102")};
    QTest::newRow("FFF8 wraps to 0000")
        << QStringLiteral("FF") << QStringLiteral("f8")
        << QStringList{QStringLiteral("FFF8"), QStringLiteral("FFF9"), QStringLiteral("FFFA"),
                       QStringLiteral("FFFB"), QStringLiteral("FFFC"), QStringLiteral("FFFD"),
                       QStringLiteral("FFFE"), QStringLiteral("FFFF"), QStringLiteral("0000"),
                       QStringLiteral("0001"), QStringLiteral("0002")};
}

void TestFiles::exportAddressCarry()
{
    QFETCH(QString, hh);
    QFETCH(QString, ll);
    QFETCH(QStringList, addresses);
    tDevices profile = exampleProfile();
    profile.extMem1_Addr_HH = hh;
    profile.extMem1_Addr_LL = ll;
    const SettingsExport e = BuildSettingsFile(exampleWork(profile), profile);
    QVERIFY(e.ok());
    const QStringList lines = QString::fromLatin1(e.Bytes).split(QStringLiteral("\r\n"));
    const QStringList example = exampleSettingsLines();
    for (int i = 0; i < 11; ++i)
        QCOMPARE(lines.at(19 + i), addresses.at(i) + example.at(19 + i).mid(4));
}

void TestFiles::exportFixedLines()
{
    // RGB other than 1: eighteen lines, no Assignment and no blocks.
    tDevices white = exampleProfile();
    white.RGB = 2;
    SettingsExport e = BuildSettingsFile(exampleWork(white), white);
    QCOMPARE(e.Bytes, crlfLines(exampleSettingsLines().mid(0, 18)));

    // A profile without GTIN values copies the texts as they stand; FluxConst 2 adds no bit;
    // the address texts of setting lines are copied, lower case included.
    tDevices bare = exampleProfile();
    bare.GTIN = {QStringLiteral("FF"), {}, {}, {}, {}, {}};
    bare.GTIN_ADDR = {QStringLiteral("FF"), {}, {}, {}, {}, {}};
    bare.FluxConst = 2;
    bare.TimeD_Addr_LL = QStringLiteral("1a");
    e = BuildSettingsFile(exampleWork(bare), bare);
    const QStringList lines = QString::fromLatin1(e.Bytes).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.mid(0, 6),
             (QStringList{QStringLiteral("FFFFFF"), QStringLiteral("FF"), QStringLiteral("FF"),
                          QStringLiteral("FF"), QStringLiteral("FF"), QStringLiteral("FF")}));
    QCOMPARE(lines.at(13), QStringLiteral("00160402"));
    QCOMPARE(lines.at(17), QStringLiteral("001a5A02"));

    // FluxConst 1 with bit 6 already set writes the value unchanged; small values get a 0.
    tDevices flux = exampleProfile();
    Work w = exampleWork(flux);
    w.Basic.FeatureWord = 0x41;
    w.Basic.TimeA = 5;
    e = BuildSettingsFile(w, flux);
    QVERIFY(e.Bytes.contains("\r\n00164102\r\n"));
    QVERIFY(e.Bytes.contains("\r\n00170502\r\n"));
}

void TestFiles::exportRefusals_data()
{
    QTest::addColumn<int>("what");
    QTest::addColumn<QString>("expected"); // part of the message

    QTest::newRow("scene value 255")
        << 0 << QStringLiteral("sequence 2, scene 1: BlueUpper is 255");
    QTest::newRow("negative scene value")
        << 1 << QStringLiteral("sequence 1, scene 1: White is -1");
    QTest::newRow("level above 255") << 2 << QStringLiteral("PONLevel is 300");
    QTest::newRow("blocks overlap")
        << 3
        << QStringLiteral("the block of sequence 1 (1000\u2013100A) overlaps the block of "
                          "sequence 2 (1005\u201300F) at address 1005")
               .replace(QStringLiteral("\u201300F"), QStringLiteral("\u2013100F"));
    QTest::newRow("block over a setting address, compared in any case")
        << 4
        << QStringLiteral("the block of sequence 3 (0010\u201301A) overlaps the address of "
                          "TimeD (TimeD_Addr) at 001A")
               .replace(QStringLiteral("\u201301A"), QStringLiteral("\u2013001A"));
    QTest::newRow("block over a GTIN address")
        << 5 << QStringLiteral("overlaps the address of GTIN line 1 (GTIN_ADDR) at 00F0");
    QTest::newRow("start address no hex number")
        << 6 << QStringLiteral("start address of sequence 2 (extMem2_Addr_HH \u00ABG0\u00BB");
}

void TestFiles::exportRefusals()
{
    QFETCH(int, what);
    QFETCH(QString, expected);
    tDevices profile = exampleProfile();
    Work w = exampleWork(profile);
    switch (what) {
    case 0:
        w.Sequences[1].Scene(1).BlueUpper = 255;
        break;
    case 1:
        w.Sequences[0].Scene(1).White = -1;
        break;
    case 2:
        w.Basic.PONLevel = 300;
        break;
    case 3:
        profile.extMem2_Addr_HH = QStringLiteral("10");
        profile.extMem2_Addr_LL = QStringLiteral("05");
        break;
    case 4:
        profile.TimeD_Addr_LL = QStringLiteral("1a");
        profile.extMem3_Addr_HH = QStringLiteral("00");
        profile.extMem3_Addr_LL = QStringLiteral("10");
        break;
    case 5:
        profile.extMem3_Addr_HH = QStringLiteral("00");
        profile.extMem3_Addr_LL = QStringLiteral("EA");
        break;
    case 6:
        profile.extMem2_Addr_HH = QStringLiteral("G0");
        break;
    }
    const SettingsExport e = BuildSettingsFile(w, profile);
    QVERIFY(!e.ok());
    QVERIFY(e.Bytes.isEmpty());
    QStringList messages;
    for (const FileProblem &p : e.Errors) {
        messages << p.message;
        checkBothLanguages(p);
    }
    QVERIFY2(messages.join(u'\n').contains(expected), qPrintable(messages.join(u'\n')));
}

void TestFiles::exportWarnings_data()
{
    QTest::addColumn<QString>("hh");
    QTest::addColumn<QString>("ll");
    QTest::addColumn<QString>("expected");
    QTest::newRow("block leaves its first digit")
        << QStringLiteral("4F") << QStringLiteral("FA")
        << QStringLiteral("runs from 4FFA to 5004 and leaves the addresses that begin with 4");
    QTest::newRow("lower-case extMem letter")
        << QStringLiteral("a0") << QStringLiteral("00")
        << QStringLiteral("(extMem1_Addr_HH \u00ABa0\u00BB) does not begin with the digit A");
}

void TestFiles::exportWarnings()
{
    QFETCH(QString, hh);
    QFETCH(QString, ll);
    QFETCH(QString, expected);
    tDevices profile = exampleProfile();
    profile.extMem1_Addr_HH = hh;
    profile.extMem1_Addr_LL = ll;
    const SettingsExport e = BuildSettingsFile(exampleWork(profile), profile);
    QVERIFY(e.ok());
    QVERIFY(!e.Bytes.isEmpty());
    QCOMPARE(e.Warnings.size(), 1);
    QVERIFY2(e.Warnings.first().message.contains(expected), qPrintable(e.Warnings.first().message));
    checkBothLanguages(e.Warnings.first());
}

void TestFiles::importRoundTrip_data()
{
    QTest::addColumn<int>("rgb");
    QTest::newRow("RGB profile") << 1;
    QTest::newRow("white-only profile") << 0;
}

void TestFiles::importRoundTrip()
{
    QFETCH(int, rgb);
    tDevices profile = exampleProfile();
    profile.RGB = rgb;
    Work w = exampleWork(profile, 4);
    w.Basic = {200, 100, 20, 102, 60, 20, 90, 1};
    w.Assign = rgb ? 0xB9 : 0;
    QList<TScene> scenes;
    for (int n = 0; n < 100; ++n) {
        TScene s;
        s.RedLower = s.RedUpper = n;
        s.GreenLower = s.GreenUpper = 254 - n;
        s.BlueLower = 2 * n;
        s.BlueUpper = n % 2 ? 2 * n : 7; // differs in blue only on even scenes
        s.White = n;
        s.WhiteAux = 254;
        s.FadeStep = 2 * n + 10;
        s.HoldStep = 254 - n;
        s.ColourRange = n % 2 ? 2 : 0; // range 2 never comes back
        scenes << s;
    }
    w.Sequences[1].ReplaceScenes(scenes);

    const SettingsExport e = BuildSettingsFile(w, profile);
    QVERIFY(e.ok());
    const auto read = ReadSettingsFile(e.Bytes, QStringLiteral("r.SET"), catalogOf(profile));
    QVERIFY2(read.ok(), qPrintable(read.problems.value(0).toString()));
    const Work &r = *read.value;
    // The mode is the one New left, so the feature word keeps the FluxConst bit as read.
    TBasicSettings expectedSettings = w.Settings();
    expectedSettings.FeatureWord |= 0x40;
    QCOMPARE(r.Settings(), expectedSettings);
    if (!rgb) {
        const Work fresh = NewWork(profile);
        QCOMPARE(r.Assignment(), uint8_t(0));
        for (int k = 0; k < 3; ++k)
            QCOMPARE(r.Sequences[size_t(k)].Scenes(), fresh.Sequences[size_t(k)].Scenes());
        return;
    }
    QCOMPARE(r.Assignment(), uint8_t(0xB9));
    QCOMPARE(r.Sequences[1].Count(), 100);
    for (int n = 1; n <= 100; ++n) {
        TScene expected = scenes.at(n - 1);
        expected.ColourRange = expected.BlueLower == expected.BlueUpper ? 0 : 1;
        expected.FadeMs = StepDuration(expected.FadeStep);
        expected.HoldMs = StepDuration(expected.HoldStep);
        QCOMPARE(r.Sequences[1].Scene(n), expected);
    }
    TScene first = w.Sequences[0].Scene(1);
    first.HoldMs = 100;
    QCOMPARE(r.Sequences[0].Scene(1), first);
    QCOMPARE(BuildSettingsFile(r, profile).Bytes, e.Bytes);
}

void TestFiles::importModeRule()
{
    // New leaves the timer mode (preset 01). A file in another mode switches to its code and
    // drops what that mode disables; a file in the same mode keeps every bit as read.
    const tDevices profile = exampleProfile();
    QStringList lines = exampleSettingsLines();
    lines[13] = QStringLiteral("00164402"); // 0 V mode, bit 6
    lines[18] = QStringLiteral("001BB902"); // white, PON 1, red1 2, red2 3
    auto read = ReadSettingsFile(crlfLines(lines), QStringLiteral("m.SET"), catalogOf(profile));
    QVERIFY(read.ok());
    QCOMPARE(read.value->Settings().FeatureWord, 4);
    QCOMPARE(read.value->Assignment(), uint8_t(0x89));

    lines[13] = QStringLiteral("00164102"); // timer mode, bit 6
    read = ReadSettingsFile(crlfLines(lines), QStringLiteral("m.SET"), catalogOf(profile));
    QVERIFY(read.ok());
    QCOMPARE(read.value->Settings().FeatureWord, 0x41);
    QCOMPARE(read.value->Assignment(), uint8_t(0xB9));

    // The same holds when New's mode disables a level: a file in that mode keeps even the
    // assignment to the disabled level, in a settings file and in a project file alike.
    tDevices signal = profile;
    signal.Feature_Word_Preset = 0x04;
    lines[13] = QStringLiteral("00164402");
    read = ReadSettingsFile(crlfLines(lines), QStringLiteral("m.SET"), catalogOf(signal));
    QVERIFY(read.ok());
    QCOMPARE(read.value->Settings().FeatureWord, 0x44);
    QCOMPARE(read.value->Assignment(), uint8_t(0xB9));
    const QByteArray project = ProjectFileBytes(*read.value);
    const auto reopened = ReadProjectFile(project, QStringLiteral("m.lmt"), catalogOf(signal));
    QVERIFY(reopened.ok());
    QCOMPARE(reopened.value->Assignment(), uint8_t(0xB9));
    QCOMPARE(ProjectFileBytes(*reopened.value), project);
}

void TestFiles::importEdgeCases()
{
    const tDevices profile = exampleProfile();
    const QStringList lines = exampleSettingsLines();
    const QString name = QStringLiteral("e.SET");

    // Two devices with the same identity: the later one in the list wins.
    {
        tDevices second = profile;
        second.Standard_PONLevel = 10;
        DeviceCatalog c;
        c.add(QStringLiteral("First"), QStringLiteral("112233445566"), profile);
        c.add(QStringLiteral("Second"), QStringLiteral("112233445566"), second);
        c.add(QStringLiteral("Other"), QStringLiteral("112233445567"), profile);
        const auto read = ReadSettingsFile(crlfLines(lines.mid(0, 6)), name, c);
        QVERIFY(read.ok());
        QCOMPARE(read.value->DeviceName, QStringLiteral("Second"));
        QCOMPARE(read.value->Settings().PONLevel, 10);
    }
    // Only the GTIN lines: the work as New leaves it.
    {
        const auto read = ReadSettingsFile(crlfLines(lines.mid(0, 6)), name, catalogOf(profile));
        QVERIFY(read.ok());
        const Work fresh = NewWork(profile);
        QCOMPARE(read.value->Settings(), fresh.Settings());
        QCOMPARE(read.value->Sequences[0].Scenes(), fresh.Sequences[0].Scenes());
    }
    // The identity is compared exactly: a lower-case GTIN entry does not match.
    {
        const auto read = ReadSettingsFile(crlfLines(lines), name,
                                           catalogOf(profile, QStringLiteral("112233445566 ")));
        QVERIFY(!read.ok());
        QVERIFY(read.problems.first().message.startsWith(QStringLiteral("File is not compatible")));
    }
    // A block of only its end marker leaves the fresh list.
    {
        QStringList l = lines.mid(0, 30);
        l << QStringLiteral("2000FF03") << lines.mid(41);
        const auto read = ReadSettingsFile(crlfLines(l), name, catalogOf(profile));
        QVERIFY2(read.ok(), qPrintable(read.problems.value(0).toString()));
        QCOMPARE(read.value->Sequences[1].Scenes(), NewWork(profile).Sequences[1].Scenes());
        QCOMPARE(read.value->Sequences[0].Scene(1).RedLower, 254);
    }
    // Lower-case address texts in the profile: the setting lines written with them are found.
    {
        tDevices lower = profile;
        lower.TimeD_Addr_LL = QStringLiteral("1a");
        lower.PON_Level_W1_Addr_LL = QStringLiteral("0a");
        lower.PON_Level_W2_Addr_LL = QStringLiteral("0b");
        Work w = exampleWork(lower, 1);
        w.Basic.TimeD = 77;
        w.Basic.PONLevel = 33;
        const SettingsExport e = BuildSettingsFile(w, lower);
        QVERIFY(e.Bytes.contains("\r\n000a2102\r\n"));
        const auto read = ReadSettingsFile(e.Bytes, name, catalogOf(lower));
        QVERIFY(read.ok());
        QCOMPARE(read.value->Settings().TimeD, 77);
        QCOMPARE(read.value->Settings().PONLevel, 33);
    }
    // A lower-case letter at the start of extMem1_Addr_HH hides sequence 1's block.
    {
        tDevices hidden = profile;
        hidden.extMem1_Addr_HH = QStringLiteral("a0");
        const SettingsExport e = BuildSettingsFile(exampleWork(hidden, 1), hidden);
        QVERIFY(e.Bytes.contains("\r\nA002FE03\r\n"));
        const auto read = ReadSettingsFile(e.Bytes, name, catalogOf(hidden));
        QVERIFY(read.ok());
        QCOMPARE(read.value->Sequences[0].Scenes(), NewWork(hidden).Sequences[0].Scenes());
    }
}

void TestFiles::importDamaged_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");

    const QStringList l = exampleSettingsLines();
    QTest::newRow("unknown identity")
        << crlfLines(QStringList{QStringLiteral("00F099FF")} + l.mid(1)) << 1
        << QStringLiteral("00F099FF");
    QTest::newRow("fewer than six lines") << crlfLines(l.mid(0, 5)) << 1 << l.at(0);
    QStringList badData = l;
    badData[9] = QStringLiteral("0012G102");
    QTest::newRow("setting data no hex number") << crlfLines(badData) << 10 << badData[9];
    QStringList badScene = l;
    badScene[22] = QStringLiteral("1003Z003");
    QTest::newRow("scene data no hex number") << crlfLines(badScene) << 23 << badScene[22];
    QStringList lowerFF = l;
    lowerFF[29] = QStringLiteral("100Aff03"); // collected as data; the block runs on
    // into the block of sequence 2, and is refused where it does.
    QTest::newRow("lower-case ff is no end marker") << crlfLines(lowerFF) << 31 << l.at(30);
    QStringList eleven = l;
    eleven.insert(29, QStringLiteral("10090503"));
    QTest::newRow("eleven lines") << crlfLines(eleven) << 31 << l.at(29);
    QStringList single = l.mid(0, 19);
    single << QStringLiteral("10000503") << QStringLiteral("1001FF03");
    QTest::newRow("one line, then the end marker")
        << crlfLines(single) << 21 << QStringLiteral("1001FF03");
    QTest::newRow("block never closed") << crlfLines(l.mid(0, 29)) << 20 << l.at(19);
    QStringList many = l.mid(0, 19);
    for (int i = 0; i < 1010; ++i)
        many << QStringLiteral("1%1").arg(i, 3, 16, QLatin1Char('0')).toUpper() +
                    (i % 10 == 9 ? QStringLiteral("0103") : QStringLiteral("0003"));
    many << QStringLiteral("13F2FF03");
    QTest::newRow("101 scenes") << crlfLines(many) << 1030 << QStringLiteral("13F2FF03");
}

void TestFiles::importDamaged()
{
    QFETCH(QByteArray, file);
    QFETCH(int, line);
    QFETCH(QString, text);
    const auto read =
        ReadSettingsFile(file, QStringLiteral("bad.SET"), catalogOf(exampleProfile()));
    QVERIFY(!read.ok());
    QVERIFY(!read.problems.isEmpty());
    QCOMPARE(read.problems.first().line, line);
    QCOMPARE(read.problems.first().text, text);
    QCOMPARE(read.problems.first().file, QStringLiteral("bad.SET"));
    checkBothLanguages(read.problems.first());
}

void TestFiles::valuesBeyondTheControlsSurvive_data()
{
    QTest::addColumn<bool>("settingsFile"); // else a project file
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<TBasicSettings>("settings"); // what the work holds once read

    // The worked example's settings file with other bytes on its setting lines (line number,
    // text), each value written at both addresses of its setting.
    auto settingsFile = [](const QList<std::pair<int, const char *>> &changes) {
        QStringList lines = exampleSettingsLines();
        for (const auto &[line, text] : changes)
            lines[line - 1] = QLatin1String(text);
        return crlfLines(lines);
    };
    // FF is the driver's "keep the last level"; times run to FF too. The feature word 44 is
    // the 0 V mode (4) with the FluxConst bit the export adds.
    QTest::newRow("import, power-on level FF")
        << true << settingsFile({{8, "0010FF02"}, {9, "0011FF02"}})
        << TBasicSettings{255, 127, 50, 30, 60, 20, 90, 4};
    QTest::newRow("import, every level FF") << true
                                            << settingsFile({{8, "0010FF02"},
                                                             {9, "0011FF02"},
                                                             {10, "0012FF02"},
                                                             {11, "0013FF02"},
                                                             {12, "0014FF02"},
                                                             {13, "0015FF02"}})
                                            << TBasicSettings{255, 255, 255, 30, 60, 20, 90, 4};
    QTest::newRow("import, times 103, ED and FF")
        << true << settingsFile({{15, "00176702"}, {16, "0018ED02"}, {18, "001AFF02"}})
        << TBasicSettings{254, 127, 50, 103, 237, 20, 255, 4};
    QTest::newRow("import, the controls' ends")
        << true << settingsFile({{15, "00176602"}}) // 102, 8 h 30 min
        << TBasicSettings{254, 127, 50, 102, 60, 20, 90, 4};

    auto projectFile = [](const char *basicLine) {
        return crlfLines({QStringLiteral("VL60_RGBW"), QLatin1String(basicLine),
                          QStringLiteral("0,254,254,0,0,100,100,0,0,40,4,1000,100,0"),
                          QStringLiteral("1,0,0,0,0,0,0,0,0,0,1,0,25,0"),
                          QStringLiteral("2,0,0,0,0,0,0,0,0,0,1,0,25,0")});
    };
    QTest::newRow("open, levels 255") << false << projectFile("255,255,255,30,60,20,90,1,1")
                                      << TBasicSettings{255, 255, 255, 30, 60, 20, 90, 1};
    QTest::newRow("open, times above 102") << false << projectFile("254,127,50,103,200,255,102,1,1")
                                           << TBasicSettings{254, 127, 50, 103, 200, 255, 102, 1};
}

void TestFiles::valuesBeyondTheControlsSurvive()
{
    // A value the page's controls cannot show (a level of 255, a time beyond 8 h 30 min) stays
    // in the work as the file holds it: the same file written again is the same file, and the
    // other kind of file carries the same values.
    QFETCH(bool, settingsFile);
    QFETCH(QByteArray, file);
    QFETCH(TBasicSettings, settings);
    const tDevices profile = exampleProfile();
    const auto read = settingsFile
                          ? ReadSettingsFile(file, QStringLiteral("in.SET"), catalogOf(profile))
                          : ReadProjectFile(file, QStringLiteral("in.lmt"), catalogOf(profile));
    QVERIFY2(read.ok(), qPrintable(read.problems.value(0).toString()));
    Work work = *read.value;
    QCOMPARE(work.Settings(), settings);

    const SettingsExport exported = BuildSettingsFile(work, profile);
    QVERIFY2(exported.ok(), qPrintable(exported.Errors.value(0).toString()));
    const QByteArray project = ProjectFileBytes(work);
    QCOMPARE(settingsFile ? exported.Bytes : project, file);

    const QList<QByteArray> exportedLines = splitFileLines(exported.Bytes);
    const QList<QByteArray> projectLines = splitFileLines(project);
    for (const SettingLine &line : SettingLines) {
        if (line.Kind == SettingKind::Level || line.Kind == SettingKind::Time) {
            const int32_t v = settings.*line.Field;
            for (const SettingAddress &a : line.Addresses)
                if (a.Key)
                    QVERIFY2(
                        exportedLines.contains((profile.*a.High + profile.*a.Low +
                                                u"%1"_s.arg(v, 2, 16, QLatin1Char('0')) + u"02"_s)
                                                   .toUpper()
                                                   .toLatin1()),
                        line.Name);
        }
    }
    QCOMPARE(projectLines.value(1).split(',').mid(0, 7),
             (QList<QByteArray>{
                 QByteArray::number(settings.PONLevel), QByteArray::number(settings.RedLevel1),
                 QByteArray::number(settings.RedLevel2), QByteArray::number(settings.TimeA),
                 QByteArray::number(settings.TimeB), QByteArray::number(settings.TimeC),
                 QByteArray::number(settings.TimeD)}));

    // And back through the other kind of file: the values are still there.
    const auto again =
        settingsFile
            ? ReadProjectFile(project, QStringLiteral("p.lmt"), catalogOf(profile))
            : ReadSettingsFile(exported.Bytes, QStringLiteral("e.SET"), catalogOf(profile));
    QVERIFY2(again.ok(), qPrintable(again.problems.value(0).toString()));
    for (const SettingLine &line : SettingLines)
        if (line.Kind == SettingKind::Level || line.Kind == SettingKind::Time)
            QCOMPARE(again.value->Settings().*line.Field, settings.*line.Field);
}

void TestFiles::readWorkFile_data()
{
    QTest::addColumn<QString>("make"); // "file" holds content; "none", "folder" and "large" not
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("configurationReadable");
    QTest::addColumn<int>("asked"); // a WorkFileKind, or -1 to go by content
    QTest::addColumn<WorkReadFailure>("failure");
    QTest::addColumn<WorkFileKind>("kind");
    QTest::addColumn<QString>("says");

    using F = WorkReadFailure;
    using K = WorkFileKind;
    const QString file = QStringLiteral("file");
    const tDevices profile = exampleProfile();
    const QByteArray project = ProjectFileBytes(exampleWork(profile, 4));
    const QStringList l = exampleSettingsLines();
    const QByteArray settings = crlfLines(l);

    QTest::newRow("missing file") << QStringLiteral("none") << QByteArray() << true << -1
                                  << F::CannotOpen << K::Project << u"cannot open the file"_s;
    QTest::newRow("a folder") << QStringLiteral("folder") << QByteArray() << true << -1
                              << F::CannotOpen << K::Project << u"cannot open the file"_s;
    QTest::newRow("too large") << QStringLiteral("large") << QByteArray() << true << -1
                               << F::CannotRead << K::Project << u"bytes large"_s;
    QTest::newRow("settings file of an unknown device")
        << file << crlfLines(QStringList{QStringLiteral("00F099FF")} + l.mid(1)) << true << -1
        << F::UnknownDevice << K::Settings << u"File is not compatible"_s;
    QTest::newRow("unreadable configuration")
        << file << settings << false << -1 << F::ConfigurationUnreadable << K::Settings
        << u"cannot read the configuration file"_s;
    QTest::newRow("damaged settings file") << file << crlfLines(l.mid(0, 29)) << true << -1
                                           << F::Invalid << K::Settings << u"never closed"_s;
    QByteArray damaged = project;
    damaged.replace("\r\n0,", "\r\n7,");
    QTest::newRow("damaged project")
        << file << damaged << true << -1 << F::Invalid << K::Project << u"sequence index 7"_s;
    QTest::newRow("good project") << file << project << true << -1 << F::None << K::Project
                                  << QString();
    const QString scene = QStringLiteral("254,254,0,0,100,100,0,0,40,4,1000,100,0");
    QTest::newRow("older project, white") << file << crlfLines({QStringLiteral("TRUE"), scene})
                                          << true << -1 << F::None << K::Project << QString();
    QTest::newRow("older project") << file << crlfLines({QStringLiteral("FALSE"), scene}) << true
                                   << -1 << F::None << K::Project << QString();
    QTest::newRow("good settings file")
        << file << settings << true << -1 << F::None << K::Settings << QString();
    QTest::newRow("settings file without its last block")
        << file << crlfLines(l.mid(0, 41)) << true << -1 << F::None << K::Settings
        << u"the block of sequence 3"_s;
    QTest::newRow("project asked for as a settings file")
        << file << project << true << int(K::Settings) << F::ForeignFile << K::Settings
        << u"this is a project file"_s;

    // Binary content is refused before a line of it is parsed, whatever it is read as.
    const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) +
                           QByteArray("00F011FF\r\n0,1,2\r\n").repeated(20);
    QTest::newRow("picture, by content") << file << png << true << -1 << F::ForeignFile
                                         << K::Project << u"neither a project file nor"_s;
    QTest::newRow("picture, imported") << file << png << true << int(K::Settings) << F::ForeignFile
                                       << K::Settings << u"neither a project file nor"_s;
    QTest::newRow("picture, opened") << file << png << true << int(K::Project) << F::ForeignFile
                                     << K::Project << u"not a project file"_s;
    // No NUL, but control bytes throughout, as in a compressed stream.
    const QByteArray pdf =
        "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<< /Filter /FlateDecode >>\nstream\n" +
        QByteArray("x\x9c\x03\x1b\x7f\x02\x81"
                   "ab\x10")
            .repeated(40);
    QTest::newRow("PDF, by content") << file << pdf << true << -1 << F::ForeignFile << K::Project
                                     << u"neither a project file nor"_s;
    // One damaged byte in a text file is a damaged line, not a binary file.
    QStringList stray = l;
    stray[7] = u"0010"_s + QChar(1) + u"E02"_s;
    QTest::newRow("settings file with one control byte")
        << file << crlfLines(stray) << true << -1 << F::Invalid << K::Settings
        << u"8: the data byte"_s;

    // A file is named for what it is, whatever it was read as.
    for (const int as : {-1, int(K::Project), int(K::Settings)})
        QTest::addRow("empty file, asked as %d", as)
            << file << QByteArray("") << true << as << F::ForeignFile
            << (as < 0 ? K::Project : K(as)) << u"input: the file is empty"_s;
    QTest::newRow("settings file asked for as a project")
        << file << settings << true << int(K::Project) << F::ForeignFile << K::Project
        << u"this is a settings file"_s;
    QTest::newRow("byte-order mark") << file << QByteArray("\xEF\xBB\xBF") + settings << true << -1
                                     << F::ForeignFile << K::Project << u"UTF-8 byte-order mark"_s;
    // EF BC 90 holds 90, which Windows-1252 leaves undefined; in UTF-8 it is a digit.
    QTest::newRow("full-width digit is text")
        << file << QByteArray("\xEF\xBC\x90\r\n") << true << -1 << F::UnknownDevice << K::Settings
        << u"File is not compatible"_s;
    QTest::newRow("no name") << QStringLiteral("nameless") << QByteArray() << true << -1
                             << F::CannotOpen << K::Project << u"no file name was given"_s;
    QTest::newRow("endless device")
        << QStringLiteral("/dev/zero") << QByteArray() << true << -1 << F::CannotRead << K::Project
        << u"/dev/zero: more than 4194304 bytes come from it"_s;
}

void TestFiles::readWorkFile()
{
    QFETCH(QString, make);
    QFETCH(QByteArray, content);
    QFETCH(bool, configurationReadable);
    QFETCH(int, asked);
    QFETCH(WorkReadFailure, failure);
    QFETCH(WorkFileKind, kind);
    QFETCH(QString, says);

    QTemporaryDir dir;
    const QString path = make == u"nameless"         ? QString()
                         : make.startsWith(u"/dev/") ? make
                                                     : dir.filePath(QStringLiteral("input"));
    if (make == u"file" || make == u"large") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        if (make == u"large")
            QVERIFY(f.resize(MaxReadFileSize + 1));
    } else if (make == u"folder") {
        QVERIFY(QDir().mkdir(path));
    }
    // A folder in place of the configuration file: it cannot be read.
    const DeviceCatalog devices =
        configurationReadable ? catalogOf(exampleProfile()) : DeviceCatalog::fromFile(dir.path());

    // Qt's own words (QFSFileEngine::open on an empty name) would be a second, English message.
    QTest::failOnWarning(QRegularExpression(u".*"_s));
    const WorkFileRead read = ReadWorkFile(
        path, devices, asked < 0 ? std::nullopt : std::optional<WorkFileKind>(WorkFileKind(asked)));
    QCOMPARE(read.failure, failure);
    QCOMPARE(read.ok(), failure == WorkReadFailure::None);
    if (failure != WorkReadFailure::CannotOpen && failure != WorkReadFailure::CannotRead)
        QCOMPARE(read.kind, kind);

    if (!read.ok()) {
        QVERIFY(!read.result.problems.isEmpty());
        const QString message = read.result.problems.first().toString();
        QVERIFY2(message.contains(says), qPrintable(message));
        return;
    }
    // The work is the one the file's own reader gives, with the same notices.
    const ReadResult<Work> direct = kind == WorkFileKind::Project
                                        ? ReadProjectFile(content, path, devices)
                                        : ReadSettingsFile(content, path, devices);
    QVERIFY(direct.ok());
    QCOMPARE(ProjectFileBytes(*read.result.value), ProjectFileBytes(*direct.value));
    QCOMPARE(read.result.notices, direct.notices);
    QCOMPARE(read.result.notices.isEmpty(), says.isEmpty());
    if (!says.isEmpty())
        QVERIFY(read.result.notices.first().toString().contains(says));
    // Only an older project file brings a white flag apart from the work.
    QCOMPARE(read.olderFormWhite, content.startsWith("TRUE\r\n"));
}

void TestFiles::writeSettingsExportSettlesOnlyWhatItWrote()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("L1Seq1.SET"));
    const tDevices profile = exampleProfile();
    auto contentOf = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    };

    // Refused: nothing is written, the file that stood there stays, the work is untouched.
    Work bad = exampleWork(profile, 0);
    bad.Sequences[2].Scene(1).RedLower = 255;
    const SettingsExport refused = BuildSettingsFile(bad, profile);
    QVERIFY(!refused.ok());
    auto problem = WriteSettingsExport(path, refused, bad);
    QVERIFY(problem);
    QCOMPARE(problem->file, path);
    QVERIFY(problem->toString().contains(u"RedLower is 255"_s));
    QVERIFY(QDir(dir.path()).isEmpty());
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("previous");
    }
    QVERIFY(WriteSettingsExport(path, refused, bad));
    QCOMPARE(contentOf(), QByteArray("previous"));
    QCOMPARE(bad.Sequences[0].Scene(1).HoldStep, 0);

    // Accepted, but the write fails: the work stays as it was.
    Work good = exampleWork(profile, 0);
    const SettingsExport accepted = BuildSettingsFile(good, profile);
    QVERIFY(accepted.ok());
    QVERIFY(WriteSettingsExport(dir.filePath(QStringLiteral("gone/x.SET")), accepted, good));
    QCOMPARE(good.Sequences[0].Scene(1).HoldStep, 0);

    // Written: HoldStep 0 becomes 1 as the file carries it, HoldMs is left alone.
    problem = WriteSettingsExport(path, accepted, good);
    QVERIFY2(!problem, qPrintable(problem ? problem->toString() : QString()));
    QCOMPARE(contentOf(), crlfLines(exampleSettingsLines()));
    QCOMPARE(good.Sequences[0].Scene(1).HoldStep, 1);
    QCOMPARE(good.Sequences[0].Scene(1).HoldMs, 100);

    // A device without colour sequences: the file carries no scene, and no scene changes.
    tDevices whiteOnly = profile;
    whiteOnly.RGB = 0;
    Work unwritten = exampleWork(whiteOnly, 0);
    const SettingsExport withoutBlocks = BuildSettingsFile(unwritten, whiteOnly);
    QVERIFY(withoutBlocks.ok());
    problem = WriteSettingsExport(path, withoutBlocks, unwritten);
    QVERIFY2(!problem, qPrintable(problem ? problem->toString() : QString()));
    QCOMPARE(contentOf(), crlfLines(exampleSettingsLines().mid(0, 18)));
    QCOMPARE(unwritten, exampleWork(whiteOnly, 0));
}

QTEST_GUILESS_MAIN(TestFiles)
#include "tst_files.moc"
