#include "ui/app/FrameKeeper.h"

#include "core/app/WindowPlacement.h"
#include "ui/app/WindowRules.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

TFrameKeeper::TFrameKeeper(QWidget &window, std::function<QMargins()> margins)
    : QObject(&window), m_window(window), m_margins(std::move(margins))
{
    m_frameWatch = new QTimer(this);
    m_frameWatch->setInterval(50);
    connect(m_frameWatch, &QTimer::timeout, this, [this, ticks = 0]() mutable {
        frameMaybeChanged();
        if (!m_pendingOuter || ++ticks >= 100)
            m_frameWatch->stop();
    });
}

QRect TFrameKeeper::outerGeometry() const
{
    return m_window.geometry().marginsAdded(m_margins());
}

void TFrameKeeper::windowEvent(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::ActivationChange:
    case QEvent::WindowStateChange:
        frameMaybeChanged();
        break;
    default:
        break;
    }
}

QMargins TFrameKeeper::frameOf(const QWidget &window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void TFrameKeeper::placeSaved(const QRect &outer)
{
    m_active = true;
    m_pendingOuter = QRect(outer.topLeft(), ResizeRule(outer.size()));
    placeOuter(*m_pendingOuter);
}

void TFrameKeeper::watchAfterShow()
{
    frameMaybeChanged();
    // Some window managers report the frame without moving or resizing the client.
    if (m_pendingOuter)
        m_frameWatch->start();
}

void TFrameKeeper::placeOuter(const QRect &wanted)
{
    const QMargins frame = m_margins();
    m_appliedMargins = frame;
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    const QRect outer = KeepOnScreen(wanted, screens);
    applySizeConstraints();
    if (frame.isNull() && !m_window.testAttribute(Qt::WA_WState_Created)) {
        // Frame unknown and the window not made yet: a window's position then includes the
        // frame, so the window manager puts the frame's corner at the place.
        m_window.move(outer.topLeft());
        m_window.resize(outer.size());
        return;
    }
    m_window.setGeometry(outer.marginsRemoved(frame));
}

void TFrameKeeper::frameMaybeChanged()
{
    if (m_inFrameCheck || !m_active)
        return;
    const QMargins frame = m_margins();
    if (frame == m_appliedMargins)
        return;
    m_inFrameCheck = true;
    if (m_pendingOuter) {
        placeOuter(*m_pendingOuter);
        if (!frame.isNull())
            m_pendingOuter.reset();
    } else {
        // A new frame keeps the window where it is and its outer size within the rule.
        const QRect outer = m_window.geometry().marginsAdded(m_appliedMargins);
        m_appliedMargins = frame;
        applySizeConstraints();
        m_window.setGeometry(
            QRect(outer.topLeft(), ResizeRule(outer.size())).marginsRemoved(frame));
    }
    m_inFrameCheck = false;
}

bool TFrameKeeper::keepSizeRule()
{
    const QMargins frame = m_margins();
    const QSize extra(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize outer = m_window.size() + extra;
    const QSize wanted = ResizeRule(outer);
    if (wanted == outer)
        return false;
    m_window.resize(wanted - extra);
    return true;
}

void TFrameKeeper::applySizeConstraints()
{
    // Let the window manager know the limits too, so it does not fight the rule.
    const QMargins frame = m_margins();
    const QSize extra(frame.left() + frame.right(), frame.top() + frame.bottom());
    m_window.setMinimumSize(QSize(800, 600) - extra);
    m_window.setMaximumSize(QSize(800, 768) - extra);
}
