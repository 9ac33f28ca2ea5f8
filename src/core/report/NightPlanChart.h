#pragma once

#include "core/captions/Captions.h"
#include "core/plan/NightPlan.h"
#include "core/plan/YearPlan.h"
#include "core/sequences/SceneList.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <array>

class QPainter;

// The night plan drawn: one night as a chart (clock time across, level up, each segment in its
// state's colour with its percent, its sequence and a strip of that sequence's scene colours),
// and a year as a picture (date across, clock time up from noon to noon). The window and the
// report draw with these.
namespace plan {

QColor StateColour(TState state);

void PaintNightChart(QPainter &painter, const QRect &area, const TNightPlan &night,
                     const std::array<TSceneList, 3> &sequences, const TCaptions &words);

// The year's picture names the months along the bottom and the hours 18, 0 and 6 at the left.
QImage YearPicture(const TBasicSettings &basic, const TYearPlan &year, const QTimeZone &zone,
                   QSize size, const TCaptions &words);

} // namespace plan
