/*
 * Tests the scene list behind a page of controls, and the functions that write a control's change
 * into a single scene. The list tests start from MakeList, act on the list and compare order,
 * current scene and selector items; several keep a copy from before to show what must stay the
 * same. Scenes are numbered from 1, while Scenes() has one more entry at index 0 that is expected
 * to remain equal to TScene{}. The editing tests start from FromFile, whose values beyond the
 * controls' limits reveal whether a change stored what the page shows or left the scene alone.
 */
#include "core/sequences/SceneEditing.h"
#include "core/sequences/SceneList.h"
#include "core/sequences/TimeScale.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
// A list of count scenes told apart by RedLower = scene number, with scene current.
TSceneList MakeList(int count, int current)
{
    QList<TScene> scenes;
    for (int n = 1; n <= count; ++n) {
        TScene scene;
        scene.RedLower = n;
        // Different offsets per field expose a field that is lost or mixed up when scenes move.
        // Scene 3, for example, has White 103, fade step 43, hold step 7 and range 0.
        scene.White = 100 + n;
        scene.FadeStep = 40 + n;
        scene.HoldStep = 4 + n;
        scene.ColourRange = n % 3;
        // Has to follow the step assignments, since the durations are worked out from them.
        SetDurationsFromSteps(scene);
        scenes.append(scene);
    }
    TSceneList list;
    list.ReplaceScenes(scenes);
    // ReplaceScenes makes scene 1 current, so the wanted scene can only be chosen afterwards.
    list.GotoScene(current);
    return list;
}

// Reduces a list to the RedLower of its scenes, so that order can be compared at a glance. A scene
// appended by Add shows up as 0.
QList<int> Numbers(const TSceneList &list)
{
    QList<int> numbers;
    for (int n = 1; n <= list.Count(); ++n)
        numbers.append(list.Scene(n).RedLower);
    return numbers;
}

// A scene as a file may bring it: values beyond the controls' ranges, WhiteAux apart from
// White, hold step 0, durations that do not match the steps.
TScene FromFile(int range)
{
    TScene s;
    // Lower and upper value differ for each colour, so a test can tell which group was shown or
    // written.
    s.RedLower = 5;
    s.RedUpper = 6;
    s.GreenLower = 10;
    s.GreenUpper = 300;
    s.BlueLower = 30;
    s.BlueUpper = 40;
    s.White = 255;
    s.WhiteAux = 60;
    s.FadeStep = 255;
    s.HoldStep = 0;
    s.FadeMs = 999;
    s.HoldMs = 999;
    s.ColourRange = range;
    return s;
}

// The page's controls: the four channels, then the fade and the hold scroll bar.
enum Control
{
    // The first four values are passed to StoreChannel as the channel number, so their order must
    // stay red, green, blue, white.
    Red,
    Green,
    Blue,
    White,
    Fade,
    Hold
};

// The items a selector should offer for count scenes: "1" up to count without gaps.
QStringList Selector(int count)
{
    QStringList items;
    for (int n = 1; n <= count; ++n)
        items.append(QString::number(n));
    return items;
}
} // namespace

// Needed for the TScene columns below. The macro specialises a Qt template, so it stands at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(TScene)

class TestSceneList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshList();
    void limitOfHundred_data();
    void limitOfHundred();
    void addCopiesStepsAndRangeOfLastScene();
    void insertDuplicatesCurrent();
    void deleteMakesLastSceneCurrent();
    void deleteOnlySceneLeavesZeroScene();
    void stepping_data();
    void stepping();
    void selectorText_data();
    void selectorText();
    void replaceScenes_data();
    void replaceScenes();
    void stepTimeWritesShownSceneOnly();
    void moveCurrent_data();
    void moveCurrent();
    void applyStepsToAll_data();
    void applyStepsToAll();
    void insertAfterCurrent_data();
    void insertAfterCurrent();
    void range_data();
    void range();
    void controlChangeStoresThePage_data();
    void controlChangeStoresThePage();
    void rangeChoiceWritesOnlyTheRange();
};

