#include "core/plan/NightPlan.h"
#include "core/plan/Sun.h"
#include "core/plan/YearPlan.h"
#include "core/report/Report.h"

#include <QTest>

using namespace Qt::StringLiterals;
using plan::TState;

namespace {

TBasicSettings settings(int fw, int pon, int red1, int red2, int a, int b, int c, int d)
{
    TBasicSettings s;
    s.FeatureWord = fw;
    s.PONLevel = pon;
    s.RedLevel1 = red1;
    s.RedLevel2 = red2;
    s.TimeA = a;
    s.TimeB = b;
    s.TimeC = c;
    s.TimeD = d;
    return s;
}

// "17:00-22:00 P 254 1|…": from, to, state, level, sequence of each segment.
QString segmentsText(const plan::TNightPlan &p)
{
    static const char *const names[] = {"P", "R1", "R2"};
    QStringList parts;
    for (const plan::TSegment &s : p.Segments)
        parts << u"%1-%2 %3 %4 %5"_s
                     .arg(s.From.toString(u"HH:mm"_s), s.To.toString(u"HH:mm"_s),
                          QLatin1String(names[int(s.State)]))
                     .arg(s.Level)
                     .arg(s.Sequence);
    return parts.join(u'|');
}

QDateTime utc(const QString &text)
{
    return QDateTime::fromString(text, u"yyyy-MM-dd HH:mm"_s).toTimeZone(QTimeZone::utc());
}

QDateTime at(const QString &text, const QTimeZone &zone)
{
    QDateTime t = QDateTime::fromString(text, u"yyyy-MM-dd HH:mm"_s);
    return QDateTime(t.date(), t.time(), zone);
}

} // namespace

class TestNightPlan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void segments_data();
    void segments();
    void doneWhenOutput();
    void acrossDaylightSaving();
    void emptyNight();
    void sunTimes_data();
    void sunTimes();
    void polar_data();
    void polar();
    void yearIsTheSumOfItsNights();
    void switchOffsets();
    void reportSection();
    void degrees_data();
    void degrees();
};

