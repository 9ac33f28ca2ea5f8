#pragma once

#include "config/Device.h"
#include "config/IniFile.h"

#include <QString>
#include <QStringList>
#include <cstdint>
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

// Splits text at separator; see the .cpp for the exact rules on blanks and quotes.
QStringList SplitText(const QString &text, QChar separator, bool trim, bool quoteAware);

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

// Reads the device section `name` into profile (which keeps what it held for the keys
// before a conversion error). Returns the first conversion error, if any; reading stops there.
std::optional<ConfigError> readDeviceProfile(const IniFile &ini, const QString &name,
                                             tDevices &profile, const QString &fileName = {});
