#include "core/plan/NightPlan.h"

#include "core/sequences/Assignment.h"

#include <QTimeZone>

#include <algorithm>

namespace plan {

namespace {

constexpr qint64 StepMs = qint64(5) * 60 * 1000; // a timer time counts in steps of 5 minutes

struct TRawSpan
{
    qint64 From;
    qint64 To;
    TState State;
};

// At most power-on, 1, 2, 1, power-on.
struct TRawSpans
{
    std::array<TRawSpan, 5> Spans;
    int Count = 0;
};

struct TWindow
{
    qint64 From;
    qint64 To;
    bool Holds(qint64 a, qint64 b) const { return From < To && From <= a && b <= To; }
};

TWindow clipped(qint64 from, qint64 to, qint64 on, qint64 off)
{
    return {std::max(from, on), std::min(to, off)};
}

TRawSpans rawSpans(const TBasicSettings &basic, qint64 on, qint64 off)
{
    TRawSpans out;
    if (off <= on)
        return out;
    if (ModeOf(basic.FeatureWord) != TPlanMode::Timer) {
        out.Spans[0] = {on, off, TState::PowerOn};
        out.Count = 1;
        return out;
    }
    const qint64 mid = on + (off - on) / 2;
    const TWindow red1 = clipped(mid - StepMs * basic.TimeA, mid + StepMs * basic.TimeB, on, off);
    const TWindow red2 = clipped(mid - StepMs * basic.TimeC, mid + StepMs * basic.TimeD, on, off);

    std::array<qint64, 6> points{on, off, red1.From, red1.To, red2.From, red2.To};
    for (qint64 &p : points)
        p = std::clamp(p, on, off);
    std::sort(points.begin(), points.end());
    const auto end = std::unique(points.begin(), points.end());
    for (auto it = points.begin(); it + 1 < end; ++it) {
        const qint64 a = *it;
        const qint64 b = *(it + 1);
        // Where both windows hold, reduction 2 runs: the timer diagram nests it in level 1.
        const TState state = red2.Holds(a, b)   ? TState::Reduction2
                             : red1.Holds(a, b) ? TState::Reduction1
                                                : TState::PowerOn;
        if (out.Count > 0 && out.Spans[size_t(out.Count - 1)].State == state)
            out.Spans[size_t(out.Count - 1)].To = b;
        else
            out.Spans[size_t(out.Count++)] = {a, b, state};
    }
    return out;
}

TNightSums sums(const TBasicSettings &basic, const TRawSpans &spans)
{
    TNightSums s;
    for (int i = 0; i < spans.Count; ++i) {
        const TRawSpan &span = spans.Spans[size_t(i)];
        const qint64 seconds = (span.To - span.From) / 1000;
        s.Seconds[size_t(span.State)] += seconds;
        s.LevelSeconds += double(LevelOf(basic, span.State)) * double(seconds);
    }
    return s;
}

} // namespace

TPlanMode ModeOf(int32_t featureWord)
{
    switch (featureWord & 7) {
    case 0:
        return TPlanMode::Off;
    case 1:
        return TPlanMode::Timer;
    case 2:
    case 4:
        return TPlanMode::Signal;
    default:
        return TPlanMode::Unknown;
    }
}

int LevelOf(const TBasicSettings &basic, TState state)
{
    switch (state) {
    case TState::PowerOn:
        return basic.PONLevel;
    case TState::Reduction1:
        return basic.RedLevel1;
    case TState::Reduction2:
        return basic.RedLevel2;
    }
    return 0;
}

int SequenceOf(uint8_t assignment, TState state)
{
    static constexpr std::array<TAssignKind, StateCount> kinds{TAssignKind::PON, TAssignKind::RED_1,
                                                               TAssignKind::RED_2};
    return assignment::Holder(assignment, kinds[size_t(state)]);
}

std::optional<double> RelativeOutput(double levelSeconds, int powerOnLevel, qint64 seconds)
{
    if (powerOnLevel <= 0 || seconds <= 0)
        return std::nullopt;
    return levelSeconds / (double(powerOnLevel) * double(seconds));
}

std::optional<double> TNightPlan::Output() const
{
    return RelativeOutput(Sums.LevelSeconds, PowerOnLevel, Sums.NightSeconds());
}

TNightSums SumNight(const TBasicSettings &basic, qint64 onMs, qint64 offMs)
{
    return sums(basic, rawSpans(basic, onMs, offMs));
}

TNightPlan PlanNight(const TBasicSettings &basic, uint8_t assignment, const QDateTime &on,
                     const QDateTime &off)
{
    TNightPlan plan;
    plan.On = on;
    plan.Off = off;
    plan.Mode = ModeOf(basic.FeatureWord);
    plan.PowerOnLevel = basic.PONLevel;
    const TRawSpans spans = rawSpans(basic, on.toMSecsSinceEpoch(), off.toMSecsSinceEpoch());
    plan.Sums = sums(basic, spans);
    const QTimeZone zone = on.timeZone();
    for (int i = 0; i < spans.Count; ++i) {
        const TRawSpan &span = spans.Spans[size_t(i)];
        plan.Segments.append(TSegment{QDateTime::fromMSecsSinceEpoch(span.From, zone),
                                      QDateTime::fromMSecsSinceEpoch(span.To, zone), span.State,
                                      LevelOf(basic, span.State),
                                      SequenceOf(assignment, span.State)});
    }
    return plan;
}

} // namespace plan
