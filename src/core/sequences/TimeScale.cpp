#include "core/sequences/TimeScale.h"

#include <QRegularExpression>
#include <algorithm>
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

std::optional<int64_t> ParseDuration(const QString &text)
{
    // Each unit once, from the largest down: its factor in milliseconds.
    struct Unit
    {
        QLatin1StringView name;
        int64_t ms;
    };
    static constexpr Unit Units[] = {{QLatin1StringView("h"), 3'600'000},
                                     {QLatin1StringView("min"), 60'000},
                                     {QLatin1StringView("s"), 1000},
                                     {QLatin1StringView("ms"), 1}};
    static const QRegularExpression Part(u"\\s*(\\d+(?:[.,]\\d+)?)\\s*([a-z]+)\\s*"_s,
                                         QRegularExpression::CaseInsensitiveOption);

    const QString input = text.trimmed();
    if (input.isEmpty())
        return std::nullopt;
    double total = 0;
    int nextUnit = 0;
    qsizetype at = 0;
    while (at < input.size()) {
        const QRegularExpressionMatch m = Part.match(input, at, QRegularExpression::NormalMatch,
                                                     QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch())
            return std::nullopt;
        const QString unit = m.captured(2).toLower();
        int u = nextUnit;
        while (u < 4 && Units[u].name != unit)
            ++u;
        if (u == 4)
            return std::nullopt; // unknown, repeated or out of order
        bool ok = false;
        const double value = m.captured(1).replace(u',', u'.').toDouble(&ok);
        if (!ok)
            return std::nullopt;
        total += value * double(Units[u].ms);
        nextUnit = u + 1;
        at = m.capturedEnd(0);
    }
    // Longer than any step by far: no duration of the scale, and no overflow below.
    if (total > 1e12)
        return std::nullopt;
    return int64_t(std::llround(total));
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

std::optional<int32_t> TypedStep(const QString &text, int32_t lowest)
{
    const std::optional<int64_t> ms = ParseDuration(text);
    return ms ? NearestStep(*ms, lowest) : std::nullopt;
}
