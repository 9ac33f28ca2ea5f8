#pragma once

#include "core/config/DeviceCatalog.h"
#include "core/files/SettingsFileReader.h"
#include "core/files/SettingsFileWriter.h"
#include "core/io/FileProblem.h"
#include "core/work/Work.h"

#include <QString>
#include <optional>

// The one path of each exchange between the work and a file, for the editor and the
// command-line tool alike: what is read, what is refused, what is written and what the work
// keeps of it. The front ends only word the outcome and ask their questions.

// ---- export to a settings file

// The white LEDs belong to the sequences: the user is told what that means before the export.
bool ExportTellsAboutWhite(const Work &work);

// Validation and encoding are BuildSettingsFile's. This writes an accepted export, verified
// and atomically, and then settles the work as the file carries it (every HoldStep 0 of the
// scenes it wrote is 1). On failure nothing changes, neither the old file nor the work.
std::optional<FileProblem> WriteSettingsExport(const QString &path, const SettingsExport &exported,
                                               Work &work);

// ---- reading a project or settings file

enum class WorkFileKind
{
    Project,
    Settings,
};

// Why a file gave no work, for front ends that word some cases in their own terms.
enum class WorkReadFailure
{
    None,
    CannotOpen,              // the file cannot be opened (the problem names why)
    CannotRead,              // opened, but unreadable or far too large to be ours
    ConfigurationUnreadable, // the devices are unknown: the configuration cannot be read
    UnknownDevice,           // a settings file of a device the configuration does not list
    Invalid,                 // the content is damaged; every problem found is listed
    ForeignFile,             // binary, or text of another kind: no line of it is worth listing
};

struct WorkFileRead
{
    ReadResult<Work> result; // the work only when the whole file was read and checked
    WorkFileKind kind = WorkFileKind::Project;
    WorkReadFailure failure = WorkReadFailure::None;
    // An older project file's white flag, which the work does not hold (ReadWorkView).
    bool olderFormWhite = false;
    // A settings file's lines as they stand (SettingsFileAsWritten); see ProgrammedWork.
    std::optional<Work> asWritten;

    bool ok() const { return result.ok(); }
};

// What the file programs: a settings file as it stands, a project as its work (which the
// export turns into a settings file).
const Work &ProgrammedWork(const WorkFileRead &read);

// Reads the whole file at path as `kind`, or as what its content says when kind is empty
// (LooksLikeProjectFile tells them apart). Nothing is read beyond MaxReadFileSize. Binary
// content (textcodec::looksBinary) is refused before it is parsed, with one sentence.
WorkFileRead ReadWorkFile(const QString &path, const DeviceCatalog &devices,
                          std::optional<WorkFileKind> kind = std::nullopt);

// ---- reading a settings file as it stands

struct SettingsContentRead
{
    ReadResult<SettingsFileContent> result; // the content only when the whole file was checked
    WorkReadFailure failure = WorkReadFailure::None;

    bool ok() const { return result.ok(); }
};

// Reads and checks the settings file at path as ReadWorkFile does, and gives what it says
// rather than the work it makes: for showing the file line by line.
SettingsContentRead ReadSettingsFileContent(const QString &path, const DeviceCatalog &devices);

// What the file at path looks like from its beginning: a project file, a settings file (its
// first line is eight hex digits, as every line of one is), or neither (nothing, when it
// cannot be read, holds binary bytes, or is some other text).
std::optional<WorkFileKind> GuessWorkFileKind(const QString &path);

// The sentence a person reads first when a file gave no work because its content is damaged
// or incomplete: which file, that nothing was changed, and what to do; the problems follow it
// for the expert. Empty for every other failure, whose problems say it themselves (a file that
// cannot be opened, a device the configuration does not know).
QString DamagedFileLead(const QString &path, WorkFileKind kind, WorkReadFailure failure,
                        const QList<FileProblem> &problems, const TCaptions &captions);
