#pragma once

#include <QString>
#include <cstdint>
#include <optional>

struct TCaptions;

// The fade and hold time scale: a step 0 … 254 stands for a duration from 0 ms to 8 h.

// Duration of a step in milliseconds. Steps outside 0 … 254 (255 comes from files) give 0.
int32_t StepDuration(int32_t step);

// Duration of a hold step: a hold step of 0 is no valid hold time and is shown and played as
// step 1, so it lasts 25 ms.
int32_t HoldDuration(int32_t holdStep);

// The sequence page's text of a step, e.g. "0h 0min 1s 500ms"; empty outside 0 … 254.
QString StepTimeText(int32_t step);

// The overview window's shorter text of a step, e.g. "1s 500ms"; empty outside 0 … 254.
QString OverviewTimeText(int32_t step);

// A time typed by a person, read or refused with the reason. Units may be words of either
// language ("2 Sek.", "2 seconds", "1 Std."), in falling order, each once; a number behind the
// last unit counts in the next smaller one ("1 min 30"); "1:30" is minutes and seconds,
// "1:00:00" hours, minutes and seconds; a bare number is seconds; a decimal comma counts as a
// point. The program's own texts ("0h 1min 30s 0ms", "1 std") read back.
struct TTypedTime
{
    std::optional<int64_t> ms; // the duration; nothing when refused
    // Why it was refused (a caption entry, filled in with detail); null when read.
    QString TCaptions::*refusal = nullptr;
    QString detail;

    // The reason in the language of captions; empty when the time was read.
    QString reason(const TCaptions &captions) const;
};
TTypedTime ReadTypedTime(const QString &text);

// ReadTypedTime's duration alone.
std::optional<int64_t> ParseDuration(const QString &text);

// The step from `lowest` … 254 whose duration lies nearest to ms, the shorter one of two equally
// near; nothing for a negative time or one beyond the longest step (8 h).
std::optional<int32_t> NearestStep(int64_t ms, int32_t lowest = 0);

// A typed time as the step it gives, or the reason it gives none (beyond 8 h included).
struct TTypedStep
{
    std::optional<int32_t> step;
    TTypedTime time;
    QString reason(const TCaptions &captions) const { return time.reason(captions); }
};
TTypedStep ReadTypedStep(const QString &text, int32_t lowest = 0);

// The step a typed time gives: ReadTypedStep's step alone.
std::optional<int32_t> TypedStep(const QString &text, int32_t lowest = 0);

// A duration as a person writes it, in the units that say it exactly: "25 ms", "1,5 s",
// "1 min 30 s", "1 h 10 min"; decimalPoint goes before a fraction of a second. ReadTypedTime
// reads it back.
QString DurationText(int64_t ms, QChar decimalPoint);

// What a typed time gives, shown beside the field before OK: "= 1,5 s, step 41" in the
// captions' language, "≈" when the time typed lies between two steps and the step's own time
// follows; or the reason it gives no step.
QString TypedStepText(const TTypedStep &typed, const TCaptions &captions);
