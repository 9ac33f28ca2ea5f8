#include "FakeDialogs.h"
#include "WindowTestSupport.h"
#include "ui/app/Lumetrytool.h"
#include "ui/basic/Basic_frm.h"
#include "ui/common/Keyboard.h"
#include "ui/sequences/TabFrame.h"

#include <QAction>
#include <QButtonGroup>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using windowtest::readFile;
using windowtest::writeFile;

namespace {

enum ModeItem
{
    ReductionOff = 0,
    At0V = 1,
    At230V = 2,
    ByTimer = 3
};

// One level's controls, found by the names the rest of the program knows them by.
struct LevelView
{
    QSlider *bar;
    QLineEdit *edit;
    QLabel *percent;
};

LevelView levelView(TFrame2 *page, int level)
{
    switch (level) {
    case 0:
        return {page->PON_Level, page->edtPON, page->lblPON};
    case 1:
        return {page->Red_Level_1, page->edtRed1, page->lblRed_Level_1};
    default:
        return {page->Red_Level_2, page->edtRed2, page->lblRed_Level_2};
    }
}

int field(const TFrm_VX_Lum &window, int level)
{
    const TBasicSettings &s = window.CurrentWork().Settings();
    return level == 0 ? s.PONLevel : level == 1 ? s.RedLevel1 : s.RedLevel2;
}

// The look a sequence page gave one of its assignment panels.
TPanelLook look(const QPushButton *panel)
{
    return TPanelLook(panel->property("look").toInt());
}

QRadioButton *modeItem(TFrame2 *page, int item)
{
    return qobject_cast<QRadioButton *>(page->rgRedModeItems->button(item));
}

// Everything the page shows, as text, to compare two states of the page.
QStringList snapshot(TFrame2 *page)
{
    QStringList shown;
    for (const QSlider *s : page->findChildren<QSlider *>())
        shown << s->objectName() + u'=' + QString::number(s->value()) + u'/' +
                     QString::number(s->isEnabled());
    for (const QScrollBar *s : page->findChildren<QScrollBar *>())
        shown << s->objectName() + u'=' + QString::number(s->value()) + u'/' +
                     QString::number(s->isEnabled());
    for (const QLineEdit *e : page->findChildren<QLineEdit *>())
        shown << e->objectName() + u'=' + e->text() + u'/' + QString::number(e->isEnabled());
    for (const QLabel *l : page->findChildren<QLabel *>())
        shown << l->objectName() + u'=' + l->text() + u'/' + QString::number(l->isEnabled()) +
                     u'/' + QString::number(l->isVisibleTo(page));
    for (const QPushButton *b : page->findChildren<QPushButton *>())
        shown << b->objectName() + u'=' + QString::number(b->isEnabled());
    shown << u"mode="_s + QString::number(page->rgRedModeItems->checkedId());
    return shown;
}

} // namespace

class TestBasicPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { windowtest::silenceOffscreenWarnings(); }
    void init();
    void cleanup() { m_dir.reset(); }

    void controlsHaveTheirNamesKindsAndRanges_data();
    void controlsHaveTheirNamesKindsAndRanges();
    void typingIntoTheEditBoxes_data();
    void typingIntoTheEditBoxes();
    void trackBarShowsLevelAndPercent_data();
    void trackBarShowsLevelAndPercent();
    void percentButtons_data();
    void percentButtons();
    void timeScrollBars_data();
    void timeScrollBars();
    void timeBarKeys_data();
    void timeBarKeys();
    void handlersRunOnlyWhenAControlChanges();
    void modeChoice_data();
    void modeChoice();
    void showFeatureWord_data();
    void showFeatureWord();
    void standardValuesAllMissing();
    void deviceSelectionShowsTheNewStandardValues();
    void newOpenAndImportShowTheLevelsAsStartUp();
    void deviceChangeKeepingTheModeKeepsTheBits();
    void saveAndOpenGiveThePageBack();
    void openShowsTheModeAsReadFromNew_data();
    void openShowsTheModeAsReadFromNew();
    void undoShowsTheLevelsAsTheyWere();
    void fileValuesBeyondTheControlsStayUntilMoved();
    void captionsAndAccessibleNames_data();
    void captionsAndAccessibleNames();

private:
    std::unique_ptr<TFrm_VX_Lum> start();
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Replaces key=value lines of the shipped configuration (in its first device's section
    // when the key occurs in several).
    void editConfig(const QList<std::pair<QByteArray, QByteArray>> &lines);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_config;
    std::shared_ptr<FakeDialogs> m_dialogs;
};

void TestBasicPage::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_config = path(u"Lumetrytool_V2_05.ini"_s);
    QByteArray ini = readFile(QStringLiteral(LUMETRY_SOURCE_DIR "/Lumetrytool_V2_05.ini"));
    ini.replace("Language=NoLanguage", "Language=English");
    writeFile(m_config, ini);
    m_dialogs = std::make_shared<FakeDialogs>();
}

void TestBasicPage::editConfig(const QList<std::pair<QByteArray, QByteArray>> &lines)
{
    QByteArray ini = readFile(m_config);
    for (const auto &[from, to] : lines) {
        const qsizetype at = ini.indexOf(from);
        QVERIFY2(at >= 0, from.constData());
        ini.replace(at, from.size(), to);
    }
    writeFile(m_config, ini);
}

std::unique_ptr<TFrm_VX_Lum> TestBasicPage::start()
{
    auto window = std::make_unique<TFrm_VX_Lum>(QStringList(), m_config, m_dialogs);
    window->Terminate = [] {};
    window->SplashTimerTimer();
    return window;
}

