#include "files/SaveFile.h"

#include "config/TextCodec.h"

#include <QFileDevice>
#include <QSaveFile>

std::optional<FileProblem> saveFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fileProblem(path, 0, {}, &TCaptions::ProblemCannotCreate, {file.errorString()});
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return fileProblem(path, 0, {}, &TCaptions::ProblemCannotWrite, {why});
    }
    if (!file.commit())
        return fileProblem(path, 0, {}, &TCaptions::ProblemCannotWrite, {file.errorString()});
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
    if (!in.isOpen() && !in.open(QIODevice::ReadOnly))
        return fileProblem(fileName, 0, {}, &TCaptions::ProblemCannotOpen, {in.errorString()});
    if (!in.isReadable())
        return fileProblem(fileName, 0, {}, &TCaptions::ProblemNotOpenForReading);
    QByteArray bytes = in.readAll();
    if (auto *file = qobject_cast<QFileDevice *>(&in);
        file && file->error() != QFileDevice::NoError)
        return fileProblem(fileName, 0, {}, &TCaptions::ProblemCannotRead, {file->errorString()});
    return bytes;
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
