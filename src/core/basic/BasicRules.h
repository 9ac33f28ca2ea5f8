#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// Plain rules of the basic settings: level track bars, edit boxes, time scroll bars and the
// reduction mode table.
namespace basic {

constexpr int LevelMax = 254;   // track bar range 0 … 254, position 0 is the top (100 %)
constexpr int TimePosMax = 102; // scroll bar range 0 … 102, 5 minutes per position
constexpr int ModeCount = 4;

// Levels of the five percent buttons "100%", "75%", "50%", "25%", "0%".
constexpr std::array<int, 5> PercentButtonLevels{254, 191, 127, 64, 0};

constexpr int LevelFromPosition(int position)
{
    return LevelMax - position;
}
// The track bar position that shows level, clamped to the track bar's range.
int PositionFromLevel(int level);
int ClampLevelPosition(int position);
int ClampTimePosition(int position);

// (level × 100) div 254 followed by "%".
QString PercentText(int level);

// An optional sign followed by at least one digit; no blanks. Numbers too long for an int
// saturate, so they still count as whole numbers and are clamped like any other.
std::optional<int> ParseWholeNumber(const QString &text);

// What a level edit box's text asks for: the track bar position, and whether the text must be
// replaced by "0" (when it is no whole number).
struct TLevelEdit
{
    int Position;
    bool ResetText;
};
TLevelEdit LevelEdit(const QString &text);

// Hours and minutes shown for a time position: p·5 div 60 and p·5 mod 60.
int TimeHours(int position);
int TimeMinutes(int position);

// The reduction mode table: item of the radio group ↔ code in FeatureWord, and what it enables.
struct TReductionMode
{
    int Code;
    bool Timer; // time controls enabled, diagram shown
    bool Level1;
    bool Level2;
};
constexpr std::array<TReductionMode, ModeCount> ReductionModes{{
    {0, false, false, false}, // "Reduction Off"
    {4, false, true, false},  // "Reduction at Signal 0V"
    {2, false, true, false},  // "Reduction at Signal 230V"
    {1, true, true, true},    // "Reduction by Timer"
}};

// The item for fw's bits 0 … 2, none for 3, 5, 6 and 7.
std::optional<int> ModeItemForFeatureWord(uint8_t fw);

} // namespace basic
