// The cycle of a sequence over time: its samples against the playback's own ticks, the speed of
// the playback, and the picture drawn from it.

#include "core/captions/Captions.h"
#include "core/preview/TimelinePicture.h"
#include "core/sequences/Playback.h"
#include "core/sequences/Timeline.h"
#include "support/TestSupport.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

using namespace Qt::StringLiterals;
using testsupport::ListOf;

namespace {

TScene Scene(int red, int green, int blue, int white, int fadeStep, int holdStep, int range = 0)
{
    TScene s;
    s.RedUpper = red;
    s.RedLower = 254 - red;
    s.GreenUpper = s.GreenLower = green;
    s.BlueUpper = blue;
    s.BlueLower = blue / 2;
    s.White = s.WhiteAux = white;
    s.FadeStep = fadeStep;
    s.HoldStep = holdStep;
    s.ColourRange = range;
    SetDurationsFromSteps(s);
    return s;
}

} // namespace

class TestTimeline : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void samplesAreThePlaybackTicks_data();
    void samplesAreThePlaybackTicks();
    void segmentsAndSceneUnderATime();
    void speedRunsTheSameTicks();
    void pictureShowsTheCurves();
    void legendAndNumbersNeverOverlap_data();
    void legendAndNumbersNeverOverlap();
    void playheadStandsAtItsTime();
    void axisTexts_data();
    void axisTexts();
};

void TestTimeline::samplesAreThePlaybackTicks_data()
{
    QTest::addColumn<QList<TScene>>("scenes");
    QTest::newRow("one scene") << QList<TScene>{Scene(254, 100, 30, 7, 40, 4)};
    QTest::newRow("three scenes, long and short fades") << QList<TScene>{
        Scene(254, 0, 0, 254, 41, 1), Scene(0, 254, 3, 0, 59, 2), Scene(17, 33, 254, 128, 1, 40)};
    // A fade of 0 jumps: the timeline shows the scene at the fade's start, the playback on
    // the fade's one tick, which then belongs to the hold's time.
    QTest::newRow("fade of 0 and hold step 0")
        << QList<TScene>{Scene(200, 10, 20, 30, 0, 0), Scene(10, 200, 99, 0, 4, 3)};
}

// Every tick of the second cycle (the first starts from black) shows what the timeline gives at
// the time the tick reaches into its fade or hold.
void TestTimeline::samplesAreThePlaybackTicks()
{
    QFETCH(QList<TScene>, scenes);
    const TSceneList list = ListOf(scenes);
    const TTimeline timeline(list);
    QCOMPARE(timeline.CycleMs(), SequenceCycleMs(list));

    TPlayback playback;
    playback.Play(list);
    // The first cycle, from black, up to its last hold's end.
    while (!(playback.FromScene() == list.Count() && playback.ToScene() == 1 &&
             playback.CurrentPhase() == TPlayback::Phase::Fade))
        playback.Tick();

    int ticks = 0;
    int compared = 0;
    do {
        const TPlaybackView view = playback.Tick();
        ++ticks;
        // The playhead's time: the fade's last tick has just handed over to the hold at its
        // start.
        const int64_t at = timeline.PlaybackMs(playback);
        // A hold's last tick already starts the next fade, whose start it shows.
        if (playback.CurrentPhase() == TPlayback::Phase::Fade && playback.ElapsedMs() == 0)
            continue;
        const TLedColours expected = timeline.At(at);
        QCOMPARE(view.Upper, expected.Upper);
        QCOMPARE(view.Lower, expected.Lower);
        QCOMPARE(view.White, expected.White);
        QCOMPARE(timeline.SceneAt(at), playback.ToScene());
        ++compared;
    } while (!(playback.FromScene() == list.Count() && playback.ToScene() == 1 &&
               playback.CurrentPhase() == TPlayback::Phase::Fade && playback.ElapsedMs() == 0));
    QVERIFY(compared > 0);
    // One tick per 25 ms of the cycle, and one more for each fade of 0.
    int zeroFades = 0;
    for (const TScene &s : scenes)
        zeroFades += s.FadeStep == 0;
    QCOMPARE(int64_t(ticks) * TPlayback::TickMs, timeline.CycleMs() + 25 * zeroFades);
}

