#pragma once

#include "core/captions/Captions.h"
#include "core/plan/NightPlan.h"
#include "core/plan/YearPlan.h"
#include "core/sequences/Playback.h"
#include "core/work/Work.h"
#include "ui/common/PlaceKeeper.h"

#include <QImage>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <span>

struct TMnemonic;

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimeEdit;
class QTimer;
class TVL60_Graphic;

// The night plan in a window of its own: the night as a chart, where it comes from (typed
// switch times, or the sun at a place on a date with the switch's two offsets), its hours and
// output, the whole year as a picture with its totals, and the night played on a luminaire
// picture. It shows the work it is given; the main window hands it every change. Esc closes it.
class TNightPlanWindow : public QWidget
{
    Q_OBJECT

public:
    explicit TNightPlanWindow(QWidget *owner);
    ~TNightPlanWindow() override;

    void SetWork(const Work &work);
    void SetCaptions(const TCaptions &captions);
    // The window's Alt+letters (NightPlanMnemonics.cpp).
    static std::span<const TMnemonic> Mnemonics();
    // Shows the night at a place (the one the configuration kept).
    void ShowPlace(const plan::TSunSwitch &sunSwitch);
    // The place typed, when the night comes from the sun and the place is one.
    std::optional<plan::TSunSwitch> ChosenPlace() const;
    // Told of the chosen place when the window closes, so that it can be kept.
    std::function<void(const plan::TSunSwitch &)> PlaceChosen;

    const plan::TNightPlan &Night() const { return m_night; }
    const plan::TYearPlan &Year() const { return m_year; }
    bool Playing() const;
    // The clock of the night being played.
    QDateTime PlayClock() const;
    void Play();
    void Stop();
    // One tick of the play timer (tests step it by hand).
    void PlayTick();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void build();
    void recompute();
    void showPlayState();
    // The night being played, in milliseconds, for the ticks.
    void takeNight();
    QTimeZone zone() const;

    Work m_work;
    TCaptions m_words;
    plan::TNightPlan m_night;
    plan::TYearPlan m_year;
    bool m_haveYear = false;
    QImage m_yearImage;
    bool m_yearImageStale = true;

    QRadioButton *m_typed = nullptr;
    QRadioButton *m_sun = nullptr;
    QLabel *m_onLabel = nullptr;
    QLabel *m_offLabel = nullptr;
    QTimeEdit *m_on = nullptr;
    QTimeEdit *m_off = nullptr;
    QLabel *m_latLabel = nullptr;
    QLabel *m_lonLabel = nullptr;
    QLabel *m_zoneLabel = nullptr;
    QLabel *m_dateLabel = nullptr;
    QLabel *m_onOffsetLabel = nullptr;
    QLabel *m_offOffsetLabel = nullptr;
    QLineEdit *m_lat = nullptr;
    QLineEdit *m_lon = nullptr;
    QComboBox *m_zone = nullptr;
    QDateEdit *m_date = nullptr;
    QSpinBox *m_onOffset = nullptr;
    QSpinBox *m_offOffset = nullptr;
    QWidget *m_chart = nullptr;
    QLabel *m_summary = nullptr;
    QLabel *m_legend = nullptr;
    QWidget *m_yearView = nullptr;
    QLabel *m_yearHeading = nullptr;
    QLabel *m_yearSummary = nullptr;
    QPushButton *m_play = nullptr;
    QLabel *m_speedLabel = nullptr;
    QComboBox *m_speed = nullptr;
    QLabel *m_clockLabel = nullptr;
    QLabel *m_note = nullptr;
    TVL60_Graphic *m_picture = nullptr;
    QTimer *m_timer = nullptr;

    // The playing clock and the segments' ends in milliseconds since the epoch: a tick does
    // no time-zone arithmetic, only the label's text, a few times a second, does.
    qint64 m_clockMs = 0;
    qint64 m_onMs = 0;
    qint64 m_offMs = 0;
    QList<qint64> m_segmentEnds;
    qint64 m_shownStep = -1;
    std::array<uint32_t, 3> m_sequenceColours{}; // of the playing sequence, before the level
    int m_playingSequence = -1;
    int m_playingLevel = -1;
    TPlayback m_playback;
    QString m_shownClock;
};

class TDocument;

// Playback › Night plan: owner's one night plan window (made at the first use, then kept with
// its place, size and source) shows the document's work, follows its every change, starts on
// the place the configuration kept and keeps the place chosen when it closes.
// place: where the window is kept between runs.
TNightPlanWindow *ShowNightPlan(TDocument &document, QWidget *owner, const TCaptions &captions,
                                TWindowPlace place = {});
