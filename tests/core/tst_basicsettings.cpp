#include "core/basic/BasicSettingsModel.h"
#include "core/config/Device.h"
#include "core/sequences/Assignment.h"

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

// The page and the shared assignment, as the main window owns them.
struct Editor
{
    TBasicSettingsModel basic;
    TAssignmentState assignment;

    void selectMode(int item) { basic.SelectMode(item, assignment); }
    void showFeatureWord(uint8_t fw) { basic.ShowFeatureWord(fw, assignment); }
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
    void construction();
    void percentText_data();
    void percentText();
    void editBox_data();
    void editBox();
    void percentButtons_data();
    void percentButtons();
    void timeDisplay_data();
    void timeDisplay();
    void fieldEqualsWhatTheControlShows_data();
    void fieldEqualsWhatTheControlShows();
    void modeChoice_data();
    void modeChoice();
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

void TestBasicSettings::construction()
{
    const TBasicSettingsModel m;
    QCOMPARE(m.Settings, TBasicSettings{});
    for (TLevel level : {TLevel::PON, TLevel::RedLevel1, TLevel::RedLevel2}) {
        QCOMPARE(m.LevelPosition(level), 254);
        QCOMPARE(m.LevelEditText(level), u"0"_s);
        QCOMPARE(m.LevelPercentText(level), u"0%"_s);
    }
    QCOMPARE(m.SelectedMode(), 0);
    QVERIFY(!m.TimeControlsEnabled());
    QVERIFY(m.DiagramVisible());
    QVERIFY(m.ReductionLevel1Enabled());
    QVERIFY(m.ReductionLevel2Enabled());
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
    TBasicSettingsModel m;
    m.SetLevelPosition(TLevel::RedLevel1, 254 - level);
    QCOMPARE(m.Settings.RedLevel1, level);
    QCOMPARE(m.LevelEditText(TLevel::RedLevel1), QString::number(level));
    QCOMPARE(m.LevelPercentText(TLevel::RedLevel1), text);
}

void TestBasicSettings::editBox_data()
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
    QTest::newRow("+12") << 100 << u"+12"_s << 12 << u"12"_s;
    QTest::newRow("huge") << 100 << u"99999999999999"_s << 254 << u"254"_s;
    QTest::newRow("huge negative") << 100 << u"-99999999999999"_s << 0 << u"0"_s;
}

void TestBasicSettings::editBox()
{
    QFETCH(int, levelBefore);
    QFETCH(QString, typed);
    QFETCH(int, level);
    QFETCH(QString, shown);

    TBasicSettingsModel m;
    m.SetLevelEditText(TLevel::PON, QString::number(levelBefore));
    QCOMPARE(m.Settings.PONLevel, levelBefore);

    m.SetLevelEditText(TLevel::PON, typed);
    QCOMPARE(m.Settings.PONLevel, level);
    QCOMPARE(m.LevelPosition(TLevel::PON), 254 - level);
    QCOMPARE(m.LevelEditText(TLevel::PON), shown);
    QCOMPARE(m.Settings.RedLevel1, 0);
}

void TestBasicSettings::percentButtons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("level");
    QTest::newRow("100%") << 0 << 254;
    QTest::newRow("75%") << 1 << 191;
    QTest::newRow("50%") << 2 << 127;
    QTest::newRow("25%") << 3 << 64;
    QTest::newRow("0%") << 4 << 0;
}

void TestBasicSettings::percentButtons()
{
    QFETCH(int, button);
    QFETCH(int, level);

    TBasicSettingsModel m;
    m.PutLevel(TLevel::RedLevel2, 255); // already at the top for "100%": field must still follow
    m.ClickPercentButton(TLevel::RedLevel2, button);
    QCOMPARE(m.Settings.RedLevel2, level);
    QCOMPARE(m.LevelPosition(TLevel::RedLevel2), 254 - level);
    QCOMPARE(m.LevelEditText(TLevel::RedLevel2), QString::number(level));
}