void TestNightPlan::segments_data()
{
    QTest::addColumn<TBasicSettings>("basic");
    QTest::addColumn<int>("assignment");
    QTest::addColumn<QString>("on");
    QTest::addColumn<QString>("off");
    QTest::addColumn<QString>("expected");

    // Sequence 1 on power-on, 2 on reduction 1, 3 on reduction 2.
    const int a123 = 1 + 8 + 48;
    QTest::newRow("timer, 14 h, both windows nested")
        << settings(1, 254, 127, 64, 24, 12, 18, 6) << a123 << u"2000-01-01 17:00"_s
        << u"2000-01-02 07:00"_s
        << u"17:00-22:00 P 254 1|22:00-22:30 R1 127 2|22:30-00:30 R2 64 3|00:30-01:00 R1 127 2|"
           u"01:00-07:00 P 254 1"_s;
    QTest::newRow("12 h night, nested windows")
        << settings(1, 254, 191, 64, 12, 12, 6, 6) << a123 << u"2000-01-01 18:00"_s
        << u"2000-01-02 06:00"_s
        << u"18:00-23:00 P 254 1|23:00-23:30 R1 191 2|23:30-00:30 R2 64 3|00:30-01:00 R1 191 2|"
           u"01:00-06:00 P 254 1"_s;
    QTest::newRow("reduction 1 past both ends")
        << settings(1, 254, 127, 64, 102, 102, 0, 0) << a123 << u"2000-01-01 22:00"_s
        << u"2000-01-02 02:00"_s << u"22:00-02:00 R1 127 2"_s;
    QTest::newRow("reduction 2 past the start")
        << settings(1, 254, 127, 64, 102, 102, 60, 0) << a123 << u"2000-01-01 22:00"_s
        << u"2000-01-02 02:00"_s << u"22:00-00:00 R2 64 3|00:00-02:00 R1 127 2"_s;
    QTest::newRow("reduction 2 starts before reduction 1")
        << settings(1, 254, 127, 64, 6, 12, 12, 0) << a123 << u"2000-01-01 18:00"_s
        << u"2000-01-02 06:00"_s
        << u"18:00-23:00 P 254 1|23:00-00:00 R2 64 3|00:00-01:00 R1 127 2|01:00-06:00 P 254 1"_s;
    QTest::newRow("reduction 2 wider than reduction 1")
        << settings(1, 254, 127, 64, 6, 6, 12, 12) << a123 << u"2000-01-01 18:00"_s
        << u"2000-01-02 06:00"_s
        << u"18:00-23:00 P 254 1|23:00-01:00 R2 64 3|01:00-06:00 P 254 1"_s;
    QTest::newRow("windows only after the middle")
        << settings(1, 254, 127, 64, 0, 24, 0, 12) << a123 << u"2000-01-01 18:00"_s
        << u"2000-01-02 06:00"_s
        << u"18:00-00:00 P 254 1|00:00-01:00 R2 64 3|01:00-02:00 R1 127 2|02:00-06:00 P 254 1"_s;
    QTest::newRow("zero times") << settings(1, 254, 127, 64, 0, 0, 0, 0) << a123
                                << u"2000-01-01 18:00"_s << u"2000-01-02 06:00"_s
                                << u"18:00-06:00 P 254 1"_s;
    QTest::newRow("reduction off")
        << settings(0, 200, 127, 64, 24, 12, 18, 6) << a123 << u"2000-01-01 18:00"_s
        << u"2000-01-02 06:00"_s << u"18:00-06:00 P 200 1"_s;
    QTest::newRow("signal 0 V") << settings(4, 254, 127, 64, 24, 12, 18, 6) << a123
                                << u"2000-01-01 18:00"_s << u"2000-01-02 06:00"_s
                                << u"18:00-06:00 P 254 1"_s;
    QTest::newRow("signal 230 V") << settings(2, 254, 127, 64, 24, 12, 18, 6) << a123
                                  << u"2000-01-01 18:00"_s << u"2000-01-02 06:00"_s
                                  << u"18:00-06:00 P 254 1"_s;
    QTest::newRow("no mode code") << settings(3, 254, 127, 64, 24, 12, 18, 6) << a123
                                  << u"2000-01-01 18:00"_s << u"2000-01-02 06:00"_s
                                  << u"18:00-06:00 P 254 1"_s;
    QTest::newRow("timer with bit 6 from a file")
        << settings(0x41, 254, 127, 64, 12, 12, 0, 0) << a123 << u"2000-01-01 18:00"_s
        << u"2000-01-02 06:00"_s
        << u"18:00-23:00 P 254 1|23:00-01:00 R1 127 2|01:00-06:00 P 254 1"_s;
    QTest::newRow("no sequence assigned")
        << settings(1, 254, 127, 64, 12, 12, 6, 6) << 0x80 << u"2000-01-01 18:00"_s
        << u"2000-01-02 06:00"_s
        << u"18:00-23:00 P 254 0|23:00-23:30 R1 127 0|23:30-00:30 R2 64 0|00:30-01:00 R1 127 0|"
           u"01:00-06:00 P 254 0"_s;
    QTest::newRow("a level of 255 from a file")
        << settings(1, 255, 0, 0, 12, 12, 0, 0) << 2 << u"2000-01-01 20:00"_s
        << u"2000-01-02 04:00"_s << u"20:00-23:00 P 255 2|23:00-01:00 R1 0 0|01:00-04:00 P 255 2"_s;
    QTest::newRow("odd minute: t(mid) between two minutes")
        << settings(1, 254, 127, 64, 1, 1, 0, 0) << a123 << u"2000-01-01 20:00"_s
        << u"2000-01-02 04:01"_s
        << u"20:00-23:55 P 254 1|23:55-00:05 R1 127 2|00:05-04:01 P 254 1"_s;
}

void TestNightPlan::segments()
{
    QFETCH(TBasicSettings, basic);
    QFETCH(int, assignment);
    QFETCH(QString, on);
    QFETCH(QString, off);
    QFETCH(QString, expected);
    const plan::TNightPlan p = plan::PlanNight(basic, uint8_t(assignment), utc(on), utc(off));
    QCOMPARE(segmentsText(p), expected);
    // The segments tile the night without gap or overlap, and the sums are theirs.
    QCOMPARE(p.Segments.first().From, utc(on));
    QCOMPARE(p.Segments.last().To, utc(off));
    qint64 seconds = 0;
    for (qsizetype i = 0; i < p.Segments.size(); ++i) {
        seconds += p.Segments.at(i).From.secsTo(p.Segments.at(i).To);
        if (i > 0) {
            QCOMPARE(p.Segments.at(i).From, p.Segments.at(i - 1).To);
            QVERIFY(p.Segments.at(i).State != p.Segments.at(i - 1).State);
        }
    }
    QCOMPARE(p.Sums.NightSeconds(), seconds);
    QCOMPARE(seconds, utc(on).secsTo(utc(off)));
}

