#pragma once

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
};

inline constexpr std::array<SceneField, 13> SceneFields{{
    {"RedLower", &TScene::RedLower},
    {"RedUpper", &TScene::RedUpper},
    {"GreenLower", &TScene::GreenLower},
    {"GreenUpper", &TScene::GreenUpper},
    {"BlueLower", &TScene::BlueLower},
    {"BlueUpper", &TScene::BlueUpper},
    {"White", &TScene::White},
    {"WhiteAux", &TScene::WhiteAux},
    {"FadeStep", &TScene::FadeStep},
    {"HoldStep", &TScene::HoldStep},
    {"FadeMs", &TScene::FadeMs},
    {"HoldMs", &TScene::HoldMs},
    {"ColourRange", &TScene::ColourRange},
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
