#pragma once

#include "core/config/BasicSettings.h"
#include "core/sequences/Assignment.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

enum class TLevel : uint8_t
{
    PON = 0,
    RedLevel1 = 1,
    RedLevel2 = 2,
};

// Plain rules of the basic settings: level track bars, edit boxes, time scroll bars and the
// reduction mode table. The page holds what its controls show; these rules say what that is.
namespace basic {

constexpr int LevelMax = 254;         // track bar range 0 … 254, position 0 is the top (100 %)
constexpr int TimePosMax = 102;       // scroll bar range 0 … 102, 5 minutes per position
constexpr int TimeHourPositions = 12; // an hour: a time's page step (Page Up, Page Down)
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

// What a control shows for a value that a file or a profile brings: a level clamped to the
// track bar's 0 … 254, a time to the scroll bar's 0 … 102. A profile's standard value is
// stored so; a file's value stays in the field as the file holds it until the user moves the
// control.
int ShownLevel(int32_t value);
int ShownTime(int32_t value);

// The field of a level, or of time 0 … 3 (A … D).
int32_t &LevelField(TBasicSettings &settings, TLevel level);
int32_t LevelField(const TBasicSettings &settings, TLevel level);
int32_t &TimeField(TBasicSettings &settings, int time);
int32_t TimeField(const TBasicSettings &settings, int time);

// (level × 100) div 254 followed by "%".
QString PercentText(int level);

// An optional sign followed by at least one digit; no blanks. Numbers too long for an int
// saturate, so they still count as whole numbers and are clamped like any other.
std::optional<int> ParseWholeNumber(const QString &text);

// A typed percentage, "75%" or "75 %": the smallest level that shows n % (so "80%" gives 204
// and "75%" what the 75% button sets), clamped to 0 … 254; nothing for any other text.
std::optional<int> LevelFromPercentText(const QString &text);

// What a level edit box's text asks for: the track bar position, and whether the text must be
// replaced by "0" (when it is neither a whole number nor a percentage).
struct TLevelEdit
{
    int Position;
    bool ResetText;
};
TLevelEdit LevelEdit(const QString &text);

// Typing into a level's edit box while its track bar shows `shown`: the level afterwards and
// the box's text then. A level that moves the track bar rewrites the text with the level; one
// that does not leaves the text as typed (300 at 254, 007 at 7), unless it is no whole number.
struct TTypedLevel
{
    int Level;
    QString Text;
};
TTypedLevel TypedLevel(int shown, const QString &text);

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

// What the basic settings page's mode controls show: the selected item, and what is enabled
// and shown. It follows the page's history, not FeatureWord alone: only a change of the
// selected item changes the reduction levels (a page that never changed its mode has both, even
// on "Reduction Off"), and a feature word without a mode leaves the item as it was.
struct TModeControls
{
    int Item = 0;
    bool TimeControls = false; // the four times with their labels
    bool Diagram = true;       // the timer diagram; hidden by the first ShowFeatureWord
    // Reduction level 1 and 2: their controls here and their assignment panels.
    assignment::TLevels ReductionLevels = assignment::AllLevels;

    bool operator==(const TModeControls &) const = default;
};

// After the mode choice, which runs when the selected item changes to item.
TModeControls ChosenModeControls(int item);

// After ShowFeatureWord(fw) on controls that showed `before`: the timer controls and the
// diagram go off, and an fw with a mode selects its item (running the mode choice when the
// item changes), turning them on again for the timer.
TModeControls ShownFeatureWordControls(const TModeControls &before, uint8_t fw);

} // namespace basic
