#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <functional>
#include <optional>

class QEvent;
class QTimer;
class QWidget;

// Keeps a top-level window's outer geometry (its frame and title bar included, as the
// configuration stores it) while the window manager's frame comes and goes: the saved outer
// geometry is applied once the frame is known, a later frame change keeps the window where it
// is, the title bar stays on a screen, and the outer size keeps to the size rule.
class TFrameKeeper : public QObject
{
    Q_OBJECT

public:
    // margins: the window manager's frame around the client area; empty until it is known.
    TFrameKeeper(QWidget &window, std::function<QMargins()> margins);

    // The window with its frame.
    QRect outerGeometry() const;
    // Places the window at the saved outer geometry now as far as the frame is known, and
    // again whenever the frame arrives. Call before and after the window is first shown.
    void placeSaved(const QRect &outer);
    void watchAfterShow();
    // The frame may have changed: call on move, resize, show, activation and state changes.
    void frameMaybeChanged();
    // Every event of the window, after the window handled it: runs frameMaybeChanged on those.
    void windowEvent(const QEvent *event);
    // The window manager's frame around a window's client area, as far as Qt knows it.
    static QMargins frameOf(const QWidget &window);
    // From the window's resize event: puts the outer size back within the rule. True when it
    // resized the window (another resize event follows).
    bool keepSizeRule();

private:
    void placeOuter(const QRect &outer);
    void applySizeConstraints();

    QWidget &m_window;
    std::function<QMargins()> m_margins;
    bool m_active = false;
    // The saved outer geometry, until it could be applied with the frame known.
    std::optional<QRect> m_pendingOuter;
    QMargins m_appliedMargins;
    QTimer *m_frameWatch = nullptr;
    bool m_inFrameCheck = false;
};
