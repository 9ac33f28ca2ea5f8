#include "core/sequences/TimeScale.h"

#include "core/captions/Captions.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {
constexpr int32_t Second = 1000;
constexpr int32_t Minute = 60 * Second;

bool IsStep(int32_t step)
{
    return step >= 0 && step <= 254;
}
} // namespace

int32_t StepDuration(int32_t step)
{
    if (step <= 0 || step > 254)
        return 0;
    if (step <= 40)
        return 25 * step;
    if (step <= 58)
        return Second + 500 * (step - 40);
    if (step <= 108)
        return (step - 48) * Second;
    if (step <= 162)
        return (60 + 10 * (step - 108)) * Second;
    if (step <= 212)
        return (step - 152) * Minute;
    return (60 + 10 * (step - 212)) * Minute;
}

int32_t HoldDuration(int32_t holdStep)
{
    return StepDuration(holdStep == 0 ? 1 : holdStep);
}

QString StepTimeText(int32_t step)
{
    if (!IsStep(step))
        return {};
    if (step == 0)
        return u"0h 0min 0s"_s;
    const int32_t d = StepDuration(step);
    if (step <= 58)
        return u"0h 0min %1s %2ms"_s.arg(d / Second).arg(d % Second);
    if (step <= 162) {
        const int32_t t = d / Second;
        return u"0h %1min %2s"_s.arg(t / 60).arg(t % 60);
    }
    const int32_t m = d / Minute;
    return u"%1h %2min 0s"_s.arg(m / 60).arg(m % 60);
}

QString OverviewTimeText(int32_t step)
{
    if (!IsStep(step))
        return {};
    if (step == 0)
        return u"0h 0min 0s"_s;
    const int32_t d = StepDuration(step);
    if (step <= 58)
        return u"%1s %2ms"_s.arg(d / Second).arg(d % Second);
    if (step <= 162) {
        const int32_t t = d / Second;
        return u"%1min %2s"_s.arg(t / 60).arg(t % 60);
    }
    const int32_t m = d / Minute;
    return u"%1h %2min"_s.arg(m / 60).arg(m % 60);
}

