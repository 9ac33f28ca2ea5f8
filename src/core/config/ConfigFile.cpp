#include "core/config/ConfigFile.h"

#include <QFileInfo>

namespace {

const QString General = QStringLiteral("General");

} // namespace

ConfigReadResult readConfiguration(const QString &path, ConfigState &state,
                                   const std::function<QString(const QStringList &)> &askLanguage)
{
    ConfigReadResult result;
    IniFile ini;
    result.fileFound = QFileInfo::exists(path);
    if (state.Unreadable) {
        ini = state.Shadow;
    } else if (auto problem = ini.loadFile(path)) {
        state.Unreadable = problem;
        state.Shadow = IniFile();
        result.unreadable = problem;
    }
    const bool loaded = !state.Unreadable;

    state.Language =
        ini.readString(General, QStringLiteral("Language"), QStringLiteral("NoLanguage"));
    tDevices device = defaultProfile();
    device.Available_Languages = SplitText(
        ini.readString(General, QStringLiteral("Available_Languages"), QStringLiteral("Deutsch")),
        u',', false, false);

    if (state.Language == u"NoLanguage" || state.Language.isEmpty()) {
        result.languageAsked = true;
        state.Language = askLanguage ? askLanguage(device.Available_Languages) : QString();
        ini.writeString(General, QStringLiteral("Language"), state.Language);
        if (state.Unreadable)
            state.Shadow = ini;
        else
            result.writeError = ini.saveFile(path);
    }

    state.UserGuideFile = readGeneralSection(ini, path, device, result.conversionErrors);

    const DeviceList list = readDeviceList(ini);
    state.DeviceNames = list.DeviceNames;
    state.DeviceGTINs = list.DeviceGTINs;

    state.SelectedDevice = ini.readString(
        QStringLiteral("Device"), QStringLiteral("Selected Device"), QStringLiteral("VL60_RGBW"));
    device.DeviceName = state.SelectedDevice;

    readProfileSection(ini, state.SelectedDevice, path, device, result.conversionErrors);
    state.Device = device;
    state.Recent = readRecentFiles(ini);
    // Start-up, Open and Import all look devices up in this one reading.
    state.Devices = loaded ? DeviceCatalog::fromIni(ini, path)
                           : DeviceCatalog::unreadable(FileProblem{
                                 path,
                                 0,
                                 {},
                                 QStringLiteral("cannot read the configuration file: ") +
                                     state.Unreadable->message});
    return result;
}

std::optional<FileProblem> changeConfiguration(const QString &path, ConfigState &state,
                                               const std::function<void(IniFile &)> &change)
{
    if (state.Unreadable) {
        change(state.Shadow);
        return std::nullopt;
    }
    IniFile ini;
    if (auto problem = ini.loadFile(path))
        return problem;
    change(ini);
    return ini.saveFile(path);
}

std::optional<FileProblem> writeConfiguration(const QString &path, ConfigState &state)
{
    return changeConfiguration(path, state, [&state](IniFile &ini) {
        ini.writeString(General, QStringLiteral("Language"), state.Language);
        ini.writeString(QStringLiteral("Device"), QStringLiteral("Selected Device"),
                        state.SelectedDevice);
        ini.writeString(General, QStringLiteral("PosY"), QString::number(state.Device.PosY));
        ini.writeString(General, QStringLiteral("PosX"), QString::number(state.Device.PosX));
        ini.writeString(General, QStringLiteral("Height"), QString::number(state.Device.Height));
        ini.writeString(General, QStringLiteral("Width"), QString::number(state.Device.Width));
    });
}

std::optional<FileProblem> storeRecentFiles(const QString &path, ConfigState &state)
{
    return changeConfiguration(path, state,
                               [&state](IniFile &ini) { writeRecentFiles(ini, state.Recent); });
}
