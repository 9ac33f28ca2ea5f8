#include "core/app/ProportionalLayout.h"
#include "ui/app/WindowLayout.h"
#include "ui/basic/BasicLayout.h"
#include "ui/common/PageLayout.h"
#include "ui/sequences/SequenceLayout.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The basic settings page as designed, before any layout run: every control somewhere else
// than the layout puts it, so a row that is not applied shows.
ControlBounds basicDesign()
{
    const QStringList names{
        u"PowerOnLevel"_s, u"lblPON"_s,         u"lbl9"_s,         u"lblRed_Level_1"_s,
        u"lbl10"_s,        u"lblRed_Level_2"_s, u"PON_Level"_s,    u"edtPON"_s,
        u"btnPON100"_s,    u"btnPON75"_s,       u"btnPON50"_s,     u"btnPON25"_s,
        u"btnPON0"_s,      u"Red_Level_1"_s,    u"edtRed1"_s,      u"btnRed1_100"_s,
        u"btnRed1_0"_s,    u"Red_Level_2"_s,    u"edtRed2"_s,      u"btnRed2_100"_s,
        u"btnRed2_0"_s,    u"rgRedMode"_s,      u"scrlTimeA"_s,    u"lblTimeA"_s,
        u"lblTimeA_H"_s,   u"lbl1"_s,           u"lblTimeA_min"_s, u"lbl2"_s,
        u"scrlTimeB"_s,    u"lblTimeB"_s,       u"scrlTimeC"_s,    u"lblTimeC"_s,
        u"scrlTimeD"_s,    u"lblTimeD"_s,       u"lblTimeD_h"_s,   u"lbl7"_s,
        u"lblTimeD_min"_s, u"lbl8"_s,           u"img2"_s};
    ControlBounds b;
    for (const QString &n : names)
        b.insert(n, QRect(1, 2, 3, 4));
    b.insert(u"pgc1"_s, QRect(0, 0, 795, 21));
    b.insert(u"lblDevice"_s, QRect(503, 26, 120, 16));
    b.insert(u"img1"_s, QRect(495, 64, 268, 67));
    return b;
}

// A sequence page as designed (positions of the page's design, label sizes as the toolkit
// gives them before the first run).
ControlBounds sequenceDesign()
{
    ControlBounds b;
    b.insert(u"RG_ColorRange"_s, QRect(32, 32, 121, 81));
    b.insert(u"btnPlay"_s, QRect(32, 160, 89, 33));
    b.insert(u"btnStop"_s, QRect(32, 199, 89, 33));
    b.insert(u"btnadd"_s, QRect(32, 268, 89, 25));
    b.insert(u"btnInsert"_s, QRect(32, 299, 89, 25));
    b.insert(u"btnDelete"_s, QRect(32, 343, 89, 25));
    b.insert(u"btnOverview"_s, QRect(32, 423, 88, 25));
    b.insert(u"comboScenes"_s, QRect(32, 462, 89, 21));
    b.insert(u"btnNextScene"_s, QRect(32, 489, 41, 25));
    b.insert(u"btnPreviousScene"_s, QRect(79, 489, 41, 25));
    const QString colours[] = {u"Red"_s, u"Green"_s, u"Blue"_s, u"White"_s};
    const QString captions[] = {u"lblRed"_s, u"lblGreen"_s, u"lblBLue"_s, u"lblWhite"_s};
    const int captionLefts[] = {193, 305, 441, 569};
    const int sliderLefts[] = {177, 297, 425, 553};
    const int buttonLefts[] = {216, 336, 464, 592};
    for (int i = 0; i < 4; ++i) {
        b.insert(captions[i], QRect(captionLefts[i], 199, 40, 18));
        b.insert(u"lblPercent"_s + colours[i], QRect(captionLefts[i], 215, 30, 19));
        b.insert(u"Slid"_s + colours[i], QRect(sliderLefts[i], 252, 33, 217));
        b.insert(u"Txt"_s + colours[i], QRect(sliderLefts[i], 475, 33, 20));
        const QString percents[] = {u"100"_s, u"75"_s, u"50"_s, u"25"_s, u"0"_s};
        for (int k = 0; k < 5; ++k)
            b.insert(u"btn"_s + colours[i] + percents[k],
                     QRect(buttonLefts[i], 252 + 48 * k, 41, 25));
    }
    b.insert(u"lbl2"_s, QRect(275, 535, 70, 16));
    b.insert(u"scrlFade"_s, QRect(215, 512, 329, 17));
    b.insert(u"txtfade"_s, QRect(568, 510, 33, 19));
    b.insert(u"lblfade"_s, QRect(376, 535, 60, 16));
    b.insert(u"lbl1"_s, QRect(275, 583, 70, 16));
    b.insert(u"scrlHold"_s, QRect(215, 560, 329, 17));
    b.insert(u"txtHold"_s, QRect(568, 558, 33, 19));
    b.insert(u"lblHold"_s, QRect(376, 583, 60, 16));
    b.insert(u"lblAssignment"_s, QRect(32, 599, 140, 16));
    const QString chain[] = {u"Off"_s, u"PON"_s, u"RedLevel1"_s, u"RedLevel2"_s};
    const int panelLefts[] = {79, 248, 409, 592};
    for (int k = 0; k < 4; ++k) {
        b.insert(u"pnlAss_"_s + chain[k], QRect(panelLefts[k], 632, 33, 26));
        b.insert(u"lblAss_"_s + chain[k], QRect(panelLefts[k] + 39, 641, 90, 13));
    }
    // Controls no row places.
    b.insert(u"Image1"_s, QRect(495, 64, 268, 67));
    b.insert(u"lblDevice"_s, QRect(503, 26, 120, 16));
    return b;
}

