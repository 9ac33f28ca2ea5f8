#pragma once

#include <QList>
#include <QMargins>
#include <QRect>

// Where a window with this outer geometry (frame included) stands wholly on a screen: on the
// screen that holds most of it (the first screen when none holds any), moved as little as it
// takes. A window larger than that screen keeps its size with its top left corner inside, so
// its title bar can be reached. screens are the screens' available areas; with none, nothing
// moves.
QRect KeepOnScreen(const QRect &outer, const QList<QRect> &screens);

// Where a secondary window (outer size `size`, frame included, no smaller than `minimum`)
// opens beside the main window `main` on the screen area `screen`, all frames included: below
// the main window, else to its right, else to its left, else above it, in the first of these
// strips of the screen that holds the whole window, aligned with the main window's near
// corner as far as the screen allows. When none holds it whole, the first that holds it at
// its minimum size gets it cut to the strip; when none does, it stands over the main window's
// lower part. Always wholly on the screen: a window larger than the screen is cut to it.
QRect PlaceBesideMainWindow(const QRect &main, const QSize &size, const QSize &minimum,
                            const QRect &screen);

// PlaceBesideMainWindow for a window known by its client size and minimum and the frame the
// window manager puts round it: returns the client geometry, so that the frame too lies on
// the screen and off the main window's frame (mainOuter) wherever there is room.
QRect PlaceClientBesideMainWindow(const QRect &mainOuter, const QSize &size, const QSize &minimum,
                                  const QMargins &frame, const QRect &screen);
