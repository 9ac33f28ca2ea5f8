#pragma once

#include <QList>
#include <QRect>

// Where a window with this outer geometry (frame included) may stand so that its title bar can
// be reached: unchanged when the title bar (the top titleBarHeight rows of the window, at least
// one) lies wholly on one screen; otherwise moved, as little as it takes, onto the screen that
// holds most of the window (the first screen when none holds any of it). screens are the
// screens' available areas; with none, nothing moves.
QRect KeepTitleBarOnScreen(const QRect &outer, int titleBarHeight, const QList<QRect> &screens);
