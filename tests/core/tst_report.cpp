#include "core/config/IniFile.h"
#include "core/files/ProjectFile.h"
#include "core/files/SettingsFileWriter.h"
#include "core/report/Report.h"
#include "core/report/ReportPdf.h"
#include "core/sequences/Assignment.h"
#include "support/TestSupport.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using testsupport::shippedCatalog;
using testsupport::shippedProfile;

namespace {

const QDateTime When(QDate(2026, 12, 15), QTime(9, 30));

// A small work: timer mode, sequence 2 serves the power-on level and reduction level 1, white
// LEDs included; sequence 1 has two scenes, the second with the hold step 0 a file can bring.
Work smallWork()
{
    const tDevices rgbw = shippedProfile(u"VL60_RGBW"_s);
    Work work = NewWork(rgbw);
    work.DeviceName = rgbw.DeviceName;
    work.Basic.PONLevel = 200;
    work.Basic.RedLevel1 = 127;
    work.Basic.RedLevel2 = 0;
    work.Basic.TimeA = 30;
    work.Assign = 0x80 | 2 | 8; // sequence 2 on power-on and reduction level 1, white
    TSceneList &seq1 = work.Sequences[0];
    TScene &first = seq1.Scene(1);
    first.RedUpper = 254;
    first.BlueUpper = 100;
    first.GreenLower = 17;
    first.White = 80;
    first.FadeStep = 40; // 1 s
    first.HoldStep = 4;  // 100 ms
    seq1.Add();
    TScene &second = seq1.Scene(2);
    second.FadeStep = 59; // 11 s
    second.HoldStep = 0;  // shown and written as step 1: 25 ms
    return work;
}

const TReportRow *findRow(const QList<TReportRow> &rows, const QString &label)
{
    for (const TReportRow &row : rows)
        if (row.Label == label)
            return &row;
    return nullptr;
}

QString valueOf(const QList<TReportRow> &rows, const QString &label)
{
    const TReportRow *row = findRow(rows, label);
    return row ? row->Value : u"<no row %1>"_s.arg(label);
}

int pdfPageObjects(const QByteArray &pdf)
{
    static const QRegularExpression page(u"/Type\\s*/Page(?!s)"_s);
    return int(QString::fromLatin1(pdf).count(page));
}

// Text of the PDF as poppler's pdftotext extracts it, or a null string when it is missing.
QString pdfText(const QByteArray &pdf)
{
    const QString tool = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (tool.isEmpty())
        return {};
    QTemporaryDir dir;
    const QString path = dir.filePath(u"r.pdf"_s);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(pdf);
    f.close();
    QProcess p;
    p.start(tool, {u"-enc"_s, u"UTF-8"_s, u"-layout"_s, path, u"-"_s});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return u"<pdftotext failed>"_s;
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Sequence k serves the k-th operating state, so that every sequence is shown in full.
void assignAll(Work &work)
{
    work.Assign = assignment::WithHolder(work.Assign, TAssignKind::PON, 1);
    work.Assign = assignment::WithHolder(work.Assign, TAssignKind::RED_1, 2);
    work.Assign = assignment::WithHolder(work.Assign, TAssignKind::RED_2, 3);
}

Work fullWork()
{
    const tDevices rgbw = shippedProfile(u"VL60_RGBW"_s);
    Work work = NewWork(rgbw);
    work.DeviceName = rgbw.DeviceName;
    for (TSceneList &list : work.Sequences) {
        while (list.CanAdd())
            list.Add();
        for (int n = 1; n <= list.Count(); ++n) {
            TScene &s = list.Scene(n);
            s.RedUpper = (n * 37) % 255;
            s.GreenLower = (n * 91) % 255;
            s.BlueUpper = 254 - n;
            s.FadeStep = n;
            s.HoldStep = 150 + n;
        }
    }
    assignAll(work);
    return work;
}

} // namespace

class TestReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void contentInBothLanguages_data();
    void contentInBothLanguages();
    void cycleTime_data();
    void cycleTime();
    void checksumIsThatOfTheExport();
    void refusedExportGivesReasons();
    void valuesOutsideTheRangeAreShownAsTheyAre();
    void deviceWithoutSequences();
    void pdfPages_data();
    void pdfPages();
    void pdfTextInBothLanguages_data();
    void pdfTextInBothLanguages();
    void pageImages();
};

