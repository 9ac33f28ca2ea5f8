#include "core/sequences/Assignment.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
constexpr TPanelLook On = TPanelLook::On;
constexpr TPanelLook Off = TPanelLook::Off;
constexpr TPanelLook Na = TPanelLook::Unavailable;

// Looks of one page's panels: No Assignment, power-on, reduction 1, reduction 2.
using PageLooks = std::array<TPanelLook, 4>;

PageLooks Looks(const TAssignmentState &state, int page)
{
    return {state.PanelLook(page, TAssignPanel::Off), state.PanelLook(page, TAssignPanel::PON),
            state.PanelLook(page, TAssignPanel::RedLevel1),
            state.PanelLook(page, TAssignPanel::RedLevel2)};
}

const char *LookName(TPanelLook look)
{
    return look == On ? "on" : look == Off ? "off" : "unavailable";
}
} // namespace

Q_DECLARE_METATYPE(PageLooks)

namespace QTest {
template <> char *toString(const PageLooks &looks)
{
    const QByteArray text = QByteArray(LookName(looks[0])) + ' ' + LookName(looks[1]) + ' ' +
                            LookName(looks[2]) + ' ' + LookName(looks[3]);
    return qstrdup(text.constData());
}
} // namespace QTest

class TestAssignment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshState();
    void powerOnOnPageTwoAndOffAgain();
    void noAssignmentClearsEveryStateOfThePage();
    void noAssignmentAlreadyOnDoesNothing();
    void sequenceThreeTakesBothReductionLevels();
    void byteAfterReset_data();
    void byteAfterReset();
    void resetKeepsWhiteBitForCaller();
    void includeWhiteIsSharedByAllPages();
    void applyAssignmentClicksToggle_data();
    void applyAssignmentClicksToggle();
    void unavailableLevelBlocksClicksAndModeChangeDropsIt();
    void storedByteOnUnavailableLevelShowsItsBits_data();
    void storedByteOnUnavailableLevelShowsItsBits();
};

void TestAssignment::freshState()
{
    const TAssignmentState state;
    QCOMPARE(state.Assignment(), 0);
    QVERIFY(!state.IncludeWhite());
    for (int page = 0; page < 3; ++page) {
        QCOMPARE(Looks(state, page), (PageLooks{On, Off, Off, Off}));
        QCOMPARE(state.PanelLook(page, TAssignPanel::IncludeWhite), Off);
    }
}

void TestAssignment::powerOnOnPageTwoAndOffAgain()
{
    TAssignmentState state;
    state.pnlAss_PONClick(1);
    QCOMPARE(state.Assignment() & 3, 2);
    QCOMPARE(Looks(state, 1), (PageLooks{Off, On, Off, Off}));
    QCOMPARE(Looks(state, 0), (PageLooks{On, Na, Off, Off}));
    QCOMPARE(Looks(state, 2), (PageLooks{On, Na, Off, Off}));

    state.pnlAss_PONClick(0); // unavailable: no effect
    QCOMPARE(state.Assignment(), 2);

    state.pnlAss_PONClick(1);
    QCOMPARE(state.Assignment(), 0);
    for (int page = 0; page < 3; ++page)
        QCOMPARE(Looks(state, page), (PageLooks{On, Off, Off, Off}));
}

void TestAssignment::noAssignmentClearsEveryStateOfThePage()
{
    TAssignmentState state;
    state.pnlAss_PONClick(0);
    state.pnlAss_RedLevel1Click(0);
    state.pnlAss_RedLevel2Click(2);
    QCOMPARE(state.Assignment(), 1 + 4 + 48);

    state.pnlAss_OffClick(0);
    QCOMPARE(state.Assignment(), 48);
    QCOMPARE(Looks(state, 0), (PageLooks{On, Off, Off, Na}));
    QCOMPARE(Looks(state, 1), (PageLooks{On, Off, Off, Na}));
    QCOMPARE(Looks(state, 2), (PageLooks{Off, Off, Off, On}));
}

void TestAssignment::noAssignmentAlreadyOnDoesNothing()
{
    TAssignmentState state;
    state.pnlAss_PONClick(1);
    state.pnlIncludeWhiteClick(0);
    const TAssignmentState before = state;
    state.pnlAss_OffClick(0);
    QCOMPARE(state, before);
}

