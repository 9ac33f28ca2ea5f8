#include "ui/preview/TimelineWindow.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

TTimelineWindow::TTimelineWindow(QWidget *ownerPage, GotoSceneFn gotoScene)
    : QWidget(ownerPage, Qt::Window), m_gotoScene(std::move(gotoScene)),
      m_timeline(std::make_unique<TTimeline>(TSceneList()))
{
    setObjectName(QStringLiteral("TimelineWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(400, 220);
    resize(900, 360);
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
    m_texts = texts;
    update();
}

int TTimelineWindow::SceneAtX(int x) const
{
    const TTimelinePicture picture(*m_timeline, m_texts);
    return m_timeline->SceneAt(picture.TimeAt(rect(), x));
}

void TTimelineWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    TTimelinePicture(*m_timeline, m_texts).Paint(painter, rect());
}

void TTimelineWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    if (!m_gotoScene || !m_gotoScene(SceneAtX(int(event->position().x()))))
        QApplication::beep();
}
