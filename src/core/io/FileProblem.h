#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct TCaptions;

// A caption entry with what fills in its %1, %2 …; a piece of a FileProblem's message.
struct CaptionPart
{
    QString TCaptions::*caption = nullptr;
    QStringList args = {};
    bool operator==(const CaptionPart &) const = default;
};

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
    QStringList args = {};
    // Pieces the caption takes as its last argument, joined by ", " (the parts a file lacks).
    QList<CaptionPart> parts = {};
    // The errno of a failed system call, worded in the user's language as the caption's last
    // argument; 0 when there is none.
    int error = 0;
    // What became of the file, said behind "; "; null when there is nothing to say.
    QString TCaptions::*outcome = nullptr;
    // A reason the system gave in its own words, when no errno is known; used like error.
    QString systemReason = {};

    // The message in the language of captions; message itself when there is no entry.
    QString messageIn(const TCaptions &captions) const;
    // Sets message to the English words of the entry; after filling in the fields above.
    FileProblem &inEnglish();

    // "FILE:LINE: message: «text»", leaving out what is not known; a long or unprintable text
    // is shown as an excerpt. In English, and in the language of captions.
    QString toString() const;
    QString toString(const TCaptions &captions) const;
    bool operator==(const FileProblem &) const = default;
};

// A problem whose message is the caption entry filled in with args.
FileProblem fileProblem(const QString &file, int line, const QString &text,
                        QString TCaptions::*caption, const QStringList &args = {});
// A short printable excerpt of text for a message: control characters as \xNN, and at most
// max characters of the text, followed by "…" and the full length when it is longer.
QString excerpt(QStringView text, qsizetype max = 60);
QString excerpt(QStringView text, const TCaptions &captions, qsizetype max = 60);
// The common causes of a failed file access in the language of captions; others as the
// system words them.
QString errorReason(int error, const TCaptions &captions);
// A problem of a failed system call on file: caption, its args, the reason from error, and
// what became of the file (outcome may be null).
FileProblem systemProblem(const QString &file, QString TCaptions::*caption, int error,
                          QString TCaptions::*outcome = nullptr, const QStringList &args = {});

// A reader stops listing problems after this many; a file with that many is no file of ours.
inline constexpr qsizetype MaxProblems = 100;

// Appends p unless problems already holds MaxProblems; the one past that says so.
void appendProblem(QList<FileProblem> &problems, FileProblem p);

// The outcome of reading a file: a value only when the whole input was read and checked.
template <typename T> struct ReadResult
{
    std::optional<T> value;
    QList<FileProblem> problems;
    // Said of an accepted file: what it lacks that our writer always writes.
    QList<FileProblem> notices;

    bool ok() const { return value.has_value(); }
};