void TestTimeline::segmentsAndSceneUnderATime()
{
    const TTimeline timeline(ListOf(
        {Scene(254, 0, 0, 0, 40, 40), Scene(0, 254, 0, 0, 0, 0), Scene(0, 0, 254, 0, 4, 59)}));
    QCOMPARE(timeline.CycleMs(), int64_t(1000 + 1000 + 0 + 25 + 100 + 11'000));
    const QList<TTimelineSegment> &segs = timeline.Segments();
    QCOMPARE(segs.size(), 3);
    QCOMPARE(segs.at(1).FadeStart, int64_t(2000));
    QCOMPARE(segs.at(1).HoldStart, int64_t(2000));
    QCOMPARE(segs.at(2).FadeStart, int64_t(2025));
    QCOMPARE(timeline.SceneAt(0), 1);
    QCOMPARE(timeline.SceneAt(1999), 1);
    QCOMPARE(timeline.SceneAt(2000), 2);
    QCOMPARE(timeline.SceneAt(timeline.CycleMs()), 3);
    // The fade into scene 1 starts from the last scene (blue), half-way at 500 ms.
    QCOMPARE(timeline.At(0).Upper, 254u << 16);
    QCOMPARE(timeline.At(500).Upper, 127u | 127u << 16);
    // Scene 2's fade of 0 shows scene 2 at once.
    QCOMPARE(timeline.At(2000).Upper, 254u << 8);
}

void TestTimeline::speedRunsTheSameTicks()
{
    const TSceneList list =
        ListOf({Scene(254, 0, 0, 0, 41, 1), Scene(0, 254, 0, 9, 1, 3), Scene(3, 4, 5, 6, 0, 2)});
    for (int speed : {10, 60}) {
        TPlayback slow;
        TPlayback fast;
        slow.Play(list);
        fast.Play(list);
        fast.SetSpeed(speed);
        for (int i = 0; i < 40; ++i) {
            TPlaybackView slowView;
            bool coloursChanged = false;
            bool labelChanged = false;
            for (int k = 0; k < speed; ++k) {
                slowView = slow.Tick();
                coloursChanged = coloursChanged || slowView.ColoursChanged;
                labelChanged = labelChanged || slowView.LabelChanged;
            }
            const TPlaybackView fastView = fast.Tick();
            QCOMPARE(fastView.Upper, slowView.Upper);
            QCOMPARE(fastView.Lower, slowView.Lower);
            QCOMPARE(fastView.White, slowView.White);
            QCOMPARE(fastView.LabelScene, slowView.LabelScene);
            QCOMPARE(fastView.ColoursChanged, coloursChanged);
            QCOMPARE(fastView.LabelChanged, labelChanged);
            QCOMPARE(fast.ToScene(), slow.ToScene());
            QCOMPARE(fast.ElapsedMs(), slow.ElapsedMs());
        }
    }
    TPlayback p;
    p.SetSpeed(0);
    QCOMPARE(p.Speed(), 1);
}

void TestTimeline::pictureShowsTheCurves()
{
    // Red upper full, everything else 0: the red curve runs along the upper band's top.
    const TTimeline timeline(ListOf({Scene(254, 0, 0, 0, 0, 254)}));
    const TTimelinePicture picture(timeline, {u"up"_s, u"low"_s, {u"R"_s, u"G"_s, u"B"_s, u"W"_s}});
    QImage image(600, 300, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        picture.Paint(painter, image.rect());
    }
    const QRectF plot = TTimelinePicture::PlotRect(image.rect());
    const int x = int(plot.center().x());
    int reddest = -1;
    for (int y = int(plot.top()); y < int(plot.center().y()); ++y) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() - c.green() > 60 && c.red() - c.blue() > 60) {
            reddest = y;
            break;
        }
    }
    QVERIFY2(reddest >= 0 && reddest < plot.top() + 6, qPrintable(QString::number(reddest)));
    // The click's time: the plot's left edge is the start, its right edge the end.
    QCOMPARE(picture.TimeAt(image.rect(), plot.left() - 30), int64_t(0));
    QCOMPARE(picture.TimeAt(image.rect(), plot.right()), timeline.CycleMs());
}

