#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <optional>

// Sunset and sunrise at a place, for the night a dusk-to-dawn switch gives the driver.
namespace plan {

struct TPlace
{
    double Latitude = 0;  // degrees, north positive
    double Longitude = 0; // degrees, east positive
    QTimeZone Zone;       // by its IANA name

    bool Valid() const;
};

enum class TSunNightKind : uint8_t
{
    Night,
    PolarDay,   // the sun does not set on the date, or does not rise the next morning
    PolarNight, // the sun does not rise
};

struct TSunNight
{
    TSunNightKind Kind = TSunNightKind::Night;
    QDateTime Set;  // on the date, in the place's zone (only for a Night)
    QDateTime Rise; // the next morning
};

// The night that begins on `date` at the place: that day's sunset and the next sunrise, the
// sun's upper edge at the horizon with standard refraction (centre at −0.833°).
TSunNight SunNight(const TPlace &place, QDate date);

// The same as instants in milliseconds since the epoch, without building date-times.
struct TSunNightMs
{
    TSunNightKind Kind = TSunNightKind::Night;
    qint64 SetMs = 0;
    qint64 RiseMs = 0;
};
TSunNightMs SunNightMs(double latitude, double longitude, QDate date);

// A typed degree: decimal ("48.137", "48,137", "-33.87") or degrees and minutes ("48° 8.2'",
// "48 8.2", "48°08'N", "33°52' S", "151 12 E"); a hemisphere letter N, S, E, W (also O for
// east) gives the sign. None when the text is no angle within ±limit.
std::optional<double> ParseDegrees(const QString &text, double limit);

} // namespace plan
