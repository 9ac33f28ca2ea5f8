#include "core/io/SaveFile.h"

#include "core/captions/Captions.h"
#include "core/io/TextCodec.h"

#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

SaveFileSystem RealFileSystem;
SaveFileSystem *CurrentFileSystem = &RealFileSystem;

// Makes the rename itself durable; a folder that cannot be synced costs nothing but that.
void syncFolderOf(const QByteArray &path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Qt words a failed open or read in English; the errno behind it, when there is one, lets
// the common causes be said in the user's language.
FileProblem deviceProblem(const QIODevice &in, const QString &fileName, QString TCaptions::*caption,
                          int error)
{
    // Qt opens a folder and then refuses it in its own words.
    if (const auto *file = qobject_cast<const QFile *>(&in);
        file && QFileInfo(file->fileName()).isDir())
        return systemProblem(fileName, caption, EISDIR);
    if (error != 0)
        return systemProblem(fileName, caption, error);
    FileProblem p{fileName, 0, {}, {}, caption};
    p.systemReason = in.errorString();
    return p.inEnglish();
}

} // namespace

int SaveFileSystem::createNew(const QByteArray &path, int mode)
{
    return ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode_t(mode));
}

ssize_t SaveFileSystem::write(int fd, const char *data, size_t size)
{
    return ::write(fd, data, size);
}

int SaveFileSystem::fsync(int fd)
{
    return ::fsync(fd);
}

int SaveFileSystem::close(int fd)
{
    return ::close(fd);
}

int SaveFileSystem::rename(const QByteArray &from, const QByteArray &to)
{
    return ::rename(from.constData(), to.constData());
}

int SaveFileSystem::unlink(const QByteArray &path)
{
    return ::unlink(path.constData());
}

std::optional<QByteArray> SaveFileSystem::readBack(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    QByteArray content;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            errno = error;
            return std::nullopt;
        }
        if (n == 0)
            break;
        content.append(buffer, qsizetype(n));
    }
    ::close(fd);
    return content;
}

SaveFileSystem &currentSaveFileSystem()
{
    return *CurrentFileSystem;
}

ScopedSaveFileSystem::ScopedSaveFileSystem(SaveFileSystem &fs) : m_previous(CurrentFileSystem)
{
    CurrentFileSystem = &fs;
}

ScopedSaveFileSystem::~ScopedSaveFileSystem()
{
    CurrentFileSystem = m_previous;
}

namespace {

// Writes bytes into an open descriptor, a pipe, a terminal or a device, in one pass.
std::optional<FileProblem> writeStream(SaveFileSystem &fs, int fd, const QString &name,
                                       const QByteArray &bytes)
{
    const char *data = bytes.constData();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        const ssize_t n = fs.write(fd, data, std::min<size_t>(left, 1 << 20));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return systemProblem(name, &TCaptions::ProblemCannotWrite, n < 0 ? errno : ENOSPC);
        data += n;
        left -= size_t(n);
    }
    return std::nullopt;
}

} // namespace

std::optional<FileProblem> refuseOwnInput(const QString &target, const QStringList &inputs)
{
    struct stat to;
    if (target.isEmpty() || ::stat(QFile::encodeName(target).constData(), &to) != 0)
        return std::nullopt; // nothing there yet can be an input
    for (const QString &input : inputs) {
        struct stat from;
        if (input.isEmpty() || ::stat(QFile::encodeName(input).constData(), &from) != 0)
            continue;
        if (from.st_dev == to.st_dev && from.st_ino == to.st_ino) {
            FileProblem p{target, 0, {}, {}, &TCaptions::ProblemTargetIsInput};
            p.outcome = &TCaptions::ProblemNoFileWritten;
            return p.inEnglish();
        }
    }
    return std::nullopt;
}

std::optional<FileProblem> writeToDescriptor(int fd, const QString &name, const QByteArray &bytes)
{
    return writeStream(currentSaveFileSystem(), fd, name, bytes);
}

