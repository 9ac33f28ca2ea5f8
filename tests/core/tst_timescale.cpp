#include "core/captions/Captions.h"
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
    void typedStepBeyondTheScale();
    void nearestStep_data();
    void nearestStep();
    void durationTextReadsBack();
    void typedStepText_data();
    void typedStepText();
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
    // The refusal's caption in English and German, as the dialog shows it beside the field.
    QTest::addColumn<QString>("reasonEn");
    QTest::addColumn<QString>("reasonDe");

    auto read = [](const char *name, const QString &text, qint64 ms) {
        QTest::newRow(name) << text << ms << QString() << QString();
    };
    read("seconds", u"2 s"_s, 2000);
    read("decimal point", u"1.5 s"_s, 1500);
    read("decimal comma", u"1,5 s"_s, 1500);
    read("no blank", u"2s"_s, 2000);
    read("Sek.", u"2 Sek."_s, 2000);
    read("Sekunden", u"2 Sekunden"_s, 2000);
    read("sec", u"2 sec"_s, 2000);
    read("sec, no blank", u"2sec"_s, 2000);
    read("seconds", u"2 seconds"_s, 2000);
    read("bare number is seconds", u"90"_s, 90'000);
    read("bare number with comma", u"1,5"_s, 1500);
    read("min and s", u"1 min 30 s"_s, 90'000);
    read("min, then a bare number", u"1 min 30"_s, 90'000);
    read("h, then a bare number", u"1 h 30"_s, 5'400'000);
    read("clock m:ss", u"1:30"_s, 90'000);
    read("clock with fraction", u"0:02,5"_s, 2500);
    read("clock h:mm:ss", u"1:00:00"_s, 3'600'000);
    read("s beyond a minute", u"90 s"_s, 90'000);
    read("minutes", u"90 min"_s, 5'400'000);
    read("hour", u"1 h"_s, 3'600'000);
    read("Std.", u"1 Std."_s, 3'600'000);
    read("std, the German text of h", u"1 std"_s, 3'600'000);
    read("page's own text", u"0h 1min 30s 0ms"_s, 90'000);
    read("page's own text in German", u"0std 1min 30s 0ms"_s, 90'000);
    read("no blanks, upper case", u"1H30MIN"_s, 5'400'000);
    read("blanks around", u"  25 ms "_s, 25);
    read("fraction of a minute", u"0.5 min"_s, 30'000);

    auto refuse = [](const char *name, const QString &text, const QString &en, const QString &de) {
        QTest::newRow(name) << text << qint64(-1) << en << de;
    };
    refuse("empty", QString(), u"Type a time"_s, u"Geben Sie eine Zeit ein"_s);
    refuse("blanks only", u"   "_s, u"Type a time"_s, u"Geben Sie eine Zeit ein"_s);
    refuse("unknown unit", u"3 days"_s, u"\"days\" is no unit"_s,
           u"„days“ ist keine Zeiteinheit"_s);
    refuse("trailing text", u"1 s later"_s, u"is no time"_s, u"ist keine Zeit"_s);
    refuse("units out of order", u"30 s 1 min"_s, u"Each unit once"_s,
           u"Jede Einheit nur einmal"_s);
    refuse("unit twice", u"1 s 1 s"_s, u"Each unit once"_s, u"Jede Einheit nur einmal"_s);
    refuse("negative", u"-1 s"_s, u"\"-1 s\" is no time"_s, u"„-1 s“ ist keine Zeit"_s);
    refuse("two commas", u"1,2,3 s"_s, u"is no time"_s, u"ist keine Zeit"_s);
    refuse("two bare numbers", u"1 2"_s, u"has no unit"_s, u"fehlt die Einheit"_s);
    refuse("bare number behind ms", u"1 ms 5"_s, u"has no unit"_s, u"fehlt die Einheit"_s);
    refuse("clock with a minute of 3 digits", u"1:300"_s, u"is no time"_s, u"ist keine Zeit"_s);
}

void TestTimeScale::typedDurations()
{
    QFETCH(QString, text);
    QFETCH(qint64, ms);
    QFETCH(QString, reasonEn);
    QFETCH(QString, reasonDe);
    const TTypedTime typed = ReadTypedTime(text);
    if (ms < 0) {
        QVERIFY2(!typed.ms, qPrintable(QString::number(typed.ms.value_or(0))));
        const QString en = typed.reason(captionsFor(u"English"_s));
        const QString de = typed.reason(captionsFor(u"Deutsch"_s));
        QVERIFY2(en.startsWith(reasonEn) || en.contains(reasonEn), qPrintable(en));
        QVERIFY2(de.startsWith(reasonDe) || de.contains(reasonDe), qPrintable(de));
    } else {
        QCOMPARE(typed.ms, std::optional<int64_t>(ms));
        QVERIFY(typed.reason(captionsFor(u"English"_s)).isEmpty());
    }
    QCOMPARE(ParseDuration(text), typed.ms);
}

void TestTimeScale::typedStepBeyondTheScale()
{
    // Read as a time, but longer than the longest step: refused with its own reason.
    const TTypedStep typed = ReadTypedStep(u"9 h"_s);
    QVERIFY(!typed.step);
    QVERIFY(typed.reason(captionsFor(u"English"_s)).contains(u"8 h"_s));
    QCOMPARE(ReadTypedStep(u"1,5"_s).step, std::optional<int32_t>(41));
    QCOMPARE(ReadTypedStep(u"0"_s, 1).step, std::optional<int32_t>(1));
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

void TestTimeScale::durationTextReadsBack()
{
    QCOMPARE(DurationText(1500, u','), u"1,5 s"_s);
    QCOMPARE(DurationText(1025, u'.'), u"1.025 s"_s);
    QCOMPARE(DurationText(25, u','), u"25 ms"_s);
    QCOMPARE(DurationText(0, u','), u"0 s"_s);
    QCOMPARE(DurationText(90'000, u','), u"1 min 30 s"_s);
    QCOMPARE(DurationText(3'605'000, u','), u"1 h 5 s"_s);
    QCOMPARE(DurationText(28'800'000, u'.'), u"8 h"_s);
    // Whatever a dialog shows beside a field can be typed back and gives the same step.
    for (int step = 0; step <= 254; ++step)
        for (QChar point : {u'.', u','})
            QCOMPARE(ReadTypedTime(DurationText(StepDuration(step), point)).ms,
                     std::optional<int64_t>(StepDuration(step)));
}

void TestTimeScale::typedStepText_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<QString>("shown");

    QTest::newRow("bare number, German") << u"Deutsch"_s << u"1,5"_s << 0 << u"= 1,5 s, Stufe 41"_s;
    QTest::newRow("bare number, English") << u"English"_s << u"1.5"_s << 0 << u"= 1.5 s, step 41"_s;
    QTest::newRow("minutes and seconds")
        << u"English"_s << u"1:30"_s << 0 << u"= 1 min 30 s, step 111"_s;
    QTest::newRow("hours, German") << u"Deutsch"_s << u"1 Std."_s << 0 << u"= 1 h, Stufe 212"_s;
    // Between two steps: the nearer one, with its own time.
    QTest::newRow("between steps")
        << u"Deutsch"_s << u"1,4 s"_s << 0 << u"\u2248 1,5 s, Stufe 41"_s;
    QTest::newRow("no hold of 0") << u"English"_s << u"0"_s << 1 << u"\u2248 25 ms, step 1"_s;
    QTest::newRow("refused, German")
        << u"Deutsch"_s << u"bald"_s << 0 << captionsFor(u"Deutsch"_s).TimeNotATime.arg(u"bald"_s);
    QTest::newRow("beyond 8 h") << u"English"_s << u"9 h"_s << 0
                                << captionsFor(u"English"_s).TimeTooLong;
}

void TestTimeScale::typedStepText()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(int, lowest);
    QFETCH(QString, shown);
    QCOMPARE(TypedStepText(ReadTypedStep(text, lowest), captionsFor(language)), shown);
}

QTEST_GUILESS_MAIN(TestTimeScale)
#include "tst_timescale.moc"
