#pragma once

#include "core/basic/BasicRules.h"
#include "core/config/Device.h"
#include "core/sequences/Assignment.h"
#include "core/work/Work.h"

#include <cstdint>

// What the pages show beside the work: the state of controls that follows what happened
// before, not the work alone. It is no part of the work: no file carries it, and a change of it
// alone is no change of the work. The editor keeps one for its pages; the undo history keeps it
// with each step, so that an undo shows the pages as they were.
struct TWorkView
{
    // The basic settings page's reduction mode; its reduction levels are also what the
    // sequence pages' assignment panels offer.
    basic::TModeControls Mode;
    // The white flag of an older project file, which bit 7 does not carry (the byte stays as
    // the file gives it, so saving and exporting write what they always wrote). The
    // include-white panels show it until the white choice or the mode changes.
    bool OlderFormWhite = false;

    bool operator==(const TWorkView &) const = default;
};

// The view New leaves beside NewWork(profile): the one start-up shows for profile.
TWorkView NewWorkView(const tDevices &profile);
// The view a work read from a file is shown with: New's for profile, then the work's
// FeatureWord shown, as the readers did; olderFormWhite: an older project file's white flag.
TWorkView ReadWorkView(const Work &work, const tDevices &profile, bool olderFormWhite = false);

// --- the assignment panels
// The white LEDs as the include-white panels show them: bit 7, or an older form's flag.
bool WhiteIncluded(const Work &work, const TWorkView &view);
TPanelLook AssignmentPanelLook(const Work &work, const TWorkView &view, int page,
                               TAssignPanel panel);
// The click on one of a page's assignment panels, the include-white panel included.
void ClickAssignmentPanel(Work &work, TWorkView &view, int page, TAssignPanel panel);

// --- the basic settings' operations that reach beyond one field
// The mode choice, run when the selected item changes to item (selecting the selected item
// runs nothing): FeatureWord := the item's code (the whole value), the controls as the mode
// enables them, and the assignments of the reduction levels it does not offer go.
void ChooseReductionMode(Work &work, TWorkView &view, int item);
// Reduction level 1 or 2 made available or not; an unavailable level loses its assignments.
void EnableReductionLevel(Work &work, TWorkView &view, int level, bool on);
// Shows the mode fw holds: selecting another item runs the mode choice, which is the only way
// in which FeatureWord changes here; a word without a mode keeps the item and FeatureWord.
void ShowFeatureWord(Work &work, TWorkView &view, uint8_t fw);
// The profile's standard values as the controls show them, then ShowFeatureWord with the low
// byte of Feature_Word_Preset. Only a change of the selected mode changes the reduction levels:
// a preset that keeps the mode (at start-up, on a device change) leaves them and the
// assignments alone.
void LoadStandardValues(Work &work, TWorkView &view, const tDevices &profile);
