#pragma once

#include "core/config/Configuration.h"
#include "core/config/Device.h"
#include "core/config/IniFile.h"
#include "core/io/FileProblem.h"

#include <QString>
#include <optional>
#include <variant>
#include <vector>

// The devices the configuration file lists under [Devices], in file order, each with its GTIN
// entry and its profile (or the conversion error that reading its profile gave).
class DeviceCatalog
{
public:
    struct Entry
    {
        QString Name;
        QString GTIN;
        std::variant<tDevices, ConfigError> Profile;
    };

    DeviceCatalog() = default;
    static DeviceCatalog fromIni(const IniFile &ini, const QString &fileName = {});
    // Reads the configuration file at path. A file that cannot be read gives an empty catalogue
    // that keeps the reason, so that readers name it rather than an unknown device.
    static DeviceCatalog fromFile(const QString &path);
    // No devices, because the configuration could not be read for `why`.
    static DeviceCatalog unreadable(FileProblem why);

    // Why the configuration could not be read, if it could not.
    const std::optional<FileProblem> &loadProblem() const { return m_loadProblem; }

    void add(const QString &name, const QString &gtin, tDevices profile);
    void addBroken(const QString &name, const QString &gtin, const ConfigError &error);

    const std::vector<Entry> &entries() const { return m_entries; }
    // The entry named exactly `name`; the last one when a name is listed twice.
    const Entry *find(const QString &name) const;
    // The last entry whose GTIN equals identity exactly, as the import picks it.
    const Entry *findByIdentity(const QString &identity) const;

private:
    std::vector<Entry> m_entries;
    std::optional<FileProblem> m_loadProblem;
};

// The problem to report when a file names a device the catalogue does not hold: the
// catalogue's own load problem when it has one, else message.
FileProblem unknownDeviceProblem(const DeviceCatalog &devices, const QString &file, int line,
                                 const QString &lineText, QString TCaptions::*message,
                                 const QStringList &args = {});

// The profile of a catalogue entry, or a problem (at `line` of `file`) that says why the
// device cannot be used.
std::variant<tDevices, FileProblem> profileForWork(const DeviceCatalog::Entry &entry,
                                                   const QString &file, int line,
                                                   const QString &lineText);
