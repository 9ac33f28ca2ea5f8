#pragma once

#include <cstdint>

// The driver settings that do not belong to a colour sequence.
struct TBasicSettings
{
    int32_t PONLevel = 0;
    int32_t RedLevel1 = 0;
    int32_t RedLevel2 = 0;
    int32_t TimeA = 0;
    int32_t TimeB = 0;
    int32_t TimeC = 0;
    int32_t TimeD = 0;
    int32_t FeatureWord = 0;

    bool operator==(const TBasicSettings &) const = default;
};
