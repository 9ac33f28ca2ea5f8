#pragma once

#include "core/sequences/Scene.h"

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QScrollArea>
#include <QSize>
#include <functional>
#include <optional>

class QLabel;
class QTimer;
struct TCaptions;
class TVL60_Graphic;

// The sequence overview: one luminaire picture per scene, in rows of three, with the scene's
// number and its fade and hold times written on it. It shows the scenes as they were when it
// was built and never follows later edits. A click on a picture (or Space/Enter on a focused
// one, or the press action of assistive technology) asks the page to select that scene and
// closes the window when the page agrees. The window scrolls vertically when it holds more
// than three rows; it is released when closed.
class TFrm_Overview : public QScrollArea
{
    Q_OBJECT

public:
    // Selects scene n on the page; false when the page refuses (while it plays, or when n is
    // no longer one of its scenes), and the window then stays open.
    using GotoSceneFn = std::function<bool(int)>;
    // The window is closing: the page enables its button again and forgets the window.
    using ClosedFn = std::function<void()>;

    static constexpr int PictureWidth = 287;
    static constexpr int PictureHeight = 188;
    static constexpr int Gap = 5;
    static constexpr int MaxOuterHeight = 620;

    // A top-level window owned by the page: it goes when the page goes, and then calls none of
    // the callbacks. `captions` gives the pictures' accessible names.
    TFrm_Overview(QWidget *ownerPage, const TCaptions &captions, GotoSceneFn gotoScene,
                  ClosedFn closed);
    ~TFrm_Overview() override;

    // Sizes the window and creates a picture and three labels for each scene 1 … n of
    // `scenes`, elements 0 … n of the page's list. The values are read here once; n is held
    // to the scenes given.
    void BuildOverview(const QList<TScene> &scenes, int n);

    // N + 1: the scenes shown and the unused entry 0 of the arrays below.
    int EntryCount() const { return int(scenePictures_.size()); }
    // Entry k belongs to scene k; entry 0 is null.
    const QList<TVL60_Graphic *> &ScenePictures() const { return scenePictures_; }
    const QList<QLabel *> &NumberLabels() const { return numberLabels_; }
    const QList<QLabel *> &FadeLabels() const { return fadeLabels_; }
    const QList<QLabel *> &HoldLabels() const { return holdLabels_; }

    // The window's size with its frame, as BuildOverview computed it.
    QSize OuterSize() const { return outerSize_; }
    // The height of the scrolled content when the window scrolls; 0 when it needs no scrolling.
    int ScrollRange() const { return scrollRange_; }

    // During playback: a frame around the picture of scene n; 0 or a scene not shown: none.
    void MarkScene(int n);
    int MarkedScene() const { return markedScene_; }

    // The click of a scene picture: the page selects its scene, then the window closes.
    void PictureClick(TVL60_Graphic *sender);

protected:
    void showEvent(QShowEvent *event) override;   // FormShow: centred, 100 px below the top
    void closeEvent(QCloseEvent *event) override; // FormClose: tells the page once
    void moveEvent(QMoveEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The window manager's frame around the client area; empty until the frame is known.
    virtual QMargins frameMargins() const;

private:
    // The client size that gives the outer size with the frame the window manager draws; the
    // frame is known only once the window is decorated, so this runs again when it moves.
    void FitOuterSize();
    // The frame may have become known or changed: the outer size is fitted again, and until
    // the frame is known the frame's corner is put where the window belongs.
    void frameMaybeChanged();

    QString pictureNamePrefix_; // a picture's accessible name, before its number
    GotoSceneFn gotoScene_;
    ClosedFn closed_;
    QWidget *content_ = nullptr;
    QList<TVL60_Graphic *> scenePictures_;
    QList<QLabel *> numberLabels_;
    QList<QLabel *> fadeLabels_;
    QList<QLabel *> holdLabels_;
    QSize outerSize_;
    QMargins fittedFrame_;
    std::optional<QPoint> pendingPlace_; // the frame's corner, until the frame is known
    QTimer *frameWatch_ = nullptr;
    int scrollRange_ = 0;
    bool closedReported_ = false;
    QWidget *marker_ = nullptr; // behind the pictures, showing in the gaps around one
    int markedScene_ = 0;
};
