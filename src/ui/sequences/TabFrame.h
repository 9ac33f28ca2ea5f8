#pragma once

#include "core/captions/Captions.h"
#include "core/sequences/Assignment.h"
#include "core/sequences/Playback.h"
#include "core/sequences/SceneList.h"

#include <QFrame>
#include <QPointer>
#include <array>
#include <cstdint>

struct Work;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSlider;
class QTimer;
class TDialogs;
class TFrm_Overview;
class TVL60_Graphic;

// A sequence page: the editor of one colour sequence. It shows the current scene of its
// sequence in the work and writes every change of its controls straight into that scene; the
// scene list and the assignment state belong to the work, the page keeps no copy of them.
//
// Handlers run on every change of a control, also when the program sets it, and never when a
// control is set to the value it already has (Qt's change signals behave so); StoreEnabled
// keeps the page from writing into the scene while it fills its own controls.
class TFrame1 : public QFrame
{
    Q_OBJECT

public:
    enum TChannel
    {
        Red,
        Green,
        Blue,
        White,
    };
    static constexpr int ChannelCount = 4;
    static constexpr int PercentButtonCount = 5; // "100%", "75%", "50%", "25%", "0%"

    // index 0, 1, 2: sequence 1, 2, 3 of `work`.
    TFrame1(Work &work, int index, TDialogs &dialogs, QWidget *parent = nullptr);

    int Index() const { return m_index; }
    TSceneList &Scenes();
    const TSceneList &Scenes() const;

    void ApplyCaptions(const TCaptions &captions, const QString &deviceText);

    // The five panels from the work's assignment state.
    void ShowAssignment();
    // The include-white panel alone, as the main window shows the white choice on a page that
    // becomes visible.
    void ShowIncludeWhiteLook(bool included);

    // After New: the selector lists "1" and the fresh scene 1 is shown.
    void ShowNew();
    // After Open or Import replaced the list: the selector lists "1" … "N", scene 1 is shown.
    void ApplyImportedSequence();
    // Scene n becomes current and is shown; n outside 1 … N changes nothing.
    void GotoScene(int n);

    // --- handlers
    void comboScenesChange(); // loads the current scene into the page
    void StoreScene();        // writes the page into the current scene
    void PreviewSliders();
    void PickColour();
    void RG_ColorRange_OnClick(int item);

    // A track bar's position counts from the top (full, value 254) to the bottom (value 0).
    int SliderPosition(TChannel channel) const;
    void SetSliderPosition(TChannel channel, int position);

    void SlidChange(TChannel channel, int position);
    void TxtChange(TChannel channel, const QString &text);
    void PercentClick(TChannel channel, int button);
    void SlidRedChange(int position) { SlidChange(Red, position); }
    void SlidGreenChange(int position) { SlidChange(Green, position); }
    void SlidBlueChange(int position) { SlidChange(Blue, position); }
    void SlidWhiteChange(int position) { SlidChange(White, position); }
    void TxtRedChange(const QString &text) { TxtChange(Red, text); }
    void TxtGreenChange(const QString &text) { TxtChange(Green, text); }
    void TxtBlueChange(const QString &text) { TxtChange(Blue, text); }
    void TxtWhiteChange(const QString &text) { TxtChange(White, text); }

    void scrlFadeChange(int position);
    void scrlHoldChange(int position);
    void txtfadeChange(const QString &text);
    void txtHoldChange(const QString &text);
    // The text of a step; writes its duration into FadeMs or HoldMs of the shown scene, by
    // Phase.
    QString StepTime(uint8_t step);

    void btnAddClick();
    void btnInsertClick();
    void btnDeleteClick();
    void btnUp_click();
    void btnDown_click();

    // Playback: the page's controls (and, through PlaybackChanged, the main window's File and
    // Import/Export menus) are closed while its sequence plays on its picture.
    void btnPlayClick();
    void btnStopClick();
    void tmr1Timer();
    // New stops the timer only; the page's Stop button opens the controls again.
    void StopTimer();
    bool Playing() const { return Playback.IsPlaying(); }

    // The overview of all scenes, one window per page at most.
    void btnOverviewClick();

    void pnlAss_OffClick();
    void pnlAss_PONClick();
    void pnlAss_RedLevel1Click();
    void pnlAss_RedLevel2Click();
    void pnlIncludeWhiteClick();

