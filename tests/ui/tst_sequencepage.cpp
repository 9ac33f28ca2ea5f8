#include "WindowFixture.h"
#include "core/files/ProjectFile.h"
#include "core/sequences/SceneEditing.h"
#include "core/sequences/TimeScale.h"
#include "ui/common/Keyboard.h"
#include "ui/preview/VL60_Graphics.h"
#include "ui/sequences/TabFrame.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using windowtest::readFile;
using windowtest::writeFile;

namespace {

// Replaces an edit box's text keystroke by keystroke, as a user does after selecting it all.
void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

TScene colourScene(int lowerRed, int upperRed, int range)
{
    TScene s = FreshScene();
    s.RedLower = lowerRed;
    s.RedUpper = upperRed;
    s.GreenLower = 10;
    s.GreenUpper = 20;
    s.BlueLower = 30;
    s.BlueUpper = 40;
    s.White = 50;
    s.WhiteAux = 60;
    s.ColourRange = range;
    return s;
}

// A scene on "Upper bars" with lower and upper values apart, as the page writes it (WhiteAux
// equal to White, durations from the steps): an edit of it changes only what it edits.
TScene writtenScene()
{
    TScene s = FreshScene();
    std::tie(s.RedLower, s.GreenLower, s.BlueLower) = std::tuple(11, 12, 13);
    std::tie(s.RedUpper, s.GreenUpper, s.BlueUpper) = std::tuple(21, 22, 23);
    s.White = s.WhiteAux = 31;
    s.FadeStep = 41;
    s.HoldStep = 42;
    s.ColourRange = 1;
    SetDurationsFromSteps(s);
    return s;
}

// The picture a page shows for a scene: both bar groups and white as stored.
QImage pictureOf(const TScene &s)
{
    TVL60_Graphic expected(nullptr);
    expected.SetUpperColour(sceneedit::UpperColour(s));
    expected.SetLowerColour(sceneedit::LowerColour(s));
    expected.SetWhiteColour(sceneedit::WhiteColour(s.White));
    return expected.Image();
}

// Every control of the page shows `s`, a scene whose values lie inside the controls' ranges.
void verifyShows(TFrame1 *p, const TScene &s)
{
    QVERIFY(p->RG_ColorRangeButtons[size_t(s.ColourRange)]->isChecked());
    const bool lower = s.ColourRange == 2;
    const std::array<int, 4> values{lower ? s.RedLower : s.RedUpper,
                                    lower ? s.GreenLower : s.GreenUpper,
                                    lower ? s.BlueLower : s.BlueUpper, s.White};
    for (size_t ch = 0; ch < 4; ++ch) {
        QCOMPARE(p->Slid[ch]->value(), values[ch]);
        QCOMPARE(p->Txt[ch]->text(), QString::number(values[ch]));
        QCOMPARE(p->lblPercent[ch]->text(), QString::number(values[ch] * 100 / 254) + u" %"_s);
    }
    QCOMPARE(p->scrlFade->value(), s.FadeStep);
    QCOMPARE(p->txtfade->text(), QString::number(s.FadeStep));
    QCOMPARE(p->lblfade->text(), StepTimeText(s.FadeStep));
    QCOMPARE(p->scrlHold->value(), s.HoldStep);
    QCOMPARE(p->txtHold->text(), QString::number(s.HoldStep));
    QCOMPARE(p->lblHold->text(), StepTimeText(s.HoldStep));
    QCOMPARE(p->Graphic->Image(), pictureOf(s));
}

} // namespace

Q_DECLARE_METATYPE(TScene)

class TestSequencePage : public SequencePageTestBase
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { windowtest::silenceOffscreenWarnings(); }
    void init() { startWindow(); }
    void cleanup() { stopWindow(); }
    void percentKeysOnTheSlider_data();
    void percentKeysOnTheSlider();

    void freshPage();
    void percentButtons_data();
    void percentButtons();
    void typedColourText_data();
    void typedColourText();
    void settingTheSameTextRunsNoHandler();
    void colourRangeDecidesWhatSlidersWrite_data();
    void colourRangeDecidesWhatSlidersWrite();
    void switchingRangeChangesNothingUntilASliderMoves();
    void colourDialog_data();
    void colourDialog();
    void listOperations_data();
    void listOperations();
    void addAndInsertStopAtHundredScenes();
    void selectorText_data();
    void selectorText();
    void holdBarNeverShowsZero();
    void timeBarKeys_data();
    void timeBarKeys();
    void fadeChangeTouchesOnlyTheShownScene();
    void editShowsTheSceneAndUndoShowsItAgain_data();
    void editShowsTheSceneAndUndoShowsItAgain();
    void durationsFollowOnlyABarThatMoves();
    void assignmentPanelsThroughClicksAndKeys();
    void includeWhiteIsOneChoiceForAllPages();
    void editThenSaveGivesTheCoreWritersFile();
    void openShowsEveryPage();
    void captionsFollowTheLanguage();
};

