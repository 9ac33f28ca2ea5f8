#pragma once

#include "core/config/Configuration.h"
#include "core/config/DeviceCatalog.h"
#include "core/config/RecentFiles.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Everything one reading of the configuration file yields.
struct ConfigState
{
    QString Language;
    QString SelectedDevice;
    QString UserGuideFile;
    QStringList DeviceNames;
    QStringList DeviceGTINs;
    tDevices Device;
    DeviceCatalog Devices; // every listed device with its profile
    TRecentFiles Recent;   // the files used lately and the folders the dialogs were in

    // Set when the file exists but could not be read. For the rest of the run the program
    // works as with no configuration file: what it would write goes into Shadow, never into
    // the file, so a file we could not read is never replaced by what little we know of it.
    std::optional<FileProblem> Unreadable;
    IniFile Shadow;
};

struct ConfigReadResult
{
    bool fileFound = false;
    bool languageAsked = false;
    QList<ConfigError> conversionErrors;   // each bad value keeps its default; reading goes on
    std::optional<FileProblem> writeError; // writing back the asked language failed
    // Set by the reading that first found the file unreadable (later ones work on the shadow).
    std::optional<FileProblem> unreadable;
};

// Reads the whole file into state. When no language is stored, askLanguage is called with the
// offered languages and its answer is written back at once. A file that exists but cannot be
// read is left alone for the whole run (see ConfigState::Unreadable).
ConfigReadResult readConfiguration(const QString &path, ConfigState &state,
                                   const std::function<QString(const QStringList &)> &askLanguage);

// Writes the language, the selected device and the window geometry held in state.Device,
// leaving every other line of the file as it is. Returns the problem when it cannot be written;
// a file that could not be read is not written at all (the values stay in state.Shadow).
std::optional<FileProblem> writeConfiguration(const QString &path, ConfigState &state);

// Applies change to the configuration file at path (or to the shadow of an unreadable one),
// leaving every other line as it is.
std::optional<FileProblem> changeConfiguration(const QString &path, ConfigState &state,
                                               const std::function<void(IniFile &)> &change);

// Writes the lists of recently used files and folders held in state.Recent.
std::optional<FileProblem> storeRecentFiles(const QString &path, ConfigState &state);
