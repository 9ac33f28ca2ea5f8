#pragma once

#include "core/config/Device.h"
#include "core/config/SettingLines.h"
#include "core/files/Exchange.h"
#include "core/io/FileProblem.h"
#include "core/sequences/Assignment.h"
#include "core/sequences/Scene.h"
#include "core/work/Work.h"

#include <QList>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>

// Two works compared by what they program into the luminaire: the device, every setting line
// (the basic settings and, split into its parts, the assignment) and, for a device that runs
// colour sequences, every scene of every sequence by the values its block carries.
// A project counts as the settings file its export writes, so a hold step of 0 and the 1 the
// export writes for it are the same; a settings file counts as it was read.

// What a work programs: the data bytes of its settings file's lines.
struct TProgrammed
{
    QString DeviceName;
    bool RunsSequences = false; // the Assignment line and the sequence blocks are written
    std::array<int32_t, SettingLines.size()> Settings{}; // by row of SettingLines
    // Each scene with the fields the settings file carries; the others stay 0.
    std::array<QList<TScene>, Work::SequenceCount> Sequences;
    QList<FileProblem> Refused; // why the export refuses the work: then it programs nothing
};

// The work on the device `profile`, read from a file of `kind`: a project (and the editor's
// work) as its export writes it, a settings file as it carries it.
TProgrammed ProgrammedBy(const Work &work, const tDevices &profile, WorkFileKind kind);

enum class TDifferenceKind
{
    Device,         // LeftText, RightText: the device names
    Setting,        // Setting: its row; the values as the file holds them
    Assignment,     // State: power-on or a reduction level; the sequences (0: none)
    White,          // 1 when the white LEDs are included
    AssignmentBits, // the Assignment bytes differ in bits that name nothing; the bytes
    Scene,          // Sequence, Scene, Field: one value of a scene both sides have
    SceneCount,     // Sequence: the counts; scenes Scene … LastScene exist on one side only
};

struct TDifference
{
    TDifferenceKind Kind = TDifferenceKind::Device;
    const SettingLine *Setting = nullptr;
    TAssignKind State = TAssignKind::Off;
    int Sequence = 0; // 1 … Work::SequenceCount
    int Scene = 0;    // 1 … 100
    int LastScene = 0;
    std::size_t Field = 0; // the place in SceneFields
    // The sequence serves no operating state on either side: the luminaire holds it but never
    // runs it, so it is said apart from the rest.
    bool Unassigned = false;
    int32_t Left = 0;
    int32_t Right = 0;
    QString LeftText;
    QString RightText;
};

struct TComparison
{
    // The device, the settings in table order, the assignment, the sequences that serve an
    // operating state, then those that serve none.
    QList<TDifference> Differences;
    // Left and right: why the export refuses that side. What a refused work would program is
    // unknown, so nothing else is compared then.
    std::array<QList<FileProblem>, 2> Refused;

    bool Refusing() const { return !Refused[0].isEmpty() || !Refused[1].isEmpty(); }
    bool Same() const { return !Refusing() && Differences.isEmpty(); }
};

TComparison Compare(const TProgrammed &left, const TProgrammed &right);