void TestBasicPage::controlsHaveTheirNamesKindsAndRanges_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<int>("maximum"); // range 0 … maximum; -1 for controls without a range

    for (const char *bar : {"PON_Level", "Red_Level_1", "Red_Level_2"})
        QTest::newRow(bar) << QString::fromLatin1(bar) << QByteArray("QSlider") << 254;
    for (const char *bar : {"scrlTimeA", "scrlTimeB", "scrlTimeC", "scrlTimeD"})
        QTest::newRow(bar) << QString::fromLatin1(bar) << QByteArray("QScrollBar") << 102;
    for (const char *edit : {"edtPON", "edtRed1", "edtRed2"})
        QTest::newRow(edit) << QString::fromLatin1(edit) << QByteArray("QLineEdit") << -1;
    for (const char *prefix : {"btnPON", "btnRed1_", "btnRed2_"})
        for (const char *percent : {"100", "75", "50", "25", "0"}) {
            const QString name = QString::fromLatin1(prefix) + QString::fromLatin1(percent);
            QTest::newRow(qPrintable(name)) << name << QByteArray("QPushButton") << -1;
        }
    for (const char *label :
         {"PowerOnLevel",   "lbl9",         "lbl10",        "lblPON",     "lblRed_Level_1",
          "lblRed_Level_2", "lblTimeA",     "lblTimeB",     "lblTimeC",   "lblTimeD",
          "lblTimeA_H",     "lblTimeB_h",   "lblTimeC_h",   "lblTimeD_h", "lblTimeA_min",
          "lblTimeB_min",   "lblTimeC_min", "lblTimeD_min", "lbl1",       "lbl2",
          "lbl3",           "lbl4",         "lbl5",         "lbl6",       "lbl7",
          "lbl8",           "lblDevice",    "img1",         "img2"})
        QTest::newRow(label) << QString::fromLatin1(label) << QByteArray("QLabel") << -1;
    QTest::newRow("rgRedMode") << u"rgRedMode"_s << QByteArray("QGroupBox") << -1;
}

void TestBasicPage::controlsHaveTheirNamesKindsAndRanges()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, kind);
    QFETCH(int, maximum);

    auto window = start();
    TFrame2 *page = window->BasicFrame;
    const QList<QWidget *> found = page->findChildren<QWidget *>(name);
    QCOMPARE(found.size(), 1);
    QWidget *control = found.first();
    QCOMPARE(QByteArray(control->metaObject()->className()), kind);
    QVERIFY(control->layout() == nullptr);
    // Placed on the page, inside it.
    QVERIFY(!control->geometry().isEmpty());
    QVERIFY(QRect(QPoint(0, 0), QSize(800, 700)).contains(control->geometry()));
    if (auto *slider = qobject_cast<QAbstractSlider *>(control)) {
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), maximum);
    }
    QVERIFY(page->layout() == nullptr);
}

void TestBasicPage::typingIntoTheEditBoxes_data()
{
    QTest::addColumn<int>("levelBefore");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("shown");

    const auto typeOver = [](const QString &text) {
        QTestEventList keys;
        keys.addKeyClick(Qt::Key_A, Qt::ControlModifier);
        keys.addKeyClicks(text);
        return keys;
    };
    QTestEventList paste;
    paste.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    paste.addKeyClick(Qt::Key_V, Qt::ControlModifier);

    // Every keystroke is checked at once: typing "300" passes through 3 and 30.
    QTest::newRow("300 below 254") << 100 << QString() << typeOver(u"300"_s) << 254 << u"254"_s;
    QTest::newRow("300 pasted below 254") << 100 << u"300"_s << paste << 254 << u"254"_s;
    QTest::newRow("300 pasted at 254 keeps the text")
        << 254 << u"300"_s << paste << 254 << u"300"_s;
    QTestEventList append;
    append.addKeyClick(Qt::Key_End);
    append.addKeyClick(Qt::Key_0);
    QTest::newRow("0 after 254 keeps 2540") << 254 << QString() << append << 254 << u"2540"_s;
    QTest::newRow("254") << 100 << QString() << typeOver(u"254"_s) << 254 << u"254"_s;
    QTestEventList minus;
    minus.addKeyClick(Qt::Key_Home);
    minus.addKeyClick(Qt::Key_Minus);
    QTest::newRow("minus before 5 gives -5") << 5 << QString() << minus << 0 << u"0"_s;
    QTest::newRow("-5 pasted") << 100 << u"-5"_s << paste << 0 << u"0"_s;
    QTest::newRow("-5 pasted at 0 keeps the text") << 0 << u"-5"_s << paste << 0 << u"-5"_s;
    QTest::newRow("letters") << 100 << QString() << typeOver(u"ab"_s) << 0 << u"0"_s;
    QTest::newRow("letter after digits") << 100 << QString() << typeOver(u"12x"_s) << 0 << u"0"_s;
    QTest::newRow("lone minus") << 100 << QString() << typeOver(u"-"_s) << 0 << u"0"_s;
    QTestEventList backspace;
    backspace.addKeyClick(Qt::Key_End);
    backspace.addKeyClick(Qt::Key_Backspace);
    QTest::newRow("deleting the last character") << 7 << QString() << backspace << 0 << u"0"_s;
    QTest::newRow("007") << 100 << QString() << typeOver(u"007"_s) << 7 << u"7"_s;
    QTest::newRow("too long for 32 bits") << 100 << u"99999999999"_s << paste << 254 << u"254"_s;
    QTest::newRow("too long negative") << 100 << u"-99999999999"_s << paste << 0 << u"0"_s;
}

void TestBasicPage::typingIntoTheEditBoxes()
{
    QFETCH(int, levelBefore);
    QFETCH(QString, clipboard);
    QFETCH(QTestEventList, keys);
    QFETCH(int, level);
    QFETCH(QString, shown);

    auto window = start(); // the shipped preset is the timer mode: every box takes input
    TFrame2 *page = window->BasicFrame;
    for (int l = 0; l < 3; ++l) {
        const LevelView v = levelView(page, l);
        v.bar->setValue(levelBefore);
        QCOMPARE(v.edit->text(), QString::number(levelBefore));
        const std::array<int, 3> before{field(*window, 0), field(*window, 1), field(*window, 2)};
        if (!clipboard.isNull())
            QGuiApplication::clipboard()->setText(clipboard);

        keys.simulate(v.edit);
        QCOMPARE(field(*window, l), level);
        QCOMPARE(v.bar->value(), level);
        QCOMPARE(v.edit->text(), shown);
        QCOMPARE(v.percent->text(), QString::number(level * 100 / 254) + u'%');
        for (int other = 0; other < 3; ++other)
            if (other != l)
                QCOMPARE(field(*window, other), before[size_t(other)]);
    }
}

