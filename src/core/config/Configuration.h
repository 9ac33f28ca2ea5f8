#pragma once

#include "core/config/Device.h"
#include "core/config/IniFile.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

// The configuration file's name: "Lumetrytool_V" + version with "_" for "." + ".ini".
inline constexpr const char *ProgramVersion = "2.05";
QString configFileName();

// A value in the configuration file that is not a number where one is needed.
struct ConfigError
{
    QString file;
    QString section;
    QString key;
    QString text;
    QString message() const; // names the file, the section, the key and the offending text
};

// Splits text at separator; see the .cpp for the exact rules on blanks and quotes. With
// maxItems ≥ 0 the result is the first maxItems items of the full split, and the text after
// them is not looked at, so a huge line costs no more than its first items.
QStringList SplitText(const QString &text, QChar separator, bool trim, bool quoteAware,
                      qsizetype maxItems = -1);

// The value conversions of the configuration file; std::nullopt for "not a number".
std::optional<int32_t> convertDecimal(const QString &text);
std::optional<int32_t> convertHex(const QString &text);
std::array<QString, 6> slices(const QString &text, int width);

// The [Devices] section: names in file order and the GTIN text of each.
struct DeviceList
{
    QStringList DeviceNames;
    QStringList DeviceGTINs;
};
DeviceList readDeviceList(const IniFile &ini);

// Reads every key of the device section `name` into profile; a value that is no number gives
// the key's default, and reading goes on with the next key. Returns the first conversion
// error, if any.
std::optional<ConfigError> readDeviceProfile(const IniFile &ini, const QString &name,
                                             tDevices &profile, const QString &fileName = {});

// A profile holding every default of the configuration file, as a file without keys gives.
tDevices defaultProfile();

// The keys of a device section into profile; each value that is no number keeps its default
// and adds its error.
void readProfileSection(const IniFile &ini, const QString &name, const QString &fileName,
                        tDevices &profile, QList<ConfigError> &errors);

// The window geometry and the build text of the [General] section into profile; returns the
// user manual's name.
QString readGeneralSection(const IniFile &ini, const QString &fileName, tDevices &profile,
                           QList<ConfigError> &errors);
