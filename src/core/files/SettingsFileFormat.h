#pragma once

#include "core/sequences/SceneFields.h"

#include <array>
#include <cstddef>

// The settings file of the Vantix programming device (*.SET): one line per byte of the driver's
// memory, "AAAADDTT" (address, data, tag) in upper-case hex, Windows-1252, CR LF after every
// line. What its writer (SettingsFileWriter.h) and its reader (SettingsFileReader.h) share.
namespace settingsfile {

inline constexpr int LineLength = 8; // four fields of two hex digits
inline constexpr int IdentityLines = 6;

inline constexpr int GtinTag = 0xFF;     // the six GTIN lines, at the top
inline constexpr int FirmwareTag = 0xFE; // the firmware line
inline constexpr int SettingTag = 0x02;  // levels, feature word, times and the Assignment byte
inline constexpr int SceneTag = 0x03;    // the scene data and the end marker of each block
inline constexpr int EndMarker = 0xFF;   // the data byte that closes a sequence block

// The lines of one scene in a sequence block, as places in SceneFields. FadeMs, HoldMs and
// ColourRange are not carried: the reader derives them.
inline constexpr std::array<std::size_t, 10> BlockFields{
    SceneFieldIndex(&TScene::White),      SceneFieldIndex(&TScene::WhiteAux),
    SceneFieldIndex(&TScene::RedLower),   SceneFieldIndex(&TScene::RedUpper),
    SceneFieldIndex(&TScene::GreenLower), SceneFieldIndex(&TScene::GreenUpper),
    SceneFieldIndex(&TScene::BlueLower),  SceneFieldIndex(&TScene::BlueUpper),
    SceneFieldIndex(&TScene::FadeStep),   SceneFieldIndex(&TScene::HoldStep),
};

} // namespace settingsfile
