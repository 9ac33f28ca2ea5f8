#pragma once

#include "ui/help/HelpWindow.h"

class TConfigKeeper;

namespace help {

// The help window's place and size in the configuration file, section [HelpWindow] (PosX,
// PosY, Width, Height of its client area), as the main window keeps its own in [General].
THelpWindow::TPlace ConfigurationPlace(TConfigKeeper &config);

} // namespace help
