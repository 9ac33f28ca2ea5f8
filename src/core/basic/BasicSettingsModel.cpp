#include "core/basic/BasicSettingsModel.h"

#include "core/config/Device.h"
#include "core/sequences/Assignment.h"

using namespace basic;

namespace {
bool ValidTime(int time)
{
    return time >= 0 && time < 4;
}
} // namespace

int32_t &TBasicSettingsModel::LevelField(TLevel level)
{
    switch (level) {
    case TLevel::PON:
        return Settings.PONLevel;
    case TLevel::RedLevel1:
        return Settings.RedLevel1;
    case TLevel::RedLevel2:
        break;
    }
    return Settings.RedLevel2;
}

int32_t &TBasicSettingsModel::TimeField(int time)
{
    switch (time) {
    case 0:
        return Settings.TimeA;
    case 1:
        return Settings.TimeB;
    case 2:
        return Settings.TimeC;
    default:
        return Settings.TimeD;
    }
}

int TBasicSettingsModel::TimePosition(int time) const
{
    return ValidTime(time) ? m_timePos[time] : 0;
}

QString TBasicSettingsModel::LevelPercentText(TLevel level) const
{
    return PercentText(LevelFromPosition(LevelPosition(level)));
}

void TBasicSettingsModel::SetLevelPosition(TLevel level, int position)
{
    position = ClampLevelPosition(position);
    if (position == m_levelPos[idx(level)])
        return;
    m_levelPos[idx(level)] = position;
    LevelField(level) = LevelFromPosition(position);
    m_levelEdit[idx(level)] = QString::number(LevelFromPosition(position));
}

void TBasicSettingsModel::SetLevelEditText(TLevel level, const QString &text)
{
    m_levelEdit[idx(level)] = text;
    const TLevelEdit edit = LevelEdit(text);
    SetLevelPosition(level, edit.Position);
    if (edit.ResetText)
        m_levelEdit[idx(level)] = QStringLiteral("0");
}

void TBasicSettingsModel::ClickPercentButton(TLevel level, int button)
{
    if (button < 0 || button >= int(PercentButtonLevels.size()))
        return;
    const int value = PercentButtonLevels[button];
    LevelField(level) = value;
    SetLevelPosition(level, PositionFromLevel(value));
    m_levelEdit[idx(level)] = QString::number(value);
}

void TBasicSettingsModel::SetTimePosition(int time, int position)
{
    if (!ValidTime(time))
        return;
    position = ClampTimePosition(position);
    if (position == m_timePos[time])
        return;
    m_timePos[time] = position;
    TimeField(time) = position;
}

void TBasicSettingsModel::PutLevel(TLevel level, int32_t value)
{
    LevelField(level) = value;
    SetLevelPosition(level, PositionFromLevel(value));
    // A control that was already at the clamped end ran no change event; the field must still
    // hold what the page shows, or the next save or export would write a value nobody sees.
    LevelField(level) = LevelFromPosition(m_levelPos[idx(level)]);
    m_levelEdit[idx(level)] = QString::number(LevelField(level));
}

void TBasicSettingsModel::PutTime(int time, int32_t value)
{
    if (!ValidTime(time))
        return;
    TimeField(time) = value;
    SetTimePosition(time, value);
    TimeField(time) = m_timePos[time];
}

void TBasicSettingsModel::SelectMode(int item, TAssignmentState &assignment)
{
    if (item < 0 || item >= ModeCount || item == m_mode)
        return;
    m_mode = item;
    RunModeChoice(item, assignment);
}

void TBasicSettingsModel::RunModeChoice(int item, TAssignmentState &assignment)
{
    const TReductionMode &mode = ReductionModes[item];
    Settings.FeatureWord = mode.Code;
    EnableTimeControls(mode.Timer);
    m_diagramVisible = mode.Timer;
    EnableReductionLevel1(mode.Level1, assignment);
    EnableReductionLevel2(mode.Level2, assignment);
}

void TBasicSettingsModel::ShowFeatureWord(uint8_t fw, TAssignmentState &assignment)
{
    EnableTimeControls(false);
    m_diagramVisible = false;
    const std::optional<int> item = ModeItemForFeatureWord(fw);
    if (!item)
        return;
    SelectMode(*item, assignment);
    if (ReductionModes[*item].Timer) {
        EnableTimeControls(true);
        m_diagramVisible = true;
    }
}

void TBasicSettingsModel::LoadStandardValues(const tDevices &device, TAssignmentState &assignment)
{
    const std::array<int32_t, 3> levels{device.Standard_PONLevel, device.Standard_RedLevel1,
                                        device.Standard_RedLevel2};
    for (int i = 0; i < 3; ++i) {
        const auto level = TLevel(i);
        SetLevelPosition(level, PositionFromLevel(levels[i]));
        // A control that did not move ran no change event; the field and the edit box must
        // still take the standard value, or a value a file brought (e.g. 255) would survive
        // New and a device change.
        LevelField(level) = LevelFromPosition(m_levelPos[i]);
        m_levelEdit[i] = QString::number(LevelField(level));
    }
    const std::array<int32_t, 4> times{device.Standard_TimeA, device.Standard_TimeB,
                                       device.Standard_TimeC, device.Standard_TimeD};
    for (int t = 0; t < 4; ++t) {
        SetTimePosition(t, times[t]);
        TimeField(t) = m_timePos[t];
    }
    // Only a change of the selected mode changes the reduction levels: a preset that keeps
    // the mode (at start-up, on a device change) leaves them and the assignment bits alone.
    ShowFeatureWord(uint8_t(device.Feature_Word_Preset & 0xFF), assignment);
}

void TBasicSettingsModel::EnableReductionLevel1(bool on, TAssignmentState &assignment)
{
    m_level1Enabled = on;
    assignment.SetReductionLevelAvailable(1, on);
}

void TBasicSettingsModel::EnableReductionLevel2(bool on, TAssignmentState &assignment)
{
    m_level2Enabled = on;
    assignment.SetReductionLevelAvailable(2, on);
}

void TBasicSettingsModel::EnableReductionLevelsOfMode(TAssignmentState &assignment)
{
    const TReductionMode &mode = ReductionModes[m_mode];
    EnableReductionLevel1(mode.Level1, assignment);
    EnableReductionLevel2(mode.Level2, assignment);
}
