#pragma once

#include "files/FileProblem.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

// Writes the whole file through QSaveFile: either the new content is complete on disk, or the
// file that stood there before is left exactly as it was.
std::optional<FileProblem> saveFileAtomically(const QString &path, const QByteArray &bytes);

// Splits file bytes into lines. A line ends at CR LF or at a lone LF; a last line without an
// end still counts, and the end of the last line adds no empty line.
QList<QByteArray> splitFileLines(const QByteArray &bytes);

// The lines of a Windows-1252 file as text, split as splitFileLines does.
QStringList decodeFileLines(const QByteArray &bytes);

// Reads everything from in, opening it for reading first when it is not open yet.
std::variant<QByteArray, FileProblem> readWholeDevice(QIODevice &in, const QString &fileName);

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
