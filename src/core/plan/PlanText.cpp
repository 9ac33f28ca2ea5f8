#include "core/plan/PlanText.h"

namespace plan {

QString StateName(TState state, const TCaptions &words)
{
    switch (state) {
    case TState::PowerOn:
        return words.PlanStatePowerOn;
    case TState::Reduction1:
        return words.PlanStateRed1;
    case TState::Reduction2:
        return words.PlanStateRed2;
    }
    return {};
}

QString SequenceName(int sequence, const TCaptions &words)
{
    return sequence == 0 ? words.PlanNoSequence
                         : fillIn(words.PlanSequence, {QString::number(sequence)});
}

int PercentOf(int level)
{
    return level * 100 / 254;
}

QString HoursText(qint64 seconds)
{
    const qint64 minutes = (seconds + 30) / 60;
    return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString DecimalText(double value, int decimals, const TCaptions &words)
{
    QString text = QString::number(value, 'f', decimals);
    text.replace(u'.', words.DecimalPoint);
    return text;
}

QString DegreesText(double degrees, const TCaptions &words)
{
    return DecimalText(degrees, 3, words);
}

QString ModeNote(TPlanMode mode, const TCaptions &words)
{
    switch (mode) {
    case TPlanMode::Timer:
        return {};
    case TPlanMode::Off:
        return words.PlanOffNote;
    case TPlanMode::Signal:
        return words.PlanSignalNote;
    case TPlanMode::Unknown:
        return words.PlanNoModeNote;
    }
    return {};
}

QString OutputText(std::optional<double> output, const TCaptions &words)
{
    if (!output)
        return words.PlanNoOutput;
    return fillIn(words.PlanOutput, {DecimalText(*output * 100.0, 1, words)});
}

QStringList NightLines(const TNightPlan &night, const TCaptions &words)
{
    QStringList lines;
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm");
    lines << fillIn(words.PlanNight, {night.On.toString(format), night.Off.toString(format),
                                      HoursText(night.On.secsTo(night.Off))});
    if (const QString note = ModeNote(night.Mode, words); !note.isEmpty())
        lines << note;
    lines << fillIn(words.PlanHours, {HoursText(night.Seconds(TState::PowerOn)),
                                      HoursText(night.Seconds(TState::Reduction1)),
                                      HoursText(night.Seconds(TState::Reduction2))});
    lines << OutputText(night.Output(), words);
    return lines;
}

QStringList YearLines(const TYearPlan &year, const TPlace &place, const TCaptions &words)
{
    QStringList lines;
    const auto hours = [](qint64 seconds) { return QString::number((seconds + 1800) / 3600); };
    lines << fillIn(words.PlanYear,
                    {QString::number(year.Year), DegreesText(place.Latitude, words),
                     DegreesText(place.Longitude, words), QString::number(year.CountedNights()),
                     hours(year.Total.Seconds[0]), hours(year.Total.Seconds[1]),
                     hours(year.Total.Seconds[2])});
    if (const int n = year.CountedNights(); n > 0)
        lines << fillIn(words.PlanYearAverage,
                        {HoursText(year.Total.Seconds[0] / n), HoursText(year.Total.Seconds[1] / n),
                         HoursText(year.Total.Seconds[2] / n)});
    if (year.PolarDays > 0 || year.PolarNights > 0)
        lines << fillIn(words.PlanYearPolar,
                        {QString::number(year.PolarDays), QString::number(year.PolarNights)});
    lines << OutputText(year.Output(), words);
    return lines;
}

} // namespace plan
