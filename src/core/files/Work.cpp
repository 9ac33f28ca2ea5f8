#include "files/Work.h"

Work NewWork(const tDevices &profile)
{
    Work work;
    work.DeviceName = profile.DeviceName;
    // Start-up puts the standard values on the freshly built page; New's LoadStandardValues
    // finds them there already and changes nothing more.
    work.Basic.LoadStandardValues(profile, work.Assign);
    // The page New resets may have run the mode choice before; a freshly built one has not,
    // so give the levels the availability of the mode they show now.
    work.Basic.EnableReductionLevelsOfMode(work.Assign);
    work.Assign.ApplyAssignment(TAssignmentState::ResetAll, u"Off");
    work.Assign.ApplyAssignmentByte(0);
    for (TSceneList &list : work.Sequences)
        list.Reset();
    return work;
}

DeviceCatalog DeviceCatalog::fromIni(const IniFile &ini, const QString &fileName)
{
    DeviceCatalog catalog;
    const DeviceList list = readDeviceList(ini);
    for (qsizetype i = 0; i < list.DeviceNames.size(); ++i) {
        const QString &name = list.DeviceNames.at(i);
        tDevices profile = defaultProfile();
        profile.DeviceName = name;
        if (auto error = readDeviceProfile(ini, name, profile, fileName))
            catalog.addBroken(name, list.DeviceGTINs.value(i), *error);
        else
            catalog.add(name, list.DeviceGTINs.value(i), profile);
    }
    return catalog;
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
