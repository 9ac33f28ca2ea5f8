#pragma once

#include "core/config/ConfigFile.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

struct TCaptions;

// The configuration file as this run keeps it: what its last reading gave (the language, the
// selected device and its profile, the devices, the recent files and folders), written back as
// the user's choices change. Reading and writing tell what went wrong; the window says it.
class TConfigKeeper
{
public:
    // What one reading or writing did not manage; empty when all went well.
    struct TProblems
    {
        std::optional<FileProblem> WriteError; // the file could not be written
        QList<ConfigError> ValueErrors;        // values the reading could not take, left at default
        // The file exists but could not be read; said once, by the reading that found it.
        std::optional<FileProblem> Unreadable;

        bool stored() const { return !WriteError; }
        // The messages to show, in the language of `captions`.
        QStringList messages(const TCaptions &captions, const QString &path) const;
    };

    explicit TConfigKeeper(const QString &path) : m_path(path) {}

    const QString &path() const { return m_path; }
    ConfigState &state() { return m_state; }
    const ConfigState &state() const { return m_state; }

    // At the first start askLanguage chooses the language, which is written back at once.
    TProblems read(const std::function<QString(const QStringList &)> &askLanguage);
    // Writes the language, the selected device and the window geometry.
    TProblems write();
    // The device counts as selected only once the file holds it: the next reading would
    // otherwise bring the old one back.
    TProblems selectDevice(const QString &name);
    // The window's outer geometry, for the next writing.
    void keepGeometry(const QRect &outer);

    // The recent files and the folders of the file dialogs, stored at once. Not worth a
    // message when the file cannot take them: they still serve this run, and the next writing
    // of the configuration reports the file.
    void fileUsed(const QString &path, TRecentFiles::Folder kind, bool listed);
    void forget(const QString &path);
    void clearRecentFiles();

private:
    void storeRecent();

    QString m_path;
    ConfigState m_state;
};
