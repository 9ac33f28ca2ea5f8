#pragma once

#include "core/preview/TimelinePicture.h"
#include "core/sequences/Timeline.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

// The timeline of one sequence in a window of its own: the levels of every colour over one
// cycle, drawn by the core's timeline picture, with a playhead while the sequence plays. The
// page hands it the list anew after every edit; a click selects the scene under the pointer.
// Esc and Ctrl+W close it; to assistive technology it is a window named by its title.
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

    // Where the playback stands in the cycle; nothing: no playhead.
    void SetPlayhead(std::optional<int64_t> ms);
    std::optional<int64_t> Playhead() const { return m_playhead; }

    // Gives the window its place beside the main window `main`, wholly on main's screen
    // (PlaceBesideMainWindow); its size as it is, or as much of it as there is room for.
    void PlaceBeside(const QWidget *main);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // The playhead's column in the window, to repaint only when it moves by a pixel.
    int playheadColumn() const;

    GotoSceneFn m_gotoScene;
    std::unique_ptr<TTimeline> m_timeline;
    TTimelineTexts m_texts;
    std::optional<int64_t> m_playhead;
};