void TestSceneList::freshList()
{
    const TSceneList list;
    QCOMPARE(list.Count(), 1);
    QCOMPARE(list.Current(), 1);
    // This front entry is not counted as a scene. It differs from Scene(1), which starts with hold
    // step 1 and 25 ms.
    QCOMPARE(list.Scenes().at(0), TScene{});
    const TScene &scene = list.Scene(1);
    QCOMPARE(scene.FadeStep, 0);
    QCOMPARE(scene.HoldStep, 1);
    QCOMPARE(scene.FadeMs, 0);
    QCOMPARE(scene.HoldMs, 25);
    QCOMPARE(scene.RedLower + scene.GreenUpper + scene.White + scene.ColourRange, 0);
    QCOMPARE(list.SelectorItems(), QStringList{u"1"_s});
    QCOMPARE(list.SelectorText(), u"1"_s);
}

void TestSceneList::limitOfHundred_data()
{
    QTest::addColumn<bool>("insert");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("expectedCount");

    QTest::newRow("add at 99") << false << 99 << 100;
    QTest::newRow("add at 100") << false << 100 << 100;
    QTest::newRow("insert at 99") << true << 99 << 100;
    QTest::newRow("insert at 100") << true << 100 << 100;
}

void TestSceneList::limitOfHundred()
{
    QFETCH(bool, insert);
    QFETCH(int, count);
    QFETCH(int, expectedCount);

    TSceneList list = MakeList(count, 50);
    const TSceneList before = list;
    insert ? list.Insert() : list.Add();
    QCOMPARE(list.Count(), expectedCount);
    QCOMPARE(list.SelectorItems(), Selector(expectedCount));
    // Where the count cannot grow, the refused call must leave the list equal to its copy from
    // before.
    if (count == expectedCount)
        QCOMPARE(list, before);
}

void TestSceneList::addCopiesStepsAndRangeOfLastScene()
{
    // Scene 2 is current while scene 5 is last, so copying from the wrong one shows: fade step 45
    // and hold step 9 are expected, not 42 and 6.
    TSceneList list = MakeList(5, 2);
    QVERIFY(list.Add());
    QCOMPARE(list.Count(), 6);
    QCOMPARE(list.Current(), 6);
    QCOMPARE(list.SelectorItems(), Selector(6));
    QCOMPARE(list.SelectorText(), u"6"_s);

    // Colours and white stay 0 in the new scene; that is why the numbers below end in 0.
    TScene expected;
    expected.FadeStep = list.Scene(5).FadeStep;
    expected.HoldStep = list.Scene(5).HoldStep;
    expected.ColourRange = list.Scene(5).ColourRange;
    expected.FadeMs = StepDuration(expected.FadeStep);
    expected.HoldMs = StepDuration(expected.HoldStep);
    QCOMPARE(list.Scene(6), expected);
    QCOMPARE(Numbers(list), (QList<int>{1, 2, 3, 4, 5, 0}));
}

void TestSceneList::insertDuplicatesCurrent()
{
    TSceneList list = MakeList(3, 2);
    const TScene second = list.Scene(2);
    // False does not mean failure here: the list has grown, but the page needs no refresh. The
    // copy goes behind scene 2, which stays current with the same values.
    QVERIFY2(!list.Insert(), "the page keeps showing scene 2 without a refresh");
    QCOMPARE(list.Count(), 4);
    QCOMPARE(list.Current(), 2);
    QCOMPARE(list.Scene(2), second);
    QCOMPARE(list.Scene(3), second);
    QCOMPARE(Numbers(list), (QList<int>{1, 2, 2, 3}));
    QCOMPARE(list.SelectorItems(), Selector(4));
}

void TestSceneList::deleteMakesLastSceneCurrent()
{
    TSceneList list = MakeList(3, 2);
    QVERIFY(list.Delete());
    QCOMPARE(Numbers(list), (QList<int>{1, 3}));
    // Two scenes are left, and the last of them becomes current.
    QCOMPARE(list.Current(), 2);
    QCOMPARE(list.SelectorItems(), Selector(2));

    // From {1, 3} the first scene goes. The scene marked 3 moves up to place 1, and the front
    // entry of Scenes() must not be disturbed by that.
    list.GotoScene(1);
    list.Delete();
    QCOMPARE(Numbers(list), QList<int>{3});
    QCOMPARE(list.Current(), 1);
    QCOMPARE(list.Scenes().at(0), TScene{});
}

