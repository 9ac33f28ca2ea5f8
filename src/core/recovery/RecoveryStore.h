#pragma once

#include "core/config/DeviceCatalog.h"
#include "core/io/FileProblem.h"
#include "core/work/Work.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// What a recovery copy says about the work it holds.
struct RecoveryNote
{
    QString FileName;   // the file the work came from; empty for a new work
    QString DeviceName; // the device the work was for
    QDateTime Written;  // when the copy was written
    qint64 Pid = 0;     // the editor that wrote it

    bool operator==(const RecoveryNote &) const = default;
};

// A recovery copy left behind by an editor that is no longer running.
struct RecoveryCopy
{
    QString WorkPath; // the work, as a project file
    QString NotePath;
    RecoveryNote Note;
};

// The recovery copies of unsaved work in one folder. Each editor keeps one copy, named by its
// process id: the work as a project file (written by the project file's own writer, so it is
// verified and replaced atomically) and a small note beside it. Another start offers the
// copies whose editor has gone.
class RecoveryStore
{
public:
    // folder: where the copies are; pid: the editor whose copy write() and remove() keep.
    explicit RecoveryStore(QString folder, qint64 pid);

    QString folder() const { return m_folder; }
    qint64 pid() const { return m_pid; }
    QString workPath() const { return workPathOf(m_pid); }
    QString notePath() const { return notePathOf(m_pid); }

    // Writes this editor's copy, replacing the one before. fileName: the file the work came
    // from, empty for a new work. The note is written first, so a work is never without the
    // name of its file (a note without its work holds nothing to offer).
    std::optional<FileProblem> write(const Work &work, const QString &fileName,
                                     const QDateTime &written) const;
    // Removes the temporary files of writes that were cut short, of editors that have gone.
    void removeStaleTemporaries() const;
    // Removes this editor's copy (the work was saved or given up).
    void remove() const;

    // The copies of editors that are no longer running, newest first. A note that is missing or
    // cannot be read costs only what it says: the work is offered as a new work of the time
    // its file was written.
    QList<RecoveryCopy> leftBehind() const;

    // The copy's work, read and checked whole by the project file's reader. A copy that does
    // not read without fault is put aside (renamed, see damagedPath) and gives no work.
    static ReadResult<Work> read(const RecoveryCopy &copy, const DeviceCatalog &devices);
    // Deletes a copy the user gave up.
    static void discard(const RecoveryCopy &copy);

    // Where a damaged copy's file is put aside.
    static QString damagedPath(const QString &path);

private:
    QString workPathOf(qint64 pid) const;
    QString notePathOf(qint64 pid) const;

    QString m_folder;
    qint64 m_pid;
};

// The user's folder for recovery copies: recovery/ in the program's data folder.
QString RecoveryFolder();

// Whether a process with this id is running. An id the system has given to another process
// since counts as running, so a copy is never taken from an editor that may still hold it.
bool ProcessRuns(qint64 pid);
