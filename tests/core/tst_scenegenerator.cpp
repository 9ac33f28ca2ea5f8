/*
 * Checks the scenes that GenerateScenes returns for the colour wheel, the gradient and the pulse.
 * One test looks at single scenes of known colour, one follows whole wheels by their hue, and one
 * runs the three patterns through bar selection, white, fade and hold values. Each _data slot
 * fills a table whose rows Qt Test feeds to the slot of the same name without the suffix, so
 * column names and types must match the QFETCH calls. The local helpers build the input and reduce
 * a scene to one colour per bar group.
 */
#include "core/sequences/SceneGenerator.h"
#include "core/sequences/TimeScale.h"

#include <QColor>
#include <QtTest>
#include <algorithm>
#include <cmath>

// Test columns travel through QVariant, so both structs have to be known to Qt's meta-type system.
Q_DECLARE_METATYPE(TGenerateSettings)
Q_DECLARE_METATYPE(TBarColour)

namespace {

// Fields not set here keep the defaults of TGenerateSettings. The wheel rows leave out both
// colours, as their expected values follow from count and position alone.
TGenerateSettings settings(TScenePattern pattern, int count, TBarColour from = {},
                           TBarColour to = {})
{
    TGenerateSettings s;
    s.Pattern = pattern;
    s.Count = count;
    s.From = from;
    s.To = to;
    return s;
}

TBarColour upper(const TScene &s)
{
    return {s.RedUpper, s.GreenUpper, s.BlueUpper};
}

TBarColour lower(const TScene &s)
{
    return {s.RedLower, s.GreenLower, s.BlueLower};
}

// Gives a colour as "254,127,0", so that a failing QCOMPARE prints the channels of both sides.
QByteArray text(const TBarColour &c)
{
    return QByteArray::number(c.Red) + ',' + QByteArray::number(c.Green) + ',' +
           QByteArray::number(c.Blue);
}

} // namespace

class TestSceneGenerator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void colours_data();
    void colours();
    void wheelGoesRoundInEqualSteps_data();
    void wheelGoesRoundInEqualSteps();
    void barsWhiteAndTimes_data();
    void barsWhiteAndTimes();
};