void TestSceneList::deleteOnlySceneLeavesZeroScene()
{
    // All 13 fields 0, hold step included: the page that shows it gives it its hold time.
    TSceneList list = MakeList(1, 1);
    // Deleting the only scene reports success but empties it in place, so the count stays 1. The
    // result differs from the scene of a new list, whose hold step is 1.
    QVERIFY(list.Delete());
    QCOMPARE(list.Count(), 1);
    QCOMPARE(list.Current(), 1);
    QCOMPARE(list.Scene(1), TScene{});
    QCOMPARE(list.SelectorItems(), Selector(1));
}

void TestSceneList::stepping_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("expected");

    QTest::newRow("up in the middle") << true << 2 << 3;
    // There is no wrap-around: at either end the current scene stays and the call returns false.
    QTest::newRow("up on the last") << true << 3 << 3;
    QTest::newRow("down in the middle") << false << 2 << 1;
    QTest::newRow("down on the first") << false << 1 << 1;
}

void TestSceneList::stepping()
{
    QFETCH(bool, up);
    QFETCH(int, current);
    QFETCH(int, expected);

    TSceneList list = MakeList(3, current);
    const bool moved = up ? list.SceneUp() : list.SceneDown();
    QCOMPARE(moved, expected != current);
    QCOMPARE(list.Current(), expected);
    QCOMPARE(list.Count(), 3);
}

void TestSceneList::selectorText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("expected");

    QTest::newRow("listed number") << u"3"_s << true << 3;
    QTest::newRow("empty counts as 1") << QString() << true << 1;
    // A refused text leaves scene 2 current.
    QTest::newRow("beyond the list") << u"4"_s << false << 2;
    QTest::newRow("zero") << u"0"_s << false << 2;
    // The text has to match an item exactly; "03" is refused although scene 3 exists.
    QTest::newRow("leading zero") << u"03"_s << false << 2;
    QTest::newRow("letters") << u"x"_s << false << 2;
}

void TestSceneList::selectorText()
{
    QFETCH(QString, text);
    QFETCH(bool, selected);
    QFETCH(int, expected);

    TSceneList list = MakeList(3, 2);
    QCOMPARE(list.SelectByText(text), selected);
    QCOMPARE(list.Current(), expected);
    // GotoScene accepts 1 up to the count. Scene 0 is refused as well, although Scenes() has an
    // entry at that index.
    QVERIFY(!list.GotoScene(0));
    QVERIFY(!list.GotoScene(4));
    QCOMPARE(list.Current(), expected);
}

void TestSceneList::replaceScenes_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("expectedCount");
    QTest::addColumn<bool>("allTaken");

    QTest::newRow("none") << 0 << 1 << true;
    QTest::newRow("three") << 3 << 3 << true;
    QTest::newRow("hundred") << 100 << 100 << true;
    // The first 100 scenes are kept, and the false result tells the caller that some were dropped.
    QTest::newRow("hundred and one") << 101 << 100 << false;
}

void TestSceneList::replaceScenes()
{
    QFETCH(int, given);
    QFETCH(int, expectedCount);
    QFETCH(bool, allTaken);

    QList<TScene> scenes(given);
    for (int i = 0; i < given; ++i) {
        scenes[i].RedLower = i + 1;
        scenes[i].HoldStep = 0; // taken as it is; only the page turns it into 1
    }
    // Starting with five scenes and scene 4 current shows that both the old contents and the old
    // choice are replaced.
    TSceneList list = MakeList(5, 4);
    QCOMPARE(list.ReplaceScenes(scenes), allTaken);
    QCOMPARE(list.Count(), expectedCount);
    QCOMPARE(list.Current(), 1);
    QCOMPARE(list.Scenes().at(0), TScene{});
    QCOMPARE(list.SelectorItems(), Selector(expectedCount));
    // An empty input still leaves one scene, a fresh one. Otherwise the last scene taken must be
    // unchanged: for 101 given scenes that is number 100, at index 99.
    if (given == 0)
        QCOMPARE(list.Scene(1), FreshScene());
    else
        QCOMPARE(list.Scene(expectedCount), scenes.at(expectedCount - 1));
}

