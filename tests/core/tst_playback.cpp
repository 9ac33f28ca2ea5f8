// Playback of a sequence tick by tick: the fade arithmetic, the holds, the cycle through the
// scenes and the playing-scene label.

#include "core/captions/Captions.h"
#include "core/sequences/Playback.h"
#include "support/TestSupport.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using testsupport::ListOf;

namespace {

TScene Colours(int rl, int ru, int gl, int gu, int bl, int bu, int w, int fadeMs, int holdMs)
{
    TScene s;
    s.RedLower = rl;
    s.RedUpper = ru;
    s.GreenLower = gl;
    s.GreenUpper = gu;
    s.BlueLower = bl;
    s.BlueUpper = bu;
    s.White = w;
    s.WhiteAux = w;
    s.FadeMs = fadeMs;
    s.HoldMs = holdMs;
    return s;
}

uint32_t Packed(int r, int g, int b)
{
    return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16;
}

// Runs `ticks` ticks and gives the view of the last.
TPlaybackView Run(TPlayback &playback, int ticks)
{
    TPlaybackView view;
    for (int i = 0; i < ticks; ++i)
        view = playback.Tick();
    return view;
}

// Scene A of the fade table: lower and upper bars apart, one part falling later (B).
const TScene A = Colours(200, 100, 50, 254, 0, 30, 127, 1000, 1000);
const TScene B = Colours(100, 0, 50, 254, 254, 31, 0, 500, 25);

} // namespace

class TestPlayback : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void playStartsBlackWithTheFadeIntoSceneOne();
    void fadeTable_data();
    void fadeTable();
    void holdKeepsTheColoursWithoutRepaint();
    void fadeZeroShowsTheSceneOnTheFirstTick();
    void longestFadeRisesEvenly();
    void labelFollowsTheSceneFadedInto_data();
    void labelFollowsTheSceneFadedInto();
    void shortHoldsLastOneTick_data();
    void shortHoldsLastOneTick();
    void oneSceneRepeatsWithoutChange();
    void neverReadsBeyondAShrunkenList();
    void stopEndsTheTicks();
};

void TestPlayback::playStartsBlackWithTheFadeIntoSceneOne()
{
    const TSceneList list = ListOf({A, B});
    TPlayback playback;
    QVERIFY(!playback.IsPlaying());
    const TPlaybackView view = playback.Play(list);
    QVERIFY(playback.IsPlaying());
    QVERIFY(view.ColoursChanged);
    QCOMPARE(view.Upper, 0u);
    QCOMPARE(view.Lower, 0u);
    QCOMPARE(view.White, 0u);
    QVERIFY(!view.LabelVisible);
    QCOMPARE(playback.FromScene(), 0);
    QCOMPARE(playback.ToScene(), 1);
    QCOMPARE(playback.CurrentPhase(), TPlayback::Phase::Fade);
}

// Black into A (1,000 ms, 40 ticks), 40 ticks of A's hold, then A into B (500 ms, 20 ticks).
// The lower and upper bars fade each to their own values; a fall rounds toward zero.
void TestPlayback::fadeTable_data()
{
    QTest::addColumn<int>("tick");
    QTest::addColumn<uint32_t>("upper");
    QTest::addColumn<uint32_t>("lower");
    QTest::addColumn<uint32_t>("white");

    // Upper (red, green, blue) = (100, 254, 30) times t/40; lower (200, 50, 0); white 127.
    QTest::newRow("tick 1") << 1 << Packed(2, 6, 0) << Packed(5, 1, 0) << Packed(3, 3, 3);
    QTest::newRow("tick 2") << 2 << Packed(5, 12, 1) << Packed(10, 2, 0) << Packed(6, 6, 6);
    QTest::newRow("tick 20") << 20 << Packed(50, 127, 15) << Packed(100, 25, 0)
                             << Packed(63, 63, 63);
    QTest::newRow("tick 39") << 39 << Packed(97, 247, 29) << Packed(195, 48, 0)
                             << Packed(123, 123, 123);
    QTest::newRow("tick 40: A") << 40 << Packed(100, 254, 30) << Packed(200, 50, 0)
                                << Packed(127, 127, 127);
    QTest::newRow("last hold tick")
        << 80 << Packed(100, 254, 30) << Packed(200, 50, 0) << Packed(127, 127, 127);
    // A into B over 20 ticks: upper red 100 → 0, lower red 200 → 100, lower blue 0 → 254,
    // upper blue 30 → 31, white 127 → 0. After one tick: 100 − 5, 200 − 5, 0 + 12.7,
    // 30 + 0.05, 127 − 6.35.
    QTest::newRow("fade into B, tick 1")
        << 81 << Packed(95, 254, 30) << Packed(195, 50, 12) << Packed(121, 121, 121);
    QTest::newRow("fade into B, tick 19")
        << 99 << Packed(5, 254, 30) << Packed(105, 50, 241) << Packed(7, 7, 7);
    QTest::newRow("fade into B, tick 20: B")
        << 100 << Packed(0, 254, 31) << Packed(100, 50, 254) << Packed(0, 0, 0);
    // B holds one tick (25 ms), then the fade from B back into A: 0 + 2.5, 31 − 0.025,
    // 100 + 2.5, 254 − 6.35.
    QTest::newRow("fade into A again, tick 1")
        << 102 << Packed(2, 254, 31) << Packed(102, 50, 248) << Packed(3, 3, 3);
}

