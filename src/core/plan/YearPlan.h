#pragma once

#include "core/plan/NightPlan.h"
#include "core/plan/Sun.h"

#include <QDate>
#include <QList>

// Every night of a year at a place, and what they add up to.
namespace plan {

// How a dusk-to-dawn switch turns the sun into a night: it switches on OnOffsetMin after
// sunset and off OffOffsetMin after sunrise (negative: before).
struct TSunSwitch
{
    TPlace Place;
    int OnOffsetMin = 0;
    int OffOffsetMin = 0;
};

// The night of one date by the switch: on and off, or why there is none.
struct TSwitchNight
{
    TSunNightKind Kind = TSunNightKind::Night;
    QDateTime On;
    QDateTime Off;
};
TSwitchNight SwitchNight(const TSunSwitch &sunSwitch, QDate date);

struct TYearNight
{
    QDate Date;
    TSunNightKind Kind = TSunNightKind::Night;
    qint64 OnMs = 0; // instants; the place's zone shows them
    qint64 OffMs = 0;
    TNightSums Sums;
};

struct TYearPlan
{
    int Year = 0;
    int PowerOnLevel = 0;
    QList<TYearNight> Nights; // one per date, 1 January … 31 December
    TNightSums Total;         // over the nights the sun gives (polar days and nights give none)
    int PolarDays = 0;
    int PolarNights = 0;

    // Averages over the nights that have a switch-on and a switch-off.
    int CountedNights() const { return int(Nights.size()) - PolarDays - PolarNights; }
    std::optional<double> Output() const;
    // The date of the longest night counted, or none.
    std::optional<QDate> LongestNight() const;
};

TYearPlan PlanYear(const TBasicSettings &basic, const TSunSwitch &sunSwitch, int year);

// The same night every date (typed switch times, read in zone).
TYearPlan PlanYearFixed(const TBasicSettings &basic, QTime on, QTime off, const QTimeZone &zone,
                        int year);

// Typed times on a date: on at the date, off the next day when it is not later on the date.
std::pair<QDateTime, QDateTime> FixedNight(QDate date, QTime on, QTime off, const QTimeZone &zone);

} // namespace plan
