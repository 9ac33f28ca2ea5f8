#pragma once

#include "core/captions/Captions.h"
#include "core/config/Device.h"
#include "core/plan/NightPlan.h"
#include "core/plan/YearPlan.h"
#include "core/sequences/Timeline.h"
#include "core/work/Work.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// The commissioning report: everything a luminaire is programmed with, as rows of text that
// the PDF is drawn from. Built from the work, its device profile and the language; values are
// shown as the work holds them, never clamped, and a value the editor cannot set is flagged.

// One line of a label/value block.
struct TReportRow
{
    QString Label;
    QString Value;
    bool Flagged = false; // a value outside the range the editor sets
    bool Mono = false;    // hex digits that a person compares character by character
};

// One scene of a sequence table, with the values it holds and their texts.
struct TReportScene
{
    int Number = 0;
    std::array<int32_t, 3> Upper{}; // red, green, blue of the upper bars, as the work holds them
    std::array<int32_t, 3> Lower{};
    int32_t White = 0;
    int32_t FadeStep = 0;
    int32_t HoldStep = 0;
    QString UpperText; // "R 254  G 0  B 100"
    QString LowerText;
    QString WhiteText;
    QString FadeText; // the page's text of the step and the step, "0h 0min 1s 0ms [40]"
    QString HoldText;
    bool Flagged = false; // some value lies outside 0 … 254
};

struct TReportSequence
{
    int Number = 0; // 1 … Work::SequenceCount
    QString Title;  // "Sequence 1 (Memory 1)"
    QString Serves; // the operating states it serves, or that it serves none
    QString Count;  // "3 scene(s)"
    QList<TReportScene> Scenes;
    int64_t CycleMs = 0;
    QString CycleText; // "Cycle time …: 0h 1min 5s 250ms"
    TSceneList List;   // the scenes as the work holds them, for the timeline
    // A sequence that serves no operating state is never run by the luminaire: the PDF gives
    // it one line, Title and Summary (count and cycle time), in place of its table and timeline,
    // unless one of its values lies outside the range (that is shown wherever it stands).
    bool Unused = false;
    QString Summary;
};

struct TCommissioningReport
{
    TCaptions Texts; // the language's captions, for headings the renderer draws
    QString Title;

    QList<TReportRow> Header; // program, device, identity, source file, date, checksum
    bool ExportRefused = false;
    QString Checksum;     // SHA-256 of the settings file in lower-case hex; empty if refused
    QStringList Reasons;  // why the export refuses the work
    QStringList Warnings; // what the export warns about (the file would still be written)

    QString BasicTitle;
    QList<TReportRow> Basic;

    QString AssignmentTitle; // empty for a device without colour sequences
    QList<TReportRow> Assignment;

    QString NoSequences; // set instead of Sequences for a device without colour sequences
    std::array<QString, 6> SceneColumns;
    QList<TReportSequence> Sequences;

    bool AnyFlagged = false;
    QString FlagNote;

    QString FooterChecksum; // the checksum line of every page's footer, or the refusal
    QString PageText;       // "Page %1 of %2"
    QString FooterLeft;     // device and date, small, on every page
    QString DecimalPoint;   // of the report's language, for times with a fraction
    // The fields filled in by hand on the printed report: the site, then the signatures of
    // technician and customer, each with what to write under its line.
    std::array<QString, 3> SignatureBoxes;
    std::array<QString, 3> SignatureLines;

    // The night plan: one night (the place's longest of the year when a place is kept,
    // otherwise 18:00–06:00, said so) as a chart, and its lines with the year's totals.
    QString NightTitle;
    plan::TNightPlan Night;
    std::array<TSceneList, Work::SequenceCount> NightSequences;
    QStringList NightLines;
};

// language: "English" gives English, anything else German, as the captions do. sourceFile is
// shown as given; empty means the work was not saved.
// place: the night plan's kept place, if any.
TCommissioningReport BuildReport(const Work &work, const tDevices &profile, const QString &language,
                                 const QString &sourceFile, const QDateTime &created,
                                 const std::optional<plan::TSunSwitch> &place = std::nullopt);

// The hex SHA-256 of bytes.
QString Sha256Hex(const QByteArray &bytes);