std::optional<FileProblem> saveFileAtomically(const QString &path, const QByteArray &bytes)
{
    SaveFileSystem &fs = currentSaveFileSystem();
    if (path.isEmpty())
        return fileProblem(path, 0, {}, &TCaptions::ProblemNoFileName);
    // A link is written through, so that the link stays a link; a chain of links (or
    // /dev/stdout pointing at a file) is followed to its end.
    const QFileInfo info(path);
    QString target = path;
    if (info.isSymLink()) {
        const QString canonical = info.canonicalFilePath();
        target = canonical.isEmpty() ? info.symLinkTarget() : canonical;
    }
    const QByteArray targetName = QFile::encodeName(target);
    struct stat old;
    const bool existed = ::stat(targetName.constData(), &old) == 0;
    QString TCaptions::*const unchanged =
        existed ? &TCaptions::ProblemFileKept : &TCaptions::ProblemNoFileWritten;
    auto problem = [&](QString TCaptions::*caption, int error = 0,
                       QString TCaptions::*outcome = nullptr, const QStringList &args = {}) {
        return systemProblem(path, caption, error, outcome, args);
    };

    if (existed && S_ISDIR(old.st_mode))
        return problem(&TCaptions::ProblemCannotReplace, EISDIR, unchanged);
    // A pipe, a terminal or a device is written into, never replaced by a file. It is opened
    // without waiting, so that a pipe nobody reads is refused rather than hanging.
    if (existed && !S_ISREG(old.st_mode)) {
        const int fd = ::open(targetName.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            const int error = errno;
            if (error == ENXIO)
                return problem(&TCaptions::ProblemNobodyReads, 0, unchanged);
            return problem(&TCaptions::ProblemCannotWrite, error, unchanged);
        }
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        auto failed = writeStream(fs, fd, path, bytes);
        fs.close(fd);
        return failed;
    }
    // The mode itself is asked, not access(): root may write anywhere, but a file its owner
    // made read-only is meant to stay as it is.
    if (existed && (old.st_mode & S_IWUSR) == 0)
        return problem(&TCaptions::ProblemWriteProtected, 0, unchanged);

    QByteArray temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = targetName + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 16) +
               ".tmp";
        fd = fs.createNew(temp, existed ? int(old.st_mode & 07777) : 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return problem(&TCaptions::ProblemCannotCreate, errno, unchanged);
    if (existed)
        ::fchmod(fd, old.st_mode & 07777); // the new file keeps the old one's permissions

    // Every failure from here on removes the new file; the old one has not been touched.
    auto fail = [&](QString TCaptions::*what, int error, const QStringList &args = {}) {
        if (fd >= 0)
            fs.close(fd);
        fs.unlink(temp);
        return problem(what, error, unchanged, args);
    };

    const char *data = bytes.constData();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        const ssize_t n = fs.write(fd, data, std::min<size_t>(left, 1 << 20));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(&TCaptions::ProblemCannotWrite, errno);
        if (n == 0)
            return fail(&TCaptions::ProblemCannotWrite, ENOSPC);
        data += n;
        left -= size_t(n);
    }
    if (fs.fsync(fd) != 0)
        return fail(&TCaptions::ProblemCannotSync, errno);
    const int closed = fs.close(fd);
    fd = -1;
    if (closed != 0)
        return fail(&TCaptions::ProblemCannotWrite, errno);

    // Trust no answer alone: the new file must hold the bytes before it replaces the old one.
    const auto written = fs.readBack(temp);
    if (!written)
        return fail(&TCaptions::ProblemCannotReadBack, errno);
    if (*written != bytes)
        return fail(&TCaptions::ProblemReadBackDiffers, 0,
                    {QString::number(written->size()), QString::number(bytes.size())});
    if (fs.rename(temp, targetName) != 0)
        return fail(&TCaptions::ProblemCannotReplace, errno);
    syncFolderOf(targetName);

    const auto after = fs.readBack(targetName);
    if (!after || *after != bytes)
        return problem(existed ? &TCaptions::ProblemReplacedDamaged
                               : &TCaptions::ProblemWrittenDamaged);
    return std::nullopt;
}

QList<QByteArray> splitFileLines(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    const qsizetype size = bytes.size();
    while (start < size) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0) {
            lines.append(bytes.mid(start));
            break;
        }
        qsizetype textEnd = end;
        if (textEnd > start && bytes.at(textEnd - 1) == '\r')
            --textEnd;
        lines.append(bytes.mid(start, textEnd - start));
        start = end + 1;
    }
    return lines;
}

std::variant<QByteArray, FileProblem> readWholeDevice(QIODevice &in, const QString &fileName)
{
    if (!in.isOpen()) {
        errno = 0;
        if (!in.open(QIODevice::ReadOnly))
            return deviceProblem(in, fileName, &TCaptions::ProblemCannotOpen, errno);
    }
    if (!in.isReadable())
        return fileProblem(fileName, 0, {}, &TCaptions::ProblemNotOpenForReading);
    auto tooLarge = [&](qint64 size) {
        return fileProblem(fileName, 0, {}, &TCaptions::ProblemFileTooLarge,
                           {QString::number(size), QString::number(MaxReadFileSize)});
    };
    if (!in.isSequential() && in.size() > MaxReadFileSize)
        return tooLarge(in.size());
    // One byte more than allowed tells a device that grows or has no size apart.
    errno = 0;
    QByteArray bytes = in.read(MaxReadFileSize + 1);
    const int readError = errno;
    if (auto *file = qobject_cast<QFileDevice *>(&in);
        file && file->error() != QFileDevice::NoError)
        return deviceProblem(in, fileName, &TCaptions::ProblemCannotRead, readError);
    // A pipe or a device such as /dev/zero has no size to tell, only that it gives too much.
    if (bytes.size() > MaxReadFileSize && in.isSequential())
        return fileProblem(fileName, 0, {}, &TCaptions::ProblemDeviceTooLarge,
                           {QString::number(MaxReadFileSize)});
    if (bytes.size() > MaxReadFileSize)
        return tooLarge(in.size());
    return bytes;
}

std::variant<QByteArray, FileProblem> readWholeFile(const QString &path)
{
    if (path.isEmpty())
        return fileProblem(path, 0, {}, &TCaptions::ProblemNoFileName);
    QFile file(path);
    return readWholeDevice(file, path);
}

QStringList decodeFileLines(const QByteArray &bytes)
{
    // One decoder for the whole file: setting one up costs more than decoding a line.
    const QString text = textcodec::fromWindows1252(bytes);
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    while (start < size) {
        const qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0) {
            lines.append(text.mid(start));
            break;
        }
        qsizetype textEnd = end;
        if (textEnd > start && text.at(textEnd - 1) == QLatin1Char('\r'))
            --textEnd;
        lines.append(text.mid(start, textEnd - start));
        start = end + 1;
    }
    return lines;
}
