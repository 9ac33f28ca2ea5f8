#include "core/sequences/TimeScale.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestTimeScale : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tellingSteps_data();
    void tellingSteps();
    void scaleRisesInWholeTicks();
    void outsideTheScale_data();
    void outsideTheScale();
    void holdStepZeroLastsAsStepOne();
    void typedDurations_data();
    void typedDurations();
    void nearestStep_data();
    void nearestStep();
};

void TestTimeScale::tellingSteps_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("ms");
    QTest::addColumn<QString>("pageText");
    QTest::addColumn<QString>("overviewText");

    QTest::newRow("0") << 0 << 0 << u"0h 0min 0s"_s << u"0h 0min 0s"_s;
    QTest::newRow("1") << 1 << 25 << u"0h 0min 0s 25ms"_s << u"0s 25ms"_s;
    QTest::newRow("4") << 4 << 100 << u"0h 0min 0s 100ms"_s << u"0s 100ms"_s;
    QTest::newRow("40") << 40 << 1000 << u"0h 0min 1s 0ms"_s << u"1s 0ms"_s;
    QTest::newRow("41") << 41 << 1500 << u"0h 0min 1s 500ms"_s << u"1s 500ms"_s;
    QTest::newRow("58") << 58 << 10000 << u"0h 0min 10s 0ms"_s << u"10s 0ms"_s;
    QTest::newRow("59") << 59 << 11000 << u"0h 0min 11s"_s << u"0min 11s"_s;
    QTest::newRow("108") << 108 << 60000 << u"0h 1min 0s"_s << u"1min 0s"_s;
    QTest::newRow("109") << 109 << 70000 << u"0h 1min 10s"_s << u"1min 10s"_s;
    QTest::newRow("162") << 162 << 600000 << u"0h 10min 0s"_s << u"10min 0s"_s;
    QTest::newRow("163") << 163 << 660000 << u"0h 11min 0s"_s << u"0h 11min"_s;
    QTest::newRow("212") << 212 << 3600000 << u"1h 0min 0s"_s << u"1h 0min"_s;
    QTest::newRow("213") << 213 << 4200000 << u"1h 10min 0s"_s << u"1h 10min"_s;
    QTest::newRow("254") << 254 << 28800000 << u"8h 0min 0s"_s << u"8h 0min"_s;
}

void TestTimeScale::tellingSteps()
{
    QFETCH(int, step);
    QFETCH(int, ms);
    QFETCH(QString, pageText);
    QFETCH(QString, overviewText);

    QCOMPARE(StepDuration(step), ms);
    QCOMPARE(StepTimeText(step), pageText);
    QCOMPARE(OverviewTimeText(step), overviewText);
}

void TestTimeScale::scaleRisesInWholeTicks()
{
    for (int step = 1; step <= 254; ++step) {
        QVERIFY2(StepDuration(step) > StepDuration(step - 1), qPrintable(QString::number(step)));
        QCOMPARE(StepDuration(step) % 25, 0);
    }
}

void TestTimeScale::outsideTheScale_data()
{
    QTest::addColumn<int>("step");
    QTest::newRow("255 from a file") << 255;
    QTest::newRow("256") << 256;
    QTest::newRow("negative") << -1;
}

void TestTimeScale::outsideTheScale()
{
    QFETCH(int, step);
    QCOMPARE(StepDuration(step), 0);
    QVERIFY(StepTimeText(step).isEmpty());
    QVERIFY(OverviewTimeText(step).isEmpty());
}

void TestTimeScale::holdStepZeroLastsAsStepOne()
{
    QCOMPARE(HoldDuration(0), 25);
    QCOMPARE(HoldDuration(41), 1500);
    QCOMPARE(HoldDuration(255), 0);
}