void TestAssignment::sequenceThreeTakesBothReductionLevels()
{
    TAssignmentState state;
    state.pnlAss_PONClick(0);
    state.pnlAss_RedLevel1Click(2);
    state.pnlAss_RedLevel2Click(2);
    QCOMPARE(state.Assignment(), 61);
    QCOMPARE(Looks(state, 0), (PageLooks{Off, On, Na, Na}));
    QCOMPARE(Looks(state, 1), (PageLooks{On, Na, Na, Na}));
    QCOMPARE(Looks(state, 2), (PageLooks{Off, Na, On, On}));
}

void TestAssignment::byteAfterReset_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<bool>("white");
    QTest::addColumn<PageLooks>("page1");
    QTest::addColumn<PageLooks>("page2");
    QTest::addColumn<PageLooks>("page3");

    QTest::newRow("0xAA: sequence 2 everywhere, white")
        << 0xAA << true << PageLooks{On, Na, Na, Na} << PageLooks{Off, On, On, On}
        << PageLooks{On, Na, Na, Na};
    QTest::newRow("61") << 61 << false << PageLooks{Off, On, Na, Na} << PageLooks{On, Na, Na, Na}
                        << PageLooks{Off, Na, On, On};
    QTest::newRow("0") << 0 << false << PageLooks{On, Off, Off, Off} << PageLooks{On, Off, Off, Off}
                       << PageLooks{On, Off, Off, Off};
}

void TestAssignment::byteAfterReset()
{
    QFETCH(int, byte);
    QFETCH(bool, white);
    QFETCH(PageLooks, page1);
    QFETCH(PageLooks, page2);
    QFETCH(PageLooks, page3);

    TAssignmentState state;
    state.pnlAss_PONClick(2);
    state.pnlAss_RedLevel2Click(0);
    state.ApplyAssignment(TAssignmentState::ResetAll, u"Off");
    state.ApplyAssignmentByte(uint8_t(byte));

    QCOMPARE(state.Assignment(), byte);
    QCOMPARE(state.IncludeWhite(), white);
    QCOMPARE(Looks(state, 0), page1);
    QCOMPARE(Looks(state, 1), page2);
    QCOMPARE(Looks(state, 2), page3);
    QCOMPARE(state.PanelLook(0, TAssignPanel::IncludeWhite), white ? On : Off);

    // Applying the byte again must not toggle anything.
    const TAssignmentState once = state;
    state.ApplyAssignmentByte(uint8_t(byte));
    QCOMPARE(state, once);
}

void TestAssignment::resetKeepsWhiteBitForCaller()
{
    TAssignmentState state;
    state.ApplyAssignmentByte(0xC0 | 61);
    state.ApplyAssignment(TAssignmentState::ResetAll, u"Off");
    QCOMPARE(state.Assignment(), 0xC0);
    QVERIFY(!state.IncludeWhite());
    for (int page = 0; page < 3; ++page) {
        QCOMPARE(Looks(state, page), (PageLooks{On, Off, Off, Off}));
        QCOMPARE(state.PanelLook(page, TAssignPanel::IncludeWhite), Off);
    }
}

void TestAssignment::includeWhiteIsSharedByAllPages()
{
    TAssignmentState state;
    state.pnlAss_PONClick(0);
    state.pnlIncludeWhiteClick(1);
    QVERIFY(state.IncludeWhite());
    QCOMPARE(state.Assignment(), 0x81);
    QCOMPARE(state.PanelLook(2, TAssignPanel::IncludeWhite), On);

    state.pnlIncludeWhiteClick(2);
    QVERIFY(!state.IncludeWhite());
    QCOMPARE(state.Assignment(), 0x01);
    QCOMPARE(state.PanelLook(1, TAssignPanel::IncludeWhite), Off);

    // An old project file's white flag is not part of the byte.
    state.SetIncludeWhite(true);
    QCOMPARE(state.Assignment(), 0x01);
    QCOMPARE(state.PanelLook(0, TAssignPanel::IncludeWhite), On);
}

void TestAssignment::applyAssignmentClicksToggle_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("once");

    QTest::newRow("PON on sequence 3") << 2 << u"PON"_s << 3;
    QTest::newRow("RED_1 on sequence 2") << 1 << u"RED_1"_s << 8;
    QTest::newRow("RED_2 on sequence 1") << 0 << u"RED_2"_s << 16;
    QTest::newRow("WHITE") << 0 << u"WHITE"_s << 0x80;
    QTest::newRow("unknown kind") << 0 << u"pon"_s << 0;
    QTest::newRow("no such page") << 3 << u"PON"_s << 0;
}

