#pragma once

#include "core/captions/Captions.h"
#include "core/preview/TimelinePicture.h"
#include "core/sequences/SceneGenerator.h"
#include "core/sequences/SceneList.h"
#include "ui/common/TypedTimeField.h"

#include <QDialog>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TDialogs;
class TTimeline;
class TVL60_Graphic;

// The timeline of the scenes a dialog would write, with the scene the dialog's luminaire
// picture shows marked. A click, or Left, Right, Home and End, chooses that scene.
class TGeneratePreview : public QWidget
{
public:
    using SceneChosenFn = std::function<void(int)>;

    TGeneratePreview(QWidget *parent, SceneChosenFn chosen);
    ~TGeneratePreview() override;

    void SetScenes(const TSceneList &scenes, int shown);
    void SetTexts(const TTimelineTexts &texts);
    const TTimeline &Timeline() const { return *m_timeline; }
    int Shown() const { return m_shown; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    SceneChosenFn m_chosen;
    std::unique_ptr<TTimeline> m_timeline;
    TTimelineTexts m_texts;
    int m_shown = 1;
};

// Edit › Generate scenes: the pattern, the number of scenes, the From and To colours, the fade
// and hold typed as times, the bars and the white, with a live preview of what OK writes: the
// luminaire picture of one scene and the timeline of all. A view over GenerateScenes; it
// changes no work itself.
class TGenerateDialog : public QDialog
{
public:
    // Colours are asked for through dialogs, as the page's picture asks for them.
    TGenerateDialog(QWidget *parent, const TCaptions &captions, TDialogs &dialogs,
                    const TGenerateSettings &initial);

    // What the fields say; nothing while a typed time is refused.
    std::optional<TGenerateSettings> Settings() const;
    // The scenes the preview shows: those of the fields, with the last times that were read.
    const TSceneList &PreviewScenes() const { return m_preview; }

    // The colour buttons' action: From (0) or To (1) through the colour dialog.
    void PickColour(int which);

    QComboBox *cbbPattern = nullptr;
    QSpinBox *spnCount = nullptr;
    std::array<QPushButton *, 2> btnColour{}; // From, To
    std::array<QLineEdit *, 2> edtTime{};     // Fade, Hold
    std::array<QLabel *, 2> lblTime{};        // the step each time gives, or why it gives none
    QComboBox *cbbBars = nullptr;
    QSpinBox *spnWhite = nullptr;
    TVL60_Graphic *Picture = nullptr;
    TGeneratePreview *Preview = nullptr;
    QDialogButtonBox *Buttons = nullptr;

private:
    // The fields as they stand, with the last fade and hold steps read.
    TGenerateSettings fields() const;
    // Reads the fields, shows each time's step or refusal, and draws the preview anew.
    void refresh();
    void showColour(int which);
    void showScene(int n);

    const TCaptions m_captions; // a copy: callers may hand a temporary
    TDialogs &m_dialogs;
    std::array<TBarColour, 2> m_colours;
    std::array<TTypedTimeField, 2> m_times;
    std::array<int32_t, 2> m_steps; // the last fade and hold steps read
    std::array<bool, 2> m_timeRead{true, true};
    TSceneList m_preview;
};

// The Edit menu's command on a scene list: asks through dialogs, starting from the shown
// scene's fade and hold steps, colour range and white, and on OK replaces the scenes with
// the generated ones, scene 1 current. False when the user cancelled.
bool GenerateScenesInto(TSceneList &list, TDialogs &dialogs, QWidget *parent,
                        const TCaptions &captions);