void TestReport::contentInBothLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("header"); // label, value pairs
    QTest::addColumn<QStringList>("basic");
    QTest::addColumn<QStringList>("assignment");
    QTest::addColumn<QStringList>("sequence1"); // title, serves, count, cycle
    QTest::addColumn<QString>("sequence2Serves");
    QTest::addColumn<QString>("sequence1Summary"); // not assigned: one line
    QTest::addColumn<QString>("decimalPoint");
    QTest::addColumn<QStringList>("site"); // the field's caption and what goes on its line

    QTest::newRow("English") << u"English"_s
                             << QStringList{u"Device"_s,         u"VL60_RGBW"_s,
                                            u"GTIN"_s,           u"040123450001"_s,
                                            u"Firmware (hex)"_s, u"23"_s,
                                            u"From file"_s,      u"/work/shop.lmt"_s,
                                            u"Report created"_s, u"2026-12-15 09:30"_s}
                             << QStringList{u"Power On Level"_s,
                                            u"200 (78%)"_s,
                                            u"Reduction Level 1"_s,
                                            u"127 (50%)"_s,
                                            u"Reduction Level 2"_s,
                                            u"0 (0%)"_s,
                                            u"Reduction Mode"_s,
                                            u"Reduction by Timer"_s,
                                            u"Time A red1"_s,
                                            u"2 h 30 min"_s,
                                            u"Feature word (hex)"_s,
                                            u"0x41 in the settings file (0x01 with bit 6 for "
                                            u"FluxConst)"_s}
                             << QStringList{u"Power On Level"_s,      u"Sequence 2"_s,
                                            u"Reduction Level 1"_s,   u"Sequence 2"_s,
                                            u"Reduction Level 2"_s,   u"none"_s,
                                            u"White LEDs included"_s, u"yes"_s}
                             << QStringList{u"Sequence 1 (Memory 1)"_s, u"not assigned"_s,
                                            u"2 scene(s)"_s,
                                            u"Cycle time (all fade and hold times): "
                                            u"0h 0min 12s 125ms"_s}
                             << u"serves: Power On Level, Reduction Level 1"_s
                             << u"not assigned: 2 scene(s), cycle time 0h 0min 12s 125ms"_s
                             << u"."_s << QStringList{u"Site"_s, u"Address, building, room"_s};
    QTest::newRow("German")
        << u"Deutsch"_s
        << QStringList{u"Gerät"_s,           u"VL60_RGBW"_s,      u"GTIN"_s,
                       u"040123450001"_s,    u"Firmware (hex)"_s, u"23"_s,
                       u"Aus Datei"_s,       u"/work/shop.lmt"_s, u"Bericht erstellt"_s,
                       u"15.12.2026 09:30"_s}
        << QStringList{u"Einschaltwert"_s,
                       u"200 (78%)"_s,
                       u"Reduzierwert 1"_s,
                       u"127 (50%)"_s,
                       u"Reduzierwert 2"_s,
                       u"0 (0%)"_s,
                       u"Reduzierbetrieb"_s,
                       u"Reduzierung durch int. Timer"_s,
                       u"Zeit A red1"_s,
                       u"2 std 30 min"_s,
                       u"Feature-Wort (hex)"_s,
                       u"0x41 in der Einstellungsdatei (0x01 mit Bit 6 für "
                       u"FluxConst)"_s}
        << QStringList{u"Einschaltwert"_s,         u"Sequenz 2"_s,
                       u"Reduzierwert 1"_s,        u"Sequenz 2"_s,
                       u"Reduzierwert 2"_s,        u"keine"_s,
                       u"Weiße LEDs einbezogen"_s, u"ja"_s}
        << QStringList{u"Sequenz 1 (Speicherplatz 1)"_s, u"nicht zugewiesen"_s, u"2 Szene(n)"_s,
                       u"Zykluszeit (alle Überblend- und Haltezeiten): "
                       u"0h 0min 12s 125ms"_s}
        << u"verwendet für: Einschaltwert, Reduzierwert 1"_s
        << u"nicht zugewiesen: 2 Szene(n), Zykluszeit 0h 0min 12s 125ms"_s << u","_s
        << QStringList{u"Standort"_s, u"Adresse, Gebäude, Raum"_s};
}

