#include "ui/common/PlaceKeeper.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

TPlaceKeeper::TPlaceKeeper(QWidget &window, TWindowPlace place)
    : QObject(&window), m_window(window), m_place(std::move(place))
{
    m_storeLater = new QTimer(this);
    m_storeLater->setSingleShot(true);
    m_storeLater->setInterval(500);
    connect(m_storeLater, &QTimer::timeout, this, &TPlaceKeeper::store);
    window.installEventFilter(this);
}

void TPlaceKeeper::PlaceOnce()
{
    if (m_placed)
        return;
    m_placed = true;
    const std::optional<QRect> saved = m_place.Load ? m_place.Load() : std::nullopt;
    if (saved && saved->width() >= 200 && saved->height() >= 150) {
        for (const QScreen *screen : QGuiApplication::screens()) {
            if (screen->availableGeometry().intersects(*saved)) {
                m_window.setGeometry(*saved);
                return;
            }
        }
    }
    const QWidget *owner = m_window.parentWidget();
    const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect room = screen->availableGeometry();
        m_window.resize(m_window.size().boundedTo(room.size() * 9 / 10));
        m_window.move(room.center() - m_window.rect().center());
    }
}

bool TPlaceKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            if (m_window.isVisible())
                m_storeLater->start();
            break;
        case QEvent::Hide:
            m_storeLater->stop();
            store();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TPlaceKeeper::store()
{
    if (m_placed && m_place.Store)
        m_place.Store(m_window.geometry());
}
