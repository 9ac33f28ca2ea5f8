#pragma once

#include <QHash>
#include <QRect>
#include <QString>

// Bounds (left, top, width, height) of a page's controls, keyed by their object names.
using ControlBounds = QHash<QString, QRect>;

// The proportional layout of the pages. W and H are the main window's outer size (frame, title
// bar and menu bar included). Each function reads the current bounds and returns them with
// every row of its table applied in order; a row whose control, or a control it reads, is not
// in the map is skipped. Products are exact decimal products truncated toward zero.
//
// The basic settings page's controls and the tab bar "pgc1".
ControlBounds LayoutBasicFrame(int W, int H, const ControlBounds &current);
// One sequence page's controls; the main window runs it for each of the three pages.
ControlBounds LayoutSequenceFrames(int W, int H, const ControlBounds &current);
