#include "core/plan/YearPlan.h"

namespace plan {

namespace {

constexpr qint64 MinuteMs = qint64(60) * 1000;

void add(TNightSums &total, const TNightSums &night)
{
    for (size_t i = 0; i < total.Seconds.size(); ++i)
        total.Seconds[i] += night.Seconds[i];
    total.LevelSeconds += night.LevelSeconds;
}

// Every night of the year: `switchTimes` gives a night of its date its kind and, for a night,
// its switch times; the sums and the year's totals follow from them.
template <class SwitchTimes>
TYearPlan planYear(const TBasicSettings &basic, int year, const SwitchTimes &switchTimes)
{
    TYearPlan plan;
    plan.Year = year;
    plan.PowerOnLevel = basic.PONLevel;
    const QDate first(year, 1, 1);
    const int days = first.daysInYear();
    plan.Nights.reserve(days);
    for (int d = 0; d < days; ++d) {
        TYearNight night;
        night.Date = first.addDays(d);
        switchTimes(night);
        if (night.Kind == TSunNightKind::Night) {
            night.Sums = SumNight(basic, night.OnMs, night.OffMs);
            add(plan.Total, night.Sums);
        } else {
            // No night: no switch times either.
            night.OnMs = night.OffMs = 0;
            if (night.Kind == TSunNightKind::PolarDay)
                ++plan.PolarDays;
            else
                ++plan.PolarNights;
        }
        plan.Nights.append(night);
    }
    return plan;
}

} // namespace

TSwitchNight SwitchNight(const TSunSwitch &sunSwitch, QDate date)
{
    const TSunNight sun = SunNight(sunSwitch.Place, date);
    if (sun.Kind != TSunNightKind::Night)
        return {sun.Kind, {}, {}};
    return {TSunNightKind::Night, sun.Set.addSecs(qint64(sunSwitch.OnOffsetMin) * 60),
            sun.Rise.addSecs(qint64(sunSwitch.OffOffsetMin) * 60)};
}

std::pair<QDateTime, QDateTime> FixedNight(QDate date, QTime on, QTime off, const QTimeZone &zone)
{
    const QDateTime start(date, on, zone);
    QDateTime end(date, off, zone);
    if (end <= start)
        end = QDateTime(date.addDays(1), off, zone);
    return {start, end};
}

std::optional<double> TYearPlan::Output() const
{
    return RelativeOutput(Total.LevelSeconds, PowerOnLevel, Total.NightSeconds());
}

std::optional<QDate> TYearPlan::LongestNight() const
{
    std::optional<QDate> best;
    qint64 longest = -1;
    for (const TYearNight &n : Nights)
        if (n.Kind == TSunNightKind::Night && n.OffMs - n.OnMs > longest) {
            longest = n.OffMs - n.OnMs;
            best = n.Date;
        }
    return best;
}

TYearPlan PlanYear(const TBasicSettings &basic, const TSunSwitch &sunSwitch, int year)
{
    return planYear(basic, year, [&sunSwitch](TYearNight &night) {
        const TSunNightMs sun =
            SunNightMs(sunSwitch.Place.Latitude, sunSwitch.Place.Longitude, night.Date);
        night.Kind = sun.Kind;
        night.OnMs = sun.SetMs + sunSwitch.OnOffsetMin * MinuteMs;
        night.OffMs = sun.RiseMs + sunSwitch.OffOffsetMin * MinuteMs;
    });
}

TYearPlan PlanYearFixed(const TBasicSettings &basic, QTime on, QTime off, const QTimeZone &zone,
                        int year)
{
    return planYear(basic, year, [&](TYearNight &night) {
        const auto [start, end] = FixedNight(night.Date, on, off, zone);
        night.OnMs = start.toMSecsSinceEpoch();
        night.OffMs = end.toMSecsSinceEpoch();
    });
}

} // namespace plan
