#include "core/plan/KeptPlace.h"

namespace plan {

namespace {

const QString Section = QStringLiteral("NightPlan");

} // namespace

std::optional<TSunSwitch> ReadKeptPlace(const IniFile &ini)
{
    const auto read = [&](const char *key) {
        return ini.readString(Section, QLatin1String(key), QString()).trimmed();
    };
    bool latOk = false;
    bool lonOk = false;
    TSunSwitch s;
    s.Place.Latitude = read("Latitude").toDouble(&latOk);
    s.Place.Longitude = read("Longitude").toDouble(&lonOk);
    s.Place.Zone = QTimeZone(read("Zone").toUtf8());
    s.OnOffsetMin = read("OnOffset").toInt();
    s.OffOffsetMin = read("OffOffset").toInt();
    if (!latOk || !lonOk || !s.Place.Valid())
        return std::nullopt;
    return s;
}

void WriteKeptPlace(IniFile &ini, const TSunSwitch &s)
{
    ini.writeString(Section, QStringLiteral("Latitude"), QString::number(s.Place.Latitude, 'f', 6));
    ini.writeString(Section, QStringLiteral("Longitude"),
                    QString::number(s.Place.Longitude, 'f', 6));
    ini.writeString(Section, QStringLiteral("Zone"), QString::fromUtf8(s.Place.Zone.id()));
    ini.writeString(Section, QStringLiteral("OnOffset"), QString::number(s.OnOffsetMin));
    ini.writeString(Section, QStringLiteral("OffOffset"), QString::number(s.OffOffsetMin));
}

} // namespace plan
