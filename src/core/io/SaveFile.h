#pragma once

#include "core/io/FileProblem.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <optional>
#include <sys/types.h>
#include <variant>

// The file system calls a save makes, so that tests can make any of them fail (a full disk, a
// rename that is refused, a disk that hands back other bytes than were written). Each call
// answers as the POSIX call of the same name: -1 and errno on failure.
class SaveFileSystem
{
public:
    virtual ~SaveFileSystem() = default;
    // Creates a new file that must not exist yet, for writing only.
    virtual int createNew(const QByteArray &path, int mode);
    virtual ssize_t write(int fd, const char *data, size_t size);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const QByteArray &from, const QByteArray &to);
    virtual int unlink(const QByteArray &path);
    // The whole content of the file, or std::nullopt with errno set.
    virtual std::optional<QByteArray> readBack(const QByteArray &path);
};

// The file system every save uses; the real one unless a test put its own in place.
SaveFileSystem &currentSaveFileSystem();

// Puts fs in place of the file system for as long as it lives (tests only).
class ScopedSaveFileSystem
{
public:
    explicit ScopedSaveFileSystem(SaveFileSystem &fs);
    ~ScopedSaveFileSystem();
    ScopedSaveFileSystem(const ScopedSaveFileSystem &) = delete;
    ScopedSaveFileSystem &operator=(const ScopedSaveFileSystem &) = delete;

private:
    SaveFileSystem *m_previous;
};

// Writes the whole file so that it either holds exactly bytes or is left as it was. The bytes go
// unbuffered into a new file beside it, which is synced and read back before it replaces the
// old one; after the replacement the file is read back once more. Any failure is reported, and
// the message says whether the old file is still there: only a file that reads back wrong
// after the replacement has lost its old content.
//
// Only a regular file is replaced so. A pipe, terminal or device that stands at path is written
// into as a stream (a pipe that nobody reads is refused); a folder, a file whose mode has no
// write bit for its owner, and an empty path are refused, and nothing is written.
std::optional<FileProblem> saveFileAtomically(const QString &path, const QByteArray &bytes);

// Refuses target when it is one of the files read in the same operation (the same file by
// device and inode, through any link or spelling of the path): writing it would destroy the
// input. A target that does not exist yet is never refused.
std::optional<FileProblem> refuseOwnInput(const QString &target, const QStringList &inputs);

// Writes all of bytes into the open descriptor fd (standard output for "-"); name is what a
// problem names.
std::optional<FileProblem> writeToDescriptor(int fd, const QString &name, const QByteArray &bytes);

// Splits file bytes into lines. A line ends at CR LF or at a lone LF; a last line without an
// end still counts, and the end of the last line adds no empty line.
QList<QByteArray> splitFileLines(const QByteArray &bytes);

// The lines of a Windows-1252 file as text, split as splitFileLines does.
QStringList decodeFileLines(const QByteArray &bytes);

// No project, settings or configuration file comes near this size; a larger file was chosen by
// mistake and is refused before it is read.
inline constexpr qint64 MaxReadFileSize = qint64(4) * 1024 * 1024;

// Reads everything from in, opening it for reading first when it is not open yet. A device
// larger than MaxReadFileSize is refused.
std::variant<QByteArray, FileProblem> readWholeDevice(QIODevice &in, const QString &fileName);

// readWholeDevice on the file at path.
std::variant<QByteArray, FileProblem> readWholeFile(const QString &path);

// Reads everything from in and hands the bytes to readBytes; a device that cannot be read
// gives its one problem instead.
template <typename T, typename ReadBytes>
ReadResult<T> readFromDevice(QIODevice &in, const QString &fileName, ReadBytes readBytes)
{
    auto bytes = readWholeDevice(in, fileName);
    if (auto *p = std::get_if<FileProblem>(&bytes)) {
        ReadResult<T> failed;
        failed.problems.append(*p);
        return failed;
    }
    return readBytes(std::get<QByteArray>(bytes));
}
