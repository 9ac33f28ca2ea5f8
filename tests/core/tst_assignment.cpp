#include "core/sequences/Assignment.h"
#include "core/work/WorkView.h"

#include <QtTest>

using namespace assignment;

namespace {
constexpr TPanelLook On = TPanelLook::On;
constexpr TPanelLook Off = TPanelLook::Off;
constexpr TPanelLook Na = TPanelLook::Unavailable;

// Looks of one page's panels: No Assignment, power-on, reduction 1, reduction 2.
using PageLooks = std::array<TPanelLook, 4>;

PageLooks Looks(uint8_t byte, int page, const TLevels &levels = AllLevels)
{
    return {PanelLook(byte, levels, page, TAssignPanel::Off),
            PanelLook(byte, levels, page, TAssignPanel::PON),
            PanelLook(byte, levels, page, TAssignPanel::RedLevel1),
            PanelLook(byte, levels, page, TAssignPanel::RedLevel2)};
}

// Clicks on the pages' panels, each on the byte the one before left.
uint8_t Clicks(uint8_t byte, std::initializer_list<std::pair<int, TAssignPanel>> clicks,
               const TLevels &levels = AllLevels)
{
    for (const auto &[page, panel] : clicks)
        byte = ClickPanel(byte, levels, page, panel);
    return byte;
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
    void looksOfAStoredByte_data();
    void looksOfAStoredByte();
    void includeWhiteIsSharedByAllPages();
    void clicksToggle_data();
    void clicksToggle();
    void unavailableLevelBlocksClicksAndModeChangeDropsIt();
    void storedByteOnUnavailableLevelShowsItsBits_data();
    void storedByteOnUnavailableLevelShowsItsBits();
};

void TestAssignment::freshState()
{
    const Work work;
    const TWorkView view;
    QCOMPARE(work.Assign, 0);
    QVERIFY(!WhiteIncluded(work, view));
    for (int page = 0; page < 3; ++page) {
        QCOMPARE(Looks(work.Assign, page), (PageLooks{On, Off, Off, Off}));
        QCOMPARE(AssignmentPanelLook(work, view, page, TAssignPanel::IncludeWhite), Off);
    }
}

void TestAssignment::powerOnOnPageTwoAndOffAgain()
{
    uint8_t byte = Clicks(0, {{1, TAssignPanel::PON}});
    QCOMPARE(byte & 3, 2);
    QCOMPARE(Looks(byte, 1), (PageLooks{Off, On, Off, Off}));
    QCOMPARE(Looks(byte, 0), (PageLooks{On, Na, Off, Off}));
    QCOMPARE(Looks(byte, 2), (PageLooks{On, Na, Off, Off}));

    byte = Clicks(byte, {{0, TAssignPanel::PON}}); // unavailable: no effect
    QCOMPARE(byte, 2);

    byte = Clicks(byte, {{1, TAssignPanel::PON}});
    QCOMPARE(byte, 0);
    for (int page = 0; page < 3; ++page)
        QCOMPARE(Looks(byte, page), (PageLooks{On, Off, Off, Off}));
}

void TestAssignment::noAssignmentClearsEveryStateOfThePage()
{
    uint8_t byte = Clicks(
        0, {{0, TAssignPanel::PON}, {0, TAssignPanel::RedLevel1}, {2, TAssignPanel::RedLevel2}});
    QCOMPARE(byte, 1 + 4 + 48);

    byte = Clicks(byte, {{0, TAssignPanel::Off}});
    QCOMPARE(byte, 48);
    QCOMPARE(Looks(byte, 0), (PageLooks{On, Off, Off, Na}));
    QCOMPARE(Looks(byte, 1), (PageLooks{On, Off, Off, Na}));
    QCOMPARE(Looks(byte, 2), (PageLooks{Off, Off, Off, On}));
}

void TestAssignment::noAssignmentAlreadyOnDoesNothing()
{
    const uint8_t byte = uint8_t(WhiteBit | Clicks(0, {{1, TAssignPanel::PON}}));
    QCOMPARE(Clicks(byte, {{0, TAssignPanel::Off}}), byte);
}

void TestAssignment::sequenceThreeTakesBothReductionLevels()
{
    const uint8_t byte = Clicks(
        0, {{0, TAssignPanel::PON}, {2, TAssignPanel::RedLevel1}, {2, TAssignPanel::RedLevel2}});
    QCOMPARE(byte, 61);
    QCOMPARE(Looks(byte, 0), (PageLooks{Off, On, Na, Na}));
    QCOMPARE(Looks(byte, 1), (PageLooks{On, Na, Na, Na}));
    QCOMPARE(Looks(byte, 2), (PageLooks{Off, Na, On, On}));
}

void TestAssignment::looksOfAStoredByte_data()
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
    QTest::newRow("bit 6 is kept and shows nothing")
        << 0x40 << false << PageLooks{On, Off, Off, Off} << PageLooks{On, Off, Off, Off}
        << PageLooks{On, Off, Off, Off};
}

void TestAssignment::looksOfAStoredByte()
{
    QFETCH(int, byte);
    QFETCH(bool, white);
    QFETCH(PageLooks, page1);
    QFETCH(PageLooks, page2);
    QFETCH(PageLooks, page3);

    Work work;
    work.Assign = uint8_t(byte);
    const TWorkView view;
    QCOMPARE(Looks(work.Assign, 0), page1);
    QCOMPARE(Looks(work.Assign, 1), page2);
    QCOMPARE(Looks(work.Assign, 2), page3);
    QCOMPARE(WhiteIncluded(work, view), white);
    for (int page = 0; page < 3; ++page)
        QCOMPARE(AssignmentPanelLook(work, view, page, TAssignPanel::IncludeWhite),
                 white ? On : Off);
}