void TestBasicPage::trackBarShowsLevelAndPercent_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("percent");
    QTest::newRow("254") << 254 << u"100%"_s;
    QTest::newRow("191") << 191 << u"75%"_s;
    QTest::newRow("127") << 127 << u"50%"_s;
    QTest::newRow("64") << 64 << u"25%"_s;
    QTest::newRow("253 truncates") << 253 << u"99%"_s;
    QTest::newRow("2 truncates") << 2 << u"0%"_s;
}

void TestBasicPage::trackBarShowsLevelAndPercent()
{
    QFETCH(int, level);
    QFETCH(QString, percent);

    auto window = start();
    for (int l = 0; l < 3; ++l) {
        const LevelView v = levelView(window->BasicFrame, l);
        // One step by the keyboard lands on the level: the up key moves towards 100 %.
        v.bar->setValue(level - 1);
        QTest::keyClick(v.bar, Qt::Key_Up);
        QCOMPARE(v.bar->value(), level);
        QCOMPARE(field(*window, l), level);
        QCOMPARE(v.edit->text(), QString::number(level));
        QCOMPARE(v.percent->text(), percent);
    }
}

void TestBasicPage::percentButtons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("level");
    QTest::newRow("100%") << 0 << 254;
    QTest::newRow("75%") << 1 << 191;
    QTest::newRow("50%") << 2 << 127;
    QTest::newRow("25%") << 3 << 64;
    QTest::newRow("0%") << 4 << 0;
}

void TestBasicPage::percentButtons()
{
    QFETCH(int, button);
    QFETCH(int, level);

    auto window = start();
    TFrame2 *page = window->BasicFrame;
    const std::array<std::array<QPushButton *, 5>, 3> buttons{{
        {page->btnPON100, page->btnPON75, page->btnPON50, page->btnPON25, page->btnPON0},
        {page->btnRed1_100, page->btnRed1_75, page->btnRed1_50, page->btnRed1_25, page->btnRed1_0},
        {page->btnRed2_100, page->btnRed2_75, page->btnRed2_50, page->btnRed2_25, page->btnRed2_0},
    }};
    for (int l = 0; l < 3; ++l) {
        const LevelView v = levelView(page, l);
        QPushButton *b = buttons[size_t(l)][size_t(button)];
        QCOMPARE(b->text(), QStringLiteral("%1%").arg(QList<int>{100, 75, 50, 25, 0}[button]));
        v.edit->setText(u"x"_s); // the box shows "0", the level is 0
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(field(*window, l), level);
        QCOMPARE(v.bar->value(), level);
        QCOMPARE(v.edit->text(), QString::number(level));
        // With the bar already there, the field still takes the button's level.
        TBasicSettings &s = window->CurrentWork().Basic;
        (l == 0 ? s.PONLevel : l == 1 ? s.RedLevel1 : s.RedLevel2) = 255;
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(field(*window, l), level);
    }
}

void TestBasicPage::timeScrollBars_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("minutes");
    QTest::newRow("0") << 0 << 0 << u"0"_s << u"0"_s;
    QTest::newRow("1") << 1 << 1 << u"0"_s << u"5"_s;
    QTest::newRow("11") << 11 << 11 << u"0"_s << u"55"_s;
    QTest::newRow("12") << 12 << 12 << u"1"_s << u"0"_s;
    QTest::newRow("102") << 102 << 102 << u"8"_s << u"30"_s;
    QTest::newRow("150 stops at 102") << 150 << 102 << u"8"_s << u"30"_s;
}

void TestBasicPage::timeScrollBars()
{
    QFETCH(int, position);
    QFETCH(int, expected);
    QFETCH(QString, hours);
    QFETCH(QString, minutes);

    auto window = start();
    TFrame2 *page = window->BasicFrame;
    const std::array<QScrollBar *, 4> bars{page->scrlTimeA, page->scrlTimeB, page->scrlTimeC,
                                           page->scrlTimeD};
    const std::array<QLabel *, 4> hourLabels{page->lblTimeA_H, page->lblTimeB_h, page->lblTimeC_h,
                                             page->lblTimeD_h};
    const std::array<QLabel *, 4> minuteLabels{page->lblTimeA_min, page->lblTimeB_min,
                                               page->lblTimeC_min, page->lblTimeD_min};
    for (size_t t = 0; t < 4; ++t) {
        bars[t]->setValue(position);
        const TBasicSettings &s = window->CurrentWork().Settings();
        const std::array<int, 4> fields{s.TimeA, s.TimeB, s.TimeC, s.TimeD};
        QCOMPARE(fields[t], expected);
        QCOMPARE(hourLabels[t]->text(), hours);
        QCOMPARE(minuteLabels[t]->text(), minutes);
    }
    // One arrow step is one position.
    bars[0]->setValue(11);
    QTest::keyClick(bars[0], Qt::Key_Right);
    QCOMPARE(window->CurrentWork().Settings().TimeA, 12);
    QCOMPARE(page->lblTimeA_H->text(), u"1"_s);
    QCOMPARE(page->lblTimeA_min->text(), u"0"_s);
}