void TestSceneList::stepTimeWritesShownSceneOnly()
{
    TSceneList list = MakeList(4, 3);
    const TSceneList before = list;

    // StepTime writes the duration of the step into the current scene and returns it as text: step
    // 41 is 1500 ms.
    QCOMPARE(list.StepTime(TPhase::Fade, 41), u"0h 0min 1s 500ms"_s);
    QCOMPARE(list.Scene(3).FadeMs, 1500);
    QCOMPARE(list.Scene(3).HoldMs, before.Scene(3).HoldMs);

    // Hold step 0 is timed like step 1, so 25 ms are stored although the text reads 0s.
    QCOMPARE(list.StepTime(TPhase::Hold, 0), u"0h 0min 0s"_s);
    QCOMPARE(list.Scene(3).HoldMs, 25);
    // Step 255 lies beyond the controls' highest step, 254, and gives a duration of 0.
    list.StepTime(TPhase::Hold, 255);
    QCOMPARE(list.Scene(3).HoldMs, 0);

    for (int n : {1, 2, 4})
        QCOMPARE(list.Scene(n), before.Scene(n));
}

void TestSceneList::moveCurrent_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("earlier");
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<int>("newCurrent");

    // The order column lists the old numbers in their new places: scene 3 of 4 changes places with
    // scene 2, giving {1, 3, 2, 4}, and is then number 2.
    QTest::newRow("earlier in the middle") << 4 << 3 << true << QList<int>{1, 3, 2, 4} << 2;
    QTest::newRow("earlier on the first") << 4 << 1 << true << QList<int>{1, 2, 3, 4} << 1;
    QTest::newRow("later in the middle") << 4 << 2 << false << QList<int>{1, 3, 2, 4} << 3;
    QTest::newRow("later on the last") << 4 << 4 << false << QList<int>{1, 2, 3, 4} << 4;
    QTest::newRow("later to the end") << 4 << 3 << false << QList<int>{1, 2, 4, 3} << 4;
    QTest::newRow("only scene") << 1 << 1 << false << QList<int>{1} << 1;
}

void TestSceneList::moveCurrent()
{
    QFETCH(int, count);
    QFETCH(int, current);
    QFETCH(bool, earlier);
    QFETCH(QList<int>, order);
    QFETCH(int, newCurrent);

    TSceneList list = MakeList(count, current);
    const TSceneList before = list;
    const bool changed = earlier ? list.MoveCurrentEarlier() : list.MoveCurrentLater();
    // At either end the number stays the same and the call must report no change.
    QCOMPARE(changed, newCurrent != current);
    QCOMPARE(Numbers(list), order);
    QCOMPARE(list.Current(), newCurrent);
    // The scene travels whole, and the one shown is still the one that moved.
    QCOMPARE(list.CurrentScene(), before.Scene(current));
    // Moving earlier from place 1 must not swap the scene with the front entry.
    QCOMPARE(list.Scenes().first(), TScene{});
}

void TestSceneList::applyStepsToAll_data()
{
    QTest::addColumn<int>("holdStep");
    QTest::addColumn<int>("expectedHoldStep");
    QTest::addColumn<int>("expectedHoldMs");

    QTest::newRow("ordinary steps") << 7 << 7 << StepDuration(7);
    QTest::newRow("hold step 0 goes out as 1") << 0 << 1 << 25;
}

void TestSceneList::applyStepsToAll()
{
    QFETCH(int, holdStep);
    QFETCH(int, expectedHoldStep);
    QFETCH(int, expectedHoldMs);

    TSceneList list = MakeList(5, 2);
    list.CurrentScene().HoldStep = holdStep;
    // Step and duration are both set to the values for 0, so the test can tell that both are
    // corrected, to 1 and 25 ms.
    list.CurrentScene().HoldMs = StepDuration(holdStep);
    list.CurrentScene().FadeMs = 12345; // durations go along as they stand
    const TSceneList before = list;

    QVERIFY(list.ApplyStepsToAll());
    QCOMPARE(list.Current(), 2);
    // Just the timing comes from scene 2; colours, white and range remain each scene's own. The
    // loop includes scene 2 itself, whose hold step 0 must be corrected too.
    for (int n = 1; n <= 5; ++n) {
        TScene expected = before.Scene(n);
        expected.FadeStep = before.Scene(2).FadeStep;
        expected.FadeMs = 12345;
        expected.HoldStep = expectedHoldStep;
        expected.HoldMs = expectedHoldMs;
        QCOMPARE(list.Scene(n), expected);
    }
    QVERIFY(!list.ApplyStepsToAll()); // a second time changes nothing
}