void TestBasicSettings::timeDisplay_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("expectedPosition");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");

    QTest::newRow("0") << 0 << 0 << 0 << 0;
    QTest::newRow("1") << 1 << 1 << 0 << 5;
    QTest::newRow("11") << 11 << 11 << 0 << 55;
    QTest::newRow("12") << 12 << 12 << 1 << 0;
    QTest::newRow("102") << 102 << 102 << 8 << 30;
    QTest::newRow("150 clamps") << 150 << 102 << 8 << 30;
}

void TestBasicSettings::timeDisplay()
{
    QFETCH(int, position);
    QFETCH(int, expectedPosition);
    QFETCH(int, hours);
    QFETCH(int, minutes);

    TBasicSettingsModel m;
    m.SetTimePosition(2, position);
    QCOMPARE(m.TimePosition(2), expectedPosition);
    QCOMPARE(m.Settings.TimeC, expectedPosition);
    QCOMPARE(basic::TimeHours(m.TimePosition(2)), hours);
    QCOMPARE(basic::TimeMinutes(m.TimePosition(2)), minutes);
    QCOMPARE(m.Settings.TimeA + m.Settings.TimeB + m.Settings.TimeD, 0);
}

void TestBasicSettings::fieldEqualsWhatTheControlShows_data()
{
    QTest::addColumn<int>("levelBefore");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("field");

    QTest::addColumn<int>("time");
    QTest::addColumn<int>("timeField");

    QTest::newRow("255 with the bar at the top") << 254 << 255 << 254 << 200 << 102;
    QTest::newRow("255 with the bar lower") << 100 << 255 << 254 << 103 << 102;
    QTest::newRow("negative with the bar at the bottom") << 0 << -5 << 0 << -1 << 0;
    QTest::newRow("same value") << 100 << 100 << 100 << 50 << 50;
}

void TestBasicSettings::fieldEqualsWhatTheControlShows()
{
    QFETCH(int, levelBefore);
    QFETCH(int, stored);
    QFETCH(int, field);
    QFETCH(int, time);
    QFETCH(int, timeField);

    TBasicSettingsModel m;
    m.SetLevelPosition(TLevel::PON, 254 - levelBefore);
    m.PutLevel(TLevel::PON, stored);
    QCOMPARE(m.Settings.PONLevel, field);
    QCOMPARE(m.LevelPosition(TLevel::PON), 254 - field);
    QCOMPARE(m.LevelEditText(TLevel::PON), QString::number(field));

    m.SetTimePosition(0, timeField);
    m.PutTime(0, time);
    QCOMPARE(m.Settings.TimeA, timeField);
    QCOMPARE(m.TimePosition(0), timeField);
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
    e.assignment.ApplyAssignmentByte(0x80 | 61);

    e.selectMode(item);
    QCOMPARE(e.basic.SelectedMode(), item);
    QCOMPARE(e.basic.Settings.FeatureWord, featureWord);
    QVERIFY(!e.basic.TimeControlsEnabled());
    QVERIFY(!e.basic.DiagramVisible());
    QCOMPARE(e.basic.ReductionLevel1Enabled(), level1);
    QVERIFY(!e.basic.ReductionLevel2Enabled());
    QCOMPARE(e.assignment.Assignment(), assignment);
    QVERIFY(e.assignment.IncludeWhite());
    for (int page = 0; page < 3; ++page) {
        QCOMPARE(e.assignment.PanelLook(page, TAssignPanel::RedLevel2), TPanelLook::Unavailable);
        if (!level1)
            QCOMPARE(e.assignment.PanelLook(page, TAssignPanel::RedLevel1),
                     TPanelLook::Unavailable);
    }
    QCOMPARE(e.assignment.PanelLook(0, TAssignPanel::PON), TPanelLook::On);
}