void TestReport::contentInBothLanguages()
{
    QFETCH(QString, language);
    QFETCH(QStringList, header);
    QFETCH(QStringList, basic);
    QFETCH(QStringList, assignment);
    QFETCH(QStringList, sequence1);
    QFETCH(QString, sequence2Serves);
    QFETCH(QString, sequence1Summary);
    QFETCH(QString, decimalPoint);
    QFETCH(QStringList, site);

    const Work work = smallWork();
    const TCommissioningReport r =
        BuildReport(work, shippedProfile(u"VL60_RGBW"_s), language, u"/work/shop.lmt"_s, When);

    QVERIFY(r.Header.first().Value.startsWith(u"Halvor Vantix Lumetry Tool 2.05"_s));
    for (qsizetype i = 0; i < header.size(); i += 2)
        QCOMPARE(valueOf(r.Header, header.at(i)), header.at(i + 1));
    for (qsizetype i = 0; i < basic.size(); i += 2)
        QCOMPARE(valueOf(r.Basic, basic.at(i)), basic.at(i + 1));
    QCOMPARE(r.Assignment.size(), assignment.size() / 2);
    for (qsizetype i = 0; i < assignment.size(); i += 2) {
        QCOMPARE(r.Assignment.at(i / 2).Label, assignment.at(i));
        QCOMPARE(r.Assignment.at(i / 2).Value, assignment.at(i + 1));
    }

    QCOMPARE(r.Sequences.size(), Work::SequenceCount);
    const TReportSequence &s1 = r.Sequences.at(0);
    QCOMPARE(s1.Title, sequence1.at(0));
    QCOMPARE(s1.Serves, sequence1.at(1));
    QCOMPARE(s1.Count, sequence1.at(2));
    QCOMPARE(s1.CycleText, sequence1.at(3));
    QCOMPARE(s1.CycleMs, 1000 + 100 + 11000 + 25);
    QCOMPARE(r.Sequences.at(1).Serves, sequence2Serves);
    // Sequences 1 and 3 serve no state: each a line; sequence 2 in full.
    QVERIFY(s1.Unused);
    QCOMPARE(s1.Summary, sequence1Summary);
    QVERIFY(!r.Sequences.at(1).Unused);
    QVERIFY(r.Sequences.at(1).Summary.isEmpty());
    QVERIFY(r.Sequences.at(2).Unused);
    QCOMPARE(r.DecimalPoint, decimalPoint);
    QCOMPARE(r.SignatureBoxes[0], site.at(0));
    QCOMPARE(r.SignatureLines[0], site.at(1));

    // The scene rows: values as they stand, times as the page shows them.
    QCOMPARE(s1.Scenes.size(), 2);
    const TReportScene &first = s1.Scenes.at(0);
    QCOMPARE(first.Upper, (std::array<int32_t, 3>{254, 0, 100}));
    QCOMPARE(first.Lower, (std::array<int32_t, 3>{0, 17, 0}));
    QCOMPARE(first.UpperText, u"R 254  G 0  B 100"_s);
    QCOMPARE(first.LowerText, u"R 0  G 17  B 0"_s);
    QCOMPARE(first.WhiteText, u"80"_s);
    QCOMPARE(first.FadeText, u"0h 0min 1s 0ms [40]"_s);
    QCOMPARE(first.HoldText, u"0h 0min 0s 100ms [4]"_s);
    QCOMPARE(s1.Scenes.at(1).FadeText, u"0h 0min 11s [59]"_s);
    QCOMPARE(s1.Scenes.at(1).HoldText, u"0h 0min 0s 25ms [1]"_s);
    QVERIFY(!r.AnyFlagged);

    // The captions of the language, never those of the other one.
    const TCaptions t = captionsFor(language);
    QCOMPARE(r.Title, t.ReportTitle);
    QCOMPARE(r.SceneColumns[1], t.UpperBars);
    QCOMPARE(r.PageText.arg(2).arg(5),
             language == u"English"_s ? u"Page 2 of 5"_s : u"Seite 2 von 5"_s);
}

