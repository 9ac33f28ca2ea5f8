#include "core/basic/BasicRules.h"
#include "core/config/Device.h"
#include "core/work/WorkView.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
enum ModeItem
{
    ReductionOff = 0,
    At0V = 1,
    At230V = 2,
    ByTimer = 3
};

// The work and the view the pages share, as the editor keeps them.
struct Editor
{
    Work work;
    TWorkView view;

    void selectMode(int item) { ChooseReductionMode(work, view, item); }
    void showFeatureWord(uint8_t fw) { ShowFeatureWord(work, view, fw); }
    TPanelLook look(int page, TAssignPanel panel) const
    {
        return AssignmentPanelLook(work, view, page, panel);
    }
};

tDevices Profile(int pon, int red1, int red2, std::array<int, 4> times, uint16_t preset)
{
    tDevices device;
    device.Standard_PONLevel = pon;
    device.Standard_RedLevel1 = red1;
    device.Standard_RedLevel2 = red2;
    device.Standard_TimeA = times[0];
    device.Standard_TimeB = times[1];
    device.Standard_TimeC = times[2];
    device.Standard_TimeD = times[3];
    device.Feature_Word_Preset = preset;
    return device;
}
} // namespace

class TestBasicSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshPage();
    void percentText_data();
    void percentText();
    void typedLevel_data();
    void typedLevel();
    void typedPercentShowsItself();
    void timeText_data();
    void timeText();
    void shownValues_data();
    void shownValues();
    void modeChoice_data();
    void modeChoice();
    void reselectingTheModeRunsNothing();
    void timerModeKeepsAllAssignments();
    void modeChangeClearsWhiteFlagOutsideTheByte_data();
    void modeChangeClearsWhiteFlagOutsideTheByte();
    void showFeatureWordTimer_data();
    void showFeatureWordTimer();
    void showFeatureWordWithoutMode_data();
    void showFeatureWordWithoutMode();
    void loadStandardValues_data();
    void loadStandardValues();
    void loadStandardValuesReplacesFileValues();
};

void TestBasicSettings::freshPage()
{
    // A page just built: every field 0, "Reduction Off" selected without a mode choice, so
    // both reduction levels stay enabled and the diagram is still shown.
    const Editor e;
    QCOMPARE(e.work.Basic, TBasicSettings{});
    QCOMPARE(e.view.Mode.Item, int(ReductionOff));
    QVERIFY(!e.view.Mode.TimeControls);
    QVERIFY(e.view.Mode.Diagram);
    QCOMPARE(e.view.Mode.ReductionLevels, assignment::AllLevels);
    QVERIFY(!e.view.OlderFormWhite);
}

void TestBasicSettings::percentText_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("text");
    QTest::newRow("254") << 254 << u"100%"_s;
    QTest::newRow("191") << 191 << u"75%"_s;
    QTest::newRow("127") << 127 << u"50%"_s;
    QTest::newRow("64") << 64 << u"25%"_s;
    QTest::newRow("253 truncates") << 253 << u"99%"_s;
    QTest::newRow("2 truncates") << 2 << u"0%"_s;
}

void TestBasicSettings::percentText()
{
    QFETCH(int, level);
    QFETCH(QString, text);
    QCOMPARE(basic::PercentText(level), text);
}

