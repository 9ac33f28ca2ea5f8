#include "core/captions/Captions.h"
#include "core/compare/CompareText.h"
#include "core/compare/Comparison.h"
#include "core/config/IniFile.h"
#include "core/files/ProjectFile.h"
#include "core/files/SettingsFileReader.h"
#include "core/files/SettingsFileWriter.h"
#include "support/TestSupport.h"

#include <QTest>

using namespace Qt::StringLiterals;
using testsupport::shippedCatalog;

namespace {

// Sequence 1 serves the power-on level in timer mode; its scene holds step 0, which the export
// writes as 1. Sequences 2 and 3 serve nothing.
const QByteArray Base = "VL60_RGBW\r\n"
                        "200,100,50,30,60,20,90,1,1\r\n"
                        "0,254,254,0,0,100,100,0,0,40,0,1000,25,0\r\n"
                        "1,10,20,30,40,50,60,70,70,80,90,32000,42000,1\r\n"
                        "2,0,0,0,0,0,0,0,0,0,1,0,25,0\r\n";

QByteArray edited(QByteArray bytes, const QByteArray &from, const QByteArray &to)
{
    if (!bytes.contains(from))
        qFatal("the fixture lacks %s", from.constData());
    return bytes.replace(from, to);
}

struct Side
{
    Work work;
    tDevices profile;
};

Side readProject(const QByteArray &text, const DeviceCatalog &devices)
{
    ReadResult<Work> read = ReadProjectFile(text, u"p.lmt"_s, devices);
    if (!read.ok())
        qFatal("the fixture is no project: %s", qPrintable(read.problems.first().toString()));
    const QString device = read.value->DeviceName;
    return {std::move(*read.value), std::get<tDevices>(devices.find(device)->Profile)};
}

TProgrammed asProject(const QByteArray &text)
{
    const Side side = readProject(text, shippedCatalog());
    return ProgrammedBy(side.work, side.profile, WorkFileKind::Project);
}

// The settings file the export writes for the project, as bytes.
QByteArray exportOf(const QByteArray &text)
{
    const Side side = readProject(text, shippedCatalog());
    const SettingsExport exported = BuildSettingsFile(side.work, side.profile);
    if (!exported.ok())
        qFatal("the export refuses the fixture");
    return exported.Bytes;
}

TProgrammed asSettingsFile(const QByteArray &bytes)
{
    const DeviceCatalog devices = shippedCatalog();
    const ReadResult<SettingsFileContent> read = ParseSettingsFile(bytes, u"p.SET"_s, devices);
    if (!read.ok())
        qFatal("the fixture is no settings file");
    return ProgrammedBy(SettingsFileAsWritten(*read.value), read.value->Profile,
                        WorkFileKind::Settings);
}

const TCaptions English = captionsFor(u"English"_s);

QStringList linesOf(const TComparison &c)
{
    return DifferenceLines(c, English);
}

} // namespace

class TestCompare : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void differences_data();
    void differences();
    void settingsFileCountsAsItCarries();
    void inGerman();
    void listingStopsAt200();
    void refusedExport();
};

