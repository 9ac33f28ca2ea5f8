#pragma once

#include <QList>
#include <QRect>

// Where a window with this outer geometry (frame included) may stand so that its title bar can
// be reached: unchanged when the title bar (the top titleBarHeight rows of the window, at least
// one) lies wholly on one screen; otherwise moved, as little as it takes, onto the screen that
// holds most of the window (the first screen when none holds any of it). screens are the
// screens' available areas; with none, nothing moves.
QRect KeepTitleBarOnScreen(const QRect &outer, int titleBarHeight, const QList<QRect> &screens);

// Where a secondary window (outer size `size`, frame included, no smaller than `minimum`)
// opens beside the main window `main` on the screen area `screen`, all frames included: below
// the main window, else to its right, else to its left, else above it, in the first of these
// strips of the screen that holds the whole window, aligned with the main window's near
// corner as far as the screen allows. When none holds it whole, the first that holds it at
// its minimum size gets it cut to the strip; when none does, it stands over the main window's
// lower part. Always wholly on the screen: a window larger than the screen is cut to it.
QRect PlaceBesideMainWindow(const QRect &main, const QSize &size, const QSize &minimum,
                            const QRect &screen);