void TestBasicPage::timeBarKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("position");

    // Right and Up lengthen, Left and Down shorten by 5 minutes, Page Up and Page Down by an
    // hour; Home and End go to the ends.
    QTest::newRow("Right") << int(Qt::Key_Right) << 0 << 1;
    QTest::newRow("Up") << int(Qt::Key_Up) << 40 << 41;
    QTest::newRow("Left") << int(Qt::Key_Left) << 40 << 39;
    QTest::newRow("Down") << int(Qt::Key_Down) << 40 << 39;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 40 << 52;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 40 << 28;
    QTest::newRow("Page Up near the end") << int(Qt::Key_PageUp) << 95 << 102;
    QTest::newRow("Page Down near the start") << int(Qt::Key_PageDown) << 5 << 0;
    QTest::newRow("Home") << int(Qt::Key_Home) << 40 << 0;
    QTest::newRow("End") << int(Qt::Key_End) << 40 << 102;
}

void TestBasicPage::timeBarKeys()
{
    QFETCH(int, key);
    QFETCH(int, from);
    QFETCH(int, position);

    auto window = start();
    TFrame2 *page = window->BasicFrame;
    QVERIFY(page->scrlTimeA->isEnabled()); // the shipped preset is the timer mode
    const std::array<QScrollBar *, 4> bars{page->scrlTimeA, page->scrlTimeB, page->scrlTimeC,
                                           page->scrlTimeD};
    for (size_t t = 0; t < bars.size(); ++t) {
        bars[t]->setValue(from);
        bars[t]->setFocus();
        QTest::keyClick(bars[t], Qt::Key(key));
        QCOMPARE(bars[t]->value(), position);
        QCOMPARE(basic::TimeField(window->CurrentWork().Settings(), int(t)), position);
    }
}

void TestBasicPage::handlersRunOnlyWhenAControlChanges()
{
    auto window = start();
    TFrame2 *page = window->BasicFrame;
    TBasicSettings &settings = window->CurrentWork().Basic;

    // Set by the program, a control runs its handler like a user's change.
    page->edtRed2->setText(u"127"_s);
    QCOMPARE(window->CurrentWork().Settings().RedLevel2, 127);
    QCOMPARE(page->Red_Level_2->value(), 127);
    page->Red_Level_1->setValue(54);
    QCOMPARE(window->CurrentWork().Settings().RedLevel1, 54);
    QCOMPARE(page->edtRed1->text(), u"54"_s);
    modeItem(page, At230V)->setChecked(true);
    QCOMPARE(window->CurrentWork().Settings().FeatureWord, 2);
    QVERIFY(!page->Red_Level_2->isEnabled());

    // Set to what it already shows, it runs nothing: a field written behind the page's back
    // keeps its value.
    page->PON_Level->setValue(254);
    settings.PONLevel = 99;
    page->PON_Level->setValue(254);
    QCOMPARE(window->CurrentWork().Settings().PONLevel, 99);
    page->scrlTimeB->setValue(102);
    settings.TimeB = 7;
    page->scrlTimeB->setValue(102);
    QCOMPARE(window->CurrentWork().Settings().TimeB, 7);
    settings.FeatureWord = 0x42;
    modeItem(page, At230V)->setChecked(true);
    QTest::mouseClick(modeItem(page, At230V), Qt::LeftButton, {}, QPoint(6, 9));
    QCOMPARE(window->CurrentWork().Settings().FeatureWord, 0x42);
}

void TestBasicPage::modeChoice_data()
{
    QTest::addColumn<int>("itemBefore");
    QTest::addColumn<int>("byteBefore");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("featureWord");
    QTest::addColumn<bool>("level1");
    QTest::addColumn<bool>("level2");
    QTest::addColumn<bool>("timer");
    QTest::addColumn<int>("byteAfter");

    // White, power-on on sequence 1, reduction level 1 on sequence 2, level 2 on sequence 3.
    const int all = 0x80 | 1 | 8 | 48;
    QTest::newRow("Reduction Off")
        << int(ByTimer) << all << int(ReductionOff) << 0 << false << false << false << 0x81;
    QTest::newRow("Reduction at Signal 0V")
        << int(ByTimer) << all << int(At0V) << 4 << true << false << false << 0x89;
    QTest::newRow("Reduction at Signal 230V")
        << int(ByTimer) << all << int(At230V) << 2 << true << false << false << 0x89;
    QTest::newRow("Reduction by Timer")
        << int(At0V) << 0x89 << int(ByTimer) << 1 << true << true << true << 0x89;
    QTest::newRow("0V after Reduction Off")
        << int(ReductionOff) << 0x81 << int(At0V) << 4 << true << false << false << 0x81;
}

