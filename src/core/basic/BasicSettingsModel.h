#pragma once

#include "core/basic/BasicRules.h"
#include "core/config/BasicSettings.h"

#include <QString>
#include <array>
#include <cstdint>

struct tDevices;
class TAssignmentState;

enum class TLevel : uint8_t
{
    PON = 0,
    RedLevel1 = 1,
    RedLevel2 = 2,
};

// The basic settings page without its widgets: the one TBasicSettings and the state of the
// controls it is kept in step with. Every setter acts as the control's change event: it runs
// only when the control's value really changes, and only then writes the field. The operations
// that store a value and then move the control to it (PutLevel, PutTime) leave the field equal
// to what the control shows, clamped to its range: a PONLevel of 255 becomes 254.
class TBasicSettingsModel
{
public:
    TBasicSettings Settings;

    // --- controls as the view shows them
    int LevelPosition(TLevel level) const { return m_levelPos[idx(level)]; }
    QString LevelEditText(TLevel level) const { return m_levelEdit[idx(level)]; }
    QString LevelPercentText(TLevel level) const;
    int TimePosition(int time) const; // time 0 … 3 is A … D
    int SelectedMode() const { return m_mode; }
    bool TimeControlsEnabled() const { return m_timeControlsEnabled; }
    bool DiagramVisible() const { return m_diagramVisible; }
    bool ReductionLevel1Enabled() const { return m_level1Enabled; }
    bool ReductionLevel2Enabled() const { return m_level2Enabled; }

    // --- change events of the controls
    // The track bar moves to position (clamped): level := 254 − position, edit text := level.
    void SetLevelPosition(TLevel level, int position);
    // The edit box's text changed (each keystroke).
    void SetLevelEditText(TLevel level, const QString &text);
    // Percent button 0 … 4 ("100%" … "0%").
    void ClickPercentButton(TLevel level, int button);
    // The scroll bar moves to position (clamped): the time field := position.
    void SetTimePosition(int time, int position);
    // The radio group's selection changes to item; re-selecting the selected item runs nothing.
    void SelectMode(int item, TAssignmentState &assignment);

    // --- operations for other parts of the program
    // Moves the control to value (as reading a file does); the field takes what it shows.
    void PutLevel(TLevel level, int32_t value);
    void PutTime(int time, int32_t value);
    void EnableTimeControls(bool on) { m_timeControlsEnabled = on; }
    void ShowFeatureWord(uint8_t fw, TAssignmentState &assignment);
    void LoadStandardValues(const tDevices &device, TAssignmentState &assignment);
    void EnableReductionLevel1(bool on, TAssignmentState &assignment);
    void EnableReductionLevel2(bool on, TAssignmentState &assignment);
    // Both reduction levels as the selected mode makes them available. A page that has never
    // changed its mode still has both, even on "Reduction Off"; New uses this so that a fresh
    // work shows the levels its mode allows.
    void EnableReductionLevelsOfMode(TAssignmentState &assignment);

    int32_t &LevelField(TLevel level);
    int32_t &TimeField(int time);

    bool operator==(const TBasicSettingsModel &) const = default;

private:
    static int idx(TLevel level) { return int(level); }
    void RunModeChoice(int item, TAssignmentState &assignment);

    std::array<int, 3> m_levelPos{basic::LevelMax, basic::LevelMax, basic::LevelMax};
    std::array<QString, 3> m_levelEdit{QStringLiteral("0"), QStringLiteral("0"),
                                       QStringLiteral("0")};
    std::array<int, 4> m_timePos{0, 0, 0, 0};
    int m_mode = 0;
    bool m_timeControlsEnabled = false;
    bool m_diagramVisible = true; // hidden by the first ShowFeatureWord unless in timer mode
    bool m_level1Enabled = true;
    bool m_level2Enabled = true;
};
