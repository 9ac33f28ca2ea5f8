#include "ui/preview/Overview.h"

#include "core/captions/Captions.h"
#include "core/sequences/SceneEditing.h"
#include "core/sequences/TimeScale.h"
#include "ui/common/Widgets.h"
#include "ui/preview/VL60_Graphics.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// A scene picture of an overview is a button to assistive technology: its name is
// "Scene N" and its press action selects the scene, as a click does. Qt asks for a widget's
// interface once, already while it is being built, so the interface decides each time whether
// its picture stands in an overview; the page's own picture stays a plain one.
class TPictureAccessible : public QAccessibleWidget
{
public:
    explicit TPictureAccessible(TVL60_Graphic *picture) : QAccessibleWidget(picture) {}

    QAccessible::Role role() const override
    {
        return Overview() ? QAccessible::Button : QAccessibleWidget::role();
    }

    QStringList actionNames() const override
    {
        if (!Overview())
            return QAccessibleWidget::actionNames();
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        TFrm_Overview *overview = Overview();
        if (overview && actionName == pressAction())
            overview->PictureClick(Picture());
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    TVL60_Graphic *Picture() const { return static_cast<TVL60_Graphic *>(widget()); }

    TFrm_Overview *Overview() const
    {
        TVL60_Graphic *picture = Picture();
        if (picture->SceneNumber() <= 0)
            return nullptr;
        return qobject_cast<TFrm_Overview *>(picture->window());
    }
};

QAccessibleInterface *PictureFactory(const QString &, QObject *object)
{
    if (auto *picture = qobject_cast<TVL60_Graphic *>(object))
        return new TPictureAccessible(picture);
    // The overview is a window to assistive technology, named by its title, not a scroll area.
    if (auto *overview = qobject_cast<TFrm_Overview *>(object))
        return new QAccessibleWidget(overview, QAccessible::Window);
    return nullptr;
}

// A label written in white over a scene picture.
QLabel *OverlayLabel(QWidget *parent, const QString &text, int pointSize)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    // The labels lie over the picture; a click on them is a click on the picture.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->adjustSize();
    label->show();
    return label;
}

} // namespace

TFrm_Overview::TFrm_Overview(QWidget *ownerPage, const TCaptions &captions, GotoSceneFn gotoScene,
                             ClosedFn closed)
    : QScrollArea(ownerPage), pictureNamePrefix_(captions.SceneAccessible),
      gotoScene_(std::move(gotoScene)), closed_(std::move(closed))
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(PictureFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);

    setObjectName(u"Frm_Overview"_s);
    // A window of its own, owned by the page; fixed size, no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Sequence overview"_s);
    setFrameShape(QFrame::NoFrame);
    setContentsMargins(0, 0, 0, 0);
    setFont(pixelFont(u"Tahoma"_s, 11));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setBackgroundRole(QPalette::Button);
    viewport()->setAutoFillBackground(true);
    // Smooth scrolling: a wheel step moves a fraction of a picture.
    verticalScrollBar()->setSingleStep(20);
    CloseWithKeys(this);
}

TFrm_Overview::~TFrm_Overview() = default;

void TFrm_Overview::BuildOverview(const QList<TScene> &scenes, int n)
{
    n = qBound(0, n, int(scenes.size()) - 1);
    const int cols = qMin(n, 3);
    const int rows = n / 3 + (n % 3 != 0 ? 1 : 0);

    const int outerWidth = cols * PictureWidth + (cols - 1) * Gap + 26;
    const int h = rows * PictureHeight + (rows - 1) * Gap + 20;
    const bool scrolls = h + 24 > MaxOuterHeight;
    scrollRange_ = scrolls ? h : 0;
    outerSize_ = QSize(outerWidth, scrolls ? MaxOuterHeight : h + 24);
    setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);

    // A second build replaces the first one's pictures and labels.
    auto *content = new QWidget;
    content->setObjectName(u"OverviewContent"_s);
    content->setBackgroundRole(QPalette::Button);
    content->setAutoFillBackground(true);
    content->setFixedSize(cols * PictureWidth + (cols - 1) * Gap + 20, h);
    scenePictures_ = {nullptr};
    marker_ = nullptr; // goes with the content it was made in
    markedScene_ = 0;
    numberLabels_ = {nullptr};
    fadeLabels_ = {nullptr};
    holdLabels_ = {nullptr};

    for (int k = 1; k <= n; ++k) {
        const TScene &scene = scenes.at(k);
        const int col = (k - 1) % 3 + 1;
        const int row = (k - 1) / 3 + 1;

        auto *picture = new TVL60_Graphic(content);
        picture->SetSceneNumber(k);
        picture->setObjectName(u"ScenePicture%1"_s.arg(k));
        picture->setAccessibleName(pictureNamePrefix_ + QString::number(k));
        picture->setFocusPolicy(Qt::StrongFocus);
        picture->installEventFilter(this);
        connect(picture, &TVL60_Graphic::clicked, this, [this, picture] { PictureClick(picture); });

        QLabel *number = OverlayLabel(content, QString::number(k), 16);
        QLabel *fade = OverlayLabel(content, u"FadeTime\n"_s + OverviewTimeText(scene.FadeStep), 8);
        QLabel *hold = OverlayLabel(content, u"HoldTime\n"_s + OverviewTimeText(scene.HoldStep), 8);

        const int left = (col - 1) * (PictureWidth + Gap) + 10;
        const int top = (row - 1) * (PictureHeight + Gap) + 10;
        picture->move(left, top);
        number->move(left + PictureWidth - (k < 10 ? 30 : 35), top + 10);
        fade->move(left + 10, top + PictureHeight / 2 + 60);
        hold->move(left + PictureWidth - 65, top + PictureHeight / 2 + 60);

        picture->SetWhiteColour(sceneedit::WhiteColour(scene.White));
        picture->SetLowerColour(sceneedit::LowerColour(scene));
        picture->SetUpperColour(sceneedit::UpperColour(scene));

        scenePictures_.append(picture);
        numberLabels_.append(number);
        fadeLabels_.append(fade);
        holdLabels_.append(hold);
    }
    setWidget(content);
    FitOuterSize();
}