void TestBasicPage::modeChoice()
{
    QFETCH(int, itemBefore);
    QFETCH(int, byteBefore);
    QFETCH(int, item);
    QFETCH(int, featureWord);
    QFETCH(bool, level1);
    QFETCH(bool, level2);
    QFETCH(bool, timer);
    QFETCH(int, byteAfter);

    auto window = start();
    TFrame2 *page = window->BasicFrame;
    QTest::mouseClick(modeItem(page, itemBefore), Qt::LeftButton, {}, QPoint(6, 9));
    QCOMPARE(page->rgRedModeItems->checkedId(), itemBefore);
    window->CurrentWork().Assign = uint8_t(byteBefore); // as a file could bring it
    window->ShowAssignmentPanels();
    QSignalSpy changed(page, &TFrame2::AssignmentChanged);

    QTest::mouseClick(modeItem(page, item), Qt::LeftButton, {}, QPoint(6, 9));
    QCOMPARE(page->rgRedModeItems->checkedId(), item);
    QCOMPARE(window->CurrentWork().Settings().FeatureWord, featureWord);

    for (QWidget *w : QList<QWidget *>{page->lbl9, page->lblRed_Level_1, page->Red_Level_1,
                                       page->edtRed1, page->btnRed1_100, page->btnRed1_75,
                                       page->btnRed1_50, page->btnRed1_25, page->btnRed1_0})
        QVERIFY2(w->isEnabled() == level1, qPrintable(w->objectName()));
    for (QWidget *w : QList<QWidget *>{page->lbl10, page->lblRed_Level_2, page->Red_Level_2,
                                       page->edtRed2, page->btnRed2_100, page->btnRed2_75,
                                       page->btnRed2_50, page->btnRed2_25, page->btnRed2_0})
        QVERIFY2(w->isEnabled() == level2, qPrintable(w->objectName()));
    QVERIFY(page->PON_Level->isEnabled() && page->edtPON->isEnabled());
    for (QWidget *w : QList<QWidget *>{
             page->scrlTimeA,    page->scrlTimeB,    page->scrlTimeC,    page->scrlTimeD,
             page->lblTimeA,     page->lblTimeB,     page->lblTimeC,     page->lblTimeD,
             page->lblTimeA_H,   page->lblTimeB_h,   page->lblTimeC_h,   page->lblTimeD_h,
             page->lblTimeA_min, page->lblTimeB_min, page->lblTimeC_min, page->lblTimeD_min,
             page->lbl1,         page->lbl2,         page->lbl3,         page->lbl4,
             page->lbl5,         page->lbl6,         page->lbl7,         page->lbl8})
        QVERIFY2(w->isEnabled() == timer, qPrintable(w->objectName()));
    QCOMPARE(page->img2->isVisible(), timer);

    // The reduction-level assignments of all three pages, and what the main window holds.
    QCOMPARE(window->CurrentWork().Assignment(), byteAfter);
    QCOMPARE(window->Assignment(), byteAfter);
    QCOMPARE(window->IncludeWhite(), 1);
    QVERIFY(!changed.isEmpty());
    for (const TFrame1 *p : window->SequenceFrames) {
        if (!level1)
            QCOMPARE(look(p->pnlAss_RedLevel1), TPanelLook::Unavailable);
        if (!level2)
            QCOMPARE(look(p->pnlAss_RedLevel2), TPanelLook::Unavailable);
    }
    QCOMPARE(look(window->SequenceFrames[0]->pnlAss_PON), TPanelLook::On);
}

void TestBasicPage::showFeatureWord_data()
{
    QTest::addColumn<int>("itemBefore");
    QTest::addColumn<int>("fw");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("featureWord");
    QTest::addColumn<bool>("timer");

    QTest::newRow("0x41, timer selected") << int(ByTimer) << 0x41 << int(ByTimer) << 0x41 << true;
    QTest::newRow("0x41, 230 V selected") << int(At230V) << 0x41 << int(ByTimer) << 1 << true;
    QTest::newRow("3, timer selected") << int(ByTimer) << 3 << int(ByTimer) << 3 << false;
    QTest::newRow("3, 0 V selected") << int(At0V) << 3 << int(At0V) << 3 << false;
    QTest::newRow("4, timer selected") << int(ByTimer) << 4 << int(At0V) << 4 << false;
}

void TestBasicPage::showFeatureWord()
{
    QFETCH(int, itemBefore);
    QFETCH(int, fw);
    QFETCH(int, item);
    QFETCH(int, featureWord);
    QFETCH(bool, timer);

    auto window = start();
    TFrame2 *page = window->BasicFrame;
    modeItem(page, itemBefore)->setChecked(true);
    window->CurrentWork().Basic.FeatureWord = fw; // as Open stores it first
    page->ShowFeatureWord(uint8_t(fw));
    QCOMPARE(page->rgRedModeItems->checkedId(), item);
    QCOMPARE(window->CurrentWork().Settings().FeatureWord, featureWord);
    QCOMPARE(page->scrlTimeA->isEnabled(), timer);
    QCOMPARE(page->lblTimeD_min->isEnabled(), timer);
    QCOMPARE(page->img2->isVisible(), timer);
    // Levels follow the selected item, which ShowFeatureWord(3) leaves alone.
    QCOMPARE(page->Red_Level_2->isEnabled(), item == ByTimer);
}

void TestBasicPage::standardValuesAllMissing()
{
    editConfig({{"Feature_Word_Preset=01\r\n", ""},
                {"Standard_PONLevel=FE\r\n", ""},
                {"Standard_RedLevel1=7F\r\n", ""},
                {"Standard_RedLevel2=40\r\n", ""},
                {"Standard_TimeA=18\r\n", ""},
                {"Standard_TimeB=18\r\n", ""},
                {"Standard_TimeC=0C\r\n", ""},
                {"Standard_TimeD=0C\r\n", ""}});
    auto window = start();
    QVERIFY(m_dialogs->messages.isEmpty());
    TFrame2 *page = window->BasicFrame;
    for (int l = 0; l < 3; ++l) {
        const LevelView v = levelView(page, l);
        QCOMPARE(field(*window, l), 254);
        QCOMPARE(v.bar->value(), 254);
        QCOMPARE(v.edit->text(), u"254"_s);
        QCOMPARE(v.percent->text(), u"100%"_s);
    }
    for (QScrollBar *bar : {page->scrlTimeA, page->scrlTimeB, page->scrlTimeC, page->scrlTimeD})
        QCOMPARE(bar->value(), 102);
    QCOMPARE(window->CurrentWork().Settings().TimeD, 102);
    QCOMPARE(page->lblTimeC_h->text(), u"8"_s);
    QCOMPARE(page->lblTimeC_min->text(), u"30"_s);
    QCOMPARE(page->rgRedModeItems->checkedId(), int(ReductionOff));
    QCOMPARE(window->CurrentWork().Settings().FeatureWord, 0);
    QVERIFY(!page->img2->isVisible());
    QVERIFY(!page->scrlTimeA->isEnabled());
}