void TestSceneList::insertAfterCurrent_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("inserted");
    QTest::addColumn<bool>("done");

    QTest::newRow("two behind the middle") << 4 << 2 << 2 << true;
    QTest::newRow("behind the last") << 3 << 3 << 1 << true;
    QTest::newRow("to exactly 100") << 98 << 50 << 2 << true;
    QTest::newRow("one at 99") << 99 << 1 << 1 << true;
    QTest::newRow("one at 100") << 100 << 100 << 1 << false;
    // Inserting is all or nothing: 99 + 2 exceeds 100, so not even the first of the two scenes
    // goes in.
    QTest::newRow("two at 99") << 99 << 99 << 2 << false;
    QTest::newRow("none") << 3 << 1 << 0 << false;
}

void TestSceneList::insertAfterCurrent()
{
    QFETCH(int, count);
    QFETCH(int, current);
    QFETCH(int, inserted);
    QFETCH(bool, done);

    TSceneList list = MakeList(count, current);
    const TSceneList before = list;
    QList<TScene> scenes;
    for (int i = 0; i < inserted; ++i) {
        TScene s = FreshScene();
        // Numbers from 1000 up cannot be confused with the 1 … 100 that MakeList hands out.
        s.RedLower = 1000 + i;
        scenes.append(s);
    }
    QCOMPARE(list.InsertAfterCurrent(scenes), done);
    if (!done) {
        QCOMPARE(list, before);
        return;
    }
    // Scene n stands at index n - 1 here, so index current is the place right behind the current
    // scene. For four scenes with scene 2 current and two inserted, this gives {1, 2, 1000, 1001,
    // 3, 4}.
    QList<int> expected = Numbers(before);
    for (int i = 0; i < inserted; ++i)
        expected.insert(current + i, 1000 + i);
    QCOMPARE(Numbers(list), expected);
    QCOMPARE(list.Current(), current + 1); // the first pasted scene is shown
    QCOMPARE(list.Scenes().first(), TScene{});
}

void TestSceneList::range_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QList<int>>("numbers");

    QTest::newRow("one") << 3 << 3 << QList<int>{3};
    QTest::newRow("three") << 2 << 4 << QList<int>{2, 3, 4};
    // The ends may come in either order, and the scenes still come out in ascending order. Ends
    // outside the list are pulled to its first and last scene.
    QTest::newRow("reversed") << 4 << 2 << QList<int>{2, 3, 4};
    QTest::newRow("clamped") << 0 << 9 << QList<int>{1, 2, 3, 4, 5};
}

void TestSceneList::range()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QList<int>, numbers);

    const TSceneList list = MakeList(5, 1);
    QList<int> got;
    for (const TScene &s : list.Range(from, to))
        got.append(s.RedLower);
    QCOMPARE(got, numbers);
}

