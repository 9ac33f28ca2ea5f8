#pragma once

#include "core/io/FileProblem.h"
#include "core/config/DeviceCatalog.h"
#include "core/work/Work.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <vector>

// The settings file of the Vantix programming device (*.SET): one line per byte of the driver's
// memory, "AAAADDTT" (address, data, tag) in upper-case hex, Windows-1252, CR LF after every
// line. Tags: FF the six GTIN lines, FE the firmware line, 02 the settings, 03 the scene data
// and the end marker (data FF) of each sequence block.

// ---- writing

struct SettingsExport
{
    QByteArray Bytes;            // the whole file; empty when refused
    QList<FileProblem> Errors;   // reasons to refuse; nothing may be written then
    QList<FileProblem> Warnings; // the file can be written but not imported back as it is

    bool ok() const { return Errors.isEmpty(); }
};

// Builds the file for `work` on the device `profile`. Refused: a value the file cannot hold
// (outside 0 … 255, or a scene value of 255, which would read back as an end marker), a start
// address that is no hex number, and sequence blocks that overlap each other or a GTIN,
// firmware or setting address. The work is not changed; see SettleExportedHoldSteps.
SettingsExport BuildSettingsFile(const Work &work, const tDevices &profile);

// What an export leaves in the work once its file is written: every HoldStep 0 is 1.
void SettleExportedHoldSteps(Work &work);

// BuildSettingsFile, then saveFileAtomically, then SettleExportedHoldSteps. Warnings
// are the caller's to show before; this writes regardless of them. On failure nothing is
// written, the work is unchanged, and the problems are returned.
QList<FileProblem> WriteSettingsFile(const QString &path, Work &work, const tDevices &profile);

// ---- reading

// What a settings file says, checked as a whole, before anything is applied.
struct SettingsFileContent
{
    enum class Kind
    {
        PONLevel,
        RedLevel1,
        RedLevel2,
        TimeA,
        TimeB,
        TimeC,
        TimeD,
        FeatureWord,
        Assignment,
        Sequence, // a closed block handed to sequence Index (0 … 2)
    };
    struct Item
    {
        Kind What;
        int Line;             // 1-based line of the setting, or of the block's end marker
        int32_t Value;        // the data byte; unused for Sequence
        int Index = 0;        // the sequence of a block
        QList<TScene> Scenes; // a block's scenes with FadeMs, HoldMs and ColourRange set
    };

    QString Identity; // the data bytes of the first six lines, joined
    QString DeviceName;
    tDevices Profile;
    std::vector<Item> Items; // in file order
    // What our export always writes and the file lacks ("the TimeD line", "the block of
    // sequence 2"): the format allows it, the import keeps New's values, and the user is told.
    QStringList Missing;
};

// The identity a settings file carries: the data bytes of its first six lines, joined.
QString SettingsFileIdentity(const QByteArray &bytes);

// Reads and checks the whole file: identity, device, every recognised line and every block.
// Damage is refused with its line: a CR without LF, a last line cut short (no line end and not
// a whole line of eight hex digits), a bad data byte, a block that is not closed or whose
// length is not ten lines per scene.
ReadResult<SettingsFileContent> ParseSettingsFile(const QByteArray &bytes, const QString &fileName,
                                                  const DeviceCatalog &devices);

// The work that an editor just started with the matched device holds after importing content.
Work ApplySettingsFile(const SettingsFileContent &content);

// ParseSettingsFile and ApplySettingsFile over bytes, a device or a file name. What the file
// lacks (SettingsFileContent::Missing) comes back as one notice.
ReadResult<Work> ReadSettingsFile(const QByteArray &bytes, const QString &fileName,
                                  const DeviceCatalog &devices);
ReadResult<Work> ReadSettingsFile(QIODevice &in, const QString &fileName,
                                  const DeviceCatalog &devices);
ReadResult<Work> ReadSettingsFile(const QString &path, const DeviceCatalog &devices);
