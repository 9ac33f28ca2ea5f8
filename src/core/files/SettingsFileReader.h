#pragma once

#include "core/config/DeviceCatalog.h"
#include "core/config/SettingLines.h"
#include "core/io/FileProblem.h"
#include "core/work/Work.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <vector>

// Reading the settings file of the Vantix programming device (*.SET) back into a work;
// SettingsFileFormat.h describes the lines. Exchange.h's ReadWorkFile reads one from disk.

// What a settings file says, checked as a whole, before anything is applied.
struct SettingsFileContent
{
    struct Item
    {
        const SettingLine *Setting; // the setting the line carries; null for a sequence block
        int Line;                   // 1-based line of the setting, or of the block's end marker
        int32_t Value;              // the data byte; unused for a block
        int Index = 0;              // the sequence of a block (0 … SequenceCount − 1)
        QList<TScene> Scenes;       // a block's scenes with FadeMs, HoldMs and ColourRange set
    };

    QString Identity; // the data bytes of the first six lines, joined
    QString DeviceName;
    tDevices Profile;
    std::vector<Item> Items; // in file order
    // What our export always writes and the file lacks ("the TimeD line", "the block of
    // sequence 2"): the format allows it, the import keeps New's values, and the user is told.
    QList<CaptionPart> Missing;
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
// The work with every line as the file holds it, before the import shows the reduction mode
// (which may put the mode's own code in FeatureWord): what the file programs.
Work SettingsFileAsWritten(const SettingsFileContent &content);

// The outcome of importing parsed content: its problems, or ApplySettingsFile's work with what
// the file lacks (SettingsFileContent::Missing) as one notice.
ReadResult<Work> SettingsFileWork(const ReadResult<SettingsFileContent> &parsed,
                                  const QString &fileName);

// ParseSettingsFile and SettingsFileWork over bytes, a device or a file name.
ReadResult<Work> ReadSettingsFile(const QByteArray &bytes, const QString &fileName,
                                  const DeviceCatalog &devices);
ReadResult<Work> ReadSettingsFile(QIODevice &in, const QString &fileName,
                                  const DeviceCatalog &devices);
ReadResult<Work> ReadSettingsFile(const QString &path, const DeviceCatalog &devices);