void TestSequencePage::freshPage()
{
    TFrame1 *p = page(0);
    QCOMPARE(list(0), TSceneList());
    QCOMPARE(p->StoreEnabled, 1);
    for (int ch = 0; ch < TFrame1::ChannelCount; ++ch) {
        QCOMPARE(p->SliderPosition(TFrame1::TChannel(ch)), 254);
        QCOMPARE(p->Slid[size_t(ch)]->value(), 0); // Qt's value is the level
        QCOMPARE(p->Txt[size_t(ch)]->text(), u"0"_s);
        QCOMPARE(p->lblPercent[size_t(ch)]->text(), u"0 %"_s);
    }
    QCOMPARE(p->scrlFade->value(), 0);
    QCOMPARE(p->scrlHold->value(), 1);
    QCOMPARE(p->txtfade->text(), u"0"_s);
    QCOMPARE(p->txtHold->text(), u"1"_s);
    QCOMPARE(p->lblfade->text(), u"0h 0min 0s"_s);
    QCOMPARE(p->lblHold->text(), u"0h 0min 0s 25ms"_s);
    QVERIFY(!p->txtfade->isEnabled());
    QVERIFY(!p->txtHold->isEnabled());
    QCOMPARE(p->comboScenes->count(), 1);
    QCOMPARE(p->comboScenes->currentText(), u"1"_s);
    QVERIFY(p->RG_ColorRangeButtons[0]->isChecked());
    QVERIFY(!p->lblPlayingScene->isVisible());
    QVERIFY(!p->tmr1->isActive());
    QCOMPARE(p->tmr1->interval(), 25);
    QVERIFY(p->btnPlay->isEnabled() && p->btnStop->isEnabled() && p->btnOverview->isEnabled());
    // No assignment: "No Assignment" on, the rest off.
    QVERIFY(p->pnlAss_Off->isChecked());
    for (QPushButton *panel :
         {p->pnlAss_PON, p->pnlAss_RedLevel1, p->pnlAss_RedLevel2, p->pnlincludeWhite})
        QVERIFY(!panel->isChecked() && panel->isEnabled());
}

void TestSequencePage::percentButtons_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("percent");
    QTest::newRow("red 100") << 0 << 0 << u"254"_s << u"100 %"_s;
    QTest::newRow("red 75") << 0 << 1 << u"191"_s << u"75 %"_s;
    QTest::newRow("green 50") << 1 << 2 << u"127"_s << u"50 %"_s;
    QTest::newRow("blue 25") << 2 << 3 << u"64"_s << u"25 %"_s;
    QTest::newRow("white 75") << 3 << 1 << u"191"_s << u"75 %"_s;
}

void TestSequencePage::percentButtons()
{
    QFETCH(int, channel);
    QFETCH(int, button);
    QFETCH(QString, text);
    QFETCH(QString, percent);
    TFrame1 *p = page(1);
    click(p->btnPercent[size_t(channel)][size_t(button)]);
    QCOMPARE(p->Txt[size_t(channel)]->text(), text);
    QCOMPARE(p->lblPercent[size_t(channel)]->text(), percent);
    const std::array<int32_t, 4> stored{
        list(1).CurrentScene().RedUpper, list(1).CurrentScene().GreenLower,
        list(1).CurrentScene().BlueUpper, list(1).CurrentScene().White};
    QCOMPARE(stored[size_t(channel)], text.toInt());
    // "0%" takes it back to nothing.
    click(p->btnPercent[size_t(channel)][4]);
    QCOMPARE(p->lblPercent[size_t(channel)]->text(), u"0 %"_s);
    QCOMPARE(list(1).CurrentScene(), FreshScene());
}

void TestSequencePage::typedColourText_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("pasted"); // one change of the text rather than one per key
    QTest::newRow("in range") << 0 << u"128"_s << 128 << u"128"_s << false;
    QTest::newRow("above the range") << 0 << u"300"_s << 254 << u"254"_s << false;
    QTest::newRow("too long for 32 bits") << 0 << u"99999999999999"_s << 254 << u"254"_s << true;
    QTest::newRow("letters") << 100 << u"abc"_s << 0 << u"0"_s << false;
    QTest::newRow("empty") << 100 << QString() << 0 << u"0"_s << false;
    QTest::newRow("lone minus") << 100 << u"-"_s << 0 << u"0"_s << false;
    // Typed, the minus turns into "0" at once; pasted, the number is clamped.
    QTest::newRow("negative typed") << 100 << u"-5"_s << 5 << u"5"_s << false;
    QTest::newRow("negative pasted") << 100 << u"-5"_s << 0 << u"0"_s << true;
    QTest::newRow("leading zeros typed") << 9 << u"007"_s << 7 << u"7"_s << false;
    // The slider does not move, so nothing rewrites the text as pasted.
    QTest::newRow("same value pasted") << 7 << u"007"_s << 7 << u"007"_s << true;
    // Keys beyond 254 leave the value at 254, and the text as typed.
    QTest::newRow("keys beyond the top") << 0 << u"2549"_s << 254 << u"2549"_s << false;
}

void TestSequencePage::typedColourText()
{
    QFETCH(int, before);
    QFETCH(QString, typed);
    QFETCH(int, value);
    QFETCH(QString, shown);
    QFETCH(bool, pasted);
    TFrame1 *p = page(0);
    p->SetSliderPosition(TFrame1::Green, 254 - before);
    if (pasted) {
        p->TxtGreen->selectAll();
        p->TxtGreen->insert(typed);
    } else {
        typeInto(p->TxtGreen, typed);
    }
    QCOMPARE(p->SliderPosition(TFrame1::Green), 254 - value);
    QCOMPARE(p->TxtGreen->text(), shown);
    QCOMPARE(list(0).CurrentScene().GreenUpper, value);
    QCOMPARE(list(0).CurrentScene().GreenLower, value);
}

