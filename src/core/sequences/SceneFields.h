#pragma once

#include "core/captions/Captions.h"
#include "core/sequences/Scene.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The 13 scene fields in their one order, with the names that files and messages use. Every
// text form of a scene walks this table (the project file's scene lines, the clipboard's lines
// and, in an order of its own given as places in this table, the settings file's block), so no
// form can drop, swap or misname a field on its own.
struct SceneField
{
    const char *Name;
    int32_t TScene::*Member;
    // Its name for a person, as a comparison of works says where they differ; none for the
    // fields the settings file does not carry, which program nothing.
    QString TCaptions::*Caption = nullptr;
};

inline constexpr std::array<SceneField, 13> SceneFields{{
    {"RedLower", &TScene::RedLower, &TCaptions::CompareRedLower},
    {"RedUpper", &TScene::RedUpper, &TCaptions::CompareRedUpper},
    {"GreenLower", &TScene::GreenLower, &TCaptions::CompareGreenLower},
    {"GreenUpper", &TScene::GreenUpper, &TCaptions::CompareGreenUpper},
    {"BlueLower", &TScene::BlueLower, &TCaptions::CompareBlueLower},
    {"BlueUpper", &TScene::BlueUpper, &TCaptions::CompareBlueUpper},
    {"White", &TScene::White, &TCaptions::CompareWhite},
    {"WhiteAux", &TScene::WhiteAux, &TCaptions::CompareWhiteAux},
    {"FadeStep", &TScene::FadeStep, &TCaptions::CompareFade},
    {"HoldStep", &TScene::HoldStep, &TCaptions::CompareHold},
    {"FadeMs", &TScene::FadeMs, nullptr},
    {"HoldMs", &TScene::HoldMs, nullptr},
    {"ColourRange", &TScene::ColourRange, nullptr},
}};

// A field added to TScene must be added to the table too.
static_assert(sizeof(TScene) == SceneFields.size() * sizeof(int32_t));

// The place of a field in SceneFields. Evaluated while compiling: a member missing from the
// table does not compile.
consteval std::size_t SceneFieldIndex(int32_t TScene::*member)
{
    for (std::size_t i = 0; i < SceneFields.size(); ++i)
        if (SceneFields[i].Member == member)
            return i;
    throw "not in SceneFields";
}