void TestBasicPage::deviceSelectionShowsTheNewStandardValues()
{
    // The second device gets values of its own: a power-on level of 100 and the 230 V mode.
    QByteArray ini = readFile(m_config);
    const qsizetype second = ini.indexOf("[VL60_W]");
    QVERIFY(second > 0);
    const QByteArray head = ini.left(second);
    QByteArray tail = ini.mid(second);
    tail.replace("Standard_PONLevel=FE", "Standard_PONLevel=64");
    tail.replace("Feature_Word_Preset=01", "Feature_Word_Preset=02");
    tail.replace("Standard_TimeA=18", "Standard_TimeA=0D");
    writeFile(m_config, head + tail);

    auto window = start();
    TFrame2 *page = window->BasicFrame;
    page->edtPON->setText(u"3"_s);
    QSignalSpy changed(page, &TFrame2::AssignmentChanged);
    window->mniDeviceClick(u"VL60_W"_s);
    QVERIFY(m_dialogs->messages.isEmpty());
    QCOMPARE(window->SelectedDevice(), u"VL60_W"_s);
    QCOMPARE(page->edtPON->text(), u"100"_s);
    QCOMPARE(page->PON_Level->value(), 100);
    QCOMPARE(page->lblPON->text(), u"39%"_s);
    QCOMPARE(page->scrlTimeA->value(), 13);
    QCOMPARE(page->lblTimeA_H->text(), u"1"_s);
    QCOMPARE(page->lblTimeA_min->text(), u"5"_s);
    QCOMPARE(page->rgRedModeItems->checkedId(), int(At230V));
    QCOMPARE(window->CurrentWork().Settings().FeatureWord, 2);
    QVERIFY(!page->Red_Level_2->isEnabled());
    QVERIFY(!page->scrlTimeA->isEnabled());
    QVERIFY(!page->img2->isVisible());
    QCOMPARE(changed.size(), 1); // level 2 became unavailable
    QCOMPARE(page->lblDevice->text(), u"Selected Device: VL60_W "_s);
}

void TestBasicPage::newOpenAndImportShowTheLevelsAsStartUp()
{
    // With the preset "Reduction Off", start-up selects the item the page shows anyway: no
    // mode choice runs, so both reduction levels stay enabled. New, and Open and Import, which
    // begin with it, show them the same, whatever mode was chosen before; only the mode choice
    // disables them.
    editConfig({{"Feature_Word_Preset=01", "Feature_Word_Preset=00"}});
    auto window = start();
    TFrame2 *page = window->BasicFrame;
    auto levels = [&] {
        QStringList shown;
        for (QWidget *w : QList<QWidget *>{page->Red_Level_1, page->edtRed1, page->btnRed1_0,
                                           page->Red_Level_2, page->edtRed2, page->btnRed2_100})
            shown << w->objectName() + u'=' + QString::number(w->isEnabled());
        for (const TFrame1 *p : window->SequenceFrames)
            for (const QPushButton *panel : {p->pnlAss_RedLevel1, p->pnlAss_RedLevel2})
                shown << panel->objectName() + u'=' + QString::number(panel->isEnabled()) + u'/' +
                             QString::number(int(look(panel)));
        return shown;
    };
    auto chooseTimerThenOff = [&] {
        QTest::mouseClick(modeItem(page, ByTimer), Qt::LeftButton, {}, QPoint(6, 9));
        QTest::mouseClick(modeItem(page, ReductionOff), Qt::LeftButton, {}, QPoint(6, 9));
        QVERIFY(!page->Red_Level_1->isEnabled() && !page->Red_Level_2->isEnabled());
        QCOMPARE(look(window->SequenceFrames[2]->pnlAss_RedLevel2), TPanelLook::Unavailable);
    };
    QCOMPARE(page->rgRedModeItems->checkedId(), int(ReductionOff));
    const QStringList atStart = snapshot(page);
    const QStringList levelsAtStart = levels();
    QVERIFY(page->Red_Level_1->isEnabled() && page->Red_Level_2->isEnabled());
    QCOMPARE(look(window->SequenceFrames[2]->pnlAss_RedLevel2), TPanelLook::Off);

    chooseTimerThenOff();
    page->edtPON->setText(u"3"_s);
    window->mnuNeu()->trigger();
    QCOMPARE(snapshot(page), atStart);
    QCOMPARE(levels(), levelsAtStart);
    QCOMPARE(window->CurrentWork().Settings().FeatureWord, 0);
    QCOMPARE(window->Assignment(), 0);

    // A file whose mode is Off, with sequence 3 on reduction level 2: opened, and exported and
    // imported again, it keeps both the levels and the assignment.
    chooseTimerThenOff();
    const QByteArray file = "VL60_RGBW\r\n254,127,50,30,60,20,90,0,48\r\n";
    writeFile(path(u"off.lmt"_s), file);
    window->OpenProjectFile(path(u"off.lmt"_s));
    QVERIFY(m_dialogs->messages.isEmpty());
    QVERIFY(page->Red_Level_1->isEnabled() && page->Red_Level_2->isEnabled());
    QCOMPARE(window->Assignment(), 48);
    QCOMPARE(look(window->SequenceFrames[2]->pnlAss_RedLevel2), TPanelLook::On);

    m_dialogs->fileAnswer = path(u"OFF.SET"_s);
    window->Vantix2()->trigger();
    chooseTimerThenOff();
    m_dialogs->messages.clear();
    window->Vantix1()->trigger();
    QVERIFY2(m_dialogs->messages.isEmpty(), qPrintable(m_dialogs->messages.join(u'\n')));
    QCOMPARE(page->rgRedModeItems->checkedId(), int(ReductionOff));
    QVERIFY(page->Red_Level_1->isEnabled() && page->Red_Level_2->isEnabled());
    QCOMPARE(window->Assignment(), 48);
    QCOMPARE(look(window->SequenceFrames[2]->pnlAss_RedLevel2), TPanelLook::On);
}