void TestSequencePage::settingTheSameTextRunsNoHandler()
{
    TFrame1 *p = page(0);
    typeInto(p->TxtRed, u"12"_s);
    list(0).CurrentScene().RedUpper = 99; // behind the page's back
    // The same text once more is no change: nothing is stored.
    p->TxtRed->setText(u"12"_s);
    QCOMPARE(list(0).CurrentScene().RedUpper, 99);
    // The same slider position neither.
    p->SlidRed->setValue(p->SlidRed->value());
    QCOMPARE(list(0).CurrentScene().RedUpper, 99);
    // A real change runs the handler, which stores the page.
    p->TxtRed->setText(u"13"_s);
    QCOMPARE(list(0).CurrentScene().RedUpper, 13);
}

void TestSequencePage::colourRangeDecidesWhatSlidersWrite_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("lowerRed");
    QTest::addColumn<int>("upperRed");
    QTest::addColumn<int>("lowerGreen");
    QTest::addColumn<int>("upperGreen");
    QTest::newRow("all bars") << 0 << 200 << 200 << 20 << 20;
    QTest::newRow("upper bars") << 1 << 5 << 200 << 10 << 20;
    QTest::newRow("lower bars") << 2 << 200 << 6 << 10 << 20;
}

void TestSequencePage::colourRangeDecidesWhatSlidersWrite()
{
    QFETCH(int, range);
    QFETCH(int, lowerRed);
    QFETCH(int, upperRed);
    QFETCH(int, lowerGreen);
    QFETCH(int, upperGreen);
    TFrame1 *p = page(2);
    list(2).ReplaceScenes({colourScene(5, 6, 0)});
    list(2).Scene(1).GreenLower = 10;
    list(2).Scene(1).GreenUpper = 20;
    p->ApplyImportedSequence();
    click(p->RG_ColorRangeButtons[size_t(range)]);
    QCOMPARE(list(2).Scene(1).ColourRange, range);
    // The sliders show the lower values for "Lower bars", the upper ones otherwise.
    QCOMPARE(p->TxtRed->text(), QString::number(range == 2 ? 5 : 6));
    typeInto(p->TxtRed, u"200"_s);
    const TScene &s = list(2).Scene(1);
    QCOMPARE(s.RedLower, lowerRed);
    QCOMPARE(s.RedUpper, upperRed);
    // The green slider did not move, but a slider change stores all three values.
    QCOMPARE(s.GreenLower, lowerGreen);
    QCOMPARE(s.GreenUpper, upperGreen);
    // The picture shows the bars the range edits.
    const QImage image = p->Graphic->Image();
    QVERIFY(!image.isNull());

    // White writes both white fields, whatever the range.
    click(p->btnPercent[TFrame1::White][0]);
    QCOMPARE(list(2).Scene(1).White, 254);
    QCOMPARE(list(2).Scene(1).WhiteAux, 254);
}

void TestSequencePage::switchingRangeChangesNothingUntilASliderMoves()
{
    TFrame1 *p = page(0);
    const TScene differing = colourScene(100, 200, 1);
    list(0).ReplaceScenes({differing});
    p->ApplyImportedSequence();
    QVERIFY(p->RG_ColorRangeButtons[1]->isChecked());
    click(p->RG_ColorRangeButtons[0]);
    TScene expected = differing;
    expected.ColourRange = 0;
    QCOMPARE(list(0).Scene(1), expected);
    QCOMPARE(p->TxtRed->text(), u"200"_s);
}

void TestSequencePage::colourDialog_data()
{
    QTest::addColumn<std::optional<QColor>>("answer");
    QTest::addColumn<QList<int>>("values"); // red, green, blue, white afterwards
    QTest::newRow("confirmed") << std::optional<QColor>(QColor(255, 128, 0))
                               << QList<int>{254, 128, 0, 33};
    QTest::newRow("cancelled") << std::optional<QColor>() << QList<int>{1, 2, 3, 33};
}

void TestSequencePage::colourDialog()
{
    QFETCH(std::optional<QColor>, answer);
    QFETCH(QList<int>, values);
    TFrame1 *p = page(0);
    for (int ch = 0; ch < TFrame1::ChannelCount; ++ch)
        p->Txt[size_t(ch)]->setText(QString::number(ch == 3 ? 33 : ch + 1));
    m_dialogs->colourAnswer = answer;
    QTest::mouseDClick(p->Graphic, Qt::LeftButton, {}, p->Graphic->rect().center());
    QCOMPARE(m_dialogs->colourQuestions, QList<QColor>{QColor(Qt::black)});
    for (int ch = 0; ch < TFrame1::ChannelCount; ++ch)
        QCOMPARE(p->Txt[size_t(ch)]->text(), QString::number(values[ch]));
    const TScene &s = list(0).CurrentScene();
    QCOMPARE(QList<int>({s.RedUpper, s.GreenUpper, s.BlueUpper, s.White}), values);
}

