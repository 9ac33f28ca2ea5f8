#pragma once

#include <QList>
#include <QString>
#include <optional>

// One thing wrong with a file being read or written. Readers report the 1-based line and the
// line's text; the export reports the scene or setting at fault and leaves line at 0.
struct FileProblem
{
    QString file;
    int line = 0;
    QString text;    // the offending text, as it stands in the file
    QString message; // what is wrong, in English

    // "FILE:LINE: message: «text»", leaving out what is not known.
    QString toString() const;
    bool operator==(const FileProblem &) const = default;
};

// The outcome of reading a file: a value only when the whole input was read and checked.
template <typename T> struct ReadResult
{
    std::optional<T> value;
    QList<FileProblem> problems;

    bool ok() const { return value.has_value(); }
};