namespace {

// Unit words of both languages, matched without regard to case and with a trailing dot
// dropped: index 0 hours … 3 milliseconds.
int unitIndex(const QString &word)
{
    static const std::array<QStringList, 4> Words{
        QStringList{u"h"_s, u"hr"_s, u"hrs"_s, u"hour"_s, u"hours"_s, u"std"_s, u"stunde"_s,
                    u"stunden"_s},
        QStringList{u"m"_s, u"min"_s, u"mins"_s, u"minute"_s, u"minutes"_s, u"minuten"_s},
        QStringList{u"s"_s, u"sec"_s, u"secs"_s, u"second"_s, u"seconds"_s, u"sek"_s, u"sekunde"_s,
                    u"sekunden"_s},
        QStringList{u"ms"_s, u"msec"_s, u"millisecond"_s, u"milliseconds"_s, u"millisekunde"_s,
                    u"millisekunden"_s}};
    QString w = word.toLower();
    if (w.endsWith(u'.'))
        w.chop(1);
    for (size_t u = 0; u < Words.size(); ++u)
        if (Words[u].contains(w))
            return int(u);
    return -1;
}

constexpr std::array<int64_t, 4> UnitMs{3'600'000, 60'000, 1000, 1};

TTypedTime refused(QString TCaptions::*why, const QString &detail = {})
{
    TTypedTime t;
    t.refusal = why;
    // A long text is cut, so that the reason stays short enough to stand beside the field.
    t.detail = detail.size() > 24 ? detail.left(23) + u'\u2026' : detail;
    return t;
}

std::optional<double> number(QString text)
{
    bool ok = false;
    const double value = text.replace(u',', u'.').toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

TTypedTime accepted(double ms)
{
    // Longer than any step by far: no duration of the scale, and no overflow below.
    if (ms > 1e12)
        return refused(&TCaptions::TimeTooLong);
    TTypedTime t;
    t.ms = int64_t(std::llround(ms));
    return t;
}

} // namespace

QString TTypedTime::reason(const TCaptions &captions) const
{
    if (!refusal)
        return {};
    return detail.isNull() ? captions.*refusal : (captions.*refusal).arg(detail);
}

TTypedTime ReadTypedTime(const QString &text)
{
    const QString input = text.simplified();
    if (input.isEmpty())
        return refused(&TCaptions::TimeEmpty);

    // A clock: m:ss or h:mm:ss, the last part with an optional fraction.
    static const QRegularExpression Clock(
        u"^(\\d+):(\\d{1,2}):(\\d{1,2}(?:[.,]\\d+)?)$|^(\\d+):(\\d{1,2}(?:[.,]\\d+)?)$"_s);
    if (const QRegularExpressionMatch m = Clock.match(input); m.hasMatch()) {
        if (m.hasCaptured(3))
            return accepted(m.captured(1).toDouble() * UnitMs[0] +
                            m.captured(2).toDouble() * UnitMs[1] +
                            number(m.captured(3)).value_or(0) * UnitMs[2]);
        return accepted(m.captured(4).toDouble() * UnitMs[1] +
                        number(m.captured(5)).value_or(0) * UnitMs[2]);
    }

    // Numbers, each with its unit word or none.
    static const QRegularExpression Part(
        u"\\G\\s*(\\d+(?:[.,]\\d+)?)\\s*([^\\d\\s.,:][^\\d\\s]*)?\\s*"_s);
    double total = 0;
    int nextUnit = 0;
    qsizetype at = 0;
    bool last = false;
    while (at < input.size()) {
        const QRegularExpressionMatch m = Part.match(input, at);
        if (!m.hasMatch() || m.capturedLength(0) == 0)
            return refused(&TCaptions::TimeNotATime, input);
        if (last) // a number without its unit was not the last part
            return refused(&TCaptions::TimeMissingUnit, input);
        const std::optional<double> value = number(m.captured(1));
        if (!value)
            return refused(&TCaptions::TimeNotATime, input);
        int u = -1;
        if (m.hasCaptured(2)) {
            u = unitIndex(m.captured(2));
            if (u < 0)
                return refused(&TCaptions::TimeUnknownUnit, m.captured(2));
            if (u < nextUnit)
                return refused(&TCaptions::TimeUnitOrder);
        } else {
            // A bare number alone is seconds; behind a unit it counts in the next smaller one.
            u = at == 0 ? 2 : nextUnit;
            if (u > 3)
                return refused(&TCaptions::TimeMissingUnit, input);
            last = true;
        }
        total += *value * double(UnitMs[size_t(u)]);
        nextUnit = u + 1;
        at = m.capturedEnd(0);
    }
    return accepted(total);
}

std::optional<int64_t> ParseDuration(const QString &text)
{
    return ReadTypedTime(text).ms;
}

std::optional<int32_t> NearestStep(int64_t ms, int32_t lowest)
{
    if (ms < 0 || ms > StepDuration(254))
        return std::nullopt;
    int32_t best = std::clamp(lowest, 0, 254);
    for (int32_t step = best + 1; step <= 254; ++step) {
        // Strictly nearer only: on a tie the shorter step, found first, stays.
        if (std::llabs(StepDuration(step) - ms) < std::llabs(StepDuration(best) - ms))
            best = step;
    }
    return best;
}

TTypedStep ReadTypedStep(const QString &text, int32_t lowest)
{
    TTypedStep result;
    result.time = ReadTypedTime(text);
    if (!result.time.ms)
        return result;
    result.step = NearestStep(*result.time.ms, lowest);
    if (!result.step)
        result.time = refused(&TCaptions::TimeTooLong);
    return result;
}

std::optional<int32_t> TypedStep(const QString &text, int32_t lowest)
{
    return ReadTypedStep(text, lowest).step;
}

QString DurationText(int64_t ms, QChar decimalPoint)
{
    if (ms > 0 && ms < Second)
        return u"%1 ms"_s.arg(ms);
    QStringList parts;
    if (const int64_t h = ms / 3'600'000; h > 0)
        parts << u"%1 h"_s.arg(h);
    if (const int64_t min = ms / Minute % 60; min > 0)
        parts << u"%1 min"_s.arg(min);
    const int64_t rest = ms % Minute;
    if (rest > 0 || parts.isEmpty()) {
        QString seconds = QString::number(rest / Second);
        if (const int64_t fraction = rest % Second; fraction > 0) {
            QString digits = u"%1"_s.arg(qlonglong(fraction), 3, 10, QChar(u'0'));
            while (digits.endsWith(u'0'))
                digits.chop(1);
            seconds += decimalPoint + digits;
        }
        parts << seconds + u" s"_s;
    }
    return parts.join(u' ');
}

QString TypedStepText(const TTypedStep &typed, const TCaptions &captions)
{
    if (!typed.step)
        return typed.reason(captions);
    const int64_t stepMs = StepDuration(*typed.step);
    const bool exact = typed.time.ms == stepMs;
    return u"%1 %2, %3 %4"_s.arg(exact ? u"="_s : u"\u2248"_s,
                                 DurationText(stepMs, captions.DecimalPoint.at(0)),
                                 captions.FadeHoldStep, QString::number(*typed.step));
}