void TestBasicPage::deviceChangeKeepingTheModeKeepsTheBits()
{
    // Both devices preset "Reduction Off", the item the page shows from the start: neither
    // start-up nor the device change runs a mode choice.
    editConfig({{"Feature_Word_Preset=01", "Feature_Word_Preset=00"},
                {"Feature_Word_Preset=01", "Feature_Word_Preset=00"}});
    auto window = start();
    TFrame2 *page = window->BasicFrame;
    QCOMPARE(page->rgRedModeItems->checkedId(), int(ReductionOff));
    // Both reduction levels assigned: the start-up page keeps them available.
    window->SequenceFrames[1]->pnlAss_RedLevel1Click();
    window->SequenceFrames[2]->pnlAss_RedLevel2Click();
    const uint8_t before = window->Assignment();
    QCOMPARE(before, uint8_t(0x08 | 0x30));

    window->mniDeviceClick(u"VL60_W"_s);
    QCOMPARE(window->SelectedDevice(), u"VL60_W"_s);
    QCOMPARE(page->rgRedModeItems->checkedId(), int(ReductionOff));
    QCOMPARE(window->Assignment(), before);
    QVERIFY(page->Red_Level_1->isEnabled() && page->Red_Level_2->isEnabled());
}

void TestBasicPage::saveAndOpenGiveThePageBack()
{
    auto window = start();
    TFrame2 *page = window->BasicFrame;
    page->edtPON->selectAll();
    QTest::keyClicks(page->edtPON, u"77"_s);
    QTest::mouseClick(page->btnRed1_25, Qt::LeftButton);
    page->Red_Level_2->setValue(244);
    page->scrlTimeB->setValue(40);
    page->scrlTimeD->setValue(1);
    QTest::mouseClick(modeItem(page, At0V), Qt::LeftButton, {}, QPoint(6, 9));
    const QStringList edited = snapshot(page);
    const TBasicSettings settings = window->CurrentWork().Settings();
    QCOMPARE(settings, (TBasicSettings{77, 64, 244, 24, 40, 12, 1, 4}));

    m_dialogs->fileAnswer = path(u"page.lmt"_s);
    window->Speichern1()->trigger();
    window->mnuNeu()->trigger();
    QVERIFY(snapshot(page) != edited);

    window->ffnen2()->trigger();
    QVERIFY(m_dialogs->messages.isEmpty());
    QCOMPARE(window->CurrentWork().Settings(), settings);
    QCOMPARE(snapshot(page), edited);
}

void TestBasicPage::openShowsTheModeAsReadFromNew_data()
{
    QTest::addColumn<int>("fw");
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("timer");
    QTest::addColumn<bool>("level2");

    // New selects the timer (the shipped preset); the file's word is shown from there.
    QTest::newRow("no mode keeps New's item, timer off") << 3 << int(ByTimer) << false << true;
    QTest::newRow("timer with bit 6 kept") << 0x41 << int(ByTimer) << true << true;
    QTest::newRow("0 V") << 4 << int(At0V) << false << false;
    QTest::newRow("off") << 0 << int(ReductionOff) << false << false;
}

void TestBasicPage::openShowsTheModeAsReadFromNew()
{
    QFETCH(int, fw);
    QFETCH(int, item);
    QFETCH(bool, timer);
    QFETCH(bool, level2);

    auto window = start();
    TFrame2 *page = window->BasicFrame;
    QTest::mouseClick(modeItem(page, At230V), Qt::LeftButton, {}, QPoint(6, 9));
    // Sequence 2 on reduction level 2 as the file gives it, whatever the mode offers.
    const QByteArray file =
        "VL60_RGBW\r\n254,127,50,30,60,20,90," + QByteArray::number(fw) + ",32\r\n";
    writeFile(path(u"mode.lmt"_s), file);
    window->OpenProjectFile(path(u"mode.lmt"_s));
    QVERIFY(m_dialogs->messages.isEmpty());

    QCOMPARE(page->rgRedModeItems->checkedId(), item);
    QCOMPARE(page->scrlTimeC->isEnabled(), timer);
    QCOMPARE(page->img2->isVisible(), timer);
    QCOMPARE(page->Red_Level_2->isEnabled(), level2);
    QCOMPARE(look(window->SequenceFrames[1]->pnlAss_RedLevel2), TPanelLook::On);
    QCOMPARE(look(window->SequenceFrames[0]->pnlAss_RedLevel2), TPanelLook::Unavailable);
    // Saved again, the file is what it was.
    m_dialogs->fileAnswer = path(u"again.lmt"_s);
    window->Speichern1()->trigger();
    QCOMPARE(readFile(path(u"again.lmt"_s)).left(file.size()), file);
}

void TestBasicPage::undoShowsTheLevelsAsTheyWere()
{
    // Start-up shows "Reduction Off" without a mode choice: both levels stay enabled. Choosing
    // the mode is a step; its undo shows the page as it was before, levels included.
    editConfig({{"Feature_Word_Preset=01", "Feature_Word_Preset=00"}});
    auto window = start();
    TFrame2 *page = window->BasicFrame;
    QAction *undo = windowtest::action(*window, "mnuUndo");
    QAction *redo = windowtest::action(*window, "mnuRedo");
    const QStringList atStart = snapshot(page);
    QVERIFY(page->Red_Level_2->isEnabled());

    QTest::mouseClick(modeItem(page, ByTimer), Qt::LeftButton, {}, QPoint(6, 9));
    QTest::mouseClick(modeItem(page, ReductionOff), Qt::LeftButton, {}, QPoint(6, 9));
    QVERIFY(!page->Red_Level_2->isEnabled());
    QVERIFY(!window->SequenceFrames[2]->pnlAss_RedLevel2->isEnabled());
    const QStringList chosenOff = snapshot(page);

    undo->trigger();
    QCOMPARE(page->rgRedModeItems->checkedId(), int(ByTimer));
    QVERIFY(page->scrlTimeA->isEnabled());
    undo->trigger();
    QCOMPARE(window->CurrentWork().Settings().FeatureWord, 0);
    QCOMPARE(snapshot(page), atStart);
    QVERIFY(window->SequenceFrames[2]->pnlAss_RedLevel2->isEnabled());
    redo->trigger();
    redo->trigger();
    QCOMPARE(snapshot(page), chosenOff);
    QVERIFY(!window->SequenceFrames[2]->pnlAss_RedLevel2->isEnabled());
}

