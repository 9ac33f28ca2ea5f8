#include "core/files/Exchange.h"

#include "core/files/ProjectFile.h"
#include "core/io/SaveFile.h"
#include "core/sequences/Assignment.h"

#include <QFile>

#include <algorithm>
#include <cctype>

bool ExportTellsAboutWhite(const Work &work)
{
    return (work.Assignment() & TAssignmentState::WhiteBit) != 0;
}

std::optional<FileProblem> WriteSettingsExport(const QString &path, const SettingsExport &exported,
                                               Work &work)
{
    if (!exported.ok())
        return exported.Errors.first();
    if (auto problem = saveFileAtomically(path, exported.Bytes))
        return problem;
    SettleExportedHoldSteps(work);
    return std::nullopt;
}

WorkFileRead ReadWorkFile(const QString &path, const DeviceCatalog &devices,
                          std::optional<WorkFileKind> kind)
{
    WorkFileRead read;
    auto fail = [&](WorkReadFailure failure, FileProblem problem) {
        read.failure = failure;
        read.result.problems.append(std::move(problem));
        return read;
    };

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(WorkReadFailure::CannotOpen, {path, 0, {}, file.errorString()});
    auto bytes = readWholeDevice(file, path);
    if (auto *problem = std::get_if<FileProblem>(&bytes))
        return fail(WorkReadFailure::CannotRead, *problem);
    const QByteArray &content = std::get<QByteArray>(bytes);

    read.kind = kind.value_or(LooksLikeProjectFile(content) ? WorkFileKind::Project
                                                            : WorkFileKind::Settings);
    if (read.kind == WorkFileKind::Settings) {
        // The device is told by the file's identity; without the configuration there is
        // nothing to compare it with.
        if (const auto &cause = devices.loadProblem())
            return fail(WorkReadFailure::ConfigurationUnreadable, *cause);
        read.result = ReadSettingsFile(content, path, devices);
        for (const FileProblem &p : std::as_const(read.result.problems))
            if (p.caption == &TCaptions::ProblemNotCompatible)
                read.failure = WorkReadFailure::UnknownDevice;
    } else {
        read.result = ReadProjectFile(content, path, devices);
    }
    if (!read.ok() && read.failure == WorkReadFailure::None)
        read.failure = WorkReadFailure::Invalid;
    return read;
}

std::optional<WorkFileKind> GuessWorkFileKind(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The first lines tell; no file of ours holds a NUL byte.
    const QByteArray head = file.read(4096);
    if (head.isEmpty() || head.contains('\0'))
        return std::nullopt;
    if (LooksLikeProjectFile(head))
        return WorkFileKind::Project;
    const QByteArray first = head.left(head.indexOf('\n')).trimmed();
    const bool hex = first.size() == 8 && std::all_of(first.cbegin(), first.cend(), [](char c) {
                         return std::isxdigit(static_cast<unsigned char>(c)) != 0;
                     });
    return hex ? std::optional(WorkFileKind::Settings) : std::nullopt;
}
