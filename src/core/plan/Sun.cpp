#include "core/plan/Sun.h"

#include <QRegularExpression>

#include <cmath>
#include <numbers>

namespace plan {

namespace {

// The sun by the low-precision formulae of the Astronomical Almanac as NOAA's solar calculator
// uses them (Meeus, Astronomical Algorithms, ch. 25 and 28): mean longitude and anomaly, the
// equation of the centre, apparent longitude, obliquity with the nutation term, declination
// and the equation of time. They hold the sun to about 0.01° over this century, a few seconds
// of a rising time; what is left is the horizon and the air, which no formula knows. Each event
// is computed again at its own instant until it stands still, since the declination and the
// equation of time move during the day (at 64° one pass can be off by a minute or more).

constexpr double Degree = std::numbers::pi / 180.0;
constexpr double HorizonDeg = -0.833; // refraction 34' and the sun's semi-diameter 16'
constexpr double MinutesPerDay = 1440.0;

double sind(double d)
{
    return std::sin(d * Degree);
}
double cosd(double d)
{
    return std::cos(d * Degree);
}

struct TSunPosition
{
    double DeclinationDeg;
    double EquationOfTimeMin;
};

TSunPosition sunAt(double julianDay)
{
    const double t = (julianDay - 2451545.0) / 36525.0; // Julian centuries since J2000.0
    const double l0 = std::fmod(280.46646 + t * (36000.76983 + t * 0.0003032), 360.0);
    const double m = 357.52911 + t * (35999.05029 - 0.0001537 * t);
    const double e = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
    const double c = sind(m) * (1.914602 - t * (0.004817 + 0.000014 * t)) +
                     sind(2 * m) * (0.019993 - 0.000101 * t) + sind(3 * m) * 0.000289;
    const double omega = 125.04 - 1934.136 * t;
    const double lambda = l0 + c - 0.00569 - 0.00478 * sind(omega);
    const double eps0 =
        23.0 + (26.0 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60.0) / 60.0;
    const double eps = eps0 + 0.00256 * cosd(omega);
    const double declination = std::asin(sind(eps) * sind(lambda)) / Degree;
    const double y = std::pow(std::tan(eps * Degree / 2), 2);
    const double eot = y * sind(2 * l0) - 2 * e * sind(m) + 4 * e * y * sind(m) * cosd(2 * l0) -
                       0.5 * y * y * sind(4 * l0) - 1.25 * e * e * sind(2 * m);
    return {declination, 4.0 * eot / Degree};
}

enum class TEvent
{
    Rise,
    Set,
};

struct TEventTime
{
    TSunNightKind Kind;
    double JulianDay; // only for Night
};

// Sunrise or sunset on the solar day that begins at julianDay0 (0 h UT of the calendar date):
// the local apparent noon of that date lies within the UT day for any longitude.
TEventTime eventOn(double julianDay0, double latitude, double longitude, TEvent event)
{
    double minutes = 720.0 - 4.0 * longitude; // first guess: mean noon
    for (int pass = 0; pass < 5; ++pass) {
        const TSunPosition sun = sunAt(julianDay0 + minutes / MinutesPerDay);
        const double cosHa = (sind(HorizonDeg) - sind(latitude) * sind(sun.DeclinationDeg)) /
                             (cosd(latitude) * cosd(sun.DeclinationDeg));
        if (cosHa > 1.0)
            return {TSunNightKind::PolarNight, 0};
        if (cosHa < -1.0)
            return {TSunNightKind::PolarDay, 0};
        const double ha = std::acos(cosHa) / Degree;
        const double noon = 720.0 - 4.0 * longitude - sun.EquationOfTimeMin;
        const double next = event == TEvent::Rise ? noon - 4.0 * ha : noon + 4.0 * ha;
        const bool still = std::abs(next - minutes) < 0.01;
        minutes = next;
        if (still)
            break;
    }
    return {TSunNightKind::Night, julianDay0 + minutes / MinutesPerDay};
}

qint64 msecsOf(double julianDay)
{
    return qint64(std::llround((julianDay - 2440587.5) * 86400000.0));
}

} // namespace

bool TPlace::Valid() const
{
    return Zone.isValid() && std::abs(Latitude) <= 90.0 && std::abs(Longitude) <= 180.0;
}

TSunNightMs SunNightMs(double latitude, double longitude, QDate date)
{
    const double jd0 = double(date.toJulianDay()) - 0.5;
    const TEventTime set = eventOn(jd0, latitude, longitude, TEvent::Set);
    if (set.Kind != TSunNightKind::Night)
        return {set.Kind, 0, 0};
    const TEventTime rise = eventOn(jd0 + 1.0, latitude, longitude, TEvent::Rise);
    if (rise.Kind != TSunNightKind::Night)
        return {rise.Kind, 0, 0};
    return {TSunNightKind::Night, msecsOf(set.JulianDay), msecsOf(rise.JulianDay)};
}

TSunNight SunNight(const TPlace &place, QDate date)
{
    const TSunNightMs ms = SunNightMs(place.Latitude, place.Longitude, date);
    TSunNight night;
    night.Kind = ms.Kind;
    if (ms.Kind == TSunNightKind::Night) {
        night.Set = QDateTime::fromMSecsSinceEpoch(ms.SetMs, place.Zone);
        night.Rise = QDateTime::fromMSecsSinceEpoch(ms.RiseMs, place.Zone);
    }
    return night;
}

std::optional<double> ParseDegrees(const QString &text, double limit)
{
    QString t = text.trimmed().toUpper();
    t.replace(u',', u'.');
    double sign = 1.0;
    if (!t.isEmpty()) {
        const QChar last = t.back();
        if (last == u'N' || last == u'E' || last == u'O' || last == u'S' || last == u'W') {
            if (last == u'S' || last == u'W')
                sign = -1.0;
            t.chop(1);
            t = t.trimmed();
            if (t.startsWith(u'-'))
                return std::nullopt; // a sign and a letter: which one is meant?
        }
    }
    static const QRegularExpression form(QStringLiteral(
        R"(^([+-]?)(\d+(?:\.\d+)?)(?:\s*°\s*|\s+)?(?:(\d+(?:\.\d+)?)\s*['′]?)?(?:\s*(\d+(?:\.\d+)?)\s*(?:"|″|'')?)?$)"));
    const QRegularExpressionMatch m = form.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    const double degrees = m.captured(2).toDouble();
    const bool hasMinutes = !m.captured(3).isEmpty();
    if (hasMinutes && m.captured(2).contains(u'.'))
        return std::nullopt; // 48.5 30' is no angle
    const double minutes = hasMinutes ? m.captured(3).toDouble() : 0.0;
    const double seconds = m.captured(4).isEmpty() ? 0.0 : m.captured(4).toDouble();
    if (minutes >= 60.0 || seconds >= 60.0 ||
        (!m.captured(4).isEmpty() && minutes != std::floor(minutes)))
        return std::nullopt;
    if (m.captured(1) == u"-")
        sign = -sign;
    const double value = sign * (degrees + minutes / 60.0 + seconds / 3600.0);
    if (std::abs(value) > limit)
        return std::nullopt;
    return value;
}

} // namespace plan
