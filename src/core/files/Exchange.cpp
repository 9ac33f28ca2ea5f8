#include "core/files/Exchange.h"

#include "core/captions/Captions.h"
#include "core/files/ProjectFile.h"
#include "core/io/SaveFile.h"
#include "core/io/TextCodec.h"
#include "core/sequences/Assignment.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cctype>
#include <cerrno>

bool ExportTellsAboutWhite(const Work &work)
{
    return assignment::IncludesWhite(work.Assign);
}

std::optional<FileProblem> WriteSettingsExport(const QString &path, const SettingsExport &exported,
                                               Work &work)
{
    if (!exported.ok()) {
        FileProblem refused = exported.Errors.first();
        refused.file = path;
        return refused;
    }
    if (auto problem = saveFileAtomically(path, exported.Bytes))
        return problem;
    SettleExportedHoldSteps(work, exported);
    return std::nullopt;
}

namespace {

struct ReadFailed
{
    WorkReadFailure failure;
    FileProblem problem;
};

// The whole file, or why it cannot be had.
std::variant<QByteArray, ReadFailed> readBytes(const QString &path)
{
    // Qt would say so itself, in English and on standard error.
    if (path.isEmpty())
        return ReadFailed{WorkReadFailure::CannotOpen,
                          fileProblem(path, 0, {}, &TCaptions::ProblemNoFileName)};
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        const int error = errno;
        FileProblem problem{path, 0, {}, {}, &TCaptions::ProblemCannotOpen};
        problem.error = error;
        if (error == 0)
            problem.systemReason = file.errorString();
        return ReadFailed{WorkReadFailure::CannotOpen, problem.inEnglish()};
    }
    auto bytes = readWholeDevice(file, path);
    if (auto *problem = std::get_if<FileProblem>(&bytes))
        return ReadFailed{WorkReadFailure::CannotRead, *problem};
    return std::get<QByteArray>(std::move(bytes));
}

// Parses a settings file's bytes into parsed and tells why it gave no content.
WorkReadFailure parseSettings(const QByteArray &bytes, const QString &path,
                              const DeviceCatalog &devices, ReadResult<SettingsFileContent> &parsed)
{
    // The device is told by the file's identity; without the configuration there is nothing
    // to compare it with.
    if (const auto &cause = devices.loadProblem()) {
        parsed.problems.append(*cause);
        return WorkReadFailure::ConfigurationUnreadable;
    }
    parsed = ParseSettingsFile(bytes, path, devices);
    if (parsed.ok())
        return WorkReadFailure::None;
    for (const FileProblem &p : std::as_const(parsed.problems))
        if (p.caption == &TCaptions::ProblemNotCompatible)
            return WorkReadFailure::UnknownDevice;
    return WorkReadFailure::Invalid;
}

// A binary file opened as a project is no project file; imported or told apart by content, it
// is neither kind.
QString TCaptions::*foreignFileCaption(std::optional<WorkFileKind> kind)
{
    return kind == WorkFileKind::Project ? &TCaptions::ProblemNotAProjectFile
                                         : &TCaptions::ProblemNotAWorkFile;
}

// Whether the first line is a settings file's: eight hex digits, as every line of one is.
bool firstLineIsSettingsLine(const QByteArray &head)
{
    const QByteArray first = head.left(head.indexOf('\n')).trimmed();
    return first.size() == 8 && std::all_of(first.cbegin(), first.cend(), [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c)) != 0;
           });
}

// What is wrong with the file as a whole before a line of it is parsed as `kind`: empty, a
// byte-order mark no file of ours has, binary, or the other kind of file. Null when nothing.
QString TCaptions::*wholeFileCaption(const QByteArray &content, std::optional<WorkFileKind> kind)
{
    if (content.isEmpty())
        return &TCaptions::ProblemEmptyFile;
    if (content.startsWith("\xEF\xBB\xBF"))
        return &TCaptions::ProblemByteOrderMark;
    if (textcodec::looksBinary(content))
        return foreignFileCaption(kind);
    if (kind == WorkFileKind::Settings && LooksLikeProjectFile(content))
        return &TCaptions::ProblemIsProjectFile;
    if (kind == WorkFileKind::Project && !LooksLikeProjectFile(content) &&
        firstLineIsSettingsLine(content.left(4096)))
        return &TCaptions::ProblemIsSettingsFile;
    return nullptr;
}

} // namespace

