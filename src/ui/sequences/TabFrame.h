#pragma once

#include "core/captions/Captions.h"
#include "core/sequences/Assignment.h"
#include "core/sequences/Playback.h"
#include "core/sequences/SceneList.h"

#include <QFrame>
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

struct TMnemonic;
struct TWorkView;
struct Work;
class QButtonGroup;
class QColor;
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
class TTimelineWindow;
class TVL60_Graphic;

// What the scene list's buttons do: Add, Insert and Delete, and the steps to the scene before
// (the down arrow) and after (the up arrow).
enum class TListCommand : uint8_t
{
    Add,
    Insert,
    Delete,
    Previous,
    Next,
};

// A sequence page: the editor of one colour sequence, a view over its scene list and the
// Assignment byte in the work, of which it keeps no copy; the panels' looks also follow the
// view the pages share (which reduction levels the mode offers). Each handler hands the one value
// its control changed to a rule of the core, which writes it into the shown scene, and then
// shows the scene again from the work. Showing sets the controls with their signals blocked,
// so handlers run only for changes made in the user's place; as with any control, setting one
// to the value it shows already is no change and runs nothing.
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
    TFrame1(Work &work, TWorkView &view, int index, TDialogs &dialogs, QWidget *parent = nullptr);

    int Index() const { return m_index; }
    TSceneList &Scenes();
    const TSceneList &Scenes() const;

    void ApplyCaptions(const TCaptions &captions, const QString &deviceText);
    // The page's Alt+letters (SequenceMnemonics.cpp).
    static std::span<const TMnemonic> Mnemonics();
    // Places the controls by the page's table (SequenceLayout.cpp) for a main window of the
    // outer size `outer`; returns the names the table gives that the page lacks.
    QStringList LayOut(QSize outer);

    // The five panels from the work's Assignment byte and the shared view.
    void ShowAssignment();
    // The include-white panel alone, as the main window shows the white choice on a page that
    // becomes visible.
    void ShowIncludeWhiteLook(bool included);

    // After the list was replaced or changed from outside the page (New, Open, Import, undo,
    // the Edit menu): the selector lists "1" … "N" and the current scene is shown.
    void ApplyImportedSequence();
    // A change to the scenes from outside the page (the Edit menu): when it changed the list,
    // the page shows it anew and reports it as one edit.
    void EditScenes(const std::function<bool(TSceneList &)> &change);
    // Scene n becomes current and is shown, as the user's choice from outside the page (the
    // overview, the timeline): an undo comes back to it. False, changing nothing, for n outside
    // 1 … N and while the page plays.
    bool GotoScene(int n);

    // --- handlers
    void comboScenesChange(); // shows the current scene on the page
    void PickColour();        // the picture's double-click: the colour dialog starts at black
    // The colour dialog at the shown scene's colour of the selected bars (Edit › Pick colour…);
    // a confirmed colour is the user's edit, as the double-click's.
    void PickShownColour();
    void RG_ColorRange_OnClick(int item);

    // A track bar's position counts from the top (full, value 254) to the bottom (value 0).
    int SliderPosition(TChannel channel) const;
    // Moves the slider as the user would: its handler runs when the position changes.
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
    // Phase, whether the page stores or not.
    QString StepTime(uint8_t step);

    void btnAddClick();
    void btnInsertClick();
    void btnDeleteClick();
    void btnUp_click();
    void btnDown_click();
    // A list button's click as the user's edit, one undo step; nothing while the page plays.
    // The buttons and the Edit menu both run it.
    void RunListCommand(TListCommand command);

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

    // --- sequence times: the cycle time, the timeline window and the playback's speed
    // 1, 10 or 60 nominal ticks per timer tick; the preview's pace only.
    void SetSpeed(int speed);
    // Opens the timeline window, or brings it to the front.
    void TimelineClick();
    // The work the overview showed is gone (New, Open, Import, a device change).
    void CloseOverview();
    // Open, Import or a device change ends the playback: as Stop, but no edit of its own.
    void StopPlayback();
    QPointer<TTimelineWindow> Timeline;
    QLabel *lblCycleTime = nullptr;

    // --- page state
    // 0 while the page fills its controls from the scene: their changes then edit nothing.
    // Whether the page plays is Playing() alone.
    uint8_t StoreEnabled = 0;
    TPhase Phase = TPhase::Fade;
    TPlayback Playback;
    QPointer<TFrm_Overview> Overview;
    std::optional<TChannel> TypedChannel; // the colour box being typed into, while it is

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
    QPushButton *btnNextScene = nullptr;     // scene down, to k − 1
    QPushButton *btnPreviousScene = nullptr; // scene up, to k + 1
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

    QLabel *lbl2 = nullptr; // the caption "FadeTime: "
    QScrollBar *scrlFade = nullptr;
    QLineEdit *txtfade = nullptr;
    QLabel *lblfade = nullptr;
    QLabel *lbl1 = nullptr; // the caption "HoldTime: "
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

    // Showing the current scene, from the work.
    void showScene(); // all but the selector
    // A channel's slider, edit box and percent label. Unless `rewriteText`, only a slider that
    // moves rewrites its edit box, so typed text ("007", "2549") stays while its value stands.
    void showChannel(TChannel channel, bool rewriteText);
    void showPicture();
    void describePicture(const TScene &scene);
    void showListButtons();
    // A time scroll bar with its edit box and label. A bar that moves (a hold step of 0 passes
    // 0 on its way to 1) writes the step's duration into the scene, as its own change does.
    void showStep(TPhase phase);
    // Writes a channel's new value into the shown scene and shows it; a value the page shows
    // already changes nothing.
    void setChannel(TChannel channel, int value);
    void pickColour(const QColor &start);

    // The cycle time and the timeline window from the list, after every change.
    void showSequenceTimes();
    void endPlayback();

    void showPanel(QPushButton *panel, TAssignPanel which);
    void paintPanel(QPushButton *panel, TPanelLook look);
    // The core's rules decide what a click on a panel does; every page then shows the outcome.
    void panelClick(TAssignPanel which);
    TScene &shownScene();
    // Runs the handler of a change of a control and reports the edit, unless the page plays.
    template <class Handler> void userEdit(const QString &controlKey, Handler &&handler);
    void reportEdit(const QString &controlKey = QString());

    Work &m_work;
    TWorkView &m_view;
    int m_index;
    TDialogs &m_dialogs;
    TCaptions m_captions; // of the current language, for the playing label and the overview
};