void TestSequencePage::listOperations_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("countAfter");
    QTest::addColumn<int>("currentAfter");
    // Scene n is made recognisable by its red value n; the list expected afterwards by red.
    QTest::addColumn<QList<int>>("reds");
    QTest::newRow("add while 2 of 5")
        << 5 << 2 << u"add"_s << 6 << 6 << QList<int>{1, 2, 3, 4, 5, 0};
    QTest::newRow("insert while 2 of 3")
        << 3 << 2 << u"insert"_s << 4 << 2 << QList<int>{1, 2, 2, 3};
    QTest::newRow("delete while 2 of 3") << 3 << 2 << u"delete"_s << 2 << 2 << QList<int>{1, 3};
    QTest::newRow("delete the only scene") << 1 << 1 << u"delete"_s << 1 << 1 << QList<int>{0};
    QTest::newRow("up on the last") << 3 << 3 << u"up"_s << 3 << 3 << QList<int>{1, 2, 3};
    QTest::newRow("up") << 3 << 1 << u"up"_s << 3 << 2 << QList<int>{1, 2, 3};
    QTest::newRow("down on the first") << 3 << 1 << u"down"_s << 3 << 1 << QList<int>{1, 2, 3};
    QTest::newRow("down") << 3 << 3 << u"down"_s << 3 << 2 << QList<int>{1, 2, 3};
}

void TestSequencePage::listOperations()
{
    QFETCH(int, count);
    QFETCH(int, current);
    QFETCH(QString, operation);
    QFETCH(int, countAfter);
    QFETCH(int, currentAfter);
    QFETCH(QList<int>, reds);
    TFrame1 *p = page(1);
    QList<TScene> scenes;
    for (int n = 1; n <= count; ++n) {
        TScene s = FreshScene();
        s.RedLower = s.RedUpper = n;
        s.FadeStep = 10 * n;
        s.HoldStep = 40 + n;
        s.ColourRange = n == count ? 2 : 0;
        SetDurationsFromSteps(s);
        scenes << s;
    }
    list(1).ReplaceScenes(scenes);
    p->ApplyImportedSequence();
    p->GotoScene(current);

    QPushButton *button = operation == u"add"      ? p->btnadd
                          : operation == u"insert" ? p->btnInsert
                          : operation == u"delete" ? p->btnDelete
                          : operation == u"up"     ? p->btnPreviousScene
                                                   : p->btnNextScene;
    click(button);

    QCOMPARE(list(1).Count(), countAfter);
    QCOMPARE(list(1).Current(), currentAfter);
    QList<int> redsAfter;
    for (int n = 1; n <= list(1).Count(); ++n)
        redsAfter << list(1).Scene(n).RedLower;
    QCOMPARE(redsAfter, reds);
    // The selector lists 1 … N and shows the current scene; the page shows that scene.
    QCOMPARE(p->comboScenes->count(), countAfter);
    QCOMPARE(p->comboScenes->itemText(countAfter - 1), QString::number(countAfter));
    QCOMPARE(p->comboScenes->currentText(), QString::number(currentAfter));
    QCOMPARE(p->scrlFade->value(), list(1).CurrentScene().FadeStep);
    QCOMPARE(p->TxtRed->text(), QString::number(list(1).CurrentScene().RedLower));

    if (operation == u"add") {
        // Black, with the last scene's steps and colour range.
        const TScene &added = list(1).CurrentScene();
        QCOMPARE(added.FadeStep, 10 * count);
        QCOMPARE(added.HoldStep, 40 + count);
        QCOMPARE(added.ColourRange, 2);
        QCOMPARE(added.HoldMs, StepDuration(40 + count));
        QVERIFY(p->RG_ColorRangeButtons[2]->isChecked());
    }
    if (operation == u"delete" && count == 1) {
        // A scene of all zeros; the page shows its hold step 0 as 1 and gives it the 25 ms of
        // step 1, and the step stays 0 until the page stores the scene.
        TScene shown;
        shown.HoldMs = 25;
        QCOMPARE(list(1).Scene(1), shown);
        QCOMPARE(p->scrlHold->value(), 1);
        QCOMPARE(p->lblfade->text(), u"0h 0min 0s"_s);
    }
}

void TestSequencePage::addAndInsertStopAtHundredScenes()
{
    TFrame1 *p = page(0);
    for (int i = 0; i < 98; ++i)
        click(p->btnadd);
    QCOMPARE(list(0).Count(), 99);
    click(p->btnInsert);
    QCOMPARE(list(0).Count(), 100);
    const TSceneList full = list(0);
    click(p->btnadd);
    click(p->btnInsert);
    QCOMPARE(list(0), full);
    QCOMPARE(p->comboScenes->count(), 100);
}

void TestSequencePage::selectorText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("textAfterEditing");
    QTest::newRow("a listed number") << u"7"_s << 7 << u"7"_s;
    QTest::newRow("two digits") << u"10"_s << 10 << u"10"_s;
    QTest::newRow("beyond the list") << u"11"_s << 1 << u"1"_s;
    QTest::newRow("zero") << u"0"_s << 4 << u"4"_s;
    QTest::newRow("letters") << u"x"_s << 4 << u"4"_s;
    QTest::newRow("empty counts as 1") << QString() << 1 << u"1"_s;
    QTest::newRow("emptied, then a number") << u"\b7"_s << 7 << u"7"_s;
}

