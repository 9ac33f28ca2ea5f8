#pragma once

#include "core/basic/BasicSettingsModel.h"
#include "core/config/Device.h"
#include "core/sequences/Assignment.h"
#include "core/sequences/SceneList.h"

#include <QString>
#include <QStringList>
#include <array>

// Everything the user works on, as one value: what a project file holds and what a settings
// file carries. The editor keeps its pages in step with it; the command-line tool uses it
// alone. Readers build a whole new Work and hand it over only when the file was read without
// fault, so a damaged file never leaves the work half loaded.
struct Work
{
    static constexpr int SequenceCount = 3;

    QString DeviceName;        // the selected device, as the configuration names its section
    TBasicSettingsModel Basic; // TBasicSettings and the state of the controls that show it
    TAssignmentState Assign;   // the Assignment byte, IncludeWhite and the panels' looks
    std::array<TSceneList, SequenceCount> Sequences;

    uint8_t Assignment() const { return Assign.Assignment(); }
    const TBasicSettings &Settings() const { return Basic.Settings; }

    bool operator==(const Work &) const = default;
};

// The work as New leaves it in an editor that has just been started with `profile` selected:
// the profile's standard values through the controls, the reduction mode from
// Feature_Word_Preset, the fresh list on every sequence, no assignment and Assignment 0.
Work NewWork(const tDevices &profile);
