#include "core/config/Configuration.h"

#include "core/config/SequenceBlocks.h"
#include "core/config/SettingLines.h"
#include "core/io/FileProblem.h"

namespace {

const QString General = QStringLiteral("General");
const QString Devices = QStringLiteral("Devices");

bool isBlankOrControl(QChar c)
{
    return c.unicode() <= 0x20;
}

QString trimBlanksAndControls(const QString &s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && isBlankOrControl(s[b]))
        ++b;
    while (e > b && isBlankOrControl(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

std::optional<int32_t> parseHexDigits(QStringView digits)
{
    if (digits.isEmpty())
        return std::nullopt;
    // Leading zeros don't count towards the 32-bit limit.
    qsizetype first = 0;
    while (first < digits.size() - 1 && digits[first] == u'0')
        ++first;
    if (digits.size() - first > 8)
        return std::nullopt;
    uint32_t value = 0;
    for (QChar c : digits) {
        const int d = (c >= u'0' && c <= u'9')   ? c.unicode() - '0'
                      : (c >= u'a' && c <= u'f') ? c.unicode() - 'a' + 10
                      : (c >= u'A' && c <= u'F') ? c.unicode() - 'A' + 10
                                                 : -1;
        if (d < 0)
            return std::nullopt;
        value = value * 16 + uint32_t(d);
    }
    return int32_t(value);
}

// Reads key into target with conv; on a conversion error the target keeps its default.
class ProfileReader
{
public:
    ProfileReader(const IniFile &ini, QString section, QString file, QList<ConfigError> &errors)
        : m_ini(ini), m_section(std::move(section)), m_file(std::move(file)), m_errors(errors)
    {
    }

    QString text(const QString &key, const QString &def) const
    {
        return m_ini.readString(m_section, key, def);
    }

    template <typename T> void number(const QString &key, const QString &def, T &target, bool hex)
    {
        const QString value = text(key, def);
        const auto parsed = hex ? convertHex(value) : convertDecimal(value);
        if (!parsed) {
            m_errors.append({m_file, m_section, key, value});
            const auto fallback = hex ? convertHex(def) : convertDecimal(def);
            target = T(fallback.value_or(0));
            return;
        }
        target = T(*parsed);
    }
    void hex(const char *key, const char *def, int32_t &target)
    {
        number(QLatin1String(key), QLatin1String(def), target, true);
    }
    void dec(const char *key, const char *def, int32_t &target)
    {
        number(QLatin1String(key), QLatin1String(def), target, false);
    }
    void str(const char *key, const char *def, QString &target)
    {
        target = text(QLatin1String(key), QLatin1String(def));
    }

private:
    const IniFile &m_ini;
    QString m_section;
    QString m_file;
    QList<ConfigError> &m_errors;
};

void readProfileKeys(ProfileReader &r, tDevices &d)
{
    const QString gtin = r.text(QStringLiteral("GTIN"), QStringLiteral("FF"));
    const QString gtinAddr = r.text(QStringLiteral("GTIN_ADDR"), QStringLiteral("FF"));
    d.GTIN = slices(gtin, 2);
    d.GTIN_ADDR = slices(gtinAddr, 4);
    r.str("Header", "FF", d.Header);
    r.dec("RGB", "0", d.RGB);
    r.hex("FW", "FF", d.FW);
    r.hex("FluxConst", "0", d.FluxConst);
    // The numbers in this order, as readDeviceProfile reports the first that fails.
    for (const SettingLine &line : SettingLines) {
        const SettingStandard &standard = line.Standard;
        if (standard.Key)
            std::visit(
                [&](auto member) {
                    r.number(QLatin1String(standard.Key), QLatin1String(standard.Default),
                             d.*member, true);
                },
                standard.Value);
    }
    r.str("FW_addr_HH", "FF", d.FW_addr_HH);
    r.str("FW_addr_LL", "FF", d.FW_addr_LL);
    for (const SettingLine &line : SettingLines) {
        for (const SettingAddress &address : line.Addresses) {
            if (!address.Key)
                continue;
            const QString key = QLatin1String(address.Key);
            const QString def = QLatin1String(line.AddressDefault);
            d.*address.High = r.text(key + QStringLiteral("_HH"), def);
            d.*address.Low = r.text(key + QStringLiteral("_LL"), def);
        }
    }
    for (const SequenceBlock &block : SequenceBlocks) {
        const QString key = QLatin1String(block.Key);
        const QString def = QLatin1String(SequenceBlockAddressDefault);
        d.*block.High = r.text(key + QStringLiteral("_HH"), def);
        d.*block.Low = r.text(key + QStringLiteral("_LL"), def);
    }
}

} // namespace

QString configFileName()
{
    return QStringLiteral("Lumetrytool_V") +
           QLatin1String(ProgramVersion).toString().replace(u'.', u'_') + QStringLiteral(".ini");
}

QString ConfigError::message() const
{
    return QStringLiteral("Configuration file \"%1\", section [%2], key %3: \"%4\" is not a "
                          "number; the default is used.")
        .arg(file, excerpt(section), excerpt(key), excerpt(text));
}

QStringList SplitText(const QString &text, QChar separator, bool trim, bool quoteAware,
                      qsizetype maxItems)
{
    QStringList result;
    if (maxItems == 0)
        return result;
    QString current;
    bool insideQuotes = false;
    for (QChar c : text) {
        const bool splitPoint = c == separator && (!quoteAware || !insideQuotes);
        if (splitPoint) {
            if (trim)
                current = trimBlanksAndControls(current);
            if (current.startsWith(separator))
                current.remove(0, 1);
            result.append(current);
            current.clear();
            if (result.size() == maxItems)
                return result;
        }
        if (quoteAware) {
            if (c == u'"')
                insideQuotes = !insideQuotes;
            else if (!(c == separator && !insideQuotes))
                current.append(c);
        } else if (c != separator) {
            current.append(c);
        }
    }
    if (!current.isEmpty())
        result.append(trim ? trimBlanksAndControls(current) : current);
    return result;
}

std::optional<int32_t> convertDecimal(const QString &text)
{
    QStringView v(text);
    bool negative = false;
    if (!v.isEmpty() && (v[0] == u'-' || v[0] == u'+')) {
        negative = v[0] == u'-';
        v = v.mid(1);
    }
    if (v.startsWith(u'$') || v.startsWith(u"0x", Qt::CaseInsensitive)) {
        const auto hex = parseHexDigits(v.mid(v[0] == u'$' ? 1 : 2));
        if (!hex)
            return std::nullopt;
        return negative ? int32_t(0u - uint32_t(*hex)) : *hex;
    }
    if (v.isEmpty())
        return std::nullopt;
    int64_t value = 0;
    for (QChar c : v) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
        if (value > int64_t(INT32_MAX) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > INT32_MAX || value < INT32_MIN)
        return std::nullopt;
    return int32_t(value);
}

std::optional<int32_t> convertHex(const QString &text)
{
    return parseHexDigits(text);
}

std::array<QString, 6> slices(const QString &text, int width)
{
    std::array<QString, 6> result;
    for (int i = 0; i < 6; ++i)
        result[size_t(i)] = text.mid(qsizetype(i) * width, width);
    return result;
}

DeviceList readDeviceList(const IniFile &ini)
{
    DeviceList list;
    list.DeviceNames = ini.keys(Devices);
    for (const QString &name : std::as_const(list.DeviceNames))
        list.DeviceGTINs << ini.readString(Devices, name, QStringLiteral("FFFFFFFFFFFF"));
    return list;
}

std::optional<ConfigError> readDeviceProfile(const IniFile &ini, const QString &name,
                                             tDevices &profile, const QString &fileName)
{
    QList<ConfigError> errors;
    readProfileSection(ini, name, fileName, profile, errors);
    if (errors.isEmpty())
        return std::nullopt;
    return errors.first();
}

void readProfileSection(const IniFile &ini, const QString &name, const QString &fileName,
                        tDevices &profile, QList<ConfigError> &errors)
{
    ProfileReader reader(ini, name, fileName, errors);
    readProfileKeys(reader, profile);
}

QString readGeneralSection(const IniFile &ini, const QString &fileName, tDevices &profile,
                           QList<ConfigError> &errors)
{
    ProfileReader general(ini, General, fileName, errors);
    general.str("Built", "030510", profile.Built);
    general.dec("PosY", "0", profile.PosY);
    general.dec("PosX", "0", profile.PosX);
    general.dec("Height", "893", profile.Height);
    general.dec("Width", "803", profile.Width);
    return general.text(QStringLiteral("UserGuide"), QStringLiteral("VX_LumS_V2_00_ger.pdf"));
}

tDevices defaultProfile()
{
    // The same for every call; built once, as catalogues ask for it once per device.
    static const tDevices defaults = [] {
        tDevices d;
        IniFile empty;
        QList<ConfigError> errors;
        ProfileReader reader(empty, QStringLiteral("VL60_RGBW"), {}, errors);
        readProfileKeys(reader, d);
        readGeneralSection(empty, {}, d, errors);
        d.Available_Languages = QStringList{QStringLiteral("Deutsch")};
        d.DeviceName = QStringLiteral("VL60_RGBW");
        return d;
    }();
    return defaults;
}
