#pragma once

#include <QString>
#include <cstdint>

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