void TestReport::cycleTime_data()
{
    QTest::addColumn<QList<int>>("steps"); // fade, hold, fade, hold, …
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("fresh scene") << QList<int>{0, 1} << qint64(25) << u"0h 0min 0s 25ms"_s;
    QTest::newRow("hold 0 lasts as step 1")
        << QList<int>{0, 0} << qint64(25) << u"0h 0min 0s 25ms"_s;
    QTest::newRow("step 255 from a file lasts 0 ms")
        << QList<int>{255, 255, 40, 4} << qint64(1100) << u"0h 0min 1s 100ms"_s;
    QTest::newRow("every unit") << QList<int>{213, 109, 41, 1} << qint64(4'271'525)
                                << u"1h 11min 11s 525ms"_s;
    QList<int> longest;
    for (int n = 0; n < 100; ++n)
        longest << 254 << 254;
    // 100 · 16 h is more than a 32-bit count of milliseconds holds.
    QTest::newRow("100 scenes of 8 h + 8 h")
        << longest << qint64(5'760'000'000) << u"1600h 0min 0s 0ms"_s;
}

void TestReport::cycleTime()
{
    QFETCH(QList<int>, steps);
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QList<TScene> scenes;
    for (qsizetype i = 0; i < steps.size(); i += 2) {
        TScene s;
        s.FadeStep = steps.at(i);
        s.HoldStep = steps.at(i + 1);
        scenes << s;
    }
    TSceneList list;
    QVERIFY(list.ReplaceScenes(scenes));
    QCOMPARE(SequenceCycleMs(list), ms);
    QCOMPARE(CycleTimeText(ms), text);
}

void TestReport::checksumIsThatOfTheExport()
{
    const Work work = smallWork();
    const tDevices rgbw = shippedProfile(u"VL60_RGBW"_s);
    const SettingsExport exported = BuildSettingsFile(work, rgbw);
    QVERIFY(exported.ok());
    const QString expected = QString::fromLatin1(
        QCryptographicHash::hash(exported.Bytes, QCryptographicHash::Sha256).toHex());

    const TCommissioningReport r = BuildReport(work, rgbw, u"English"_s, {}, When);
    QVERIFY(!r.ExportRefused);
    QCOMPARE(r.Checksum, expected);
    QCOMPARE(valueOf(r.Header, u"Settings file SHA-256"_s), expected);
    QVERIFY(r.FooterChecksum.endsWith(expected));
    QCOMPARE(valueOf(r.Header, u"From file"_s), u"not saved"_s);
    QVERIFY(r.Reasons.isEmpty());

    // Any change to what goes into the luminaire changes the checksum.
    Work changed = work;
    changed.Sequences[2].Scene(1).White = 1;
    QVERIFY(BuildReport(changed, rgbw, u"English"_s, {}, When).Checksum != expected);
}

void TestReport::refusedExportGivesReasons()
{
    Work work = smallWork();
    work.Sequences[1].Scene(1).RedUpper = 255; // would read back as the end of the sequence
    const tDevices rgbw = shippedProfile(u"VL60_RGBW"_s);
    QVERIFY(!BuildSettingsFile(work, rgbw).ok());

    // The reasons are in the report's language.
    const std::pair<QString, QString> reasons[] = {
        {u"English"_s, u"sequence 2, scene 1: RedUpper is 255"_s},
        {u"Deutsch"_s, u"Sequenz 2, Szene 1: RedUpper ist 255"_s}};
    for (const auto &[language, reason] : reasons) {
        const TCaptions t = captionsFor(language);
        const TCommissioningReport r = BuildReport(work, rgbw, language, {}, When);
        QVERIFY(r.ExportRefused);
        QVERIFY(r.Checksum.isEmpty());
        QCOMPARE(r.Reasons.size(), 1);
        QVERIFY2(r.Reasons.first().startsWith(reason), qPrintable(r.Reasons.first()));
        const TReportRow *row = findRow(r.Header, t.ReportSettingsFile);
        QVERIFY(row);
        QCOMPARE(row->Value, t.ReportExportRefused);
        QVERIFY(row->Flagged);
        QCOMPARE(valueOf(r.Header, t.ReportReasons), r.Reasons.first());
        QCOMPARE(r.FooterChecksum, t.ReportFooterRefused);
        QVERIFY(!r.FooterChecksum.contains(u"SHA-256:"_s));
    }
}

void TestReport::valuesOutsideTheRangeAreShownAsTheyAre()
{
    Work work = smallWork();
    work.Basic.PONLevel = 255; // a file can bring it; the track bar cannot show it
    work.Basic.TimeB = 200;
    TScene &s = work.Sequences[2].Scene(1);
    s.GreenUpper = 300;
    s.White = -4;
    s.FadeStep = 255;
    const TCommissioningReport r =
        BuildReport(work, shippedProfile(u"VL60_RGBW"_s), u"English"_s, {}, When);

    const TReportRow *pon = findRow(r.Basic, u"Power On Level"_s);
    QVERIFY(pon && pon->Flagged);
    QCOMPARE(pon->Value, u"255 *"_s);
    const TReportRow *timeB = findRow(r.Basic, u"Time B red1"_s);
    QVERIFY(timeB && timeB->Flagged);
    QCOMPARE(timeB->Value, u"16 h 40 min *"_s);
    QVERIFY(!findRow(r.Basic, u"Time A red1"_s)->Flagged);

    const TReportScene &scene = r.Sequences.at(2).Scenes.at(0);
    QVERIFY(scene.Flagged);
    QCOMPARE(scene.Upper[1], 300);
    QCOMPARE(scene.UpperText, u"R 0  G 300 *  B 0"_s);
    QCOMPARE(scene.White, -4);
    QCOMPARE(scene.WhiteText, u"-4 *"_s);
    QCOMPARE(scene.FadeText, u"\u2013 [255] *"_s);
    // Sequence 3 serves no state, but a value outside the range is shown wherever it stands.
    QVERIFY(!r.Sequences.at(2).Unused);
    QVERIFY(!r.Sequences.at(0).Scenes.at(0).Flagged);
    QVERIFY(r.AnyFlagged);
    QVERIFY(r.ExportRefused); // 300 and -4 do not fit a line of the settings file
}

void TestReport::deviceWithoutSequences()
{
    const tDevices white = shippedProfile(u"VL60_W"_s);
    Work work = NewWork(white);
    work.DeviceName = white.DeviceName;
    const TCommissioningReport r = BuildReport(work, white, u"English"_s, {}, When);
    QVERIFY(r.Sequences.isEmpty());
    QVERIFY(r.Assignment.isEmpty());
    QCOMPARE(r.NoSequences, u"This device has no colour sequences."_s);
    QCOMPARE(valueOf(r.Header, u"GTIN"_s), u"040123450002"_s);
    QCOMPARE(r.Checksum, Sha256Hex(BuildSettingsFile(work, white).Bytes));
}

void TestReport::pdfPages_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<bool>("assigned");
    QTest::addColumn<QString>("language");
    QTest::newRow("one scene each, English") << false << true << u"English"_s;
    QTest::newRow("none assigned, English") << false << false << u"English"_s;
    QTest::newRow("3 x 100 scenes, English") << true << true << u"English"_s;
    QTest::newRow("3 x 100 scenes, German") << true << true << u"Deutsch"_s;
}