void TestCompare::differences_data()
{
    QTest::addColumn<QByteArray>("left");
    QTest::addColumn<QByteArray>("right");
    QTest::addColumn<bool>("rightExported"); // the right side is the export of its project
    QTest::addColumn<QStringList>("lines");

    const QByteArray pon180 = edited(Base, "200,100,50", "180,100,50");
    QTest::newRow("identical") << Base << Base << false << QStringList{};
    QTest::newRow("hold step 0 and the 1 it is written as")
        << Base << edited(Base, "40,0,1000,25", "40,1,1000,25") << false << QStringList{};
    QTest::newRow("one basic setting")
        << Base << pon180 << false << QStringList{u"Power On Level: 200 (78%) → 180 (70%)"_s};
    QTest::newRow("a timer time") << Base << edited(Base, "50,30,60", "50,31,60") << false
                                  << QStringList{
                                         u"Time A red1: 30 (2 h 30 min) → 31 (2 h 35 min)"_s};
    QTest::newRow("one scene value")
        << Base << edited(Base, "0,254,254,0", "0,254,100,0") << false
        << QStringList{u"Memory 1, scene 1: red, upper bars: 254 → 100"_s};
    QTest::newRow("a fade step")
        << Base << edited(Base, "40,0,1000", "41,0,1500") << false
        << QStringList{
               u"Memory 1, scene 1: fade time: 40 (0h 0min 1s 0ms) → 41 (0h 0min 1s 500ms)"_s};

    // The scenes only one side has, in one line, not one per field.
    const QByteArray threeScenes =
        edited(Base, "1000,25,0\r\n",
               "1000,25,0\r\n0,1,1,1,1,1,1,1,1,0,1,0,25,0\r\n0,2,2,2,2,2,2,2,2,0,1,0,25,0\r\n");
    QTest::newRow("scenes only on the right")
        << Base << threeScenes << false << QStringList{u"Memory 1, scenes 2–3: absent → present"_s};
    QTest::newRow("a scene only on the left")
        << edited(threeScenes, "0,2,2,2,2,2,2,2,2,0,1,0,25,0\r\n", "") << Base << false
        << QStringList{u"Memory 1, scene 2: present → absent"_s};

    // Sequence 3 serves the power-on level; sequence 1 serves nothing and comes after it.
    const QByteArray third = edited(Base, ",90,1,1\r\n", ",90,1,3\r\n");
    QTest::newRow("a sequence not assigned")
        << third
        << edited(edited(third, "0,254,254,0,0,100,100,0,0", "0,254,254,0,0,100,100,5,0"),
                  "2,0,0,0,0,0,0,0", "2,0,0,0,0,0,0,9")
        << false
        << QStringList{u"Memory 3, scene 1: white: 0 → 9"_s,
                       u"Memory 1 (not assigned), scene 1: white: 0 → 5"_s};
    QTest::newRow("assignment and white LEDs")
        << Base << edited(Base, ",90,1,1\r\n", ",90,1,137\r\n") << false
        << QStringList{u"Sequence assignment, Reduction Level 1: none → Sequence 2"_s,
                       u"Sequence assignment, White LEDs included: no → yes"_s};
    // Bit 6 names nothing, but the luminaire is programmed with it all the same.
    QTest::newRow("a bit of the assignment that names nothing")
        << Base << edited(Base, ",90,1,1\r\n", ",90,1,65\r\n") << false
        << QStringList{u"Sequence assignment: 0x01 → 0x41"_s};
    // A device without colour sequences carries neither scenes nor the assignment.
    QTest::newRow("device differs")
        << Base << edited(edited(Base, "VL60_RGBW", "VL60_W"), "0,254,254,0", "0,254,100,0")
        << false << QStringList{u"Device: VL60_RGBW → VL60_W"_s};
    QTest::newRow("a project against its own export") << Base << Base << true << QStringList{};
    // The import would put the mode's own code (4) in place of the written 0x44.
    QTest::newRow("another reduction mode against its own export")
        << edited(Base, ",90,1,1\r\n", ",90,4,1\r\n") << edited(Base, ",90,1,1\r\n", ",90,4,1\r\n")
        << true << QStringList{};
    QTest::newRow("a project against the export of another")
        << Base << pon180 << true << QStringList{u"Power On Level: 200 (78%) → 180 (70%)"_s};
}