// One run of the main window's table and the basic page's, as the window runs them.
ControlBounds basicRun(int H, const ControlBounds &bounds)
{
    LayoutRun run(800, H, bounds);
    LayoutMainWindow(run);
    LayoutBasicFrame(run);
    return run.bounds();
}

ControlBounds sequenceRun(int H, const ControlBounds &bounds)
{
    LayoutRun run(800, H, bounds);
    LayoutSequenceFrame(run);
    return run.bounds();
}

ControlBounds twice(ControlBounds (*layout)(int, const ControlBounds &), int H,
                    const ControlBounds &design)
{
    return layout(H, layout(H, design));
}

void addRow(int H, const char *name, QRect expected)
{
    QTest::addRow("H=%d %s", H, name) << H << QString::fromLatin1(name) << expected;
}

} // namespace

class TestPageLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void basicFrame_data();
    void basicFrame();
    void sequenceFrame_data();
    void sequenceFrame();
    void repeatedRunChangesNothing_data();
    void repeatedRunChangesNothing();
    void firstRunReadsDesignBounds();
    void missingControlsAreSkipped();
    void labelsGrowToTheirText();
};

void TestPageLayout::basicFrame_data()
{
    QTest::addColumn<int>("H");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("expected");

    addRow(600, "pgc1", {0, 0, 800, 19});
    addRow(600, "PowerOnLevel", {19, 17, 160, 14}); // 800 × 0.2 is 160, not 159
    addRow(600, "PON_Level", {44, 55, 32, 173});
    addRow(600, "btnPON100", {81, 58, 40, 19});
    addRow(600, "btnRed2_0", {361, 199, 40, 19});
    addRow(600, "rgRedMode", {48, 255, 176, 77});
    addRow(600, "img2", {293, 253, 455, 269});
    addRow(600, "img1", {461, 46, 268, 67}); // keeps its picture's size
    addRow(600, "scrlTimeA", {46, 341, 240, 13});
    addRow(600, "lblTimeA", {50, 358, 88, 20});
    addRow(600, "lblTimeA_H", {159, 358, 16, 20});
    addRow(600, "lbl1", {173, 358, 30, 20});
    addRow(600, "lblTimeA_min", {208, 358, 16, 20});
    addRow(600, "lbl2", {230, 358, 35, 20});
    addRow(600, "lblTimeC", {49, 450, 88, 20});
    addRow(600, "scrlTimeD", {46, 476, 240, 13});
    addRow(600, "lblTimeD", {50, 493, 88, 20});
    addRow(600, "lbl8", {230, 493, 35, 20});
    addRow(600, "lblDevice", {470, 17, 330, 20});

    addRow(768, "pgc1", {0, 0, 800, 25});
    addRow(768, "PowerOnLevel", {19, 22, 160, 18});
    addRow(768, "PON_Level", {44, 71, 32, 222});
    addRow(768, "btnPON100", {81, 75, 40, 25});
    addRow(768, "rgRedMode", {48, 327, 176, 99});
    addRow(768, "img2", {293, 324, 455, 345});
    addRow(768, "scrlTimeA", {46, 436, 240, 17});
    addRow(768, "lblTimeA", {50, 459, 88, 26});
    addRow(768, "lbl1", {173, 459, 30, 26});
    addRow(768, "lblTimeC", {49, 576, 88, 26});
    addRow(768, "scrlTimeD", {46, 609, 240, 17});
    addRow(768, "lblTimeD", {50, 632, 88, 26});
    addRow(768, "lblDevice", {470, 22, 330, 26});
}