void TestReport::pdfPages()
{
    QFETCH(bool, full);
    QFETCH(bool, assigned);
    QFETCH(QString, language);
    const tDevices rgbw = shippedProfile(u"VL60_RGBW"_s);
    Work work = full ? fullWork() : NewWork(rgbw);
    work.DeviceName = rgbw.DeviceName;
    if (assigned)
        assignAll(work);
    const TCommissioningReport r = BuildReport(work, rgbw, language, u"/work/shop.lmt"_s, When);

    QList<TReportPage> pages;
    const QByteArray pdf = RenderReportPdf(r, &pages);
    QVERIFY(pdf.startsWith("%PDF-"));
    QCOMPARE(pdfPageObjects(pdf), int(pages.size()));
    QCOMPARE(LayoutReport(r).size(), pages.size());

    // Each sequence's timeline follows its cycle time; a sequence that serves no state is one
    // line, without table, cycle time or timeline.
    QList<TReportPlaced::Kind> sequenceEnds;
    for (const TReportPage &page : std::as_const(pages))
        for (const TReportPlaced &item : page.Items)
            if (item.What == TReportPlaced::Kind::Cycle ||
                item.What == TReportPlaced::Kind::Timeline ||
                item.What == TReportPlaced::Kind::UnusedSequence ||
                item.What == TReportPlaced::Kind::SceneRow)
                sequenceEnds << item.What;
    if (!assigned) {
        QCOMPARE(sequenceEnds, QList<TReportPlaced::Kind>(Work::SequenceCount,
                                                          TReportPlaced::Kind::UnusedSequence));
        QCOMPARE(pages.size(), 1);
        return;
    }
    sequenceEnds.removeAll(TReportPlaced::Kind::SceneRow);
    const QList<TReportPlaced::Kind> pairs{TReportPlaced::Kind::Cycle,
                                           TReportPlaced::Kind::Timeline};
    QList<TReportPlaced::Kind> everyPair;
    for (int k = 0; k < Work::SequenceCount; ++k)
        everyPair += pairs;
    QCOMPARE(sequenceEnds, everyPair);

    if (!full) {
        QCOMPARE(pages.size(), 2); // the three timelines need a second page
        return;
    }
    // Three tables of 100 rows do not fit fewer than six pages; readable rows need no more
    // than eight.
    QVERIFY2(pages.size() >= 6 && pages.size() <= 8, qPrintable(QString::number(pages.size())));

    // Every scene once, in order, inside the printable area; a table that goes on to a new
    // page starts it with its title and its column header again.
    std::array<int, 3> next{0, 0, 0};
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const QList<TReportPlaced> &items = pages.at(p).Items;
        QVERIFY(!items.isEmpty());
        for (qsizetype i = 0; i < items.size(); ++i) {
            const TReportPlaced &item = items.at(i);
            QVERIFY(item.Y >= 40 && item.Y + item.Height <= 841.89 - 60);
            if (item.What != TReportPlaced::Kind::SceneRow)
                continue;
            QCOMPARE(item.Index, next[size_t(item.Sequence)]++);
            if (i == 2 && p > 0) {
                QCOMPARE(items.at(0).What, TReportPlaced::Kind::ContinuedHeading);
                QCOMPARE(items.at(1).What, TReportPlaced::Kind::TableHeader);
                QCOMPARE(items.at(1).Sequence, item.Sequence);
            }
            QVERIFY(i >= 2); // never a row without its header above it on the page
        }
    }
    QCOMPARE(next, (std::array<int, 3>{100, 100, 100}));
    QCOMPARE(pages.back().Items.back().What, TReportPlaced::Kind::Signature);
}