void TestAssignment::includeWhiteIsSharedByAllPages()
{
    Work work;
    TWorkView view;
    ClickAssignmentPanel(work, view, 0, TAssignPanel::PON);
    ClickAssignmentPanel(work, view, 1, TAssignPanel::IncludeWhite);
    QVERIFY(WhiteIncluded(work, view));
    QCOMPARE(work.Assign, 0x81);
    QCOMPARE(AssignmentPanelLook(work, view, 2, TAssignPanel::IncludeWhite), On);

    ClickAssignmentPanel(work, view, 2, TAssignPanel::IncludeWhite);
    QVERIFY(!WhiteIncluded(work, view));
    QCOMPARE(work.Assign, 0x01);
    QCOMPARE(AssignmentPanelLook(work, view, 1, TAssignPanel::IncludeWhite), Off);

    // An old project file's white flag is not part of the byte: the panels show it, and a
    // click takes it away without touching the byte.
    view.OlderFormWhite = true;
    QCOMPARE(AssignmentPanelLook(work, view, 0, TAssignPanel::IncludeWhite), On);
    ClickAssignmentPanel(work, view, 0, TAssignPanel::IncludeWhite);
    QCOMPARE(work.Assign, 0x01);
    QCOMPARE(AssignmentPanelLook(work, view, 0, TAssignPanel::IncludeWhite), Off);
    ClickAssignmentPanel(work, view, 0, TAssignPanel::IncludeWhite);
    QCOMPARE(work.Assign, 0x81);
}

void TestAssignment::clicksToggle_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<TAssignPanel>("panel");
    QTest::addColumn<int>("once");

    QTest::newRow("PON on sequence 3") << 2 << TAssignPanel::PON << 3;
    QTest::newRow("RED_1 on sequence 2") << 1 << TAssignPanel::RedLevel1 << 8;
    QTest::newRow("RED_2 on sequence 1") << 0 << TAssignPanel::RedLevel2 << 16;
    QTest::newRow("WHITE") << 0 << TAssignPanel::IncludeWhite << 0x80;
    QTest::newRow("No Assignment, already on") << 1 << TAssignPanel::Off << 0;
    QTest::newRow("no such page") << 3 << TAssignPanel::PON << 0;
    QTest::newRow("no such page, white") << -1 << TAssignPanel::IncludeWhite << 0;
}

void TestAssignment::clicksToggle()
{
    QFETCH(int, page);
    QFETCH(TAssignPanel, panel);
    QFETCH(int, once);

    Work work;
    TWorkView view;
    ClickAssignmentPanel(work, view, page, panel);
    QCOMPARE(work.Assign, once);
    ClickAssignmentPanel(work, view, page, panel);
    QCOMPARE(work.Assign, 0);
    QCOMPARE(view, TWorkView{});
}

void TestAssignment::unavailableLevelBlocksClicksAndModeChangeDropsIt()
{
    TLevels levels = AllLevels;
    levels[1] = false;
    uint8_t byte = WithoutUnavailableLevels(0x80 | 61, levels);
    QCOMPARE(byte, 0x80 | 13);
    for (int page = 0; page < 3; ++page)
        QCOMPARE(PanelLook(byte, levels, page, TAssignPanel::RedLevel2), Na);
    QCOMPARE(PanelLook(byte, levels, 2, TAssignPanel::Off), Off); // still holds level 1

    byte = Clicks(byte, {{0, TAssignPanel::RedLevel2}}, levels);
    byte = UpdateAssignment(byte, levels, 0, 1, TAssignKind::RED_2);
    QCOMPARE(byte, 0x80 | 13);

    // A stored byte is kept as read, so opening and saving a file keeps its bytes; the level's
    // panels stay unavailable while the mode disables it.
    byte = 0x30 | 2;
    QCOMPARE(Looks(byte, 2, levels), (PageLooks{Off, Na, Off, On}));
    QCOMPARE(Looks(byte, 2), (PageLooks{Off, Na, Off, On}));

    // Only a change of mode drops it.
    QCOMPARE(WithoutUnavailableLevels(byte, AllLevels), byte);
    QCOMPARE(WithoutUnavailableLevels(byte, levels), 2);
}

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

    const TLevels levels{level1, false};
    QCOMPARE(Looks(uint8_t(byte), 0, levels), page1);
    QCOMPARE(Looks(uint8_t(byte), 1, levels), page2);
    QCOMPARE(Looks(uint8_t(byte), 2, levels), page3);

    // The holder can take the stray assignment away; then nobody can give it back.
    uint8_t after = Clicks(uint8_t(byte), {{holder, TAssignPanel::RedLevel2}}, levels);
    QCOMPARE(Holder(after, TAssignKind::RED_2), 0);
    for (int page = 0; page < 3; ++page)
        QCOMPARE(PanelLook(after, levels, page, TAssignPanel::RedLevel2), Na);
    after = Clicks(after, {{holder, TAssignPanel::RedLevel2}}, levels);
    QCOMPARE(Holder(after, TAssignKind::RED_2), 0);
}

QTEST_GUILESS_MAIN(TestAssignment)
#include "tst_assignment.moc"