void TestSequencePage::selectorText()
{
    QFETCH(QString, typed);
    QFETCH(int, current);
    QFETCH(QString, textAfterEditing);
    TFrame1 *p = page(0);
    QList<TScene> scenes;
    for (int n = 1; n <= 10; ++n) {
        TScene s = FreshScene();
        s.BlueUpper = s.BlueLower = 20 * n;
        scenes << s;
    }
    list(0).ReplaceScenes(scenes);
    p->ApplyImportedSequence();
    p->GotoScene(4);

    QLineEdit *edit = p->comboScenes->lineEdit();
    if (typed.startsWith(u'\b')) {
        typeInto(edit, {});
        QTest::keyClicks(edit, typed.mid(1)); // replaces the selected "1"
    } else {
        typeInto(edit, typed);
    }
    // An emptied selector reads "1" at once, and scene 1 shows while the user goes on editing.
    QCOMPARE(edit->text(), typed.isEmpty() ? u"1"_s : typed.remove(u'\b'));
    if (typed.isEmpty()) {
        QCOMPARE(list(0).Current(), 1);
        QCOMPARE(p->TxtBlue->text(), u"20"_s);
    }
    QTest::keyClick(edit, Qt::Key_Return); // editing ends
    QCOMPARE(list(0).Current(), current);
    QCOMPARE(p->comboScenes->currentText(), textAfterEditing);
    QCOMPARE(p->TxtBlue->text(), QString::number(20 * current));
    // Nothing typed reaches outside the list.
    QCOMPARE(list(0).Count(), 10);
}

void TestSequencePage::holdBarNeverShowsZero()
{
    TFrame1 *p = page(0);
    p->scrlHold->setValue(40);
    p->scrlHold->setValue(0);
    QCOMPARE(p->scrlHold->value(), 1);
    QCOMPARE(p->txtHold->text(), u"1"_s);
    QCOMPARE(p->lblHold->text(), u"0h 0min 0s 25ms"_s);
    QCOMPARE(list(0).CurrentScene().HoldStep, 1);
    QCOMPARE(list(0).CurrentScene().HoldMs, 25);

    // A scene from a file with hold step 0 is shown as step 1 and keeps its 0 until stored.
    TScene zero = FreshScene();
    zero.HoldStep = 0;
    zero.HoldMs = 0;
    TScene other = FreshScene();
    other.HoldStep = 50;
    SetDurationsFromSteps(other);
    list(0).ReplaceScenes({other, zero});
    p->ApplyImportedSequence();
    p->GotoScene(2);
    QCOMPARE(p->scrlHold->value(), 1);
    QCOMPARE(list(0).Scene(2).HoldMs, 25);
    QCOMPARE(list(0).Scene(2).HoldStep, 0);
    click(p->btnPercent[TFrame1::Red][0]);
    QCOMPARE(list(0).Scene(2).HoldStep, 1);
}

void TestSequencePage::timeBarKeys_data()
{
    QTest::addColumn<bool>("fade"); // else the hold bar
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("step");

    // Right and Up lengthen, Left and Down shorten, the page keys by ten steps, Home and End
    // to the ends; the hold bar's end is step 1, since step 0 is no hold time.
    for (const bool fade : {true, false}) {
        const char *bar = fade ? "fade" : "hold";
        const int lowest = fade ? 0 : 1;
        auto row = [&](const char *key, int code, int from, int step) {
            QTest::addRow("%s, %s from %d", bar, key, from) << fade << code << from << step;
        };
        row("Right", Qt::Key_Right, lowest, lowest + 1);
        row("Right", Qt::Key_Right, 40, 41);
        row("Up", Qt::Key_Up, 40, 41);
        row("Left", Qt::Key_Left, 40, 39);
        row("Down", Qt::Key_Down, 40, 39);
        row("Down", Qt::Key_Down, lowest, lowest);
        row("Page Up", Qt::Key_PageUp, 40, 50);
        row("Page Down", Qt::Key_PageDown, 40, 30);
        row("Home", Qt::Key_Home, 40, lowest);
        row("End", Qt::Key_End, 40, 254);
        row("Up", Qt::Key_Up, 254, 254);
    }
}

void TestSequencePage::timeBarKeys()
{
    QFETCH(bool, fade);
    QFETCH(int, key);
    QFETCH(int, from);
    QFETCH(int, step);

    for (int index = 0; index < 3; ++index) {
        TFrame1 *p = page(index);
        QScrollBar *bar = fade ? p->scrlFade : p->scrlHold;
        bar->setValue(from);
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key(key));
        const TScene &scene = list(index).CurrentScene();
        QCOMPARE(fade ? scene.FadeStep : scene.HoldStep, step);
        QCOMPARE(bar->value(), step);
    }
}

void TestSequencePage::fadeChangeTouchesOnlyTheShownScene()
{
    TFrame1 *p = page(2);
    click(p->btnadd);
    click(p->btnadd);
    const TSceneList before = list(2);
    QCOMPARE(list(2).Current(), 3);
    p->scrlFade->setValue(41);
    QCOMPARE(p->txtfade->text(), u"41"_s);
    QCOMPARE(p->lblfade->text(), u"0h 0min 1s 500ms"_s);
    TScene expected = before.Scene(3);
    expected.FadeStep = 41;
    expected.FadeMs = 1500;
    QCOMPARE(list(2).Scene(3), expected);
    QCOMPARE(list(2).Scene(1), before.Scene(1));
    QCOMPARE(list(2).Scene(2), before.Scene(2));
}