void TestSceneGenerator::colours_data()
{
    QTest::addColumn<TGenerateSettings>("given");
    QTest::addColumn<int>("scene");
    QTest::addColumn<TBarColour>("expected");

    using P = TScenePattern;
    const TBarColour red{254, 0, 0}, blue{0, 0, 254}, black{}, white{254, 254, 254};
    // Scene numbers count from 1; colours() subtracts one to get the index. The streaming order
    // must follow the column order above.
    auto row = [](const char *name, const TGenerateSettings &s, int scene, TBarColour colour) {
        QTest::newRow(name) << s << scene << colour;
    };
    // The wheel starts at red; 12 scenes are 30° apart.
    row("wheel 12, first", settings(P::ColourWheel, 12), 1, red);
    // 30° is halfway through the first 60° sector, where red stays full and green climbs: 254 · 30
    // / 60 = 127.
    row("wheel 12, 30°", settings(P::ColourWheel, 12), 2, {254, 127, 0});
    row("wheel 12, 120°", settings(P::ColourWheel, 12), 5, {0, 254, 0});
    row("wheel 12, 240°", settings(P::ColourWheel, 12), 9, blue);
    row("wheel 12, last 330°", settings(P::ColourWheel, 12), 12, {254, 0, 127});
    row("wheel 2, first", settings(P::ColourWheel, 2), 1, red);
    row("wheel 2, 180°", settings(P::ColourWheel, 2), 2, {0, 254, 254});
    // 3.6° steps: 254 · 0.06 = 15.24 is 15, at either end of the circle.
    row("wheel 100, 3.6°", settings(P::ColourWheel, 100), 2, {254, 15, 0});
    row("wheel 100, last 356.4°", settings(P::ColourWheel, 100), 100, {254, 0, 15});
    // 15° steps: 63.5 rounds up, and so does the falling 190.5.
    row("wheel 24, rising half", settings(P::ColourWheel, 24), 2, {254, 64, 0});
    // Scene 6 lies at 75°, a quarter into the sector where red falls: 254 · 0.75 = 190.5 gives
    // 191.
    row("wheel 24, falling half", settings(P::ColourWheel, 24), 6, {191, 254, 0});

    row("gradient 2, From", settings(P::Gradient, 2, red, blue), 1, red);
    row("gradient 2, To", settings(P::Gradient, 2, red, blue), 2, blue);
    // From and To take the first and the last scene, so 100 scenes have 99 steps between them and
    // scene 51 is 50 steps in.
    row("gradient 100, From", settings(P::Gradient, 100, black, white), 1, black);
    // 254 / 99 = 2.57 and 254 · 50 / 99 = 128.28.
    row("gradient 100, second", settings(P::Gradient, 100, black, white), 2, {3, 3, 3});
    row("gradient 100, middle", settings(P::Gradient, 100, black, white), 51, {128, 128, 128});
    row("gradient 100, To", settings(P::Gradient, 100, black, white), 100, white);
    row("gradient 100, falling, To", settings(P::Gradient, 100, white, black), 100, black);
    // A half rounds up whichever way the gradient runs.
    row("gradient, half up", settings(P::Gradient, 3, black, {1, 3, 0}), 2, {1, 2, 0});
    // The middle is 0.5 and 1.5 again. Rounding the negative step away from zero would give 0 and
    // 1 instead.
    row("gradient, half down", settings(P::Gradient, 3, {1, 3, 0}, black), 2, {1, 2, 0});
    // The colour dialog gives 255 at most; a scene holds 254.
    row("gradient, never above 254", settings(P::Gradient, 2, {255, 255, 255}, {300, 0, -4}), 2,
        {254, 0, 0});
    // Both end colours are held to 0 … 254: above, 300 and -4 become 254 and 0 in To; here 255
    // becomes 254 in From.
    row("gradient, 255 From", settings(P::Gradient, 2, {255, 255, 255}, black), 1, white);

    row("pulse 2, From", settings(P::Pulse, 2, red, {10, 20, 30}), 1, red);
    row("pulse 2, To", settings(P::Pulse, 2, red, {10, 20, 30}), 2, {10, 20, 30});
    // Scene 99 of 100 is still pure From, where a gradient would be almost at To: a pulse jumps
    // and does not blend.
    row("pulse 100, 99th", settings(P::Pulse, 100, red, {10, 20, 30}), 99, red);
    row("pulse 100, last", settings(P::Pulse, 100, red, {10, 20, 30}), 100, {10, 20, 30});
}

void TestSceneGenerator::colours()
{
    QFETCH(TGenerateSettings, given);
    QFETCH(int, scene);
    QFETCH(TBarColour, expected);
    const QList<TScene> scenes = GenerateScenes(given);
    // QCOMPARE leaves the slot on failure, so checking the size first keeps at() below within the
    // list.
    QCOMPARE(scenes.size(), given.Count);
    const TScene &s = scenes.at(scene - 1);
    QCOMPARE(text(upper(s)), text(expected));
    QCOMPARE(text(lower(s)), text(expected));
}

void TestSceneGenerator::wheelGoesRoundInEqualSteps_data()
{
    QTest::addColumn<int>("count");
    for (int count : {2, 3, 12, 100})
        QTest::addRow("%d scenes", count) << count;
}

