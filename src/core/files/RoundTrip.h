#pragma once

#include "core/config/DeviceCatalog.h"
#include "core/work/Work.h"

#include <QByteArray>
#include <QString>
#include <optional>

// The properties every file the readers accept must have, checked by the tests on known files
// and by the fuzz targets on everything they make up. Each returns what broke, or nothing.

// Reading bytes as a project file: an accepted file's work, saved, opens again to the same work
// and saves to the same bytes (save → open → save is a fixed point); a refused file gives no
// work, at least one problem, and messages of bounded length.
std::optional<QString> checkProjectFileProperties(const QByteArray &bytes,
                                                  const DeviceCatalog &devices);

// Reading bytes as a settings file: as above for the project file made of the import, and the
// export of the imported work imports back to the same work (the feature word may gain the
// FluxConst bit) and exports to the same bytes.
std::optional<QString> checkSettingsFileProperties(const QByteArray &bytes,
                                                   const DeviceCatalog &devices);

// Reading bytes as a configuration file: writing it and reading it again gives the same lines
// and the same devices.
std::optional<QString> checkConfigurationProperties(const QByteArray &bytes);