void TestReport::pdfTextInBothLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("expected");
    // Sequences 1 and 3 serve no state; sequence 2 is one fresh scene of 25 ms, whose
    // timeline's axis ends at 0.025 s.
    QTest::newRow("English") << u"English"_s
                             << QStringList{
                                    u"Commissioning report"_s,
                                    u"Page 1 of 2"_s,
                                    u"Night plan"_s,
                                    u"No place is kept: a night of 18:00"_s,
                                    u"Timeline"_s,
                                    u"Sequence 2 (Memory 2)"_s,
                                    u"0h 0min 0s 25ms [1]"_s,
                                    u"0.025s"_s,
                                    u"Sequence 1 (Memory 1)"_s,
                                    u"not assigned: 2 scene(s), cycle time 0h 0min 12s 125ms"_s,
                                    u"Site"_s,
                                    u"Address, building, room"_s,
                                    u"Settings file SHA-256:"_s};
    QTest::newRow("German") << u"Deutsch"_s
                            << QStringList{
                                   u"Inbetriebnahmeprotokoll"_s,
                                   u"Seite 1 von 2"_s,
                                   u"Nachtplan"_s,
                                   u"Kein Ort gespeichert"_s,
                                   u"Zeitverlauf"_s,
                                   u"Sequenz 2 (Speicherplatz 2)"_s,
                                   u"Überblendzeit [Stufe]"_s,
                                   u"Weiße LEDs einbezogen"_s,
                                   u"0,025s"_s,
                                   u"Sequenz 1 (Speicherplatz 1)"_s,
                                   u"nicht zugewiesen: 2 Szene(n), Zykluszeit 0h 0min 12s 125ms"_s,
                                   u"Standort"_s,
                                   u"Adresse, Gebäude, Raum"_s,
                                   u"SHA-256 der Einstellungsdatei:"_s};
}

