#pragma once

#include "core/io/FileProblem.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// An INI file kept as its lines, so that writing one key leaves every other line exactly as it
// was. Section and key names match without regard to case; values are read trimmed. QSettings
// does not fit: it reorders keys and rewrites lines it did not change.
class IniFile
{
public:
    IniFile() = default;

    // Windows-1252 bytes; CR LF, LF and CR line ends are all accepted, and a UTF-8 byte-order
    // mark at the start is skipped.
    static IniFile fromBytes(const QByteArray &bytes);
    // Every line ends in CR LF.
    QByteArray toBytes() const;

    // A missing file is not an error: it reads as an empty file. On failure the lines are empty.
    std::optional<FileProblem> loadFile(const QString &path);
    bool load(const QString &path, QString *errorText = nullptr);
    // Either the whole new file is on disk or the old one is left untouched; the problem says
    // which.
    std::optional<FileProblem> saveFile(const QString &path) const;
    bool save(const QString &path, QString *errorText = nullptr) const;

    bool hasSection(const QString &section) const;
    bool hasKey(const QString &section, const QString &key) const;
    QString readString(const QString &section, const QString &key,
                       const QString &defaultValue) const;
    // Key names of a section in file order.
    QStringList keys(const QString &section) const;

    // Replaces the value of the key, or appends the key to its section, or appends the section.
    void writeString(const QString &section, const QString &key, const QString &value);

    int lineCount() const { return int(m_lines.size()); }

private:
    struct Line
    {
        QString text;
    };
    int findSection(const QString &section) const;                 // index of the header line or -1
    int findKey(const QString &section, const QString &key) const; // line of the key or -1
    int sectionEnd(int sectionLine) const; // one past the last line belonging to the section
    void buildIndex() const;
    void writeLine(const QString &section, const QString &key, const QString &value);

    std::vector<Line> m_lines;

    // Where each section and key is, so that reading a file of thousands of devices stays
    // linear. Names are case-folded; the first section of a name and the first key of a name
    // in it are the ones found. Built on first use, dropped by every change.
    struct SectionIndex
    {
        int HeaderLine = -1;
        QHash<QString, int> Keys;
    };
    mutable QHash<QString, SectionIndex> m_index;
    const SectionIndex *indexOf(const QString &section) const;
    mutable bool m_indexed = false;
};
