#include "ui/preview/VL60_Graphics.h"

#include "ui/common/FocusStyle.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QTimerEvent>
#include <utility>

TVL60_Graphic::TVL60_Graphic(QWidget *parent) : QWidget(parent)
{
    // The picture starts green, blue and black (TVL60Picture's first painting); the control
    // takes the bitmap's size and sits at its place on a sequence page until its creator moves
    // it. Qt widgets paint double-buffered already.
    setFixedSize(picture_.Image().size());
    move(192, 3);
    setContentsMargins(0, 0, 0, 0);
    // Every pixel is drawn from the opaque bitmap.
    setAttribute(Qt::WA_OpaquePaintEvent);
    show();
}

TVL60_Graphic::~TVL60_Graphic() = default;

QSize TVL60_Graphic::sizeHint() const
{
    return picture_.Image().size();
}

void TVL60_Graphic::SetUpperColour(uint32_t colour)
{
    // A colour the picture shows already costs no painting.
    if (shownUpper_ == colour)
        return;
    shownUpper_ = colour;
    dueUpper_ = colour;
    changed();
}

void TVL60_Graphic::SetLowerColour(uint32_t colour)
{
    // A colour the picture shows already costs no painting.
    if (shownLower_ == colour)
        return;
    shownLower_ = colour;
    dueLower_ = colour;
    changed();
}

void TVL60_Graphic::SetWhiteColour(uint32_t colour)
{
    // A colour the picture shows already costs no painting.
    if (shownWhite_ == colour)
        return;
    shownWhite_ = colour;
    dueWhite_ = colour;
    changed();
}

const QImage &TVL60_Graphic::Image() const
{
    paintDue();
    return picture_.Image();
}

void TVL60_Graphic::paintDue() const
{
    if (dueUpper_)
        picture_.SetUpperColour(*std::exchange(dueUpper_, std::nullopt));
    if (dueLower_)
        picture_.SetLowerColour(*std::exchange(dueLower_, std::nullopt));
    if (dueWhite_)
        picture_.SetWhiteColour(*std::exchange(dueWhite_, std::nullopt));
}

void TVL60_Graphic::changed()
{
    // A playing sequence changes the colours every 25 ms, and each repaint costs a flush to the
    // screen and a round trip to the display; every second tick is shown. A frame is due by
    // the time passed, not by a timer of its own, so a repaint costs no wake-up beside the
    // tick that asked for it. (The three colours' figures spread over the whole picture: a
    // region of their parts costs more to flush than the whole.) A repaint asked for and not
    // yet made shows this change too, as it paints what is due when it comes.
    if (paintAsked_)
        return;
    if (sincePaint_.isValid() && sincePaint_.elapsed() < FrameMs) {
        dirty_ = true;
        if (!frame_.isActive())
            frame_.start(int(FrameMs - sincePaint_.elapsed()) + 10, Qt::PreciseTimer, this);
        return;
    }
    repaintNow();
}

void TVL60_Graphic::repaintNow()
{
    update();
    paintAsked_ = true;
    dirty_ = false;
    frame_.stop();
    sincePaint_.start();
}

void TVL60_Graphic::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != frame_.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    // The changes stopped before another came to show them.
    frame_.stop();
    if (dirty_)
        repaintNow();
}

void TVL60_Graphic::paintEvent(QPaintEvent *event)
{
    paintAsked_ = false;
    QPainter p(this);
    p.drawImage(event->rect(), Image(), event->rect());
    // A picture that takes the keyboard (the overview's) shows the focus at its edge; the
    // scene's colours inside stay as they are.
    if (hasFocus()) {
        QStyleOption option;
        option.initFrom(this);
        DrawFocusMark(&p, option);
    }
}

void TVL60_Graphic::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void TVL60_Graphic::mouseReleaseEvent(QMouseEvent *event)
{
    // A click is a left press and release on the picture; the release that ends a
    // double-click is no further click.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QWidget::mouseReleaseEvent(event);
    if (click)
        Q_EMIT clicked();
}

void TVL60_Graphic::mouseDoubleClickEvent(QMouseEvent *event)
{
    pressed_ = false;
    QWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        Q_EMIT doubleClicked();
}