void TestTimeline::legendAndNumbersNeverOverlap_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("narrowest window") << 400;
    QTest::newRow("window") << 900;
    QTest::newRow("wide") << 1900;
}

// The last scene's number stands at the right end, under the legend's row: both are drawn,
// neither covers the other, and both stay above the plot.
void TestTimeline::legendAndNumbersNeverOverlap()
{
    QFETCH(int, width);
    QList<TScene> scenes(7, Scene(254, 0, 0, 0, 0, 58));
    scenes << Scene(0, 254, 0, 0, 0, 1); // 25 ms at the end of a cycle of 70 s
    const TTimeline timeline(ListOf(scenes));
    const TTimelinePicture picture(
        timeline,
        {u"Upper bars"_s, u"Lower bars"_s, {u"Red"_s, u"Green"_s, u"Blue"_s, u"White"_s}});
    const QRectF area(0, 0, width, 360);
    const TTimelineLayout layout = picture.Layout(area, QFontMetricsF(QFont()));
    QVERIFY(!layout.Numbers.isEmpty());
    QCOMPARE(layout.Numbers.last().Scene, 8);
    QVERIFY(area.contains(layout.Legend));
    QVERIFY(layout.Legend.bottom() <= layout.Plot.top());
    for (const TTimelineLayout::Number &number : layout.Numbers) {
        QVERIFY2(!number.Box.intersects(layout.Legend), qPrintable(QString::number(number.Scene)));
        QVERIFY(area.contains(number.Box));
        QVERIFY(number.Box.bottom() <= layout.Plot.top());
    }
    QCOMPARE(layout.Plot, TTimelinePicture::PlotRect(area));
}

void TestTimeline::playheadStandsAtItsTime()
{
    const TTimeline timeline(ListOf({Scene(254, 0, 0, 0, 40, 40), Scene(0, 0, 0, 0, 40, 40)}));
    const TTimelinePicture picture(timeline, {u"up"_s, u"low"_s, {u"R"_s, u"G"_s, u"B"_s, u"W"_s}});
    QImage image(600, 300, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        picture.Paint(painter, image.rect());
        picture.PaintPlayhead(painter, image.rect(), 3000);
    }
    const QRectF plot = TTimelinePicture::PlotRect(image.rect());
    const int x = int(picture.XAt(image.rect(), 3000));
    QCOMPARE(x, int(plot.left() + plot.width() * 3 / 4));
    // Dark across the plot's height, where the curves and the bands are not.
    for (double share : {0.1, 0.3, 0.7, 0.9}) {
        const int y = int(plot.top() + plot.height() * share);
        QVERIFY2(image.pixelColor(x, y).lightness() < 60, qPrintable(QString::number(y)));
    }
}

void TestTimeline::axisTexts_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("german"); // with the decimal comma
    QTest::newRow("0") << qint64(0) << u"0s"_s << u"0s"_s;
    QTest::newRow("25 ms") << qint64(25) << u"0.025s"_s << u"0,025s"_s;
    QTest::newRow("2.5 s") << qint64(2500) << u"2.5s"_s << u"2,5s"_s;
    QTest::newRow("90 s") << qint64(90'000) << u"1min 30s"_s << u"1min 30s"_s;
    QTest::newRow("2 min") << qint64(120'000) << u"2min"_s << u"2min"_s;
    QTest::newRow("70 min") << qint64(4'200'000) << u"1h 10min"_s << u"1h 10min"_s;
    QTest::newRow("16 h") << qint64(57'600'000) << u"16h"_s << u"16h"_s;
}

void TestTimeline::axisTexts()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QFETCH(QString, german);
    // The editor's windows and the report take the mark from the language's texts.
    QCOMPARE(
        TTimelinePicture::AxisText(ms, TimelineTextsIn(captionsFor(u"English"_s)).DecimalPoint),
        text);
    QCOMPARE(
        TTimelinePicture::AxisText(ms, TimelineTextsIn(captionsFor(u"Deutsch"_s)).DecimalPoint),
        german);
}

QTEST_MAIN(TestTimeline)
#include "tst_timeline.moc"