void TestNightPlan::doneWhenOutput()
{
    const plan::TNightPlan p =
        plan::PlanNight(settings(1, 254, 127, 64, 24, 12, 18, 6), 57, utc(u"2000-01-01 17:00"_s),
                        utc(u"2000-01-02 07:00"_s));
    QCOMPARE(p.Seconds(TState::PowerOn), 11 * 3600);
    QCOMPARE(p.Seconds(TState::Reduction1), 3600);
    QCOMPARE(p.Seconds(TState::Reduction2), 2 * 3600);
    // (254 · 11 h + 127 · 1 h + 64 · 2 h) / (254 · 14 h)
    QVERIFY(p.Output());
    QCOMPARE(*p.Output(), 3049.0 / 3556.0);
    // A power-on level of 0 gives nothing to compare with.
    QVERIFY(!plan::PlanNight(settings(1, 0, 127, 64, 24, 12, 18, 6), 57, utc(u"2000-01-01 17:00"_s),
                             utc(u"2000-01-02 07:00"_s))
                 .Output());
}

void TestNightPlan::acrossDaylightSaving()
{
    // Clocks go back at 03:00 on 25 October 2026: the night of 20:00–07:00 lasts 12 hours, its
    // middle is 02:00 summer time, and the reduction window of 1 h / 1 h lasts two real hours.
    const QTimeZone berlin("Europe/Berlin");
    QVERIFY(berlin.isValid());
    const QDateTime on = at(u"2026-10-24 20:00"_s, berlin);
    const QDateTime off = at(u"2026-10-25 07:00"_s, berlin);
    QCOMPARE(on.secsTo(off), 12 * 3600);
    const plan::TNightPlan p =
        plan::PlanNight(settings(1, 254, 127, 64, 12, 12, 0, 0), 57, on, off);
    QCOMPARE(segmentsText(p), u"20:00-01:00 P 254 1|01:00-02:00 R1 127 2|02:00-07:00 P 254 1"_s);
    QCOMPARE(p.Seconds(TState::Reduction1), 2 * 3600);
    QCOMPARE(p.Segments.at(1).From.toUTC(), utc(u"2026-10-24 23:00"_s));
    QCOMPARE(p.Segments.at(1).To.toUTC(), utc(u"2026-10-25 01:00"_s));
    // And the night the clocks go forward (29 March 2026, 02:00 → 03:00) lasts 10 hours.
    const plan::TNightPlan spring =
        plan::PlanNight(settings(0, 254, 0, 0, 0, 0, 0, 0), 1, at(u"2026-03-28 20:00"_s, berlin),
                        at(u"2026-03-29 07:00"_s, berlin));
    QCOMPARE(spring.Seconds(TState::PowerOn), 10 * 3600);
}

void TestNightPlan::emptyNight()
{
    const plan::TNightPlan p =
        plan::PlanNight(settings(1, 254, 127, 64, 24, 12, 18, 6), 57, utc(u"2000-01-02 07:00"_s),
                        utc(u"2000-01-01 17:00"_s));
    QVERIFY(p.Segments.isEmpty());
    QCOMPARE(p.Sums.NightSeconds(), 0);
    QVERIFY(!p.Output());
}

