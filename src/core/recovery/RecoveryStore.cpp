#include "core/recovery/RecoveryStore.h"

#include "core/captions/Captions.h"
#include "core/files/ProjectFile.h"
#include "core/io/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <signal.h>

using namespace Qt::StringLiterals;

namespace {

const QString WorkSuffix = u".lmt"_s;
const QString NoteSuffix = u".note"_s;

// "work-1234.lmt": the copy of the editor with process id 1234.
const QRegularExpression &copyName()
{
    static const QRegularExpression name(u"^work-([0-9]{1,19})\\.(lmt|note)$"_s);
    return name;
}

QByteArray noteBytes(const RecoveryNote &note)
{
    const QJsonObject object{{u"file"_s, note.FileName},
                             {u"device"_s, note.DeviceName},
                             {u"written"_s, note.Written.toUTC().toString(Qt::ISODateWithMs)},
                             {u"pid"_s, note.Pid}};
    return QJsonDocument(object).toJson();
}

std::optional<RecoveryNote> readNote(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > qint64(64) * 1024)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    RecoveryNote note;
    note.FileName = object.value(u"file"_s).toString();
    note.DeviceName = object.value(u"device"_s).toString();
    note.Written = QDateTime::fromString(object.value(u"written"_s).toString(), Qt::ISODateWithMs);
    note.Pid = object.value(u"pid"_s).toInteger();
    if (!note.Written.isValid())
        return std::nullopt;
    return note;
}

void putAside(const QString &path)
{
    if (!QFileInfo::exists(path))
        return;
    const QString aside = RecoveryStore::damagedPath(path);
    QFile::remove(aside);
    QFile::rename(path, aside);
}

} // namespace

RecoveryStore::RecoveryStore(QString folder, qint64 pid) : m_folder(std::move(folder)), m_pid(pid)
{
}

QString RecoveryStore::workPathOf(qint64 pid) const
{
    return QDir(m_folder).filePath(u"work-"_s + QString::number(pid) + WorkSuffix);
}

QString RecoveryStore::notePathOf(qint64 pid) const
{
    return QDir(m_folder).filePath(u"work-"_s + QString::number(pid) + NoteSuffix);
}

QString RecoveryStore::damagedPath(const QString &path)
{
    return path + u".damaged"_s;
}

std::optional<FileProblem> RecoveryStore::write(const Work &work, const QString &fileName,
                                                const QDateTime &written) const
{
    errno = 0;
    if (!QDir().mkpath(m_folder))
        return systemProblem(m_folder, &TCaptions::ProblemCannotCreate, errno ? errno : ENOENT,
                             &TCaptions::ProblemNoFileWritten);
    // The note goes first: a work without its note would lose the name of its file, while a
    // note without its work is offered as nothing and removed.
    if (auto problem =
            saveFileAtomically(notePath(), noteBytes({fileName, work.DeviceName, written, m_pid})))
        return problem;
    return WriteProjectFile(workPath(), work);
}

void RecoveryStore::removeStaleTemporaries() const
{
    // "work-1234.lmt.1f2e3d.tmp": a write of editor 1234 that was cut short.
    static const QRegularExpression temporary(u"^work-([0-9]{1,19})\\.(lmt|note)\\..+\\.tmp$"_s);
    const QDir dir(m_folder);
    for (const QString &name : dir.entryList({u"work-*.tmp"_s}, QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch match = temporary.match(name);
        bool ok = false;
        const qint64 pid = match.hasMatch() ? match.captured(1).toLongLong(&ok) : 0;
        if (ok && pid != m_pid && !ProcessRuns(pid))
            QFile::remove(dir.filePath(name));
    }
}

void RecoveryStore::remove() const
{
    QFile::remove(workPath());
    QFile::remove(notePath());
}

QList<RecoveryCopy> RecoveryStore::leftBehind() const
{
    QList<RecoveryCopy> copies;
    const QDir dir(m_folder);
    const QStringList names =
        dir.entryList({u"work-*"_s + WorkSuffix, u"work-*"_s + NoteSuffix}, QDir::Files);
    for (const QString &name : names) {
        const QRegularExpressionMatch match = copyName().match(name);
        if (!match.hasMatch())
            continue;
        bool ok = false;
        const qint64 pid = match.captured(1).toLongLong(&ok);
        if (!ok || pid == m_pid || ProcessRuns(pid))
            continue;
        const QString work = workPathOf(pid);
        const QString note = notePathOf(pid);
        if (match.captured(2) == u"note") {
            // A note whose work was never written holds nothing worth offering.
            if (!QFileInfo::exists(work))
                QFile::remove(note);
            continue;
        }
        RecoveryCopy copy{work, note, {}};
        if (const auto read = readNote(note))
            copy.Note = *read;
        else
            copy.Note.Written = QFileInfo(work).lastModified();
        copy.Note.Pid = pid;
        copies << copy;
    }
    std::stable_sort(copies.begin(), copies.end(),
                     [](const RecoveryCopy &a, const RecoveryCopy &b) {
                         return a.Note.Written > b.Note.Written;
                     });
    return copies;
}

ReadResult<Work> RecoveryStore::read(const RecoveryCopy &copy, const DeviceCatalog &devices)
{
    ReadResult<Work> result = ReadProjectFile(copy.WorkPath, devices);
    if (!result.ok()) {
        putAside(copy.WorkPath);
        putAside(copy.NotePath);
    }
    return result;
}

void RecoveryStore::discard(const RecoveryCopy &copy)
{
    QFile::remove(copy.WorkPath);
    QFile::remove(copy.NotePath);
}

QString RecoveryFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(u"recovery"_s);
}

bool ProcessRuns(qint64 pid)
{
    if (pid <= 0 || pid > INT_MAX)
        return false;
    // Signal 0 checks only whether the process exists; EPERM means it does, as another user's.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}