    // --- page state
    uint8_t StoreEnabled = 0;
    TPhase Phase = TPhase::Fade;
    TPlayback Playback;
    QPointer<TFrm_Overview> Overview;

    // --- controls
    QGroupBox *RG_ColorRange = nullptr;
    QButtonGroup *RG_ColorRangeItems = nullptr;
    std::array<QRadioButton *, 3> RG_ColorRangeButtons{};
    QPushButton *btnPlay = nullptr;
    QPushButton *btnStop = nullptr;
    QPushButton *btnadd = nullptr;
    QPushButton *btnInsert = nullptr;
    QPushButton *btnDelete = nullptr;
    QPushButton *btnOverview = nullptr;
    QComboBox *comboScenes = nullptr;
    QPushButton *btnNextScene = nullptr;     // scene down
    QPushButton *btnPreviousScene = nullptr; // scene up
    TVL60_Graphic *Graphic = nullptr;        // the luminaire picture
    QLabel *lblDevice = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *lblPlayingScene = nullptr;

    // Per channel: Red, Green, Blue, White.
    std::array<QLabel *, ChannelCount> lblChannel{}; // lblRed … lblWhite
    std::array<QLabel *, ChannelCount> lblPercent{}; // lblPercentRed …
    std::array<QSlider *, ChannelCount> Slid{};      // SlidRed …
    std::array<QLineEdit *, ChannelCount> Txt{};     // TxtRed …
    std::array<std::array<QPushButton *, PercentButtonCount>, ChannelCount> btnPercent{};
    QSlider *SlidRed = nullptr;
    QSlider *SlidGreen = nullptr;
    QSlider *SlidBlue = nullptr;
    QSlider *SlidWhite = nullptr;
    QLineEdit *TxtRed = nullptr;
    QLineEdit *TxtGreen = nullptr;
    QLineEdit *TxtBlue = nullptr;
    QLineEdit *TxtWhite = nullptr;

    QLabel *lbl2 = nullptr; // "FadeTime: "
    QScrollBar *scrlFade = nullptr;
    QLineEdit *txtfade = nullptr;
    QLabel *lblfade = nullptr;
    QLabel *lbl1 = nullptr; // "HoldTime: "
    QScrollBar *scrlHold = nullptr;
    QLineEdit *txtHold = nullptr;
    QLabel *lblHold = nullptr;

    QLabel *lblincludeWhite = nullptr;
    QPushButton *pnlincludeWhite = nullptr;
    QLabel *lblAssignment = nullptr;
    QPushButton *pnlAss_Off = nullptr;
    QPushButton *pnlAss_PON = nullptr;
    QPushButton *pnlAss_RedLevel1 = nullptr;
    QPushButton *pnlAss_RedLevel2 = nullptr;
    QLabel *lblAss_Off = nullptr;
    QLabel *lblAss_PON = nullptr;
    QLabel *lblAss_RedLevel1 = nullptr;
    QLabel *lblAss_RedLevel2 = nullptr;

    QTimer *tmr1 = nullptr;

Q_SIGNALS:
    // A panel click changed the work's assignment state; every page must show it.
    void AssignmentChanged();
    // The user changed something on the page (possibly only which scene is shown). controlKey
    // names the control for changes that continue one another (a drag, typing); empty for a
    // change that stands alone (a button).
    void WorkEdited(const QString &controlKey);
    // Play (true) and Stop (false).
    void PlaybackChanged(bool playing);

private:
    void createControls();
    void enableEditing(bool on);
    void connectControls();
    void fillSelector();
    void refreshSelectorText();
    void loadScene(); // steps 2 … 7 of comboScenesChange
    void showPanel(QPushButton *panel, TAssignPanel which);
    void paintPanel(QPushButton *panel, TPanelLook look);
    // The work decides what a click on a panel does; every page then shows the outcome.
    void panelClick(void (TAssignmentState::*click)(int));
    std::array<int, 4> sliderValues() const;
    TScene &shownScene();
    // Runs a handler of the user's change of a control and reports the edit once, from the
    // outermost handler, unless the page was filling its own controls.
    template <class Handler> void userEdit(const QString &controlKey, Handler &&handler);
    void reportEdit(const QString &controlKey = QString());

    Work &m_work;
    int m_index;
    TDialogs &m_dialogs;
    bool m_inUserEdit = false;
    TCaptions m_captions; // of the current language, for the playing label and the overview
};
