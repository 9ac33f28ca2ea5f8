#include "core/basic/BasicRules.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace basic {

int ClampLevelPosition(int position)
{
    return std::clamp(position, 0, LevelMax);
}

int ClampTimePosition(int position)
{
    return std::clamp(position, 0, TimePosMax);
}

int PositionFromLevel(int level)
{
    const int64_t position = int64_t(LevelMax) - level;
    return int(std::clamp<int64_t>(position, 0, LevelMax));
}

QString PercentText(int level)
{
    return QString::number(int64_t(level) * 100 / LevelMax) + u'%';
}

std::optional<int> ParseWholeNumber(const QString &text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    int64_t value = 0;
    constexpr int64_t limit = int64_t(std::numeric_limits<int>::max()) + 1;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = std::min(value * 10 + (c.unicode() - u'0'), limit);
    }
    if (negative)
        return int(-std::min(value, limit));
    return int(std::min<int64_t>(value, std::numeric_limits<int>::max()));
}

TLevelEdit LevelEdit(const QString &text)
{
    const std::optional<int> value = ParseWholeNumber(text);
    if (!value)
        return {LevelMax, true};
    return {PositionFromLevel(*value), false};
}

int TimeHours(int position)
{
    return position * 5 / 60;
}

int TimeMinutes(int position)
{
    return position * 5 % 60;
}

std::optional<int> ModeItemForFeatureWord(uint8_t fw)
{
    for (int item = 0; item < ModeCount; ++item) {
        if (ReductionModes[item].Code == (fw & 7))
            return item;
    }
    return std::nullopt;
}

} // namespace basic
