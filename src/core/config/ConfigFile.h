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
};

struct ConfigReadResult
{
    bool fileFound = false;
    bool languageAsked = false;
    QList<ConfigError> conversionErrors; // each bad value keeps its default; reading goes on
    QString writeError;                  // writing back the asked language failed
};

// Reads the whole file into state. When no language is stored, askLanguage is called with the
// offered languages and its answer is written back at once.
ConfigReadResult readConfiguration(const QString &path, ConfigState &state,
                                   const std::function<QString(const QStringList &)> &askLanguage);

// Writes the language, the selected device and the window geometry held in state.Device,
// leaving every other line of the file as it is. Returns an error text naming the file.
std::optional<QString> writeConfiguration(const QString &path, const ConfigState &state);
