#include "ui/preview/TimelineWindow.h"

#include "core/app/WindowPlacement.h"
#include "ui/common/Widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {

// The timeline is a window to assistive technology, named by its title, not a bare widget.
QAccessibleInterface *TimelineFactory(const QString &, QObject *object)
{
    if (auto *window = qobject_cast<TTimelineWindow *>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

} // namespace

TTimelineWindow::TTimelineWindow(QWidget *ownerPage, GotoSceneFn gotoScene)
    : QWidget(ownerPage, Qt::Window), m_gotoScene(std::move(gotoScene)),
      m_timeline(std::make_unique<TTimeline>(TSceneList()))
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(TimelineFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);

    setObjectName(QStringLiteral("TimelineWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Low enough to stand below a 768-high main window on a 1024-high screen also when that
    // window is not at the very top: two bands of colour and their times still read.
    setMinimumSize(400, 120);
    resize(900, 360);
    CloseWithKeys(this);
}

TTimelineWindow::~TTimelineWindow() = default;

void TTimelineWindow::SetScenes(const TSceneList &scenes)
{
    m_timeline = std::make_unique<TTimeline>(scenes);
    update();
}

void TTimelineWindow::SetTexts(const QString &title, const TTimelineTexts &texts)
{
    setWindowTitle(title);
    setAccessibleName(title);
    m_texts = texts;
    update();
}

int TTimelineWindow::SceneAtX(int x) const
{
    const TTimelinePicture picture(*m_timeline, m_texts);
    return m_timeline->SceneAt(picture.TimeAt(rect(), x));
}

int TTimelineWindow::playheadColumn() const
{
    if (!m_playhead)
        return -1;
    return int(TTimelinePicture(*m_timeline, m_texts).XAt(rect(), *m_playhead));
}

void TTimelineWindow::SetPlayhead(std::optional<int64_t> ms)
{
    const int before = playheadColumn();
    m_playhead = ms;
    const int after = playheadColumn();
    // At every tick of the playback: repaint only a line that moved, and only where it was and
    // where it is.
    if (before == after || !isVisible())
        return;
    for (int column : {before, after})
        if (column >= 0)
            update(QRect(column - 3, 0, 7, height()));
}

void TTimelineWindow::PlaceBeside(const QWidget *main)
{
    if (!main)
        return;
    const QScreen *screen = main->screen() ? main->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The window manager's frame is not known before the window is shown; the main window
    // wears the same one.
    const QRect mainFrame = main->frameGeometry();
    const QRect mainInner = main->geometry();
    const QMargins frame(mainInner.left() - mainFrame.left(), mainInner.top() - mainFrame.top(),
                         mainFrame.right() - mainInner.right(),
                         mainFrame.bottom() - mainInner.bottom());
    setGeometry(PlaceClientBesideMainWindow(mainFrame, size(), minimumSize(), frame,
                                            screen->availableGeometry()));
}

void TTimelineWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const TTimelinePicture picture(*m_timeline, m_texts);
    picture.Paint(painter, rect());
    if (m_playhead)
        picture.PaintPlayhead(painter, rect(), *m_playhead);
}

void TTimelineWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    if (!m_gotoScene || !m_gotoScene(SceneAtX(int(event->position().x()))))
        QApplication::beep();
}