// Published times, each rounded to the minute by its source; the program must come within two
// minutes. "set" is the sunset of the date, "rise" the sunrise of the date (the end of the
// night before).
void TestNightPlan::sunTimes_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("date");
    QTest::addColumn<bool>("rise");
    QTest::addColumn<QString>("expected"); // local date and time

    const double munichLat = 48.137, munichLon = 11.575;
    // Bayerischer Rundfunk, ARD alpha "Sonnenaufgang & Sonnenuntergang im Dezember" (Munich):
    // 21 December 2024 sunrise 8.01, sunset 16.22.
    QTest::newRow("Munich, winter solstice, rise")
        << munichLat << munichLon << u"Europe/Berlin"_s << u"2024-12-21"_s << true
        << u"2024-12-21 08:01"_s;
    QTest::newRow("Munich, winter solstice, set")
        << munichLat << munichLon << u"Europe/Berlin"_s << u"2024-12-21"_s << false
        << u"2024-12-21 16:22"_s;
    // Bayerischer Rundfunk, "Sonnenuntergang & Sonnenaufgang im Juni" (2020): early June
    // sunrise 5.18, sunset 21.06.
    QTest::newRow("Munich, 1 June, rise") << munichLat << munichLon << u"Europe/Berlin"_s
                                          << u"2020-06-01"_s << true << u"2020-06-01 05:18"_s;
    QTest::newRow("Munich, 1 June, set") << munichLat << munichLon << u"Europe/Berlin"_s
                                         << u"2020-06-01"_s << false << u"2020-06-01 21:06"_s;
    // TV 2, 21 December 2018, after Storm.no: Oslo sunrise 09.18, sunset 15.12. (An NTB note
    // of 2025 gives 09.14 for the rise, four minutes from both this and the program.)
    QTest::newRow("Oslo, winter solstice, rise")
        << 59.913 << 10.752 << u"Europe/Oslo"_s << u"2018-12-21"_s << true << u"2018-12-21 09:18"_s;
    QTest::newRow("Oslo, winter solstice, set")
        << 59.913 << 10.752 << u"Europe/Oslo"_s << u"2018-12-21"_s << false
        << u"2018-12-21 15:12"_s;
    // Vísir, 21 June 2009: in Reykjavík the sun rose at 02:54 and sets at 00:05 after midnight.
    QTest::newRow("Reykjavik, summer solstice, rise")
        << 64.146 << -21.942 << u"Atlantic/Reykjavik"_s << u"2009-06-21"_s << true
        << u"2009-06-21 02:54"_s;
    QTest::newRow("Reykjavik, summer solstice, set after midnight")
        << 64.146 << -21.942 << u"Atlantic/Reykjavik"_s << u"2009-06-21"_s << false
        << u"2009-06-22 00:05"_s;
    // H. Aslaksen, National University of Singapore, "Which day does the sun rise earliest in
    // Singapore?": earliest sunrise 6:46 on 1 November, latest 7:17 on 9 February, earliest
    // sunset 18:50 on 5 November, latest 19:21 on 13 February (these move by seconds a year).
    QTest::newRow("Singapore, earliest rise") << 1.290 << 103.850 << u"Asia/Singapore"_s
                                              << u"2026-11-01"_s << true << u"2026-11-01 06:46"_s;
    QTest::newRow("Singapore, latest rise") << 1.290 << 103.850 << u"Asia/Singapore"_s
                                            << u"2026-02-09"_s << true << u"2026-02-09 07:17"_s;
    QTest::newRow("Singapore, earliest set") << 1.290 << 103.850 << u"Asia/Singapore"_s
                                             << u"2026-11-05"_s << false << u"2026-11-05 18:50"_s;
    QTest::newRow("Singapore, latest set") << 1.290 << 103.850 << u"Asia/Singapore"_s
                                           << u"2026-02-13"_s << false << u"2026-02-13 19:21"_s;
    // Sydney Observatory (N. Lomb, 2008), after the Australian Sky Guide: sunrise 5:37 from 1 to
    // 10 December 2008, sunset 20:10 from 2 to 12 January 2009.
    QTest::newRow("Sydney, earliest rise") << -33.860 << 151.205 << u"Australia/Sydney"_s
                                           << u"2008-12-05"_s << true << u"2008-12-05 05:37"_s;
    QTest::newRow("Sydney, latest set") << -33.860 << 151.205 << u"Australia/Sydney"_s
                                        << u"2009-01-07"_s << false << u"2009-01-07 20:10"_s;
    // Network Ten, The Project, 20 December 2023: Sydney on 22 December 5.41 and 8.06 pm.
    QTest::newRow("Sydney, summer solstice, rise")
        << -33.869 << 151.209 << u"Australia/Sydney"_s << u"2023-12-22"_s << true
        << u"2023-12-22 05:41"_s;
    QTest::newRow("Sydney, summer solstice, set")
        << -33.869 << 151.209 << u"Australia/Sydney"_s << u"2023-12-22"_s << false
        << u"2023-12-22 20:06"_s;
}

