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

QTEST_GUILESS_MAIN(TestTimeScale)
#include "tst_timescale.moc"