void TestReport::pdfTextInBothLanguages()
{
    QFETCH(QString, language);
    QFETCH(QStringList, expected);
    const TCommissioningReport r =
        BuildReport(smallWork(), shippedProfile(u"VL60_RGBW"_s), language, {}, When);
    const QString text = pdfText(RenderReportPdf(r));
    if (text.isNull())
        QSKIP("pdftotext (poppler-utils, see scripts/setup.sh) is not installed");
    for (const QString &e : expected)
        QVERIFY2(text.contains(e), qPrintable(e + u"\n---\n"_s + text));
    // The hidden scenes of sequence 1 (fade step 40) are not in the text.
    QVERIFY2(!text.contains(u"[40]"_s), qPrintable(text));
    QVERIFY2(text.contains(r.Checksum), qPrintable(text));
}

void TestReport::pageImages()
{
    // One long sequence whose upper bars go from (0, 0, 253) down to (0, 0, 154): each scene's
    // swatch has a colour no other scene, no text and no edge of the picture can have.
    const tDevices rgbw = shippedProfile(u"VL60_RGBW"_s);
    Work work = NewWork(rgbw);
    work.DeviceName = rgbw.DeviceName;
    TSceneList &list = work.Sequences[0];
    while (list.CanAdd())
        list.Add();
    for (int n = 1; n <= list.Count(); ++n)
        list.Scene(n).BlueUpper = 254 - n;
    assignAll(work);
    const TCommissioningReport r = BuildReport(work, rgbw, u"English"_s, {}, When);
    const QList<TReportPage> pages = LayoutReport(r);
    QVERIFY(pages.size() >= 2);

    // The page each scene of sequence 1 stands on.
    QHash<int, int> pageOfScene;
    for (qsizetype p = 0; p < pages.size(); ++p)
        for (const TReportPlaced &item : pages.at(p).Items)
            if (item.What == TReportPlaced::Kind::SceneRow && item.Sequence == 0)
                pageOfScene.insert(item.Index + 1, int(p));
    QCOMPARE(pageOfScene.size(), 100);
    QCOMPARE(pageOfScene.value(1), 0);
    QVERIFY(pageOfScene.value(100) > 0);

    const double dpi = 100;
    for (int p : {0, int(pageOfScene.value(100))}) {
        const QImage image = RenderReportPage(r, p, dpi);
        QCOMPARE(image.size(), QSize(827, 1169)); // A4 at 100 dpi
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                colours.insert(line[x] | 0xFF000000u);
        }
        for (int n : {1, 50, 100}) {
            const bool here = pageOfScene.value(n) == p;
            QVERIFY2(colours.contains(qRgb(0, 0, 254 - n)) == here,
                     qPrintable(u"scene %1 on page %2"_s.arg(n).arg(p + 1)));
        }
        // Text was drawn: the title's or the footer's ink.
        QVERIFY(colours.contains(qRgb(0x1F, 0x3A, 0x5F)) ||
                colours.contains(qRgb(0x1A, 0x1A, 0x1A)));
    }
    QVERIFY(RenderReportPage(r, int(pages.size()), dpi).isNull());
    QVERIFY(RenderReportPage(r, -1, dpi).isNull());
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"
