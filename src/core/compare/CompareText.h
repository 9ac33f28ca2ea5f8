#pragma once

#include "core/compare/Comparison.h"

#include <QString>
#include <QStringList>

struct TCaptions;

// A comparison in a person's words, in the language of the captions: where two works differ
// ("Memory 1, scene 3: red, upper bars") and the two values ("215", "200 (78%)").

struct TDifferenceText
{
    QString Where;
    QString Left;
    QString Right;
};

TDifferenceText DifferenceText(const TDifference &difference, const TCaptions &captions);

// "Where: left → right".
QString DifferenceLine(const TDifferenceText &text);

// A listing stops here and counts the rest in one more line.
inline constexpr qsizetype MostDifferenceLines = 200;

// One line per difference, at most `most`, then the count of those left out.
QStringList DifferenceLines(const TComparison &comparison, const TCaptions &captions,
                            qsizetype most = MostDifferenceLines);

// "1 difference", "3 differences".
QString DifferenceCount(const TComparison &comparison, const TCaptions &captions);