void TestCompare::differences()
{
    QFETCH(QByteArray, left);
    QFETCH(QByteArray, right);
    QFETCH(bool, rightExported);
    QFETCH(QStringList, lines);

    const TComparison c = Compare(asProject(left), rightExported ? asSettingsFile(exportOf(right))
                                                                 : asProject(right));
    QCOMPARE(linesOf(c), lines);
    QCOMPARE(c.Same(), lines.isEmpty());
    QVERIFY(!c.Refusing());
    QCOMPARE(DifferenceCount(c, English),
             lines.size() == 1 ? u"1 difference"_s : u"%1 differences"_s.arg(lines.size()));

    // Either way round, the same places with the values swapped.
    const TComparison back = Compare(
        rightExported ? asSettingsFile(exportOf(right)) : asProject(right), asProject(left));
    QCOMPARE(back.Differences.size(), c.Differences.size());
    for (qsizetype i = 0; i < c.Differences.size(); ++i) {
        const TDifferenceText there = DifferenceText(c.Differences.at(i), English);
        const TDifferenceText here = DifferenceText(back.Differences.at(i), English);
        QCOMPARE(here.Where, there.Where);
        QCOMPARE(here.Left, there.Right);
        QCOMPARE(here.Right, there.Left);
    }
}

void TestCompare::settingsFileCountsAsItCarries()
{
    // A settings file is compared as it stands, not as its export would write it again: a
    // feature word without the FluxConst bit and a hold step of 0 are what it programs.
    QByteArray file = exportOf(Base);
    file = edited(file, "00164102", "00160102");
    file = edited(file, "10090103", "10090003");
    QCOMPARE(
        linesOf(Compare(asProject(Base), asSettingsFile(file))),
        (QStringList{u"Feature word (hex): 0x41 (Reduction by Timer) → 0x01 (Reduction by "
                     u"Timer)"_s,
                     u"Memory 1, scene 1: hold time: 1 (0h 0min 0s 25ms) → 0 (0h 0min 0s)"_s}));
}

void TestCompare::inGerman()
{
    const QByteArray right =
        edited(edited(Base, "200,100,50", "180,100,50"), "0,254,254,0", "0,254,215,0");
    const TComparison c = Compare(asProject(Base), asProject(right));
    QCOMPARE(DifferenceLines(c, captionsFor(u"Deutsch"_s)),
             (QStringList{u"Einschaltwert: 200 (78%) → 180 (70%)"_s,
                          u"Speicherplatz 1, Szene 1: Rot, obere Streifen: 254 → 215"_s}));
    QCOMPARE(DifferenceCount(c, captionsFor(u"Deutsch"_s)), u"2 Unterschiede"_s);
}

void TestCompare::listingStopsAt200()
{
    // 25 scenes that differ in each of their ten values: 250 differences.
    QByteArray zeros = "VL60_RGBW\r\n200,100,50,30,60,20,90,1,1\r\n";
    QByteArray ones = zeros;
    for (int n = 0; n < 25; ++n) {
        zeros += "0,0,0,0,0,0,0,0,0,0,1,0,25,0\r\n";
        ones += "0,1,1,1,1,1,1,1,1,1,2,25,50,0\r\n";
    }
    const TComparison c = Compare(asProject(zeros), asProject(ones));
    QCOMPARE(c.Differences.size(), 250);
    const QStringList lines = linesOf(c);
    QCOMPARE(lines.size(), 201);
    QCOMPARE(lines.at(199), u"Memory 1, scene 20: hold time: 1 (0h 0min 0s 25ms) → 2 (0h 0min 0s "
                            u"50ms)"_s);
    QCOMPARE(lines.last(), u"… (50 more)"_s);
    QCOMPARE(DifferenceCount(c, English), u"250 differences"_s);
}

void TestCompare::refusedExport()
{
    // What a work the export refuses would program is unknown: the comparison says why alone.
    const QByteArray value255 = edited(Base, "1,10,20,30", "1,10,255,30");
    const TComparison c = Compare(asProject(Base), asProject(value255));
    QVERIFY(c.Refusing());
    QVERIFY(!c.Same());
    QVERIFY(c.Differences.isEmpty());
    QVERIFY(c.Refused[0].isEmpty());
    QCOMPARE(c.Refused[1].size(), 1);
    QVERIFY2(c.Refused[1].first().toString().contains(u"sequence 2, scene 1: RedUpper is 255"_s),
             qPrintable(c.Refused[1].first().toString()));
}

QTEST_GUILESS_MAIN(TestCompare)
#include "tst_compare.moc"