void TestBasicPage::fileValuesBeyondTheControlsStayUntilMoved()
{
    // A power-on level of 255 (the driver's "keep the last level") and times beyond the scroll
    // bars' 8 h 30 min: the page shows them at its controls' ends and the work keeps them
    // through everything but a move of that very control.
    auto window = start();
    TFrame2 *page = window->BasicFrame;
    const QByteArray file = "VL60_RGBW\r\n255,255,127,200,103,30,255,1,0\r\n";
    writeFile(path(u"beyond.lmt"_s), file);
    window->OpenProjectFile(path(u"beyond.lmt"_s));
    QVERIFY(m_dialogs->messages.isEmpty());
    const TBasicSettings read{255, 255, 127, 200, 103, 30, 255, 1};
    QCOMPARE(window->CurrentWork().Settings(), read);
    QCOMPARE(page->PON_Level->value(), 254);
    QCOMPARE(page->edtPON->text(), u"254"_s);
    QCOMPARE(page->lblPON->text(), u"100%"_s);
    QCOMPARE(page->scrlTimeA->value(), 102);
    QCOMPARE(page->lblTimeA_H->text(), u"8"_s);
    QCOMPARE(page->lblTimeA_min->text(), u"30"_s);

    // Showing other pages and coming back, another language, another control's edit and its
    // undo and redo: none of them writes the fields.
    for (int tab = 1; tab < window->pgc1->count(); ++tab)
        window->pgc1->setCurrentIndex(tab);
    window->pgc1->setCurrentIndex(0);
    window->mnuLanguageClick(u"Deutsch"_s);
    window->mnuLanguageClick(u"English"_s);
    page->Red_Level_2->setValue(10);
    windowtest::action(*window, "mnuUndo")->trigger();
    QCOMPARE(window->CurrentWork().Settings(), read);
    windowtest::action(*window, "mnuRedo")->trigger();
    QCOMPARE(window->CurrentWork().Settings().RedLevel2, 10);
    QCOMPARE(window->CurrentWork().Settings().PONLevel, 255);
    QCOMPARE(window->CurrentWork().Settings().TimeA, 200);

    // Saved, the file holds them as it did.
    m_dialogs->fileAnswer = path(u"again.lmt"_s);
    window->Speichern1()->trigger();
    QVERIFY(readFile(path(u"again.lmt"_s)).contains("\r\n255,255,10,200,103,30,255,1,0\r\n"));

    // Moved, a control stores what it shows, and moved back, its end: the file's value is gone.
    page->PON_Level->setFocus();
    QTest::keyClick(page->PON_Level, Qt::Key_Down);
    QCOMPARE(window->CurrentWork().Settings().PONLevel, 253);
    QTest::keyClick(page->PON_Level, Qt::Key_Up);
    QCOMPARE(window->CurrentWork().Settings().PONLevel, 254);
    QVERIFY(page->scrlTimeA->isEnabled()); // the timer mode
    QTest::keyClick(page->scrlTimeA, Qt::Key_Left);
    QCOMPARE(window->CurrentWork().Settings().TimeA, 101);
    // The others keep theirs.
    QCOMPARE(window->CurrentWork().Settings().RedLevel1, 255);
    QCOMPARE(window->CurrentWork().Settings().TimeD, 255);
}

void TestBasicPage::captionsAndAccessibleNames_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts"); // captions of lbl9, rgRedMode, item 3, lblTimeC, lbl5
    QTest::addColumn<QStringList>("names"); // accessible names of the bars, A and D

    QTest::newRow("English") << u"English"_s
                             << QStringList{u"Reduction Level 1"_s, u"Reduction Mode"_s,
                                            u"Reduction by Timer"_s, u"Time A red2"_s, u"h"_s}
                             << QStringList{u"PowerOnLevel"_s, u"Reduction Level 1"_s,
                                            u"Reduction Level 2"_s, u"Time A red1"_s,
                                            u"Time B red2"_s};
    QTest::newRow("Deutsch") << u"Deutsch"_s
                             << QStringList{u"Reduzierwert 1"_s, u"Reduzierbetrieb"_s,
                                            u"Reduzierung durch int. Timer"_s, u"Zeit A red2"_s,
                                            u"std"_s}
                             << QStringList{u"Einschaltwert"_s, u"Reduzierwert 1"_s,
                                            u"Reduzierwert 2"_s, u"Zeit A red1"_s,
                                            u"Zeit B red2"_s};
}

void TestBasicPage::captionsAndAccessibleNames()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, names);

    editConfig({{"Language=English", "Language=Italiano"}}); // starts in German
    auto window = start();
    TFrame2 *page = window->BasicFrame;
    modeItem(page, At230V)->setChecked(true);
    window->mnuLanguageClick(language);

    QCOMPARE((QStringList{WithoutMnemonic(page->lbl9->text()), page->rgRedMode->title(),
                          WithoutMnemonic(modeItem(page, ByTimer)->text()),
                          WithoutMnemonic(page->lblTimeC->text()), page->lbl5->text()}),
             texts);
    QCOMPARE((QStringList{page->PON_Level->accessibleName(), page->Red_Level_1->accessibleName(),
                          page->Red_Level_2->accessibleName(), page->scrlTimeA->accessibleName(),
                          page->scrlTimeD->accessibleName()}),
             names);
    QCOMPARE(page->lbl8->text(), u"min"_s);
    for (int item = 0; item < 4; ++item) // no item loses the end of its caption
        QVERIFY(modeItem(page, item)->sizeHint().width() <= modeItem(page, item)->width());
    QCOMPARE(WithoutMnemonic(page->PowerOnLevel->text()).trimmed(), names[0]);
    QCOMPARE(page->rgRedModeItems->checkedId(), int(At230V));
    QCOMPARE(window->CurrentWork().Settings().FeatureWord, 2);
}

QTEST_MAIN(TestBasicPage)
#include "tst_basicpage.moc"