void TestPageLayout::basicFrame()
{
    QFETCH(int, H);
    QFETCH(QString, name);
    QFETCH(QRect, expected);
    QCOMPARE(twice(basicRun, H, basicDesign()).value(name), expected);
}

void TestPageLayout::sequenceFrame_data()
{
    QTest::addColumn<int>("H");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("expected");

    addRow(600, "RG_ColorRange", {31, 23, 120, 60});
    addRow(600, "btnStop", {31, 148, 88, 24});
    addRow(600, "comboScenes", {31, 345, 88, 15});
    addRow(600, "btnPreviousScene", {78, 365, 40, 18});
    // Colour captions and the whole red column.
    addRow(600, "lblRed", {193, 195, 40, 18});
    addRow(600, "lblPercentRed", {193, 213, 30, 19});
    addRow(600, "lblBLue", {441, 195, 40, 18});
    addRow(600, "lblPercentWhite", {569, 213, 30, 19});
    addRow(600, "btnRed100", {216, 230, 40, 18});
    addRow(600, "btnRed75", {216, 266, 40, 18});
    addRow(600, "btnRed50", {216, 302, 40, 18});
    addRow(600, "btnRed25", {216, 338, 40, 18});
    addRow(600, "btnRed0", {216, 374, 40, 18});
    addRow(600, "SlidRed", {177, 230, 33, 162});
    addRow(600, "TxtRed", {177, 392, 33, 16});
    addRow(600, "btnWhite100", {592, 230, 40, 18});
    addRow(600, "TxtWhite", {553, 392, 33, 16});
    // Fade and hold.
    addRow(600, "scrlFade", {216, 416, 337, 12});
    addRow(600, "lbl2", {240, 434, 83, 18});
    addRow(600, "lblfade", {364, 434, 83, 18});
    addRow(600, "txtfade", {569, 416, 33, 12});
    addRow(600, "scrlHold", {216, 461, 337, 12});
    addRow(600, "lbl1", {240, 479, 83, 18});
    addRow(600, "lblHold", {364, 479, 83, 18});
    addRow(600, "txtHold", {569, 461, 33, 12});
    // The assignment chain.
    addRow(600, "lblAssignment", {32, 479, 152, 18});
    addRow(600, "pnlAss_Off", {77, 502, 32, 19});
    addRow(600, "lblAss_Off", {112, 505, 106, 16});
    addRow(600, "pnlAss_PON", {239, 502, 32, 19});
    addRow(600, "lblAss_PON", {274, 505, 106, 16});
    addRow(600, "pnlAss_RedLevel1", {401, 502, 32, 19});
    addRow(600, "lblAss_RedLevel1", {436, 505, 106, 16});
    addRow(600, "pnlAss_RedLevel2", {563, 502, 32, 19});
    addRow(600, "lblAss_RedLevel2", {598, 505, 106, 16});

    addRow(768, "RG_ColorRange", {31, 30, 120, 77});
    addRow(768, "lblRed", {193, 210, 40, 18});
    addRow(768, "lblPercentRed", {193, 228, 30, 19});
    addRow(768, "lblGreen", {305, 210, 40, 18});
    addRow(768, "btnRed100", {216, 261, 40, 23});
    addRow(768, "btnRed75", {216, 307, 40, 23});
    addRow(768, "btnRed0", {216, 445, 40, 23});
    addRow(768, "SlidRed", {177, 261, 33, 207});
    addRow(768, "TxtRed", {177, 468, 33, 20});
    addRow(768, "btnBlue100", {464, 261, 40, 23});
    addRow(768, "SlidBlue", {425, 261, 33, 207});
    addRow(768, "scrlFade", {216, 520, 337, 16});
    addRow(768, "lbl2", {240, 544, 83, 18});
    addRow(768, "txtfade", {569, 520, 33, 16});
    addRow(768, "scrlHold", {216, 571, 337, 16});
    addRow(768, "lbl1", {240, 595, 83, 18});
    addRow(768, "txtHold", {569, 571, 33, 16});
    addRow(768, "lblAssignment", {32, 625, 152, 18});
    addRow(768, "pnlAss_Off", {77, 648, 32, 24});
    addRow(768, "lblAss_Off", {112, 656, 106, 16});
    addRow(768, "lblAss_RedLevel2", {598, 656, 106, 16});
    // Left as the page put them.
    addRow(768, "Image1", {495, 64, 268, 67});
    addRow(768, "lblDevice", {503, 26, 120, 16});
}

