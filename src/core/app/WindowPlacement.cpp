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

QRect KeepOnScreen(const QRect &outer, const QList<QRect> &screens)
{
    if (screens.isEmpty())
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
                 clampSpan(outer.top(), outer.height(), target.top(), target.bottom() + 1));
    return moved;
}

QRect PlaceClientBesideMainWindow(const QRect &mainOuter, const QSize &size, const QSize &minimum,
                                  const QMargins &frame, const QRect &screen)
{
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    return PlaceBesideMainWindow(mainOuter, size + frameSize, minimum + frameSize, screen)
        .marginsRemoved(frame);
}

QRect PlaceBesideMainWindow(const QRect &main, const QSize &size, const QSize &minimum,
                            const QRect &screen)
{
    if (screen.isEmpty())
        return QRect(main.bottomLeft() + QPoint(0, 1), size);
    const QSize wanted = size.boundedTo(screen.size());
    const QSize least = minimum.boundedTo(wanted);
    const int screenRight = screen.right() + 1;
    const int screenBottom = screen.bottom() + 1;
    // The strips of the screen beside the main window, in the order they are tried.
    const QRect strips[] = {
        QRect(QPoint(screen.left(), main.bottom() + 1), QPoint(screen.right(), screen.bottom())),
        QRect(QPoint(main.right() + 1, screen.top()), QPoint(screen.right(), screen.bottom())),
        QRect(QPoint(screen.left(), screen.top()), QPoint(main.left() - 1, screen.bottom())),
        QRect(QPoint(screen.left(), screen.top()), QPoint(screen.right(), main.top() - 1))};
    // In a strip, the window stands at the main window's near corner, pushed inside.
    auto placeIn = [&](int index, const QSize &s) {
        const QRect &strip = strips[index];
        const QSize cut = s.boundedTo(strip.size());
        int x = main.left();
        int y = main.top();
        switch (index) {
        case 0: // below
            y = strip.top();
            break;
        case 1: // right
            x = strip.left();
            break;
        case 2: // left
            x = strip.right() + 1 - cut.width();
            break;
        default: // above
            y = strip.bottom() + 1 - cut.height();
            break;
        }
        return QRect(QPoint(clampSpan(x, cut.width(), strip.left(), strip.right() + 1),
                            clampSpan(y, cut.height(), strip.top(), strip.bottom() + 1)),
                     cut);
    };
    auto holds = [&](int index, const QSize &s) {
        const QRect &strip = strips[index];
        return strip.width() >= s.width() && strip.height() >= s.height();
    };
    for (int i = 0; i < 4; ++i)
        if (holds(i, wanted))
            return placeIn(i, wanted);
    for (int i = 0; i < 4; ++i)
        if (holds(i, least))
            return placeIn(i, wanted);
    // Over the main window, its bottom edge on the main window's where the screen allows.
    const int x = clampSpan(main.left(), wanted.width(), screen.left(), screenRight);
    const int y =
        clampSpan(main.bottom() + 1 - wanted.height(), wanted.height(), screen.top(), screenBottom);
    return QRect(QPoint(x, y), wanted);
}
