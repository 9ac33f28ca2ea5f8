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
    QString loadError;
    const bool loaded = ini.load(path, &loadError);
    if (!loaded)
        result.writeError = loadError;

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
        QString error;
        if (!ini.save(path, &error))
            result.writeError = QStringLiteral("%1: %2").arg(path, error);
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
    state.Devices =
        loaded
            ? DeviceCatalog::fromIni(ini, path)
            : DeviceCatalog::unreadable(FileProblem{
                  path, 0, {}, QStringLiteral("cannot read the configuration file: ") + loadError});
    return result;
}

std::optional<QString> writeConfiguration(const QString &path, const ConfigState &state)
{
    IniFile ini;
    QString error;
    if (!ini.load(path, &error))
        return QStringLiteral("%1: %2").arg(path, error);
    ini.writeString(General, QStringLiteral("Language"), state.Language);
    ini.writeString(QStringLiteral("Device"), QStringLiteral("Selected Device"),
                    state.SelectedDevice);
    ini.writeString(General, QStringLiteral("PosY"), QString::number(state.Device.PosY));
    ini.writeString(General, QStringLiteral("PosX"), QString::number(state.Device.PosX));
    ini.writeString(General, QStringLiteral("Height"), QString::number(state.Device.Height));
    ini.writeString(General, QStringLiteral("Width"), QString::number(state.Device.Width));
    if (!ini.save(path, &error))
        return QStringLiteral("%1: %2").arg(path, error);
    return std::nullopt;
}
