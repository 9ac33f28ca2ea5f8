#include "core/app/WindowPlacement.h"

#include <algorithm>

namespace {

qint64 area(const QRect &r)
{
    return r.isEmpty() ? 0 : qint64(r.width()) * r.height();
}

// Moves start so that [start, start + length) lies in [low, high); a length that does not fit
// starts at low.
int clampSpan(int start, int length, int low, int high)
{
    return std::max(low, std::min(start, high - length));
}

} // namespace

QRect KeepTitleBarOnScreen(const QRect &outer, int titleBarHeight, const QList<QRect> &screens)
{
    if (screens.isEmpty())
        return outer;
    const int barHeight = std::max(1, titleBarHeight);
    const QRect titleBar(outer.left(), outer.top(), outer.width(), barHeight);
    for (const QRect &screen : screens)
        if (screen.contains(titleBar))
            return outer;

    QRect target = screens.first();
    qint64 best = 0;
    for (const QRect &screen : screens) {
        const qint64 shared = area(screen.intersected(outer));
        if (shared > best) {
            best = shared;
            target = screen;
        }
    }
    QRect moved = outer;
    moved.moveTo(clampSpan(outer.left(), outer.width(), target.left(), target.right() + 1),
                 clampSpan(outer.top(), barHeight, target.top(), target.bottom() + 1));
    return moved;
}
