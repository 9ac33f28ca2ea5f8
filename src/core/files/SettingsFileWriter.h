#pragma once

#include "core/config/Device.h"
#include "core/config/SettingLines.h"
#include "core/io/FileProblem.h"
#include "core/work/Work.h"

#include <QByteArray>
#include <QList>

// Writing the settings file of the Vantix programming device (*.SET); SettingsFileFormat.h
// describes the lines. Writing to disk is Exchange.h's WriteSettingsExport.

struct SettingsExport
{
    QByteArray Bytes;            // the whole file; empty when refused
    QList<FileProblem> Errors;   // reasons to refuse; nothing may be written then
    QList<FileProblem> Warnings; // the file can be written but not imported back as it is
    bool Blocks = false;         // the sequence blocks are written (the profile's RGB is 1)

    bool ok() const { return Errors.isEmpty(); }
};

// What the export of `work` on the device `profile` refuses (Errors) and warns of (Warnings);
// Bytes stays empty. Refused: a value the file cannot hold (outside 0 … 255, or a scene value
// of 255, which would read back as an end marker), a start address that is no hex number, and
// sequence blocks that overlap each other or a GTIN, firmware or setting address.
SettingsExport CheckSettingsExport(const Work &work, const tDevices &profile);

// The file's bytes, for a work the check accepts (of any other the bytes mean nothing).
QByteArray EncodeSettingsFile(const Work &work, const tDevices &profile);

// The check and, when it refuses nothing, the file. The work is not changed; see
// SettleExportedHoldSteps.
SettingsExport BuildSettingsFile(const Work &work, const tDevices &profile);

// The data byte the export writes for a setting line, and for a field of a scene (its place in
// SceneFields): the work's value, but the feature word with bit 6 when FluxConst is 1 and a
// HoldStep of 0 as 1. The file and the comparison of works take their values from here alone.
int32_t ExportedSettingValue(const SettingLine &line, const Work &work, const tDevices &profile);
int32_t ExportedSceneValue(const TScene &scene, std::size_t field);

// Whether the export writes the Assignment line and the sequence blocks: for a device whose
// RGB is 1, which runs colour sequences.
bool ExportsSequences(const tDevices &profile);

// What an export leaves in the work once its file is written: every HoldStep 0 of the scenes
// it wrote is 1. Without the sequence blocks the scenes stay as they are.
void SettleExportedHoldSteps(Work &work, const SettingsExport &exported);
