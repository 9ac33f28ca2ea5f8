#pragma once

#include "ui/common/PlaceKeeper.h"

#include <QString>

class TConfigKeeper;

// A window's place and size in the configuration file, in its own section (PosX, PosY, Width,
// Height of its client area), as the main window keeps its own in [General]: [HelpWindow] for
// the help window, [NightPlanWindow] for the night plan.
TWindowPlace ConfigurationPlace(TConfigKeeper &config, const QString &section);