void TestAssignment::applyAssignmentClicksToggle()
{
    QFETCH(int, index);
    QFETCH(QString, kind);
    QFETCH(int, once);

    TAssignmentState state;
    state.ApplyAssignment(index, kind);
    QCOMPARE(state.Assignment(), once);
    state.ApplyAssignment(index, kind);
    QCOMPARE(state.Assignment(), 0);
    QCOMPARE(state, TAssignmentState{});
}

void TestAssignment::unavailableLevelBlocksClicksAndModeChangeDropsIt()
{
    TAssignmentState state;
    state.ApplyAssignmentByte(0x80 | 61);

    state.SetReductionLevelAvailable(2, false);
    QCOMPARE(state.Assignment(), 0x80 | 13);
    QVERIFY(state.IncludeWhite());
    for (int page = 0; page < 3; ++page)
        QCOMPARE(state.PanelLook(page, TAssignPanel::RedLevel2), Na);
    QCOMPARE(state.PanelLook(2, TAssignPanel::Off), Off); // still holds reduction level 1

    state.pnlAss_RedLevel2Click(0);
    state.UpdateAssignment(0, 1, TAssignKind::RED_2);
    QCOMPARE(state.Assignment(), 0x80 | 13);

    // A stored byte is kept as read, so opening and saving a file keeps its bytes; the level's
    // panels stay unavailable while the mode disables it.
    state.ApplyAssignment(TAssignmentState::ResetAll, u"Off");
    state.ApplyAssignmentByte(0x30 | 2);
    QCOMPARE(state.Assignment(), 0x32);
    QCOMPARE(Looks(state, 2), (PageLooks{Off, Na, Off, On}));

    state.SetReductionLevelAvailable(2, true);
    QCOMPARE(state.Assignment(), 0x32);
    QCOMPARE(Looks(state, 2), (PageLooks{Off, Na, Off, On}));

    // Only a change of mode drops it.
    state.SetReductionLevelAvailable(2, false);
    QCOMPARE(state.Assignment(), 2);
}

QTEST_GUILESS_MAIN(TestAssignment)
#include "tst_assignment.moc"

void TestAssignment::storedByteOnUnavailableLevelShowsItsBits_data()
{
    QTest::addColumn<bool>("level1");
    QTest::addColumn<int>("byte");
    QTest::addColumn<PageLooks>("page1");
    QTest::addColumn<PageLooks>("page2");
    QTest::addColumn<PageLooks>("page3");
    QTest::addColumn<int>("holder"); // page whose reduction panels are clicked afterwards

    // Level 2 always unavailable (the signal modes); level 1 too when "Reduction Off".
    QTest::newRow("signal mode, sequence 3 on level 2")
        << true << (0x30 | 2) << PageLooks{On, Na, Off, Na} << PageLooks{Off, On, Off, Na}
        << PageLooks{Off, Na, Off, On} << 2;
    QTest::newRow("reduction off, sequence 1 on both levels")
        << false << (0x10 | 0x04) << PageLooks{Off, Off, On, On} << PageLooks{On, Off, Na, Na}
        << PageLooks{On, Off, Na, Na} << 0;
}

void TestAssignment::storedByteOnUnavailableLevelShowsItsBits()
{
    QFETCH(bool, level1);
    QFETCH(int, byte);
    QFETCH(PageLooks, page1);
    QFETCH(PageLooks, page2);
    QFETCH(PageLooks, page3);
    QFETCH(int, holder);

    TAssignmentState state;
    state.SetReductionLevelAvailable(1, level1);
    state.SetReductionLevelAvailable(2, false);
    state.ApplyAssignmentByte(uint8_t(byte));
    QCOMPARE(state.Assignment(), byte);
    QCOMPARE(Looks(state, 0), page1);
    QCOMPARE(Looks(state, 1), page2);
    QCOMPARE(Looks(state, 2), page3);

    // The holder can take the stray assignment away; then nobody can give it back.
    state.pnlAss_RedLevel2Click(holder);
    QCOMPARE(state.Holder(TAssignKind::RED_2), 0);
    for (int page = 0; page < 3; ++page)
        QCOMPARE(state.PanelLook(page, TAssignPanel::RedLevel2), Na);
    state.pnlAss_RedLevel2Click(holder);
    QCOMPARE(state.Holder(TAssignKind::RED_2), 0);
}
