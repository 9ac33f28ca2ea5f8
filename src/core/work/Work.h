#pragma once

#include "core/config/BasicSettings.h"
#include "core/config/Device.h"
#include "core/config/SequenceBlocks.h"
#include "core/config/SettingLines.h"
#include "core/sequences/Assignment.h"
#include "core/sequences/SceneList.h"

#include <QString>
#include <array>
#include <cstdint>

// Everything the user works on, as one value: what a project file holds and what a settings
// file carries, and nothing of the controls that show it (WorkView.h has what the pages show
// beside it). The editor keeps its pages in step with it; the command-line tool uses it alone.
// Readers build a whole new Work and hand it over only when the file was read without fault,
// so a damaged file never leaves the work half loaded.
struct Work
{
    // The number of sequences is a file format, not a setting: the Assignment byte names a
    // sequence in two bits (three at most), the project file numbers its scene lines by
    // sequence, and the settings file has one block per sequence memory of the profile
    // (SequenceBlocks). Every loop over the sequences counts on this constant alone.
    static constexpr int SequenceCount = 3;
    static_assert(SequenceCount <= assignment::MostSequences,
                  "the Assignment byte cannot name that many sequences");
    static_assert(SequenceBlocks.size() == SequenceCount,
                  "the profile needs one sequence memory per sequence");

    QString DeviceName;   // the selected device, as the configuration names its section
    TBasicSettings Basic; // the driver's basic settings
    // The Assignment byte (Assignment.h): the sequences of the power-on level and the two
    // reduction levels, and in bit 7 whether the white LEDs are included (IncludeWhite).
    uint8_t Assign = 0;
    std::array<TSceneList, SequenceCount> Sequences;

    uint8_t Assignment() const { return Assign; }
    const TBasicSettings &Settings() const { return Basic; }

    bool operator==(const Work &) const = default;
};

// The work as New leaves it in an editor that has just been started with `profile` selected:
// the profile's standard values as the controls show them, the reduction mode from
// Feature_Word_Preset, the fresh list on every sequence, Assignment 0.
Work NewWork(const tDevices &profile);

// Stores a value a file holds for one setting line into the work as it stands (of the
// Assignment byte the low eight bits); the basic settings page shows it clamped to its
// controls' ranges and leaves it alone until the user moves the control.
void PutSetting(Work &work, const SettingLine &line, int32_t value);
