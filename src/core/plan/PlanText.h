#pragma once

#include "core/captions/Captions.h"
#include "core/plan/NightPlan.h"
#include "core/plan/YearPlan.h"

#include <QString>
#include <QStringList>

// The words of a night plan, shared by the window, the report and the command-line tool, in
// the captions' language (German with a decimal comma).
namespace plan {

QString StateName(TState state, const TCaptions &words);
// "Sequence 2" or "no sequence".
QString SequenceName(int sequence, const TCaptions &words);
// Percent as the percent label shows it: level · 100 div 254.
int PercentOf(int level);
// Hours and minutes, "11:30".
QString HoursText(qint64 seconds);
// "85.7" or "85,7".
QString DecimalText(double value, int decimals, const TCaptions &words);
// A place's degree, "48.137" or "48,137".
QString DegreesText(double degrees, const TCaptions &words);

// The lines of a night: its span, the mode note when the mode does not reduce by the timer,
// the hours and the output.
QStringList NightLines(const TNightPlan &night, const TCaptions &words);
// The mode note alone, empty in the timer mode.
QString ModeNote(TPlanMode mode, const TCaptions &words);
QString OutputText(std::optional<double> output, const TCaptions &words);
// The year's totals: nights, hours, the average night, what was not counted, the output.
QStringList YearLines(const TYearPlan &year, const TPlace &place, const TCaptions &words);

} // namespace plan
