#pragma once

#include "core/preview/VL60Picture.h"

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QWidget>
#include <cstdint>
#include <optional>

// The luminaire picture control: shows the VL60 seen from below at the bitmap's own size,
// 287 x 188, and paints a scene's colours on it. A new control shows green upper bars, blue
// lower bars and black white-LED dots. Its creator hears of clicks through clicked() and of
// double-clicks through doubleClicked().
class TVL60_Graphic : public QWidget
{
    Q_OBJECT

public:
    // Placed at (192, 3) in `parent`; the parent deletes it unless its creator does so first.
    explicit TVL60_Graphic(QWidget *parent);
    ~TVL60_Graphic() override;

    // The scene this picture shows in the overview window; 0 until set.
    int32_t SceneNumber() const { return sceneNumber_; }
    void SetSceneNumber(int32_t n) { sceneNumber_ = n; }

    // Packed colours: red + 256 * green + 65536 * blue.
    void SetUpperColour(uint32_t colour);
    void SetLowerColour(uint32_t colour);
    void SetWhiteColour(uint32_t colour);

    // The picture with every colour set so far.
    const QImage &Image() const;

    QSize sizeHint() const override;

    // Repaints come at most this often, in milliseconds: a change is shown at once when the
    // last repaint is older, otherwise with the next frame, and the last change always.
    static constexpr int FrameMs = 40;

Q_SIGNALS:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void changed();
    void repaintNow();

    // Paints the colours set since the picture was last shown or read.
    void paintDue() const;

    // A colour is painted on the picture only when it is shown or read, and then only the
    // last one of each group: a page playing behind another tab, or between two frames,
    // costs no painting. (The groups never share a pixel, so this gives the same picture.)
    mutable TVL60Picture picture_;
    mutable std::optional<uint32_t> dueUpper_;
    mutable std::optional<uint32_t> dueLower_;
    mutable std::optional<uint32_t> dueWhite_;
    int32_t sceneNumber_ = 0;
    // The colours last set; none until the first (the bitmap's own colours are shown).
    std::optional<uint32_t> shownUpper_;
    std::optional<uint32_t> shownLower_;
    std::optional<uint32_t> shownWhite_;
    bool pressed_ = false; // a left press that a release here turns into a click
    // Since the last repaint; whether the colours changed since, and the frame that shows them.
    QElapsedTimer sincePaint_;
    bool dirty_ = false;
    bool paintAsked_ = false; // until the repaint asked for comes (never while hidden)
    QBasicTimer frame_;
};