void TestNightPlan::sunTimes()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QString, zone);
    QFETCH(QString, date);
    QFETCH(bool, rise);
    QFETCH(QString, expected);
    const plan::TPlace place{latitude, longitude, QTimeZone(zone.toLatin1())};
    QVERIFY(place.Valid());
    const QDate day = QDate::fromString(date, Qt::ISODate);
    const plan::TSunNight night = plan::SunNight(place, rise ? day.addDays(-1) : day);
    QCOMPARE(night.Kind, plan::TSunNightKind::Night);
    const QDateTime got = rise ? night.Rise : night.Set;
    const QDateTime want = at(expected, place.Zone);
    const qint64 off = got.secsTo(want);
    qInfo("%s, published %s, %+lld s", qPrintable(got.toString(Qt::ISODate)), qPrintable(expected),
          off);
    if (std::abs(off) > 120)
        QFAIL(qPrintable(
            u"%1, published %2, off by %3 s"_s.arg(got.toString(Qt::ISODate), expected).arg(off)));
}

void TestNightPlan::polar_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<plan::TSunNightKind>("kind");
    // Tromsø, 69.65° N.
    QTest::newRow("midwinter") << u"2026-12-21"_s << plan::TSunNightKind::PolarNight;
    QTest::newRow("midsummer") << u"2026-06-21"_s << plan::TSunNightKind::PolarDay;
    QTest::newRow("equinox") << u"2026-03-21"_s << plan::TSunNightKind::Night;
}

void TestNightPlan::polar()
{
    QFETCH(QString, date);
    QFETCH(plan::TSunNightKind, kind);
    const plan::TPlace tromso{69.65, 18.96, QTimeZone("Europe/Oslo")};
    const plan::TSunNight night = plan::SunNight(tromso, QDate::fromString(date, Qt::ISODate));
    QCOMPARE(night.Kind, kind);
    QCOMPARE(night.Set.isValid(), kind == plan::TSunNightKind::Night);
}

void TestNightPlan::yearIsTheSumOfItsNights()
{
    const TBasicSettings basic = settings(1, 254, 127, 64, 24, 12, 18, 6);
    const plan::TSunSwitch sunSwitch{{64.146, -21.942, QTimeZone("Atlantic/Reykjavik")}, 10, -5};
    const plan::TYearPlan year = plan::PlanYear(basic, sunSwitch, 2026);
    QCOMPARE(year.Nights.size(), 365);
    std::array<qint64, 3> seconds{};
    double levelSeconds = 0;
    int counted = 0;
    for (QDate d(2026, 1, 1); d.year() == 2026; d = d.addDays(1)) {
        const plan::TSwitchNight night = plan::SwitchNight(sunSwitch, d);
        QCOMPARE(night.Kind, year.Nights.at(d.dayOfYear() - 1).Kind);
        if (night.Kind != plan::TSunNightKind::Night)
            continue;
        ++counted;
        const plan::TNightPlan p = plan::PlanNight(basic, 57, night.On, night.Off);
        for (int s = 0; s < 3; ++s)
            seconds[size_t(s)] += p.Seconds(TState(s));
        levelSeconds += p.Sums.LevelSeconds;
    }
    QCOMPARE(year.CountedNights(), counted);
    QCOMPARE(year.Total.Seconds, seconds);
    QCOMPARE(year.Total.LevelSeconds, levelSeconds);
    // Reykjavík in midsummer: the sun sets, so no polar day, but the nights are short enough
    // that the windows are clipped to them.
    QCOMPARE(year.PolarDays, 0);
    const QDate longest = *year.LongestNight();
    QVERIFY2(longest.month() == 12 && longest.day() >= 19 && longest.day() <= 23,
             qPrintable(longest.toString(Qt::ISODate)));
    // The same every night with typed times: 365 copies of one night.
    const plan::TYearPlan fixed =
        plan::PlanYearFixed(basic, QTime(17, 0), QTime(7, 0), QTimeZone::utc(), 2026);
    QCOMPARE(fixed.Total.Seconds[0], 365 * 11 * 3600);
    QCOMPARE(*fixed.Output(), 3049.0 / 3556.0);
}