void TestBasicSettings::typedLevel_data()
{
    QTest::addColumn<int>("levelBefore");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("shown");

    QTest::newRow("300 below 254") << 100 << u"300"_s << 254 << u"254"_s;
    QTest::newRow("300 at 254 keeps the text") << 254 << u"300"_s << 254 << u"300"_s;
    QTest::newRow("-5") << 100 << u"-5"_s << 0 << u"0"_s;
    QTest::newRow("-5 at 0 keeps the text") << 0 << u"-5"_s << 0 << u"-5"_s;
    QTest::newRow("letters") << 100 << u"ab"_s << 0 << u"0"_s;
    QTest::newRow("letters at 0") << 0 << u"ab"_s << 0 << u"0"_s;
    QTest::newRow("lone minus") << 100 << u"-"_s << 0 << u"0"_s;
    QTest::newRow("empty") << 100 << QString() << 0 << u"0"_s;
    QTest::newRow("blank") << 100 << u" 12"_s << 0 << u"0"_s;
    QTest::newRow("007") << 100 << u"007"_s << 7 << u"7"_s;
    QTest::newRow("007 at 7 keeps the text") << 7 << u"007"_s << 7 << u"007"_s;
    QTest::newRow("+12") << 100 << u"+12"_s << 12 << u"12"_s;
    QTest::newRow("huge") << 100 << u"99999999999999"_s << 254 << u"254"_s;
    QTest::newRow("huge negative") << 100 << u"-99999999999999"_s << 0 << u"0"_s;

    // A percentage sets the smallest level that shows it; the percent buttons' levels follow.
    QTest::newRow("0%") << 100 << u"0%"_s << 0 << u"0"_s;
    QTest::newRow("1%") << 100 << u"1%"_s << 3 << u"3"_s;
    QTest::newRow("50 %") << 100 << u"50 %"_s << 127 << u"127"_s;
    QTest::newRow("25%") << 100 << u"25%"_s << 64 << u"64"_s;
    QTest::newRow("75%") << 100 << u"75%"_s << 191 << u"191"_s;
    QTest::newRow("79%") << 100 << u"79%"_s << 201 << u"201"_s;
    QTest::newRow("80%") << 100 << u"80%"_s << 204 << u"204"_s;
    QTest::newRow("100%") << 100 << u"100%"_s << 254 << u"254"_s;
    QTest::newRow("101%") << 100 << u"101%"_s << 254 << u"254"_s;
    QTest::newRow("-5%") << 100 << u"-5%"_s << 0 << u"0"_s;
    QTest::newRow("80% at 204 keeps the text") << 204 << u"80%"_s << 204 << u"80%"_s;
    QTest::newRow("abc%") << 100 << u"abc%"_s << 0 << u"0"_s;
    QTest::newRow("lone %") << 100 << u"%"_s << 0 << u"0"_s;
    QTest::newRow("two blanks") << 100 << u"50  %"_s << 0 << u"0"_s;
}

void TestBasicSettings::typedLevel()
{
    QFETCH(int, levelBefore);
    QFETCH(QString, typed);
    QFETCH(int, level);
    QFETCH(QString, shown);

    const basic::TTypedLevel result = basic::TypedLevel(levelBefore, typed);
    QCOMPARE(result.Level, level);
    QCOMPARE(result.Text, shown);
}

void TestBasicSettings::typedPercentShowsItself()
{
    // Every percentage gives a level that shows it, and the level below shows less.
    for (int n = 0; n <= 100; ++n) {
        const std::optional<int> level = basic::LevelFromPercentText(QString::number(n) + u'%');
        QVERIFY(level);
        QCOMPARE(basic::PercentText(*level), QString::number(n) + u'%');
        if (*level > 0)
            QVERIFY(basic::PercentText(*level - 1) != basic::PercentText(*level));
    }
}

void TestBasicSettings::timeText_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");

    QTest::newRow("0") << 0 << 0 << 0;
    QTest::newRow("1") << 1 << 0 << 5;
    QTest::newRow("11") << 11 << 0 << 55;
    QTest::newRow("12") << 12 << 1 << 0;
    QTest::newRow("102") << 102 << 8 << 30;
}

void TestBasicSettings::timeText()
{
    QFETCH(int, position);
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QCOMPARE(basic::TimeHours(position), hours);
    QCOMPARE(basic::TimeMinutes(position), minutes);
}

void TestBasicSettings::shownValues_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("time");

    QTest::newRow("255") << 255 << 254 << 102;
    QTest::newRow("in both ranges") << 100 << 100 << 100;
    QTest::newRow("above the times") << 150 << 150 << 102;
    QTest::newRow("103") << 103 << 103 << 102;
    QTest::newRow("negative") << -5 << 0 << 0;
    QTest::newRow("ends") << 0 << 0 << 0;
}

void TestBasicSettings::shownValues()
{
    // What the controls show of a value a file or a profile brings; a profile's standard value
    // is stored so (a file's stays as it is, see tst_files).
    QFETCH(int, stored);
    QFETCH(int, level);
    QFETCH(int, time);
    QCOMPARE(basic::ShownLevel(stored), level);
    QCOMPARE(basic::ShownTime(stored), time);
    QCOMPARE(basic::PositionFromLevel(basic::ShownLevel(stored)), 254 - level);
}

void TestBasicSettings::modeChoice_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("featureWord");
    QTest::addColumn<bool>("level1");
    QTest::addColumn<int>("assignment");

    // From the timer mode with power-on on sequence 1, both reduction levels on sequence 3,
    // white included.
    QTest::newRow("Reduction Off clears bits 2-5") << int(ReductionOff) << 0 << false << 0x81;
    QTest::newRow("0V clears bits 4-5") << int(At0V) << 4 << true << 0x8D;
    QTest::newRow("230V clears bits 4-5") << int(At230V) << 2 << true << 0x8D;
}