void TFrm_Overview::MarkScene(int n)
{
    if (n <= 0 || n >= scenePictures_.size() || !widget()) {
        markedScene_ = 0;
        if (marker_)
            marker_->hide();
        return;
    }
    markedScene_ = n;
    if (!marker_) {
        marker_ = new QWidget(widget());
        marker_->setObjectName(u"PlayingMarker"_s);
        marker_->setAutoFillBackground(true);
        QPalette palette = marker_->palette();
        palette.setColor(QPalette::Window, palette.color(QPalette::Highlight));
        marker_->setPalette(palette);
    }
    // Within the gap of 5 pixels between the pictures.
    marker_->setGeometry(scenePictures_.at(n)->geometry().adjusted(-3, -3, 3, 3));
    marker_->lower();
    marker_->show();
}

void TFrm_Overview::PictureClick(TVL60_Graphic *sender)
{
    if (!sender || !gotoScene_ || !gotoScene_(sender->SceneNumber())) {
        QApplication::beep();
        return;
    }
    close();
}

void TFrm_Overview::showEvent(QShowEvent *event)
{
    QScrollArea::showEvent(event);
    // A window restored from the task bar stays where the user left it.
    if (event->spontaneous())
        return;
    FitOuterSize();
    const QScreen *where = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect area = where ? where->geometry() : QRect();
    // The frame's top left corner, whether or not the frame is known yet.
    const QPoint place(area.x() + area.width() / 2 - outerSize_.width() / 2, area.y() + 100);
    pendingPlace_ = place;
    if (QWindow *handle = windowHandle())
        handle->setFramePosition(place);
    else
        move(place);
    frameMaybeChanged();
    // Some window managers report the frame without moving or resizing the client.
    if (!frameWatch_) {
        frameWatch_ = new QTimer(this);
        frameWatch_->setInterval(50);
        connect(frameWatch_, &QTimer::timeout, this, [this, ticks = 0]() mutable {
            frameMaybeChanged();
            if (!pendingPlace_ || ++ticks >= 100)
                frameWatch_->stop();
        });
    }
    if (pendingPlace_)
        frameWatch_->start();
}

QMargins TFrm_Overview::frameMargins() const
{
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void TFrm_Overview::frameMaybeChanged()
{
    const QMargins frame = frameMargins();
    if (frame == fittedFrame_ && !(pendingPlace_ && !frame.isNull()))
        return;
    fittedFrame_ = frame;
    FitOuterSize();
    if (pendingPlace_ && !frame.isNull()) {
        // Now that the frame is known, its corner goes where the window belongs.
        move(*pendingPlace_);
        pendingPlace_.reset();
    }
}

bool TFrm_Overview::event(QEvent *e)
{
    const bool handled = QScrollArea::event(e);
    switch (e->type()) {
    case QEvent::Resize:
    case QEvent::ActivationChange:
    case QEvent::WindowStateChange:
        if (isVisible())
            frameMaybeChanged();
        break;
    default:
        break;
    }
    return handled;
}

void TFrm_Overview::closeEvent(QCloseEvent *event)
{
    event->accept();
    // The pictures and labels go with the window (WA_DeleteOnClose), after the click that
    // closed it has finished.
    if (!closedReported_) {
        closedReported_ = true;
        if (closed_)
            closed_();
    }
}

void TFrm_Overview::moveEvent(QMoveEvent *event)
{
    QScrollArea::moveEvent(event);
    FitOuterSize();
}

bool TFrm_Overview::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        auto *picture = qobject_cast<TVL60_Graphic *>(watched);
        if (picture && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
            PictureClick(picture);
            return true;
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

void TFrm_Overview::FitOuterSize()
{
    if (outerSize_.isEmpty())
        return;
    const QMargins margins = frameMargins();
    const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QSize client = outerSize_ - frame;
    if (client != size() || minimumSize() != maximumSize())
        setFixedSize(client);
}
