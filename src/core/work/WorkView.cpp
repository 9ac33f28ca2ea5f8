#include "core/work/WorkView.h"

#include <array>
#include <optional>
#include <variant>

using namespace basic;

TWorkView NewWorkView(const tDevices &profile)
{
    // The page as start-up leaves it: built with both reduction levels enabled, then the
    // standard values, whose preset changes the levels only when it selects another mode
    // than "Reduction Off". New, and so Open and Import, give the page the same, whatever
    // mode was chosen before.
    Work scratch;
    TWorkView view;
    LoadStandardValues(scratch, view, profile);
    return view;
}

TWorkView ReadWorkView(const Work &work, const tDevices &profile, bool olderFormWhite)
{
    TWorkView view = NewWorkView(profile);
    // The reader ran ShowFeatureWord from New's item; its mode choice left FeatureWord at the
    // chosen item's code, which selects that same item again.
    view.Mode = ShownFeatureWordControls(view.Mode, uint8_t(work.Basic.FeatureWord));
    view.OlderFormWhite = olderFormWhite;
    return view;
}

bool WhiteIncluded(const Work &work, const TWorkView &view)
{
    return assignment::IncludesWhite(work.Assign) || view.OlderFormWhite;
}

TPanelLook AssignmentPanelLook(const Work &work, const TWorkView &view, int page,
                               TAssignPanel panel)
{
    if (panel == TAssignPanel::IncludeWhite)
        return page >= 0 && page < Work::SequenceCount
                   ? assignment::WhiteLook(WhiteIncluded(work, view))
                   : TPanelLook::Unavailable;
    return assignment::PanelLook(work.Assign, view.Mode.ReductionLevels, page, panel);
}

void ClickAssignmentPanel(Work &work, TWorkView &view, int page, TAssignPanel panel)
{
    if (panel != TAssignPanel::IncludeWhite) {
        work.Assign = assignment::ClickPanel(work.Assign, view.Mode.ReductionLevels, page, panel);
        return;
    }
    if (page < 0 || page >= Work::SequenceCount)
        return;
    work.Assign = assignment::SwitchWhite(work.Assign, WhiteIncluded(work, view));
    view.OlderFormWhite = false;
}

void EnableReductionLevel(Work &work, TWorkView &view, int level, bool on)
{
    if (level < 1 || level > 2)
        return;
    view.Mode.ReductionLevels[size_t(level - 1)] = on;
    work.Assign = assignment::WithoutUnavailableLevels(work.Assign, view.Mode.ReductionLevels);
    // The assignments are reset and the byte applied again: the white choice is bit 7 now.
    view.OlderFormWhite = false;
}

void ChooseReductionMode(Work &work, TWorkView &view, int item)
{
    if (item < 0 || item >= ModeCount || item == view.Mode.Item)
        return;
    const TModeControls chosen = ChosenModeControls(item);
    work.Basic.FeatureWord = ReductionModes[size_t(item)].Code;
    view.Mode = chosen;
    EnableReductionLevel(work, view, 1, chosen.ReductionLevels[0]);
    EnableReductionLevel(work, view, 2, chosen.ReductionLevels[1]);
}

void ShowFeatureWord(Work &work, TWorkView &view, uint8_t fw)
{
    if (const std::optional<int> item = ModeItemForFeatureWord(fw))
        ChooseReductionMode(work, view, *item);
    view.Mode = ShownFeatureWordControls(view.Mode, fw);
}

void LoadStandardValues(Work &work, TWorkView &view, const tDevices &profile)
{
    // Each setting line's standard value as its control shows it; the feature word's preset
    // chooses the reduction mode once the levels and times are in place.
    std::optional<uint8_t> preset;
    for (const SettingLine &line : SettingLines) {
        if (!line.Field || !line.Standard.Key)
            continue;
        const int32_t standard =
            std::visit([&](auto member) { return int32_t(profile.*member); }, line.Standard.Value);
        switch (line.Kind) {
        case SettingKind::Level:
            work.Basic.*line.Field = ShownLevel(standard);
            break;
        case SettingKind::Time:
            work.Basic.*line.Field = ShownTime(standard);
            break;
        case SettingKind::FeatureWord:
            preset = uint8_t(standard & 0xFF);
            break;
        case SettingKind::Assignment:
            break;
        }
    }
    if (preset)
        ShowFeatureWord(work, view, *preset);
}
