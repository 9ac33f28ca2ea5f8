#include "core/config/DeviceCatalog.h"

#include "core/captions/Captions.h"

DeviceCatalog DeviceCatalog::fromIni(const IniFile &ini, const QString &fileName)
{
    DeviceCatalog catalog;
    const DeviceList list = readDeviceList(ini);
    for (qsizetype i = 0; i < list.DeviceNames.size(); ++i) {
        const QString &name = list.DeviceNames.at(i);
        tDevices profile = defaultProfile();
        profile.DeviceName = name;
        // A device without a section of its own has every default; nothing to read.
        if (ini.hasSection(name)) {
            if (auto error = readDeviceProfile(ini, name, profile, fileName)) {
                catalog.addBroken(name, list.DeviceGTINs.value(i), *error);
                continue;
            }
        }
        catalog.add(name, list.DeviceGTINs.value(i), profile);
    }
    return catalog;
}

DeviceCatalog DeviceCatalog::fromFile(const QString &path)
{
    IniFile ini;
    QString why;
    if (!ini.load(path, &why))
        return unreadable(
            FileProblem{path, 0, {}, QStringLiteral("cannot read the configuration file: ") + why});
    return fromIni(ini, path);
}

DeviceCatalog DeviceCatalog::unreadable(FileProblem why)
{
    DeviceCatalog broken;
    broken.m_loadProblem = std::move(why);
    return broken;
}

FileProblem unknownDeviceProblem(const DeviceCatalog &devices, const QString &file, int line,
                                 const QString &lineText, QString TCaptions::*message,
                                 const QStringList &args)
{
    if (const auto &cause = devices.loadProblem())
        return {file, line, lineText,
                QStringLiteral("the devices are unknown, as the configuration file cannot be "
                               "read (%1)")
                    .arg(cause->toString())};
    return fileProblem(file, line, lineText, message, args);
}

void DeviceCatalog::add(const QString &name, const QString &gtin, tDevices profile)
{
    profile.DeviceName = name;
    m_entries.push_back({name, gtin, std::move(profile)});
}

void DeviceCatalog::addBroken(const QString &name, const QString &gtin, const ConfigError &error)
{
    m_entries.push_back({name, gtin, error});
}

const DeviceCatalog::Entry *DeviceCatalog::find(const QString &name) const
{
    const Entry *found = nullptr;
    for (const Entry &e : m_entries)
        if (e.Name == name)
            found = &e;
    return found;
}

const DeviceCatalog::Entry *DeviceCatalog::findByIdentity(const QString &identity) const
{
    const Entry *found = nullptr;
    for (const Entry &e : m_entries)
        if (e.GTIN == identity)
            found = &e;
    return found;
}

std::variant<tDevices, FileProblem> profileForWork(const DeviceCatalog::Entry &entry,
                                                   const QString &file, int line,
                                                   const QString &lineText)
{
    if (const auto *profile = std::get_if<tDevices>(&entry.Profile))
        return *profile;
    const auto &error = std::get<ConfigError>(entry.Profile);
    return fileProblem(file, line, lineText, &TCaptions::ProblemProfileUnreadable,
                       {entry.Name, error.file, error.section, error.key, error.text});
}
