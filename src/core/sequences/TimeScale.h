#pragma once

#include <QString>
#include <cstdint>
#include <optional>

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

// A duration typed by a person: numbers with units h, min, s, ms, in falling order, e.g.
// "2.5 s", "1 min 30 s", "90 s", "1 h", "0h 1min 30s" (the page's own text); a decimal comma
// ("2,5 s") counts as a point. Nothing when the text is no such duration.
std::optional<int64_t> ParseDuration(const QString &text);

// The step from `lowest` … 254 whose duration lies nearest to ms, the shorter one of two equally
// near; nothing for a negative time or one beyond the longest step (8 h).
std::optional<int32_t> NearestStep(int64_t ms, int32_t lowest = 0);

// The step a typed time gives: ParseDuration, then NearestStep.
std::optional<int32_t> TypedStep(const QString &text, int32_t lowest = 0);