void TestBasicSettings::modeChoice()
{
    QFETCH(int, item);
    QFETCH(int, featureWord);
    QFETCH(bool, level1);
    QFETCH(int, assignment);

    Editor e;
    e.selectMode(ByTimer);
    e.work.Assign = 0x80 | 61;

    e.selectMode(item);
    QCOMPARE(e.view.Mode.Item, item);
    QCOMPARE(e.work.Basic.FeatureWord, featureWord);
    QVERIFY(!e.view.Mode.TimeControls);
    QVERIFY(!e.view.Mode.Diagram);
    QCOMPARE(e.view.Mode.ReductionLevels, (assignment::TLevels{level1, false}));
    QCOMPARE(e.work.Assign, assignment);
    QVERIFY(WhiteIncluded(e.work, e.view));
    for (int page = 0; page < 3; ++page) {
        QCOMPARE(e.look(page, TAssignPanel::RedLevel2), TPanelLook::Unavailable);
        if (!level1)
            QCOMPARE(e.look(page, TAssignPanel::RedLevel1), TPanelLook::Unavailable);
    }
    QCOMPARE(e.look(0, TAssignPanel::PON), TPanelLook::On);
}

void TestBasicSettings::reselectingTheModeRunsNothing()
{
    // The mode choice runs only when the selected item changes: a FeatureWord a file brought,
    // higher bits included, survives selecting the item it already shows.
    Editor e;
    e.selectMode(At230V);
    e.work.Basic.FeatureWord = 0x42;
    e.work.Assign = 0x31;
    const Editor before = e;
    e.selectMode(At230V);
    QCOMPARE(e.work, before.work);
    QCOMPARE(e.view, before.view);
}

void TestBasicSettings::timerModeKeepsAllAssignments()
{
    Editor e;
    e.selectMode(At0V);
    ClickAssignmentPanel(e.work, e.view, 1, TAssignPanel::PON);
    ClickAssignmentPanel(e.work, e.view, 2, TAssignPanel::RedLevel1);
    QCOMPARE(e.look(0, TAssignPanel::RedLevel2), TPanelLook::Unavailable);

    e.selectMode(ByTimer);
    QCOMPARE(e.work.Basic.FeatureWord, 1);
    QVERIFY(e.view.Mode.TimeControls);
    QVERIFY(e.view.Mode.Diagram);
    QCOMPARE(e.view.Mode.ReductionLevels, assignment::AllLevels);
    QCOMPARE(e.work.Assign, 2 + 12);
    for (int page = 0; page < 3; ++page)
        QCOMPARE(e.look(page, TAssignPanel::RedLevel2), TPanelLook::Off);
}

void TestBasicSettings::modeChangeClearsWhiteFlagOutsideTheByte_data()
{
    QTest::addColumn<int>("itemBefore");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("byte");
    QTest::addColumn<bool>("white");

    QTest::newRow("timer to off, flag only") << int(ByTimer) << int(ReductionOff) << 0x01 << false;
    QTest::newRow("off to timer, flag only") << int(ReductionOff) << int(ByTimer) << 0x01 << false;
    QTest::newRow("0V to 230V, flag only") << int(At0V) << int(At230V) << 0x05 << false;
    QTest::newRow("0V to 230V, bit 7 set") << int(At0V) << int(At230V) << 0x85 << true;
}

void TestBasicSettings::modeChangeClearsWhiteFlagOutsideTheByte()
{
    QFETCH(int, itemBefore);
    QFETCH(int, item);
    QFETCH(int, byte);
    QFETCH(bool, white);

    Editor e;
    e.selectMode(itemBefore);
    e.work.Assign = uint8_t(byte);
    e.view.OlderFormWhite = true; // as an old project file gives it, apart from the byte
    QCOMPARE(e.look(1, TAssignPanel::IncludeWhite), TPanelLook::On);
    e.selectMode(item);
    QCOMPARE(WhiteIncluded(e.work, e.view), white);
    QCOMPARE(e.work.Assign & 0x80, byte & 0x80);
    QCOMPARE(e.look(1, TAssignPanel::IncludeWhite), white ? TPanelLook::On : TPanelLook::Off);
    QCOMPARE(assignment::Holder(e.work.Assign, TAssignKind::PON), 1);
}

void TestBasicSettings::showFeatureWordTimer_data()
{
    QTest::addColumn<int>("itemBefore");
    QTest::addColumn<int>("featureWord");

    QTest::newRow("timer already selected keeps 0x41") << int(ByTimer) << 0x41;
    QTest::newRow("other item selected gives 1") << int(At230V) << 1;
    QTest::newRow("item 0 selected gives 1") << int(ReductionOff) << 1;
}

