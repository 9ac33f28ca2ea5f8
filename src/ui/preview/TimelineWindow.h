#pragma once

#include "core/preview/TimelinePicture.h"
#include "core/sequences/Timeline.h"

#include <QWidget>
#include <functional>
#include <memory>

// The timeline of one sequence in a window of its own: the levels of every colour over one
// cycle, drawn by the core's timeline picture. The page hands it the list anew after every
// edit; a click selects the scene under the pointer.
class TTimelineWindow : public QWidget
{
    Q_OBJECT

public:
    // Selects scene n on the page; false when the page refuses (while it plays).
    using GotoSceneFn = std::function<bool(int)>;

    // A top-level window owned by the page: it goes when the page goes.
    TTimelineWindow(QWidget *ownerPage, GotoSceneFn gotoScene);
    ~TTimelineWindow() override;

    void SetScenes(const TSceneList &scenes);
    void SetTexts(const QString &title, const TTimelineTexts &texts);

    const TTimeline &Timeline() const { return *m_timeline; }
    // The scene a click at x selects.
    int SceneAtX(int x) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    GotoSceneFn m_gotoScene;
    std::unique_ptr<TTimeline> m_timeline;
    TTimelineTexts m_texts;
};
