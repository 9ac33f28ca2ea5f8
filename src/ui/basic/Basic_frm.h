#pragma once

#include "core/basic/BasicRules.h"

#include <QFrame>
#include <array>
#include <cstdint>
#include <span>

struct TCaptions;
struct TMnemonic;
struct TWorkView;
struct Work;
struct tDevices;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSlider;

// The basic settings page: power-on level, reduction levels, mode and timer times. A view over
// the work's basic settings: every handler writes the control's new value into the work and
// shows it by the rules of BasicRules.h. What the page shows beyond the work (the selected mode
// and what it enables) is the shared view's, since it follows what happened before.
class TFrame2 : public QFrame
{
    Q_OBJECT

public:
    TFrame2(Work &work, TWorkView &view, QWidget *parent = nullptr);

    void ApplyCaptions(const TCaptions &captions, const QString &deviceText);
    // The page's Alt+letters (BasicMnemonics.cpp).
    static std::span<const TMnemonic> Mnemonics();
    // Places every control by the page's table (BasicLayout.cpp) for a main window of the
    // outer size `outer`; returns the names the table gives that the page lacks.
    QStringList LayOut(QSize outer);
    // Puts the work's values and the view's control states on the page without running any
    // handler; for a work that was replaced as a whole (New, Open, Import, undo).
    void ShowWork();

    // Operations for the rest of the program.
    void EnableTimeControls(bool on);
    void LoadStandardValues(const tDevices &device);
    void ShowFeatureWord(uint8_t fw);
    void EnableReductionLevel1(bool on);
    void EnableReductionLevel2(bool on);

    // Change handlers: they run when a control's value changes, by the user or the program.
    void PON_LevelChange();
    void Red_Level_1Change();
    void Red_Level_2Change();
    void edtPONChange();
    void edtRed1Change();
    void edtRed2Change();
    void btnPON100Click() { percentClick(TLevel::PON, 0); }
    void btnPON75Click() { percentClick(TLevel::PON, 1); }
    void btnPON50Click() { percentClick(TLevel::PON, 2); }
    void btnPON25Click() { percentClick(TLevel::PON, 3); }
    void btnPON0Click() { percentClick(TLevel::PON, 4); }
    void btnRed1_100Click() { percentClick(TLevel::RedLevel1, 0); }
    void btnRed1_75Click() { percentClick(TLevel::RedLevel1, 1); }
    void btnRed1_50Click() { percentClick(TLevel::RedLevel1, 2); }
    void btnRed1_25Click() { percentClick(TLevel::RedLevel1, 3); }
    void btnRed1_0Click() { percentClick(TLevel::RedLevel1, 4); }
    void btnRed2_100Click() { percentClick(TLevel::RedLevel2, 0); }
    void btnRed2_75Click() { percentClick(TLevel::RedLevel2, 1); }
    void btnRed2_50Click() { percentClick(TLevel::RedLevel2, 2); }
    void btnRed2_25Click() { percentClick(TLevel::RedLevel2, 3); }
    void btnRed2_0Click() { percentClick(TLevel::RedLevel2, 4); }
    void rgRedModeClick();
    void scrlTimeAChange() { timeChange(0); }
    void scrlTimeBChange() { timeChange(1); }
    void scrlTimeCChange() { timeChange(2); }
    void scrlTimeDChange() { timeChange(3); }