void TestSequencePage::editShowsTheSceneAndUndoShowsItAgain_data()
{
    QTest::addColumn<int>("edit");
    QTest::addColumn<TScene>("expected");
    const auto after = [](auto change) {
        TScene s = writtenScene();
        change(s);
        return s;
    };
    QTest::newRow("green slider") << 0 << after([](TScene &s) { s.GreenUpper = 100; });
    QTest::newRow("red edit box") << 1 << after([](TScene &s) { s.RedUpper = 77; });
    QTest::newRow("blue percent") << 2 << after([](TScene &s) { s.BlueUpper = 127; });
    QTest::newRow("colour dialog") << 3 << after([](TScene &s) {
        std::tie(s.RedUpper, s.GreenUpper, s.BlueUpper) = std::tuple(254, 0, 22);
    });
    QTest::newRow("white slider") << 4 << after([](TScene &s) { s.White = s.WhiteAux = 200; });
    QTest::newRow("lower bars") << 5 << after([](TScene &s) { s.ColourRange = 2; });
    QTest::newRow("fade bar") << 6 << after([](TScene &s) {
        s.FadeStep = 58;
        s.FadeMs = 10000;
    });
    QTest::newRow("hold bar to its left end") << 7 << after([](TScene &s) {
        s.HoldStep = 1;
        s.HoldMs = 25;
    });
}

void TestSequencePage::editShowsTheSceneAndUndoShowsItAgain()
{
    QFETCH(int, edit);
    QFETCH(TScene, expected);
    TFrame1 *p = page(0);
    const TScene first = colourScene(1, 2, 0);
    const TScene before = writtenScene();
    list(0).ReplaceScenes({first, before});
    p->ApplyImportedSequence();
    p->GotoScene(2); // shows it, and is the state an undo comes back to
    verifyShows(p, before);

    switch (edit) {
    case 0:
        p->SlidGreen->setValue(100);
        break;
    case 1:
        typeInto(p->TxtRed, u"77"_s);
        break;
    case 2:
        click(p->btnPercent[TFrame1::Blue][2]);
        break;
    case 3:
        m_dialogs->colourAnswer = QColor(255, 0, 22);
        QTest::mouseDClick(p->Graphic, Qt::LeftButton, {}, p->Graphic->rect().center());
        break;
    case 4:
        p->SlidWhite->setValue(200);
        break;
    case 5:
        click(p->RG_ColorRangeButtons[2]);
        break;
    case 6:
        p->scrlFade->setValue(58);
        break;
    case 7:
        p->scrlHold->setValue(0);
        break;
    }
    QCOMPARE(list(0).Scene(2), expected);
    QCOMPARE(list(0).Scene(1), first);
    verifyShows(p, expected);

    windowtest::action(*m_window, "mnuUndo")->trigger();
    QCOMPARE(list(0).Scene(2), before);
    QCOMPARE(list(0).Current(), 2);
    verifyShows(p, before);
}

void TestSequencePage::durationsFollowOnlyABarThatMoves()
{
    // Durations from a file that do not match their steps stay until a bar moves on showing
    // the scene; a hold step of 0 always moves the bar (through 0 to 1), so it gets its 25 ms.
    TFrame1 *p = page(0);
    QList<TScene> scenes(4, FreshScene());
    scenes[0].FadeStep = 10;
    scenes[0].HoldStep = 4;
    SetDurationsFromSteps(scenes[0]);
    scenes[1] = scenes[0]; // same steps as scene 1
    scenes[1].FadeMs = scenes[1].HoldMs = 999;
    scenes[2] = scenes[1];
    scenes[2].FadeStep = 20; // another fade step, the same hold step
    scenes[3] = scenes[1];
    scenes[3].HoldStep = 0;
    list(0).ReplaceScenes(scenes);
    p->ApplyImportedSequence();

    const QList<std::array<int, 3>> expected{// scene, FadeMs, HoldMs once shown
                                             {2, 999, 999},
                                             {3, 500, 999},
                                             {4, 250, 25}};
    for (const auto &[n, fadeMs, holdMs] : expected) {
        click(p->btnPreviousScene); // up to scene n
        QCOMPARE(list(0).Current(), n);
        QCOMPARE(list(0).Scene(n).FadeMs, fadeMs);
        QCOMPARE(list(0).Scene(n).HoldMs, holdMs);
    }
}

void TestSequencePage::assignmentPanelsThroughClicksAndKeys()
{
    TFrame1 *p1 = page(0);
    TFrame1 *p2 = page(1);
    TFrame1 *p3 = m_window->SequenceFrames[2];

    // Power-on level to sequence 2 with the mouse.
    click(p2->pnlAss_PON);
    QCOMPARE(m_window->CurrentWork().Assignment(), 2);
    QCOMPARE(m_window->Assignment(), 2);
    QVERIFY(p2->pnlAss_PON->isChecked());
    QVERIFY(!p2->pnlAss_Off->isChecked());
    for (TFrame1 *other : {p1, p3}) {
        QVERIFY(!other->pnlAss_PON->isEnabled());
        QVERIFY(other->pnlAss_Off->isChecked());
    }

    // Reduction level 1 to sequence 2 with the keyboard.
    p2->pnlAss_RedLevel1->setFocus();
    QTest::keyClick(p2->pnlAss_RedLevel1, Qt::Key_Space);
    QCOMPARE(m_window->CurrentWork().Assignment(), 2 + 8);
    QVERIFY(!p1->pnlAss_RedLevel1->isEnabled());

    // Clicking it again takes it away.
    click(p2->pnlAss_PON);
    QCOMPARE(m_window->CurrentWork().Assignment(), 8);
    QVERIFY(p1->pnlAss_PON->isEnabled());
    QVERIFY(!p1->pnlAss_PON->isChecked());

    // A click on a disabled panel does nothing.
    click(p1->pnlAss_RedLevel1);
    QCOMPARE(m_window->CurrentWork().Assignment(), 8);

    // "No Assignment" on page 2 frees everything it held; clicked again it stays on.
    click(p2->pnlAss_Off);
    QCOMPARE(m_window->CurrentWork().Assignment(), 0);
    QVERIFY(p2->pnlAss_Off->isChecked());
    click(p2->pnlAss_Off);
    QVERIFY(p2->pnlAss_Off->isChecked());
    for (TFrame1 *other : {p1, p3})
        QVERIFY(other->pnlAss_RedLevel1->isEnabled());

    // Sequence 1 the power-on level, sequence 3 both reduction levels.
    click(p1->pnlAss_PON);
    click(p3->pnlAss_RedLevel1);
    click(p3->pnlAss_RedLevel2);
    QCOMPARE(m_window->CurrentWork().Assignment(), 1 + 12 + 48);
}

