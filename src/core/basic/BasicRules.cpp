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

int ShownLevel(int32_t value)
{
    return LevelFromPosition(PositionFromLevel(value));
}

int ShownTime(int32_t value)
{
    return ClampTimePosition(value);
}

int32_t &LevelField(TBasicSettings &settings, TLevel level)
{
    switch (level) {
    case TLevel::PON:
        return settings.PONLevel;
    case TLevel::RedLevel1:
        return settings.RedLevel1;
    case TLevel::RedLevel2:
        break;
    }
    return settings.RedLevel2;
}

int32_t LevelField(const TBasicSettings &settings, TLevel level)
{
    return LevelField(const_cast<TBasicSettings &>(settings), level);
}

int32_t &TimeField(TBasicSettings &settings, int time)
{
    switch (time) {
    case 0:
        return settings.TimeA;
    case 1:
        return settings.TimeB;
    case 2:
        return settings.TimeC;
    default:
        return settings.TimeD;
    }
}

int32_t TimeField(const TBasicSettings &settings, int time)
{
    return TimeField(const_cast<TBasicSettings &>(settings), time);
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

std::optional<int> LevelFromPercentText(const QString &text)
{
    if (!text.endsWith(u'%'))
        return std::nullopt;
    QStringView number = QStringView(text).chopped(1);
    if (number.endsWith(u' '))
        number.chop(1);
    const std::optional<int> percent = ParseWholeNumber(number.toString());
    if (!percent)
        return std::nullopt;
    // The smallest level whose (level × 100) div 254 reaches the percentage.
    const int64_t wanted = std::clamp<int64_t>(*percent, 0, 100);
    return int((wanted * LevelMax + 99) / 100);
}

TLevelEdit LevelEdit(const QString &text)
{
    std::optional<int> value = LevelFromPercentText(text);
    if (!value)
        value = ParseWholeNumber(text);
    if (!value)
        return {LevelMax, true};
    return {PositionFromLevel(*value), false};
}

TTypedLevel TypedLevel(int shown, const QString &text)
{
    const TLevelEdit edit = LevelEdit(text);
    TTypedLevel typed{LevelFromPosition(edit.Position), text};
    if (typed.Level != shown)
        typed.Text = QString::number(typed.Level);
    if (edit.ResetText)
        typed.Text = QStringLiteral("0");
    return typed;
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

TModeControls ChosenModeControls(int item)
{
    const TReductionMode &mode = ReductionModes[size_t(std::clamp(item, 0, ModeCount - 1))];
    TModeControls controls;
    controls.Item = item;
    controls.TimeControls = mode.Timer;
    controls.Diagram = mode.Timer;
    controls.ReductionLevels = {mode.Level1, mode.Level2};
    return controls;
}

TModeControls ShownFeatureWordControls(const TModeControls &before, uint8_t fw)
{
    TModeControls controls = before;
    controls.TimeControls = false;
    controls.Diagram = false;
    const std::optional<int> item = ModeItemForFeatureWord(fw);
    if (!item)
        return controls;
    if (*item != before.Item)
        controls = ChosenModeControls(*item);
    if (ReductionModes[size_t(*item)].Timer) {
        controls.TimeControls = true;
        controls.Diagram = true;
    }
    return controls;
}

} // namespace basic