    // Level captions, track bars (value = level, top = 100 %), percentages and edit boxes.
    QLabel *PowerOnLevel = nullptr;
    QLabel *lbl9 = nullptr;
    QLabel *lbl10 = nullptr;
    QSlider *PON_Level = nullptr;
    QSlider *Red_Level_1 = nullptr;
    QSlider *Red_Level_2 = nullptr;
    QLabel *lblPON = nullptr;
    QLabel *lblRed_Level_1 = nullptr;
    QLabel *lblRed_Level_2 = nullptr;
    QLineEdit *edtPON = nullptr;
    QLineEdit *edtRed1 = nullptr;
    QLineEdit *edtRed2 = nullptr;
    QPushButton *btnPON100 = nullptr, *btnPON75 = nullptr, *btnPON50 = nullptr, *btnPON25 = nullptr,
                *btnPON0 = nullptr;
    QPushButton *btnRed1_100 = nullptr, *btnRed1_75 = nullptr, *btnRed1_50 = nullptr,
                *btnRed1_25 = nullptr, *btnRed1_0 = nullptr;
    QPushButton *btnRed2_100 = nullptr, *btnRed2_75 = nullptr, *btnRed2_50 = nullptr,
                *btnRed2_25 = nullptr, *btnRed2_0 = nullptr;

    // The reduction mode: a titled box of four radio buttons, item 0 … 3 of the mode table.
    QGroupBox *rgRedMode = nullptr;
    QButtonGroup *rgRedModeItems = nullptr;

    // Timer times A … D: scroll bar, caption, hours with unit, minutes with unit.
    QScrollBar *scrlTimeA = nullptr, *scrlTimeB = nullptr, *scrlTimeC = nullptr,
               *scrlTimeD = nullptr;
    QLabel *lblTimeA = nullptr, *lblTimeB = nullptr, *lblTimeC = nullptr, *lblTimeD = nullptr;
    QLabel *lblTimeA_H = nullptr, *lblTimeB_h = nullptr, *lblTimeC_h = nullptr,
           *lblTimeD_h = nullptr;
    QLabel *lblTimeA_min = nullptr, *lblTimeB_min = nullptr, *lblTimeC_min = nullptr,
           *lblTimeD_min = nullptr;
    QLabel *lbl1 = nullptr, *lbl3 = nullptr, *lbl5 = nullptr, *lbl7 = nullptr; // "h"
    QLabel *lbl2 = nullptr, *lbl4 = nullptr, *lbl6 = nullptr, *lbl8 = nullptr; // "min"

    QLabel *lblDevice = nullptr;
    QLabel *img1 = nullptr;
    QLabel *img2 = nullptr; // the timer diagram, shown in the timer mode only

Q_SIGNALS:
    // The page changed the assignment byte, the white flag or which reduction levels are
    // available; the sequence pages' assignment panels must be shown again.
    void AssignmentChanged();
    // The user changed a control of the page. controlKey names the control for changes that
    // continue one another (a drag, typing); empty for a click that stands alone.
    void WorkEdited(const QString &controlKey);

private:
    struct LevelControls
    {
        QLabel *Caption;
        QSlider *Bar;
        QLabel *Percent;
        QLineEdit *Edit;
        std::array<QPushButton *, 5> Buttons;
    };
    struct TimeControls
    {
        QScrollBar *Bar;
        QLabel *Caption;
        QLabel *Hours;
        QLabel *HourUnit;
        QLabel *Minutes;
        QLabel *MinuteUnit;
    };

    using Handler = void (TFrame2::*)();
    void createLevel(TLevel level, const char *caption, const char *bar, const char *percent,
                     const char *edit, const std::array<const char *, 5> &buttons,
                     const std::array<Handler, 5> &clicks);
    void createTime(int time, const char *bar, const char *caption, const char *hours,
                    const char *hourUnit, const char *minutes, const char *minuteUnit);
    void createMode();

    void levelChange(TLevel level);
    void editChange(TLevel level);
    void percentClick(TLevel level, int button);
    void timeChange(int time);

    void showLevel(TLevel level);
    void showTime(int time);
    void showModeAndEnabling();
    // Runs an operation that may touch the assignments or the levels the panels offer, and
    // tells the main window when they changed.
    template <typename Operation> void changeAssignment(Operation operation);

    LevelControls &controls(TLevel level) { return m_levels[size_t(level)]; }

    Work &m_work;
    TWorkView &m_view;
    std::array<LevelControls, 3> m_levels{};
    std::array<TimeControls, 4> m_times{};
    std::array<QRadioButton *, 4> m_modeItems{};
};
