#pragma once

#include "captions/Captions.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One thing wrong with a file being read or written. Readers report the 1-based line and the
// line's text; the export reports the scene or setting at fault and leaves line at 0.
struct FileProblem
{
    QString file;
    int line = 0;
    QString text;    // the offending text, as it stands in the file
    QString message; // what is wrong, in English
    // The message as a caption entry and what fills in its %1, %2 …, so that the editor can
    // show it in the user's language; null when there is no entry.
    QString TCaptions::*caption = nullptr;
    QStringList args;

    // "FILE:LINE: message: «text»", leaving out what is not known; in English, and in the
    // language of captions.
    QString toString() const;
    QString toString(const TCaptions &captions) const;
    bool operator==(const FileProblem &) const = default;
};

// A problem whose message is the caption entry filled in with args.
FileProblem fileProblem(const QString &file, int line, const QString &text,
                        QString TCaptions::*caption, const QStringList &args = {});

// The outcome of reading a file: a value only when the whole input was read and checked.
template <typename T> struct ReadResult
{
    std::optional<T> value;
    QList<FileProblem> problems;

    bool ok() const { return value.has_value(); }
};
