#pragma once

#include <cstdint>

// One colour state of the luminaire with its fade-in and hold times. SceneFields.h names the
// fields in the order of a scene line in the project file.
struct TScene
{
    int32_t RedLower = 0;
    int32_t RedUpper = 0;
    int32_t GreenLower = 0;
    int32_t GreenUpper = 0;
    int32_t BlueLower = 0;
    int32_t BlueUpper = 0;
    int32_t White = 0;
    int32_t WhiteAux = 0;
    int32_t FadeStep = 0;
    int32_t HoldStep = 0;
    int32_t FadeMs = 0;
    int32_t HoldMs = 0;
    int32_t ColourRange = 0;

    bool operator==(const TScene &) const = default;
};