const Work &ProgrammedWork(const WorkFileRead &read)
{
    return read.asWritten ? *read.asWritten : *read.result.value;
}

WorkFileRead ReadWorkFile(const QString &path, const DeviceCatalog &devices,
                          std::optional<WorkFileKind> kind)
{
    WorkFileRead read;
    read.kind = kind.value_or(WorkFileKind::Project);
    auto bytes = readBytes(path);
    if (auto *failed = std::get_if<ReadFailed>(&bytes)) {
        read.failure = failed->failure;
        read.result.problems.append(std::move(failed->problem));
        return read;
    }
    const QByteArray &content = std::get<QByteArray>(bytes);

    // Decoded bytes of a picture or another program's file help nobody: one sentence.
    if (QString TCaptions::*caption = wholeFileCaption(content, kind)) {
        read.failure = WorkReadFailure::ForeignFile;
        read.result.problems = {fileProblem(path, 0, {}, caption)};
        return read;
    }
    read.kind = kind.value_or(LooksLikeProjectFile(content) ? WorkFileKind::Project
                                                            : WorkFileKind::Settings);
    if (read.kind == WorkFileKind::Settings) {
        ReadResult<SettingsFileContent> parsed;
        read.failure = parseSettings(content, path, devices, parsed);
        read.result = SettingsFileWork(parsed, path);
        if (read.ok())
            read.asWritten = SettingsFileAsWritten(*parsed.value);
    } else {
        read.result = ReadProjectFile(content, path, devices);
        if (!read.ok())
            read.failure = WorkReadFailure::Invalid;
        else
            read.olderFormWhite = OlderFormWhite(content);
        // Text of another kind, read as a project: no line of it is worth listing either.
        if (!read.ok() && !content.isEmpty() && !LooksLikeProjectFile(content)) {
            read.failure = WorkReadFailure::ForeignFile;
            read.result.problems = {fileProblem(path, 0, {}, &TCaptions::ProblemNotAProjectFile)};
        }
    }
    return read;
}

SettingsContentRead ReadSettingsFileContent(const QString &path, const DeviceCatalog &devices)
{
    SettingsContentRead read;
    auto bytes = readBytes(path);
    if (auto *failed = std::get_if<ReadFailed>(&bytes)) {
        read.failure = failed->failure;
        read.result.problems.append(std::move(failed->problem));
        return read;
    }
    const QByteArray &content = std::get<QByteArray>(bytes);
    if (QString TCaptions::*caption = wholeFileCaption(content, WorkFileKind::Settings)) {
        read.failure = WorkReadFailure::ForeignFile;
        read.result.problems = {fileProblem(path, 0, {}, caption)};
        return read;
    }
    read.failure = parseSettings(content, path, devices, read.result);
    return read;
}

std::optional<WorkFileKind> GuessWorkFileKind(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The first lines tell; no file of ours holds a NUL byte.
    const QByteArray head = file.read(4096);
    if (head.isEmpty() || textcodec::looksBinary(head))
        return std::nullopt;
    if (LooksLikeProjectFile(head))
        return WorkFileKind::Project;
    return firstLineIsSettingsLine(head) ? std::optional(WorkFileKind::Settings) : std::nullopt;
}

QString DamagedFileLead(const QString &path, WorkFileKind kind, WorkReadFailure failure,
                        const QList<FileProblem> &problems, const TCaptions &captions)
{
    if (failure != WorkReadFailure::Invalid)
        return {};
    // A device the configuration lacks, or a problem of the configuration itself, is no damage
    // of this file; exporting it again would not help.
    const bool damaged = std::any_of(problems.cbegin(), problems.cend(), [&](const FileProblem &p) {
        return p.file == path && p.caption != &TCaptions::ProblemUnknownDevice &&
               p.caption != &TCaptions::ProblemLegacyDeviceUnknown &&
               p.caption != &TCaptions::ProblemProfileUnreadable &&
               p.caption != &TCaptions::ProblemNotCompatible;
    });
    if (!damaged)
        return {};
    const QString name = QFileInfo(path).fileName();
    return fillIn(kind == WorkFileKind::Settings ? captions.LeadSettingsDamaged
                                                 : captions.LeadProjectDamaged,
                  {name});
}