void TestTimeScale::typedDurations_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("ms"); // -1: refused

    QTest::newRow("decimal point") << u"2.5 s"_s << qint64(2500);
    QTest::newRow("decimal comma") << u"2,5 s"_s << qint64(2500);
    QTest::newRow("min and s") << u"1 min 30 s"_s << qint64(90'000);
    QTest::newRow("s beyond a minute") << u"90 s"_s << qint64(90'000);
    QTest::newRow("hour") << u"1 h"_s << qint64(3'600'000);
    QTest::newRow("page's own text") << u"0h 0min 1s 500ms"_s << qint64(1500);
    QTest::newRow("no blanks, upper case") << u"1H30MIN"_s << qint64(5'400'000);
    QTest::newRow("blanks around") << u"  25 ms "_s << qint64(25);
    QTest::newRow("fraction of a minute") << u"0.5 min"_s << qint64(30'000);
    QTest::newRow("no unit") << u"90"_s << qint64(-1);
    QTest::newRow("empty") << QString() << qint64(-1);
    QTest::newRow("unknown unit") << u"3 days"_s << qint64(-1);
    QTest::newRow("units out of order") << u"30 s 1 min"_s << qint64(-1);
    QTest::newRow("unit twice") << u"1 s 1 s"_s << qint64(-1);
    QTest::newRow("negative") << u"-1 s"_s << qint64(-1);
    QTest::newRow("trailing text") << u"1 s later"_s << qint64(-1);
    QTest::newRow("two commas") << u"1,2,3 s"_s << qint64(-1);
}

void TestTimeScale::typedDurations()
{
    QFETCH(QString, text);
    QFETCH(qint64, ms);
    const std::optional<int64_t> parsed = ParseDuration(text);
    if (ms < 0)
        QVERIFY2(!parsed, qPrintable(QString::number(parsed.value_or(0))));
    else
        QCOMPARE(parsed, std::optional<int64_t>(ms));
}

void TestTimeScale::nearestStep_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("step"); // -1: none

    // Every boundary of the scale is met exactly, and one increment beyond it is the next step.
    const int boundaries[] = {0, 1, 40, 41, 58, 59, 108, 109, 162, 163, 212, 213, 254};
    for (int b : boundaries)
        QTest::addRow("step %d exactly", b) << qint64(StepDuration(b)) << 0 << b;
    // Ties between neighbours, at each change of the increment: the shorter step wins.
    QTest::newRow("nearer 0 than 1") << qint64(12) << 0 << 0;
    QTest::newRow("nearer 1 than 0") << qint64(13) << 0 << 1;
    QTest::newRow("tie 40|41") << qint64(1250) << 0 << 40;
    QTest::newRow("tie 58|59") << qint64(10'500) << 0 << 58;
    QTest::newRow("tie 108|109") << qint64(65'000) << 0 << 108;
    QTest::newRow("tie 162|163") << qint64(630'000) << 0 << 162;
    QTest::newRow("tie 212|213") << qint64(3'900'000) << 0 << 212;
    QTest::newRow("tie 253|254") << qint64(28'500'000) << 0 << 253;
    // Just past a tie: the longer one.
    QTest::newRow("past tie 40|41") << qint64(1251) << 0 << 41;
    QTest::newRow("past tie 212|213") << qint64(3'900'001) << 0 << 213;
    QTest::newRow("90 s") << qint64(90'000) << 0 << 111;
    // A hold cannot be step 0: nothing typed gives step 1.
    QTest::newRow("hold of 0") << qint64(0) << 1 << 1;
    QTest::newRow("longest") << qint64(28'800'000) << 0 << 254;
    QTest::newRow("beyond 8 h") << qint64(28'800'001) << 0 << -1;
    QTest::newRow("negative") << qint64(-1) << 0 << -1;
}

void TestTimeScale::nearestStep()
{
    QFETCH(qint64, ms);
    QFETCH(int, lowest);
    QFETCH(int, step);
    const std::optional<int32_t> got = NearestStep(ms, lowest);
    if (step < 0)
        QVERIFY(!got);
    else
        QCOMPARE(got, std::optional<int32_t>(step));
}

QTEST_GUILESS_MAIN(TestTimeScale)
#include "tst_timescale.moc"