void TestPageLayout::sequenceFrame()
{
    QFETCH(int, H);
    QFETCH(QString, name);
    QFETCH(QRect, expected);
    QCOMPARE(twice(sequenceRun, H, sequenceDesign()).value(name), expected);
}

void TestPageLayout::repeatedRunChangesNothing_data()
{
    QTest::addColumn<int>("H");
    for (int H : {600, 601, 683, 767, 768})
        QTest::addRow("H=%d", H) << H;
}

void TestPageLayout::repeatedRunChangesNothing()
{
    QFETCH(int, H);
    const ControlBounds basic = twice(basicRun, H, basicDesign());
    QCOMPARE(basicRun(H, basic), basic);
    const ControlBounds sequence = twice(sequenceRun, H, sequenceDesign());
    QCOMPARE(sequenceRun(H, sequence), sequence);
    // Going to another height and back lands on the same bounds.
    const int other = H == 600 ? 768 : 600;
    QCOMPARE(sequenceRun(H, sequenceRun(other, sequence)), sequence);
}

void TestPageLayout::firstRunReadsDesignBounds()
{
    // lblDevice's width is W minus its left before the row: the design left at the first run.
    const ControlBounds basic = basicRun(600, basicDesign());
    QCOMPARE(basic.value(u"lblDevice"_s), QRect(470, 17, 800 - 503, 20));
    // lbl2 reads lblfade's width before lblfade's row, lblAss_Off its own height.
    const ControlBounds sequence = sequenceRun(600, sequenceDesign());
    QCOMPARE(sequence.value(u"lbl2"_s), QRect(216 + 18, 434, 83, 18)); // 60 × 0.3
    QCOMPARE(sequence.value(u"lblAss_Off"_s).top(), 502 + 19 - 13);
}

