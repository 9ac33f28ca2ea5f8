#include "ui/app/WindowPlace.h"

#include "core/config/ConfigFile.h"
#include "core/config/IniFile.h"
#include "ui/app/ConfigKeeper.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

const std::array<QString, 4> Keys{u"PosX"_s, u"PosY"_s, u"Width"_s, u"Height"_s};

} // namespace

TWindowPlace ConfigurationPlace(TConfigKeeper &config, const QString &section)
{
    TWindowPlace place;
    place.Load = [&config, section]() -> std::optional<QRect> {
        IniFile ini;
        if (config.state().Unreadable)
            ini = config.state().Shadow;
        else if (ini.loadFile(config.path()))
            return std::nullopt;
        std::array<int, 4> values{};
        for (size_t i = 0; i < Keys.size(); ++i) {
            bool ok = false;
            values[i] = ini.readString(section, Keys[i], QString()).toInt(&ok);
            if (!ok)
                return std::nullopt;
        }
        return QRect(values[0], values[1], values[2], values[3]);
    };
    place.Store = [&config, section](const QRect &rect) {
        // Not worth a message when the file cannot take it: the window is where the user put
        // it for this run, and the next writing of the configuration reports the file.
        changeConfiguration(config.path(), config.state(), [&rect, &section](IniFile &ini) {
            const std::array<int, 4> values{rect.x(), rect.y(), rect.width(), rect.height()};
            for (size_t i = 0; i < Keys.size(); ++i)
                ini.writeString(section, Keys[i], QString::number(values[i]));
        });
    };
    return place;
}
