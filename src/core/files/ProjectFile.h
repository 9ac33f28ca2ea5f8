#pragma once

#include "core/config/DeviceCatalog.h"
#include "core/io/FileProblem.h"
#include "core/work/Work.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

// The project file (*.lmt): Windows-1252 text, CR LF after every line.
//   line 1  the selected device's name
//   line 2  the value of every setting line (SettingLines.h), in the table's order, joined by
//           commas: the basic settings, then the Assignment byte
//   line 3… sequence index (0 … SequenceCount − 1) followed by the 13 TScene fields, one line
//           per scene, sequence 1 first
// The older form, still read, begins with TRUE or FALSE (white LEDs included) and holds only
// the scenes of sequence 1, 13 fields each; it belongs to the device LegacyProjectDevice.

inline constexpr const char *LegacyProjectDevice = "VL60_RGBW";

QByteArray ProjectFileBytes(const Work &work);

// Writes the current form with saveFileAtomically: the whole file, or the old one untouched.
std::optional<FileProblem> WriteProjectFile(const QString &path, const Work &work);

// Reads either form. The device must be one the configuration lists. The work starts as New
// leaves it for that device; a file with any fault gives no work at all, and every fault found
// (one per line) is reported.
ReadResult<Work> ReadProjectFile(const QByteArray &bytes, const QString &fileName,
                                 const DeviceCatalog &devices);
ReadResult<Work> ReadProjectFile(QIODevice &in, const QString &fileName,
                                 const DeviceCatalog &devices);
ReadResult<Work> ReadProjectFile(const QString &path, const DeviceCatalog &devices);

// The white flag of the older form (its first line is TRUE). The work cannot hold it beside
// the Assignment byte, whose bit 7 stays clear; the editor's pages show it (TWorkView).
bool OlderFormWhite(const QByteArray &bytes);

// Scenes as text for other programs and for pasting back: one line per scene, the 13 TScene
// fields as the older form writes them, CR LF after every line.
QString SceneLinesText(const QList<TScene> &scenes);

// Reads such text back. A line of 14 items is taken as a scene line of the current form, its
// sequence index dropped; blank lines are skipped. Every value must lie in its range
// (levels and steps 0 … 254, durations not negative, colour range 0 … 2), and there must be
// 1 … MaxScenes scenes; otherwise no scenes at all and the faults found, one per line.
ReadResult<QList<TScene>> ReadSceneLines(const QString &text);

// True when the content is a project file (either form) rather than a settings file: its first
// line is TRUE or FALSE, or its second line holds a comma.
bool LooksLikeProjectFile(const QByteArray &bytes);