void TestSceneGenerator::wheelGoesRoundInEqualSteps()
{
    QFETCH(int, count);
    const QList<TScene> scenes = GenerateScenes(settings(TScenePattern::ColourWheel, count));
    QCOMPARE(scenes.size(), count);
    for (int i = 0; i < count; ++i) {
        const TBarColour c = upper(scenes.at(i));
        // The initializer-list form of minmax returns copies, so low and high stay valid after the
        // temporary list is gone.
        const auto [low, high] = std::minmax({c.Red, c.Green, c.Blue});
        QCOMPARE(high, 254);
        QCOMPARE(low, 0);
        // Rounding the middle part moves the hue by less than 60° / 254 · ½.
        const double hue = QColor(c.Red, c.Green, c.Blue).hueF() * 360;
        const double expected = 360.0 * i / count;
        // The rounding error is at most about 0.118°, which 0.15 covers. The second term accepts a
        // hue just below 360° where 0° is expected, such as 359.9.
        QVERIFY2(
            std::abs(hue - expected) < 0.15 || std::abs(hue - expected - 360) < 0.15,
            qPrintable(
                QStringLiteral("scene %1: hue %2, expected %3").arg(i + 1).arg(hue).arg(expected)));
    }
}

void TestSceneGenerator::barsWhiteAndTimes_data()
{
    QTest::addColumn<int>("bars");
    QTest::addColumn<int>("white");
    QTest::addColumn<int>("fadeStep");
    QTest::addColumn<int>("holdStep");
    QTest::addColumn<bool>("upperLit");
    QTest::addColumn<bool>("lowerLit");
    QTest::addColumn<int>("expectedWhite");
    QTest::addColumn<int>("expectedHold");

    QTest::newRow("all bars") << 0 << 0 << 42 << 48 << true << true << 0 << 48;
    QTest::newRow("upper bars") << 1 << 200 << 42 << 48 << true << false << 200 << 48;
    QTest::newRow("lower bars") << 2 << 254 << 0 << 254 << false << true << 254 << 254;
    // Range 7 falls back to all bars, white 300 is held to 254 and hold step 0 becomes 1.
    QTest::newRow("unknown range is all") << 7 << 300 << 40 << 0 << true << true << 254 << 1;
}

void TestSceneGenerator::barsWhiteAndTimes()
{
    QFETCH(int, bars);
    QFETCH(int, white);
    QFETCH(int, fadeStep);
    QFETCH(int, holdStep);
    QFETCH(bool, upperLit);
    QFETCH(bool, lowerLit);
    QFETCH(int, expectedWhite);
    QFETCH(int, expectedHold);

    for (TScenePattern pattern :
         {TScenePattern::ColourWheel, TScenePattern::Gradient, TScenePattern::Pulse}) {
        // Red is 254 in both colours, so no gradient or pulse scene is black by itself; a black
        // group can only mean that it was left out.
        TGenerateSettings s = settings(pattern, 5, {254, 254, 254}, {254, 100, 0});
        s.Bars = bars;
        s.White = white;
        s.FadeStep = fadeStep;
        s.HoldStep = holdStep;
        const QList<TScene> scenes = GenerateScenes(s);
        QCOMPARE(scenes.size(), 5);
        for (const TScene &scene : scenes) {
            // The other group is black, whatever the pattern.
            QCOMPARE(upper(scene) != TBarColour{}, upperLit);
            QCOMPARE(lower(scene) != TBarColour{}, lowerLit);
            // Ranges 1 and 2 are stored as given. With both groups lit 0 is expected, also for the
            // unknown 7.
            QCOMPARE(scene.ColourRange, upperLit && lowerLit ? 0 : bars);
            QCOMPARE(scene.White, expectedWhite);
            QCOMPARE(scene.WhiteAux, expectedWhite);
            QCOMPARE(scene.FadeStep, fadeStep);
            QCOMPARE(scene.HoldStep, expectedHold);
            QCOMPARE(scene.FadeMs, StepDuration(fadeStep));
            // The duration follows the corrected step: a requested hold step 0 must give the time
            // of step 1.
            QCOMPARE(scene.HoldMs, StepDuration(expectedHold));
        }
    }
}

QTEST_APPLESS_MAIN(TestSceneGenerator)
#include "tst_scenegenerator.moc"
