#pragma once

#include <QObject>
#include <QRect>
#include <functional>
#include <optional>

class QTimer;
class QWidget;

// Where a window other than the main window is kept (its client area's place and size, in
// the configuration): Load gives the saved one, if any; Store takes the present one.
struct TWindowPlace
{
    std::function<std::optional<QRect>()> Load;
    std::function<void(const QRect &)> Store;
};

// Keeps a window where the user puts it, across runs: PlaceOnce (before the first show) puts
// it at the saved place when that lies on a screen, otherwise centred on its owner's screen at
// no more than nine tenths of it; a move or a resize is stored half a second later, and the
// place is stored when the window hides.
class TPlaceKeeper : public QObject
{
public:
    TPlaceKeeper(QWidget &window, TWindowPlace place);

    void PlaceOnce();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void store();

    QWidget &m_window;
    TWindowPlace m_place;
    bool m_placed = false;
    QTimer *m_storeLater = nullptr;
};