void TestPageLayout::missingControlsAreSkipped()
{
    ControlBounds design = sequenceDesign();
    design.remove(u"lblRed"_s);
    design.remove(u"btnRed0"_s);
    design.insert(u"Graphic"_s, QRect(192, 3, 300, 150));
    LayoutRun run(800, 600, design);
    LayoutSequenceFrame(run);
    const ControlBounds &out = run.bounds();
    QVERIFY(!out.contains(u"lblRed"_s));
    QVERIFY(!out.contains(u"btnRed0"_s));
    // Rows that read a missing control leave their control as it was ...
    QCOMPARE(out.value(u"lblPercentRed"_s), design.value(u"lblPercentRed"_s));
    QCOMPARE(out.value(u"SlidRed"_s), design.value(u"SlidRed"_s));
    QCOMPARE(out.value(u"scrlFade"_s), design.value(u"scrlFade"_s));
    // ... the others are placed, and controls no row names stay.
    QCOMPARE(out.value(u"btnRed25"_s), QRect(216, 338, 40, 18));
    QCOMPARE(out.value(u"btnGreen0"_s), QRect(336, 374, 40, 18));
    QCOMPARE(out.value(u"Graphic"_s), QRect(192, 3, 300, 150));
    // Each name the table gives and the page lacks is told once, in the rows' order.
    QCOMPARE(run.missing(), (QStringList{u"lblCycleTime"_s, u"lblRed"_s, u"btnRed0"_s}));

    LayoutRun empty(800, 600, {});
    LayoutMainWindow(empty);
    LayoutBasicFrame(empty);
    QCOMPARE(empty.bounds(), ControlBounds());
    QCOMPARE(empty.missing().first(), u"pgc1"_s);
    QCOMPARE(empty.missing().last(), u"img2"_s);
}

void TestPageLayout::labelsGrowToTheirText()
{
    // Texts larger than their rows: the row's size is the least, the label grows at its row,
    // and the rows after it read the grown size, in this run and the next.
    const ContentSizes content{{u"lbl2"_s, {QSize(85, 18)}},
                               {u"lblfade"_s, {QSize(128, 18)}},
                               {u"lbl1"_s, {QSize(80, 18)}},
                               {u"lblAss_RedLevel1"_s, {QSize(112, 15)}},
                               {u"lblRed"_s, {QSize(30, 19)}}};
    ControlBounds bounds = sequenceDesign();
    for (int run = 0; run < 2; ++run) {
        LayoutRun layout(800, 600, bounds, content);
        LayoutSequenceFrame(layout);
        bounds = layout.bounds();
        // The rows' own sizes stay the least sizes; a row that only moves gives none.
        QCOMPARE(layout.rowSizes().value(u"lblfade"_s), QSize(83, 18));
        QCOMPARE(layout.rowSizes().value(u"lblAss_RedLevel1"_s), QSize(106, 16));
        QVERIFY(!layout.rowSizes().contains(u"lblRed"_s));
    }
    // lbl2 reads lblfade's grown width (128 × 0.3), lblfade lbl2's (85 × 1.5).
    QCOMPARE(bounds.value(u"lbl2"_s), QRect(216 + 38, 434, 85, 18));
    QCOMPARE(bounds.value(u"lblfade"_s), QRect(254 + 127, 434, 128, 18));
    // A text smaller than its row keeps the row's size.
    QCOMPARE(bounds.value(u"lbl1"_s).size(), QSize(83, 18));
    // The assignment chain: the panel after a grown label moves by a fifth of its width.
    const QRect level1 = bounds.value(u"lblAss_RedLevel1"_s);
    QCOMPARE(level1.size(), QSize(112, 16));
    QCOMPARE(bounds.value(u"pnlAss_RedLevel2"_s).left(), int(level1.left() + 112 * 1.2));
    // A moved label grows to its text too.
    QCOMPARE(bounds.value(u"lblRed"_s).size(), QSize(40, 19));

    // A right-aligned text grows to the left: its row's right edge stays.
    ControlBounds number{{u"lblTimeA_H"_s, QRect(0, 0, 10, 10)}};
    LayoutRun run(800, 600, number, {{u"lblTimeA_H"_s, {QSize(24, 20), true}}});
    LayoutBasicFrame(run);
    QCOMPARE(run.bounds().value(u"lblTimeA_H"_s), QRect(159 + 16 - 24, 358, 24, 20));
}

QTEST_APPLESS_MAIN(TestPageLayout)
#include "tst_pagelayout.moc"