void TestPlayback::fadeTable()
{
    QFETCH(int, tick);
    QFETCH(uint32_t, upper);
    QFETCH(uint32_t, lower);
    QFETCH(uint32_t, white);

    const TSceneList list = ListOf({A, B});
    TPlayback playback;
    playback.Play(list);
    const TPlaybackView view = Run(playback, tick);
    QCOMPARE(view.Upper, upper);
    QCOMPARE(view.Lower, lower);
    QCOMPARE(view.White, white);
}

void TestPlayback::holdKeepsTheColoursWithoutRepaint()
{
    const TSceneList list = ListOf({A, B});
    TPlayback playback;
    playback.Play(list);
    // Every tick of the fade changes some part.
    for (int t = 1; t <= 40; ++t)
        QVERIFY2(playback.Tick().ColoursChanged, qPrintable(QString::number(t)));
    QCOMPARE(playback.CurrentPhase(), TPlayback::Phase::Hold);
    for (int t = 41; t <= 80; ++t) {
        const TPlaybackView view = playback.Tick();
        QVERIFY(!view.ColoursChanged);
        QVERIFY(!view.LabelChanged);
        QVERIFY(view.LabelVisible);
    }
    QCOMPARE(playback.CurrentPhase(), TPlayback::Phase::Fade);
    QCOMPARE(playback.FromScene(), 1);
    QCOMPARE(playback.ToScene(), 2);
}

void TestPlayback::fadeZeroShowsTheSceneOnTheFirstTick()
{
    const TScene instant = Colours(10, 20, 30, 40, 50, 60, 70, 0, 50);
    const TSceneList list = ListOf({instant, A});
    TPlayback playback;
    playback.Play(list);
    const TPlaybackView first = playback.Tick();
    QVERIFY(first.ColoursChanged);
    QCOMPARE(first.Upper, Packed(20, 40, 60));
    QCOMPARE(first.Lower, Packed(10, 30, 50));
    QCOMPARE(first.White, Packed(70, 70, 70));
    QCOMPARE(playback.CurrentPhase(), TPlayback::Phase::Hold);
    // Holds two ticks, then fades into A: the fade starts from the instant scene.
    QVERIFY(!playback.Tick().ColoursChanged);
    QVERIFY(!playback.Tick().ColoursChanged);
    const TPlaybackView intoA = playback.Tick();
    // 10 + (200 − 10) · 25 / 1000 = 14.75
    QCOMPARE(intoA.Lower & 0xff, 14u);
}

// 480 minutes from 0 to 254: 1,152,000 ticks, the product reaching 254 · 28,800,000.
void TestPlayback::longestFadeRisesEvenly()
{
    const TScene full = Colours(254, 254, 254, 254, 254, 254, 254, 28'800'000, 25);
    const TSceneList list = ListOf({full});
    TPlayback playback;
    playback.Play(list);

    const QMap<int, uint32_t> checks = {{1, 0},           {4535, 0},       {4536, 1},
                                        {288'000, 63},    {576'000, 127},  {864'000, 190},
                                        {1'151'999, 253}, {1'152'000, 254}};
    uint32_t last = 0;
    int changes = 0;
    for (int t = 1; t <= 1'152'000; ++t) {
        const TPlaybackView view = playback.Tick();
        const uint32_t red = view.Upper & 0xff;
        if (view.ColoursChanged) {
            ++changes;
            if (red != last + 1)
                QFAIL(qPrintable(u"tick %1: %2 after %3"_s.arg(t).arg(red).arg(last)));
        }
        last = red;
        if (checks.contains(t))
            QCOMPARE(red, checks.value(t));
    }
    QCOMPARE(changes, 254);
    QCOMPARE(playback.CurrentPhase(), TPlayback::Phase::Hold);
}

void TestPlayback::labelFollowsTheSceneFadedInto_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("intoOne");
    QTest::addColumn<QString>("intoTwo");
    QTest::newRow("English") << u"English"_s << u"playing scene 1 of 2 ..."_s
                             << u"playing scene 2 of 2 ..."_s;
    QTest::newRow("German") << u"Deutsch"_s << u"Es läuft Szene 1 von 2 ..."_s
                            << u"Es läuft Szene 2 von 2 ..."_s;
}