void TestBasicSettings::timerModeKeepsAllAssignments()
{
    Editor e;
    e.selectMode(At0V);
    e.assignment.pnlAss_PONClick(1);
    e.assignment.pnlAss_RedLevel1Click(2);
    QCOMPARE(e.assignment.PanelLook(0, TAssignPanel::RedLevel2), TPanelLook::Unavailable);

    e.selectMode(ByTimer);
    QCOMPARE(e.basic.Settings.FeatureWord, 1);
    QVERIFY(e.basic.TimeControlsEnabled());
    QVERIFY(e.basic.DiagramVisible());
    QVERIFY(e.basic.ReductionLevel2Enabled());
    QCOMPARE(e.assignment.Assignment(), 2 + 12);
    for (int page = 0; page < 3; ++page)
        QCOMPARE(e.assignment.PanelLook(page, TAssignPanel::RedLevel2), TPanelLook::Off);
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
    e.assignment.ApplyAssignmentByte(uint8_t(byte));
    e.assignment.SetIncludeWhite(true); // as an old project file sets it, apart from the byte
    e.selectMode(item);
    QCOMPARE(e.assignment.IncludeWhite(), white);
    QCOMPARE(e.assignment.Assignment() & 0x80, byte & 0x80);
    QCOMPARE(e.assignment.PanelLook(1, TAssignPanel::IncludeWhite),
             white ? TPanelLook::On : TPanelLook::Off);
    QCOMPARE(e.assignment.Holder(TAssignKind::PON), 1);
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
    e.basic.Settings.FeatureWord = 0x41; // as Open stores it before showing it
    e.showFeatureWord(0x41);
    QCOMPARE(e.basic.SelectedMode(), int(ByTimer));
    QCOMPARE(e.basic.Settings.FeatureWord, featureWord);
    QVERIFY(e.basic.TimeControlsEnabled());
    QVERIFY(e.basic.DiagramVisible());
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
    e.basic.Settings.FeatureWord = fw;
    e.showFeatureWord(uint8_t(fw));
    QCOMPARE(e.basic.SelectedMode(), int(ByTimer));
    QCOMPARE(e.basic.Settings.FeatureWord, fw);
    QVERIFY(!e.basic.TimeControlsEnabled());
    QVERIFY(!e.basic.DiagramVisible());
    QVERIFY(e.basic.ReductionLevel2Enabled());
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
    e.basic.LoadStandardValues(device, e.assignment);
    QCOMPARE(e.basic.Settings, settings);
    QCOMPARE(e.basic.SelectedMode(), item);
    QCOMPARE(e.basic.LevelPosition(TLevel::PON), 254 - settings.PONLevel);
    QCOMPARE(e.basic.LevelEditText(TLevel::RedLevel2), QString::number(settings.RedLevel2));
    QCOMPARE(e.basic.TimePosition(3), settings.TimeD);
    QCOMPARE(e.basic.DiagramVisible(), item == 3);
    QCOMPARE(e.basic.TimeControlsEnabled(), item == 3);
}

void TestBasicSettings::loadStandardValuesReplacesFileValues()
{
    // A file brought values the controls cannot show; New and a device change must not keep
    // them just because the controls already stand at the clamped ends.
    Editor e;
    const tDevices device = Profile(255, 254, 0, {102, 0, 0, 0}, 1);
    e.basic.LoadStandardValues(device, e.assignment);
    e.basic.PutLevel(TLevel::PON, 255);
    e.basic.PutTime(0, 200);
    e.basic.SetLevelEditText(TLevel::RedLevel2, u"-7"_s);
    QCOMPARE(e.basic.Settings.PONLevel, 254);
    QCOMPARE(e.basic.Settings.TimeA, 102);

    e.basic.LoadStandardValues(device, e.assignment);
    QCOMPARE(e.basic.Settings.PONLevel, 254);
    QCOMPARE(e.basic.Settings.TimeA, 102);
    QCOMPARE(e.basic.LevelEditText(TLevel::RedLevel2), u"0"_s);
}

QTEST_GUILESS_MAIN(TestBasicSettings)
#include "tst_basicsettings.moc"
