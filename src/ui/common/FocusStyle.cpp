#include "ui/common/FocusStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

void DrawFocusMark(QPainter *painter, const QStyleOption &option)
{
    const QStyle::State shown = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    if ((option.state & shown) != shown)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(option.palette.color(QPalette::Highlight), 2));
    painter->setBrush(Qt::NoBrush);
    // A pen of 2 on whole pixels covers the pixel on either side of the line: one inside.
    painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
    painter->restore();
}

void TFocusStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                     QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ScrollBar || control == CC_Slider || control == CC_ComboBox)
        DrawFocusMark(painter, *option);
}

void TFocusStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    // Alt alone gives the menu bar the keys with an entry chosen but its menu closed; Fusion
    // marks an entry only while its menu is open, so the keys would go to the bar unseen.
    if (element == CE_MenuBarItem && (option->state & State_Selected) && widget &&
        widget->hasFocus()) {
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            QStyleOptionMenuItem chosen = *item;
            chosen.state |= State_Sunken;
            QProxyStyle::drawControl(element, &chosen, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
    // Fusion's mark on a focused button and a default button look the same.
    if (element == CE_PushButton)
        DrawFocusMark(painter, *option);
}

void MarkKeyboardFocus()
{
    if (dynamic_cast<TFocusStyle *>(QApplication::style()))
        return;
    // A style of its own to wrap: the proxy takes over what it wraps, and the application's
    // style goes when it is replaced.
    QApplication::setStyle(new TFocusStyle(QStyleFactory::create(QApplication::style()->name())));
}