void TestSequencePage::includeWhiteIsOneChoiceForAllPages()
{
    TFrame1 *p2 = page(1);
    click(p2->pnlincludeWhite);
    QCOMPARE(m_window->CurrentWork().Assignment(), 0x80);
    QCOMPARE(m_window->IncludeWhite(), 1);
    TFrame1 *p3 = page(2);
    QVERIFY(p3->pnlincludeWhite->isChecked());
    click(p3->pnlincludeWhite);
    QCOMPARE(m_window->CurrentWork().Assignment(), 0);
    QVERIFY(!page(1)->pnlincludeWhite->isChecked());
    // Assistive technology toggles a panel rather than clicking it; that counts the same.
    p3->pnlincludeWhite->toggle();
    QCOMPARE(m_window->CurrentWork().Assignment(), 0x80);
    p3->pnlAss_Off->toggle(); // "No Assignment" is already on: it stays on
    QVERIFY(p3->pnlAss_Off->isChecked());
}

void TestSequencePage::editThenSaveGivesTheCoreWritersFile()
{
    TFrame1 *p = page(0);
    click(p->btnPercent[TFrame1::Red][1]);
    click(p->btnadd);
    typeInto(p->TxtBlue, u"99"_s);
    p->scrlFade->setValue(40);
    p->scrlHold->setValue(58);
    click(p->RG_ColorRangeButtons[2]);
    typeInto(p->TxtGreen, u"5"_s);
    click(page(2)->pnlAss_RedLevel1);

    m_dialogs->fileAnswer = path(u"edited.lmt"_s);
    m_window->Speichern1()->trigger();
    QVERIFY(m_dialogs->messages.isEmpty());
    QCOMPARE(readFile(path(u"edited.lmt"_s)), ProjectFileBytes(m_window->CurrentWork()));
    const QByteArray bytes = readFile(path(u"edited.lmt"_s));
    QVERIFY(bytes.contains("\r\n0,191,191,0,0,0,0,0,0,0,1,0,25,0\r\n"));
    QVERIFY(bytes.contains("\r\n0,0,0,5,0,99,99,0,0,40,58,1000,10000,2\r\n"));

    // Open gives the same work back.
    const Work saved = m_window->CurrentWork();
    m_window->mnuNeu()->trigger();
    m_window->ffnen2()->trigger();
    for (size_t i = 0; i < 3; ++i)
        QCOMPARE(m_window->CurrentWork().Sequences[i].Scenes(), saved.Sequences[i].Scenes());
    QCOMPARE(m_window->CurrentWork().Assignment(), saved.Assignment());
}

void TestSequencePage::openShowsEveryPage()
{
    Work work = m_window->CurrentWork();
    for (int i = 0; i < 3; ++i) {
        QList<TScene> scenes;
        for (int n = 0; n <= i; ++n)
            scenes << colourScene(10 * (i + 1) + n, 100 + n, i);
        work.Sequences[size_t(i)].ReplaceScenes(scenes);
    }
    work.Assign = 0x80 | 3 | 4;
    QVERIFY(!WriteProjectFile(path(u"three.lmt"_s), work));
    m_dialogs->fileAnswer = path(u"three.lmt"_s);
    m_window->ffnen2()->trigger();
    QVERIFY2(m_dialogs->messages.isEmpty(), qPrintable(m_dialogs->messages.join(u'\n')));

    for (int i = 0; i < 3; ++i) {
        TFrame1 *p = m_window->SequenceFrames[size_t(i)];
        QCOMPARE(p->comboScenes->count(), i + 1);
        QCOMPARE(p->comboScenes->currentText(), u"1"_s);
        QVERIFY(p->RG_ColorRangeButtons[size_t(i)]->isChecked());
        // Range 2 shows the lower values, 0 and 1 the upper ones.
        QCOMPARE(p->TxtRed->text(), QString::number(i == 2 ? 30 : 100));
        QCOMPARE(p->TxtWhite->text(), u"50"_s);
        QCOMPARE(p->Graphic->Image(), [&] {
            TVL60_Graphic expected(nullptr);
            const TScene &s = work.Sequences[size_t(i)].Scene(1);
            expected.SetUpperColour(sceneedit::UpperColour(s));
            expected.SetLowerColour(sceneedit::LowerColour(s));
            expected.SetWhiteColour(sceneedit::WhiteColour(s.White));
            return expected.Image();
        }());
    }
    TFrame1 *p1 = m_window->SequenceFrames[0];
    TFrame1 *p3 = m_window->SequenceFrames[2];
    QVERIFY(p1->pnlincludeWhite->isChecked());
    QVERIFY(p3->pnlAss_PON->isChecked());
    QVERIFY(p1->pnlAss_RedLevel1->isChecked());
    QVERIFY(!p1->pnlAss_PON->isEnabled());

    // A damaged file changes no page.
    writeFile(path(u"bad.lmt"_s), "VL60_RGBW\r\n1,2\r\n");
    m_dialogs->fileAnswer = path(u"bad.lmt"_s);
    m_window->ffnen2()->trigger();
    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_window->SequenceFrames[2]->comboScenes->count(), 3);
    QVERIFY(p3->pnlAss_PON->isChecked());

    // New puts every page back to the fresh state.
    m_window->mnuNeu()->trigger();
    for (TFrame1 *p : m_window->SequenceFrames) {
        QCOMPARE(p->comboScenes->count(), 1);
        QCOMPARE(p->TxtRed->text(), u"0"_s);
        QCOMPARE(p->txtHold->text(), u"1"_s);
        QVERIFY(p->RG_ColorRangeButtons[0]->isChecked());
        QVERIFY(p->pnlAss_Off->isChecked() && !p->pnlincludeWhite->isChecked());
    }
}