void TestPlayback::labelFollowsTheSceneFadedInto()
{
    QFETCH(QString, language);
    QFETCH(QString, intoOne);
    QFETCH(QString, intoTwo);
    const TCaptions captions = captionsFor(language);
    // Fades of 50 ms (2 ticks), holds of 50 ms.
    const TSceneList list =
        ListOf({Colours(1, 1, 1, 1, 1, 1, 1, 50, 50), Colours(2, 2, 2, 2, 2, 2, 2, 50, 50)});
    TPlayback playback;
    playback.Play(list);

    QStringList shown; // the label's text after each tick
    QList<bool> changed;
    for (int t = 0; t < 12; ++t) {
        const TPlaybackView view = playback.Tick();
        QVERIFY(view.LabelVisible);
        shown.append(PlayingSceneText(captions, view.LabelScene, view.LabelCount));
        changed.append(view.LabelChanged);
    }
    // Into 1 (2 ticks), hold (2), into 2 (2), hold (2), back into 1 (2), hold (2).
    const QStringList expected = {intoOne, intoOne, intoOne, intoOne, intoTwo, intoTwo,
                                  intoTwo, intoTwo, intoOne, intoOne, intoOne, intoOne};
    QCOMPARE(shown, expected);
    const QList<bool> expectedChanges = {true,  false, false, false, true,  false,
                                         false, false, true,  false, false, false};
    QCOMPARE(changed, expectedChanges);
}

void TestPlayback::shortHoldsLastOneTick_data()
{
    QTest::addColumn<int>("holdMs");
    QTest::newRow("0 ms") << 0;
    QTest::newRow("25 ms") << 25;
}

void TestPlayback::shortHoldsLastOneTick()
{
    QFETCH(int, holdMs);
    const TSceneList list =
        ListOf({Colours(9, 9, 9, 9, 9, 9, 9, 0, holdMs), Colours(0, 0, 0, 0, 0, 0, 0, 0, 25)});
    TPlayback playback;
    playback.Play(list);
    playback.Tick(); // the fade of 0 ms into scene 1
    QCOMPARE(playback.CurrentPhase(), TPlayback::Phase::Hold);
    playback.Tick(); // the one hold tick
    QCOMPARE(playback.CurrentPhase(), TPlayback::Phase::Fade);
    QCOMPARE(playback.ToScene(), 2);
    // The fade into scene 2 starts on the next tick.
    const TPlaybackView view = playback.Tick();
    QCOMPARE(view.LabelScene, 2);
    QCOMPARE(view.Upper, 0u);
}

void TestPlayback::oneSceneRepeatsWithoutChange()
{
    const TSceneList list = ListOf({Colours(10, 20, 30, 40, 50, 60, 70, 100, 50)});
    TPlayback playback;
    playback.Play(list);
    const TPlaybackView end = Run(playback, 4);
    QCOMPARE(end.Upper, Packed(20, 40, 60));
    // From then on scene 1 fades into itself: no change, never black again.
    for (int t = 0; t < 30; ++t) {
        const TPlaybackView view = playback.Tick();
        QVERIFY(!view.ColoursChanged);
        QCOMPARE(view.Upper, Packed(20, 40, 60));
        QCOMPARE(view.LabelScene, 1);
        QCOMPARE(view.LabelCount, 1);
    }
    QCOMPARE(playback.FromScene(), 1);
    QCOMPARE(playback.ToScene(), 1);
    QCOMPARE(PlayingSceneText(captionsFor(u"English"_s), 1, 1), u"playing scene 1 of 1 ..."_s);
}

// Opening a file while this page plays replaces its list; the playback must go on within it.
void TestPlayback::neverReadsBeyondAShrunkenList()
{
    QList<TScene> five;
    for (int k = 1; k <= 5; ++k)
        five.append(Colours(k, k, k, k, k, k, k, 0, 25));
    TSceneList list = ListOf(five);
    TPlayback playback;
    playback.Play(list);
    Run(playback, 7); // into 1, hold, into 2, hold, into 3, hold, into 4
    QCOMPARE(playback.ToScene(), 4);

    list.ReplaceScenes({Colours(100, 100, 100, 100, 100, 100, 100, 50, 25),
                        Colours(200, 200, 200, 200, 200, 200, 200, 0, 25)});
    // The cycle goes on with the fade from the new last scene into scene 1.
    TPlaybackView view = playback.Tick();
    QCOMPARE(playback.FromScene(), 2);
    QCOMPARE(playback.ToScene(), 1);
    QCOMPARE(view.LabelScene, 1);
    QCOMPARE(view.LabelCount, 2);
    QVERIFY(view.LabelChanged);
    QCOMPARE(view.Upper & 0xff, 150u); // halfway from 200 to 100
    view = Run(playback, 3);           // into 1, hold, into 2
    QCOMPARE(view.LabelScene, 2);
    QCOMPARE(view.Upper & 0xff, 200u);
}

void TestPlayback::stopEndsTheTicks()
{
    const TSceneList list = ListOf({A, B});
    TPlayback playback;
    playback.Play(list);
    const TPlaybackView before = Run(playback, 10);
    playback.Stop();
    QVERIFY(!playback.IsPlaying());
    const TPlaybackView after = playback.Tick();
    QVERIFY(!after.ColoursChanged);
    QCOMPARE(after.Upper, before.Upper);
    // Play again starts from black.
    QVERIFY(playback.Play(list).ColoursChanged);
    QCOMPARE(playback.Tick().Upper, Packed(2, 6, 0));
}

QTEST_GUILESS_MAIN(TestPlayback)
#include "tst_playback.moc"