void TestNightPlan::switchOffsets()
{
    const plan::TPlace munich{48.137, 11.575, QTimeZone("Europe/Berlin")};
    const QDate date(2026, 12, 21);
    const plan::TSunNight sun = plan::SunNight(munich, date);
    const plan::TSwitchNight night = plan::SwitchNight({munich, 15, -10}, date);
    QCOMPARE(sun.Set.secsTo(night.On), 15 * 60);
    QCOMPARE(sun.Rise.secsTo(night.Off), -10 * 60);
    QCOMPARE(night.On.date(), date);
    QCOMPARE(night.Off.date(), date.addDays(1));
}

void TestNightPlan::reportSection()
{
    Work work;
    work.Basic = settings(1, 254, 127, 64, 24, 12, 18, 6);
    work.Assign = 57;
    const QDateTime created(QDate(2026, 3, 14), QTime(10, 30));
    // Without a place: a night of 18:00–06:00, said so.
    const TCommissioningReport plain = BuildReport(work, tDevices{}, u"English"_s, {}, created);
    QCOMPARE(plain.NightTitle, u"Night plan"_s);
    QCOMPARE(plain.NightLines.first(), u"No place is kept: a night of 18:00–06:00 is shown."_s);
    QCOMPARE(plain.Night.Segments.first().From.time(), QTime(18, 0));
    QCOMPARE(plain.Night.Segments.last().To.time(), QTime(6, 0));
    // With Munich kept: the longest night of the report's year, and the year's totals.
    const plan::TSunSwitch munich{{48.137, 11.575, QTimeZone("Europe/Berlin")}, 0, 0};
    const TCommissioningReport kept =
        BuildReport(work, tDevices{}, u"English"_s, {}, created, munich);
    QVERIFY2(
        kept.NightLines.first().startsWith(u"The longest night of 2026 at the place: 2026-12-"_s),
        qPrintable(kept.NightLines.first()));
    QCOMPARE(kept.Night.On.date().month(), 12);
    QVERIFY(kept.NightLines.join(u'\n').contains(u"Year 2026 at 48.137, 11.575: 365 nights"_s));
}

void TestNightPlan::degrees_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("limit");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");
    QTest::newRow("decimal") << u"48.137"_s << 90.0 << true << 48.137;
    QTest::newRow("decimal comma") << u"48,137"_s << 90.0 << true << 48.137;
    QTest::newRow("negative") << u"-33.86"_s << 90.0 << true << -33.86;
    QTest::newRow("degrees and minutes") << u"48° 8.22'"_s << 90.0 << true << 48.137;
    QTest::newRow("blank separated") << u"48 8.22"_s << 90.0 << true << 48.137;
    QTest::newRow("south letter") << u"33°51.6' S"_s << 90.0 << true << -33.86;
    QTest::newRow("west letter") << u"21 56.5 W"_s << 180.0 << true << -21.94167;
    QTest::newRow("German Ost") << u"11°34,5'O"_s << 180.0 << true << 11.575;
    QTest::newRow("with seconds") << u"48°8'13\""_s << 90.0 << true << 48.13694;
    QTest::newRow("beyond the pole") << u"91"_s << 90.0 << false << 0.0;
    QTest::newRow("60 minutes") << u"48 60"_s << 90.0 << false << 0.0;
    QTest::newRow("decimal degrees with minutes") << u"48.5 30"_s << 90.0 << false << 0.0;
    QTest::newRow("sign and letter") << u"-33 S"_s << 90.0 << false << 0.0;
    QTest::newRow("word") << u"north"_s << 90.0 << false << 0.0;
    QTest::newRow("empty") << QString() << 90.0 << false << 0.0;
}

void TestNightPlan::degrees()
{
    QFETCH(QString, text);
    QFETCH(double, limit);
    QFETCH(bool, valid);
    QFETCH(double, value);
    const std::optional<double> got = plan::ParseDegrees(text, limit);
    QCOMPARE(got.has_value(), valid);
    if (valid)
        QVERIFY2(std::abs(*got - value) < 1e-4, qPrintable(QString::number(*got)));
}

QTEST_GUILESS_MAIN(TestNightPlan)
#include "tst_nightplan.moc"
