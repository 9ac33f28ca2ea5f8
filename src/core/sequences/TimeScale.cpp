#include "core/sequences/TimeScale.h"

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