void TestBasicSettings::showFeatureWordTimer()
{
    QFETCH(int, itemBefore);
    QFETCH(int, featureWord);

    Editor e;
    e.selectMode(itemBefore);
    e.work.Basic.FeatureWord = 0x41; // as Open stores it before showing it
    e.showFeatureWord(0x41);
    QCOMPARE(e.view.Mode.Item, int(ByTimer));
    QCOMPARE(e.work.Basic.FeatureWord, featureWord);
    QVERIFY(e.view.Mode.TimeControls);
    QVERIFY(e.view.Mode.Diagram);
    // The view alone gives the same controls, as the page shows a work it did not read.
    Editor again;
    again.selectMode(itemBefore);
    QCOMPARE(basic::ShownFeatureWordControls(again.view.Mode, 0x41), e.view.Mode);
}

void TestBasicSettings::showFeatureWordWithoutMode_data()
{
    QTest::addColumn<int>("fw");
    QTest::newRow("3") << 3;
    QTest::newRow("5") << 5;
    QTest::newRow("6") << 6;
    QTest::newRow("7") << 7;
    QTest::newRow("0xFF") << 0xFF;
}

void TestBasicSettings::showFeatureWordWithoutMode()
{
    QFETCH(int, fw);

    Editor e;
    e.selectMode(ByTimer);
    e.work.Basic.FeatureWord = fw;
    e.showFeatureWord(uint8_t(fw));
    QCOMPARE(e.view.Mode.Item, int(ByTimer));
    QCOMPARE(e.work.Basic.FeatureWord, fw);
    QVERIFY(!e.view.Mode.TimeControls);
    QVERIFY(!e.view.Mode.Diagram);
    QVERIFY(e.view.Mode.ReductionLevels[1]);
}

void TestBasicSettings::loadStandardValues_data()
{
    QTest::addColumn<tDevices>("device");
    QTest::addColumn<TBasicSettings>("settings");
    QTest::addColumn<int>("item");

    QTest::newRow("all missing") << Profile(255, 255, 255, {255, 255, 255, 255}, 0xFFFF)
                                 << TBasicSettings{254, 254, 254, 102, 102, 102, 102, 0} << 0;
    QTest::newRow("typical, 0V") << Profile(254, 127, 50, {30, 60, 20, 90}, 4)
                                 << TBasicSettings{254, 127, 50, 30, 60, 20, 90, 4} << 1;
    QTest::newRow("timer, high byte of preset ignored")
        << Profile(0, 1, 2, {0, 1, 2, 3}, 0x0101) << TBasicSettings{0, 1, 2, 0, 1, 2, 3, 1} << 3;
    QTest::newRow("negative clamps")
        << Profile(-3, 0, 0, {-1, 0, 0, 0}, 0) << TBasicSettings{0, 0, 0, 0, 0, 0, 0, 0} << 0;
}

void TestBasicSettings::loadStandardValues()
{
    QFETCH(tDevices, device);
    QFETCH(TBasicSettings, settings);
    QFETCH(int, item);

    Editor e;
    LoadStandardValues(e.work, e.view, device);
    QCOMPARE(e.work.Basic, settings);
    QCOMPARE(e.view.Mode.Item, item);
    QCOMPARE(e.view.Mode.Diagram, item == 3);
    QCOMPARE(e.view.Mode.TimeControls, item == 3);
    // Start-up runs no mode choice for "Reduction Off": both levels stay enabled.
    QCOMPARE(e.view.Mode.ReductionLevels[1], item == 0 || item == 3);
}

void TestBasicSettings::loadStandardValuesReplacesFileValues()
{
    // A file may have brought values the controls cannot show; New and a device change must
    // not keep them.
    Editor e;
    const tDevices device = Profile(255, 254, 0, {102, 0, 0, 0}, 1);
    LoadStandardValues(e.work, e.view, device);
    e.work.Basic.PONLevel = 255;
    e.work.Basic.TimeA = 200;
    e.work.Basic.RedLevel2 = -7;

    LoadStandardValues(e.work, e.view, device);
    QCOMPARE(e.work.Basic.PONLevel, 254);
    QCOMPARE(e.work.Basic.TimeA, 102);
    QCOMPARE(e.work.Basic.RedLevel2, 0);
}

QTEST_GUILESS_MAIN(TestBasicSettings)
#include "tst_basicsettings.moc"