void TestSequencePage::captionsFollowTheLanguage()
{
    TFrame1 *p = page(0);
    QCOMPARE(WithoutMnemonic(p->btnadd->text()), u"Add scene"_s);
    QCOMPARE(p->btnPlay->accessibleName(), u"Play"_s);
    QCOMPARE(p->btnNextScene->accessibleName(), u"Scene down"_s);
    QCOMPARE(p->pnlAss_PON->accessibleName(), u"Power On Level"_s);
    QCOMPARE(p->Graphic->accessibleName(), u"Luminaire"_s);
    m_window->mnuLanguageClick(u"Deutsch"_s);
    for (TFrame1 *frame : m_window->SequenceFrames) {
        QCOMPARE(WithoutMnemonic(frame->btnadd->text()), u"Szene hinzufügen"_s);
        QCOMPARE(frame->RG_ColorRange->title(), u"Auswahl Farbstreifen"_s);
        QCOMPARE(WithoutMnemonic(frame->lblChannel[TFrame1::White]->text()), u"Weiß"_s);
        QCOMPARE(WithoutMnemonic(frame->lblAss_Off->text()), u"keine Zuweisung"_s);
        QCOMPARE(frame->btnStop->accessibleName(), u"Stopp"_s);
        QCOMPARE(frame->btnPreviousScene->accessibleName(), u"Szene auf"_s);
        QCOMPARE(frame->Graphic->accessibleName(), u"Leuchte"_s);
        QCOMPARE(frame->pnlAss_RedLevel2->accessibleName(), u"Reduzierwert 2"_s);
    }
}

void TestSequencePage::percentKeysOnTheSlider_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("after");
    // Page Up and Page Down step to the next percent button's level; Home is the top, 100 %.
    QTest::newRow("0, Page Up") << 0 << int(Qt::Key_PageUp) << 64;
    QTest::newRow("64, Page Up") << 64 << int(Qt::Key_PageUp) << 127;
    QTest::newRow("100, Page Up") << 100 << int(Qt::Key_PageUp) << 127;
    QTest::newRow("200, Page Up") << 200 << int(Qt::Key_PageUp) << 254;
    QTest::newRow("254, Page Up") << 254 << int(Qt::Key_PageUp) << 254;
    QTest::newRow("254, Page Down") << 254 << int(Qt::Key_PageDown) << 191;
    QTest::newRow("191, Page Down") << 191 << int(Qt::Key_PageDown) << 127;
    QTest::newRow("100, Page Down") << 100 << int(Qt::Key_PageDown) << 64;
    QTest::newRow("0, Page Down") << 0 << int(Qt::Key_PageDown) << 0;
    QTest::newRow("Home") << 100 << int(Qt::Key_Home) << 254;
    QTest::newRow("End") << 100 << int(Qt::Key_End) << 0;
    QTest::newRow("arrow up") << 100 << int(Qt::Key_Up) << 101;
}

void TestSequencePage::percentKeysOnTheSlider()
{
    QFETCH(int, before);
    QFETCH(int, key);
    QFETCH(int, after);
    TFrame1 *p = page(0);
    p->SlidBlue->setValue(before);
    p->SlidBlue->setFocus();
    QTest::keyClick(p->SlidBlue, Qt::Key(key));
    QCOMPARE(list(0).CurrentScene().BlueUpper, after);
    QCOMPARE(p->TxtBlue->text(), QString::number(after));
    // The buttons stay buttons out of the Tab chain.
    QPushButton *button = p->btnPercent[TFrame1::Blue][1];
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    button->click();
    QCOMPARE(list(0).CurrentScene().BlueUpper, 191);
    QCOMPARE(p->window()->focusWidget(), static_cast<QWidget *>(p->SlidBlue));
}

QTEST_MAIN(TestSequencePage)
#include "tst_sequencepage.moc"