void TestSceneList::controlChangeStoresThePage_data()
{
    QTest::addColumn<TScene>("scene");
    QTest::addColumn<int>("control");
    QTest::addColumn<int>("value");
    QTest::addColumn<TScene>("expected"); // the scene itself when nothing is stored

    // What the page shows of FromFile: the bars of the range held to 0 … 254, white 254, fade
    // step 254, hold step 1. A change writes all of it, the durations aside.
    const auto stored = [](int range, std::array<int, 6> bars) {
        TScene s = FromFile(range);
        // The six values are lower and upper for red, green and blue in turn. tuple_cat turns the
        // array into a tuple, which tie can unpack into the fields.
        std::tie(s.RedLower, s.RedUpper, s.GreenLower, s.GreenUpper, s.BlueLower, s.BlueUpper) =
            std::tuple_cat(bars);
        s.White = s.WhiteAux = 254;
        s.FadeStep = 254;
        s.HoldStep = 1;
        return s;
    };
    // The sliders show the upper values 6, 254 (from 300) and 40. With red moved to 200 these go
    // into both groups, so the lower 5, 10 and 30 are overwritten.
    QTest::newRow("all bars: both groups take the upper values")
        << FromFile(0) << int(Red) << 200 << stored(0, {200, 200, 254, 254, 40, 40});
    // Moving red also brings the upper green from 300 down to 254, because the whole page is
    // stored and not just the slider that moved.
    QTest::newRow("upper bars: the lower ones stay")
        << FromFile(1) << int(Red) << 200 << stored(1, {5, 200, 10, 254, 30, 40});
    // The upper green keeps its 300 here: the group that is not shown is left as it came, even
    // beyond the limit.
    QTest::newRow("lower bars: the sliders show and write the lower ones")
        << FromFile(2) << int(Green) << 7 << stored(2, {5, 6, 7, 300, 30, 40});
    // The sliders read the upper values and write both groups, but the 5 itself stays in
    // ColourRange.
    QTest::newRow("a range none of the three acts as all bars")
        << FromFile(5) << int(Blue) << 0 << stored(5, {6, 6, 254, 254, 0, 0});
    QTest::newRow("a value held to the range")
        << FromFile(1) << int(Red) << -5 << stored(1, {5, 0, 10, 254, 30, 40});
    TScene white = stored(1, {5, 6, 10, 254, 30, 40});
    white.White = white.WhiteAux = 3;
    QTest::newRow("white writes both white values") << FromFile(1) << int(White) << 3 << white;
    TScene fade = stored(0, {6, 6, 254, 254, 40, 40});
    fade.FadeStep = 41;
    QTest::newRow("fade step") << FromFile(0) << int(Fade) << 41 << fade;
    TScene hold = stored(0, {6, 6, 254, 254, 40, 40});
    hold.HoldStep = 254;
    QTest::newRow("hold step held to the range") << FromFile(0) << int(Hold) << 300 << hold;

    // A value the control shows already is no change: the file's values stay.
    QTest::newRow("the value shown") << FromFile(1) << int(Red) << 6 << FromFile(1);
    // 400 is held to 254 before it is compared with the 254 shown. Nothing is stored, so White
    // stays 255 and WhiteAux 60.
    QTest::newRow("white shown as 254") << FromFile(0) << int(White) << 400 << FromFile(0);
    QTest::newRow("fade step shown as 254") << FromFile(0) << int(Fade) << 254 << FromFile(0);
    // The control goes no lower than 1, so a request for 0 equals what it shows already, and the
    // scene keeps its 0.
    QTest::newRow("hold step 0 is shown as 1") << FromFile(0) << int(Hold) << 0 << FromFile(0);
}

void TestSceneList::controlChangeStoresThePage()
{
    // QFETCH makes a local copy, so the store functions can change the scene in place without
    // touching the table.
    QFETCH(TScene, scene);
    QFETCH(int, control);
    QFETCH(int, value);
    QFETCH(TScene, expected);

    const bool changed = control == Fade   ? sceneedit::StoreFadeStep(scene, value)
                         : control == Hold ? sceneedit::StoreHoldStep(scene, value)
                                           : sceneedit::StoreChannel(scene, control, value);
    QCOMPARE(scene, expected);
    // An expected scene equal to the untouched FromFile scene stands for "no change", so one
    // column checks both the contents and the return value. This relies on none of these edits
    // altering ColourRange.
    QCOMPARE(changed, expected != FromFile(expected.ColourRange));
}

void TestSceneList::rangeChoiceWritesOnlyTheRange()
{
    TScene scene = FromFile(1);
    // Choosing a range must not store the page: the 300 in GreenUpper and the unmatched durations
    // have to survive.
    sceneedit::SelectColourRange(scene, 2);
    TScene expected = FromFile(2);
    QCOMPARE(scene, expected);
    // The page now shows the lower values 5, 10 and 30, with white 255 held to 254. The scene
    // itself still has its 255, as the comparison after the next call confirms.
    QCOMPARE(sceneedit::PageValues(scene).Rgbw, (std::array<int, 4>{5, 10, 30, 254}));
    sceneedit::SelectColourRange(scene, 3); // no such item
    QCOMPARE(scene, expected);

    // Back to "All bars": the lower values stay apart until a slider moves, which then writes
    // the upper values the sliders show into both groups.
    sceneedit::SelectColourRange(scene, 0);
    QCOMPARE(scene.RedLower, 5);
    // The blue slider shows 40, so 41 is a real change and the whole page is written: red 6 and
    // green 254 reach the lower group along with it.
    QVERIFY(sceneedit::StoreChannel(scene, Blue, 41));
    QCOMPARE((std::array{scene.RedLower, scene.GreenLower, scene.BlueLower}),
             (std::array{6, 254, 41}));
    QCOMPARE((std::array{scene.RedUpper, scene.GreenUpper, scene.BlueUpper}),
             (std::array{6, 254, 41}));
}

// The test class is defined in this source file, so the moc output for it has to be included
// below.
QTEST_GUILESS_MAIN(TestSceneList)
#include "tst_scenelist.moc"
