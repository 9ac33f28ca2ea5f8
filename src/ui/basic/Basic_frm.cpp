#include "ui/basic/Basic_frm.h"

#include "ui/common/Keyboard.h"
#include "ui/common/Mnemonics.h"
#include "ui/common/PageLayout.h"
#include "ui/common/RadioRows.h"
#include "ui/common/Widgets.h"

#include "core/captions/Captions.h"
#include "core/work/Work.h"
#include "core/work/WorkView.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>

#include <tuple>

using namespace basic;

namespace {

const std::array<const char *, 5> PercentTexts{"100%", "75%", "50%", "25%", "0%"};

QLabel *namedLabel(QWidget *parent, const char *name, const QString &text = {})
{
    return named(new QLabel(text, parent), name);
}

} // namespace

TFrame2::TFrame2(Work &work, TWorkView &view, QWidget *parent)
    : QFrame(parent), m_work(work), m_view(view)
{
    createLevel(TLevel::PON, "PowerOnLevel", "PON_Level", "lblPON", "edtPON",
                {"btnPON100", "btnPON75", "btnPON50", "btnPON25", "btnPON0"},
                {&TFrame2::btnPON100Click, &TFrame2::btnPON75Click, &TFrame2::btnPON50Click,
                 &TFrame2::btnPON25Click, &TFrame2::btnPON0Click});
    createLevel(TLevel::RedLevel1, "lbl9", "Red_Level_1", "lblRed_Level_1", "edtRed1",
                {"btnRed1_100", "btnRed1_75", "btnRed1_50", "btnRed1_25", "btnRed1_0"},
                {&TFrame2::btnRed1_100Click, &TFrame2::btnRed1_75Click, &TFrame2::btnRed1_50Click,
                 &TFrame2::btnRed1_25Click, &TFrame2::btnRed1_0Click});
    createLevel(TLevel::RedLevel2, "lbl10", "Red_Level_2", "lblRed_Level_2", "edtRed2",
                {"btnRed2_100", "btnRed2_75", "btnRed2_50", "btnRed2_25", "btnRed2_0"},
                {&TFrame2::btnRed2_100Click, &TFrame2::btnRed2_75Click, &TFrame2::btnRed2_50Click,
                 &TFrame2::btnRed2_25Click, &TFrame2::btnRed2_0Click});
    createMode();
    createTime(0, "scrlTimeA", "lblTimeA", "lblTimeA_H", "lbl1", "lblTimeA_min", "lbl2");
    createTime(1, "scrlTimeB", "lblTimeB", "lblTimeB_h", "lbl3", "lblTimeB_min", "lbl4");
    createTime(2, "scrlTimeC", "lblTimeC", "lblTimeC_h", "lbl5", "lblTimeC_min", "lbl6");
    createTime(3, "scrlTimeD", "lblTimeD", "lblTimeD_h", "lbl7", "lblTimeD_min", "lbl8");

    lblDevice = namedLabel(this, "lblDevice");

    img1 = namedLabel(this, "img1");
    img1->setPixmap(QPixmap(QStringLiteral(":/HalvorLogo.png")));
    // The logo keeps its picture's size; the page's table only moves it.
    img1->resize(img1->pixmap().size());

    img2 = namedLabel(this, "img2");
    img2->setPixmap(QPixmap(QStringLiteral(":/TimerDiagram.png")));
    img2->setScaledContents(true);
    img1->setAccessibleName(QStringLiteral("Logo"));

    // The page's names tell little here: PowerOnLevel, lbl9 and lbl10 are the three level
    // captions, lbl1 … lbl8 the unit labels ("h", "min") of the four times.
    PowerOnLevel = m_levels[0].Caption;
    lbl9 = m_levels[1].Caption;
    lbl10 = m_levels[2].Caption;
    PON_Level = m_levels[0].Bar;
    Red_Level_1 = m_levels[1].Bar;
    Red_Level_2 = m_levels[2].Bar;
    lblPON = m_levels[0].Percent;
    lblRed_Level_1 = m_levels[1].Percent;
    lblRed_Level_2 = m_levels[2].Percent;
    edtPON = m_levels[0].Edit;
    edtRed1 = m_levels[1].Edit;
    edtRed2 = m_levels[2].Edit;
    std::tie(btnPON100, btnPON75, btnPON50, btnPON25, btnPON0) =
        std::tuple_cat(m_levels[0].Buttons);
    std::tie(btnRed1_100, btnRed1_75, btnRed1_50, btnRed1_25, btnRed1_0) =
        std::tuple_cat(m_levels[1].Buttons);
    std::tie(btnRed2_100, btnRed2_75, btnRed2_50, btnRed2_25, btnRed2_0) =
        std::tuple_cat(m_levels[2].Buttons);
    std::tie(scrlTimeA, lblTimeA, lblTimeA_H, lbl1, lblTimeA_min, lbl2) =
        std::tie(m_times[0].Bar, m_times[0].Caption, m_times[0].Hours, m_times[0].HourUnit,
                 m_times[0].Minutes, m_times[0].MinuteUnit);
    std::tie(scrlTimeB, lblTimeB, lblTimeB_h, lbl3, lblTimeB_min, lbl4) =
        std::tie(m_times[1].Bar, m_times[1].Caption, m_times[1].Hours, m_times[1].HourUnit,
                 m_times[1].Minutes, m_times[1].MinuteUnit);
    std::tie(scrlTimeC, lblTimeC, lblTimeC_h, lbl5, lblTimeC_min, lbl6) =
        std::tie(m_times[2].Bar, m_times[2].Caption, m_times[2].Hours, m_times[2].HourUnit,
                 m_times[2].Minutes, m_times[2].MinuteUnit);
    std::tie(scrlTimeD, lblTimeD, lblTimeD_h, lbl7, lblTimeD_min, lbl8) =
        std::tie(m_times[3].Bar, m_times[3].Caption, m_times[3].Hours, m_times[3].HourUnit,
                 m_times[3].Minutes, m_times[3].MinuteUnit);

    // Tab in reading order: each level's slider and edit box, the reduction mode, the four
    // times. The percent buttons stay out of it: the focused slider takes their keys. Each
    // caption names its control, so that Alt and its letter puts the focus there.
    KeepOneTabStop(rgRedModeItems);
    QList<QWidget *> chain;
    for (const LevelControls &c : m_levels) {
        GivePercentKeys(c.Bar, {c.Buttons.begin(), c.Buttons.end()});
        c.Caption->setBuddy(c.Edit);
        chain << c.Bar << c.Edit;
    }
    for (QRadioButton *item : m_modeItems)
        chain << item;
    for (const TimeControls &c : m_times) {
        c.Caption->setBuddy(c.Bar);
        chain << c.Bar;
    }
    ChainTabs(chain);

    // Every label shows its whole text, whatever it and the window's height become.
    KeepLabelsFitted(this);
    ShowWork();
}

void TFrame2::createLevel(TLevel level, const char *caption, const char *bar, const char *percent,
                          const char *edit, const std::array<const char *, 5> &buttons,
                          const std::array<Handler, 5> &clicks)
{
    LevelControls &c = controls(level);
    c.Caption = namedLabel(this, caption);
    c.Caption->setFont(pixelFont(QStringLiteral("Arial"), 16, true, true));

    c.Bar = named(new QSlider(this), bar);
    c.Bar->setOrientation(Qt::Vertical);
    c.Bar->setRange(0, LevelMax);
    c.Bar->setTickPosition(QSlider::NoTicks);
    c.Bar->setPageStep(10);
    // The slider's value is the level, so its top end is 100 %, the groove fills up to the
    // handle and assistive technology reads the level; the rules' position is 254 − value.

    c.Percent = namedLabel(this, percent);
    c.Percent->setFont(pixelFont(QStringLiteral("Arial"), 16, true));

    c.Edit = named(new QLineEdit(this), edit);
    c.Edit->setFont(pixelFont(QStringLiteral("Verdana"), 9));

    for (size_t i = 0; i < buttons.size(); ++i) {
        c.Buttons[i] = named(new QPushButton(this), buttons[i]);
        c.Buttons[i]->setText(QLatin1String(PercentTexts[i]));
        connect(c.Buttons[i], &QPushButton::clicked, this, clicks[i]);
    }

    switch (level) {
    case TLevel::PON:
        connect(c.Bar, &QSlider::valueChanged, this, &TFrame2::PON_LevelChange);
        connect(c.Edit, &QLineEdit::textChanged, this, &TFrame2::edtPONChange);
        break;
    case TLevel::RedLevel1:
        connect(c.Bar, &QSlider::valueChanged, this, &TFrame2::Red_Level_1Change);
        connect(c.Edit, &QLineEdit::textChanged, this, &TFrame2::edtRed1Change);
        break;
    case TLevel::RedLevel2:
        connect(c.Bar, &QSlider::valueChanged, this, &TFrame2::Red_Level_2Change);
        connect(c.Edit, &QLineEdit::textChanged, this, &TFrame2::edtRed2Change);
        break;
    }
}

void TFrame2::createTime(int time, const char *bar, const char *caption, const char *hours,
                         const char *hourUnit, const char *minutes, const char *minuteUnit)
{
    TimeControls &c = m_times[size_t(time)];
    c.Bar = named(new QScrollBar(this), bar);
    c.Bar->setOrientation(Qt::Horizontal);
    c.Bar->setRange(0, TimePosMax);
    // An arrow moves a time by 5 minutes, Page Up and Page Down (and a click beside the
    // handle) by an hour.
    c.Bar->setSingleStep(1);
    c.Bar->setPageStep(TimeHourPositions);
    // A scroll bar scrolls content the other way by default; here right and up mean longer.
    c.Bar->setInvertedControls(false);
    c.Bar->setFocusPolicy(Qt::StrongFocus); // a scroll bar takes no focus by default
    c.Caption = namedLabel(this, caption);
    c.Hours = namedLabel(this, hours);
    c.HourUnit = namedLabel(this, hourUnit);
    c.Minutes = namedLabel(this, minutes);
    c.MinuteUnit = namedLabel(this, minuteUnit, QStringLiteral("min"));
    for (QLabel *number : {c.Hours, c.Minutes})
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel *label : {c.Caption, c.HourUnit, c.MinuteUnit})
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The number labels end where their unit labels begin; the hours' label reaches 2 pixels
    // into its unit's, so the unit keeps a space's room more: "2 std 30 min", as the report
    // and the command-line tool write the time.
    c.HourUnit->setIndent(3 + QFontMetrics(c.HourUnit->font()).horizontalAdvance(u' '));
    c.MinuteUnit->setIndent(3);
    connect(c.Bar, &QScrollBar::valueChanged, this, [this, time] { timeChange(time); });
}

void TFrame2::createMode()
{
    rgRedMode = named(new QGroupBox(this), "rgRedMode");
    rgRedModeItems = new QButtonGroup(this);
    rgRedModeItems->setObjectName(QStringLiteral("rgRedModeItems"));
    rgRedModeItems->setExclusive(true);
    for (int item = 0; item < ModeCount; ++item) {
        auto *button = new QRadioButton(rgRedMode);
        button->setObjectName(QStringLiteral("rgRedMode_%1").arg(item));
        button->setGeometry(5, 18 + 19 * item, 169, 19);
        rgRedModeItems->addButton(button, item);
        m_modeItems[size_t(item)] = button;
    }
    KeepRadioRowsFitted(rgRedMode);
    // toggled, not clicked: the mode choice runs also when the program selects an item, and
    // not when the selected item is selected again.
    connect(rgRedModeItems, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            rgRedModeClick();
    });
}

void TFrame2::ApplyCaptions(const TCaptions &captions, const QString &deviceText)
{
    setAccessibleName(captions.BasicSettingsTab);
    lblDevice->setText(deviceText);
    const std::array<QString, 3> levelCaptions{captions.PowerOnLevelLabel, captions.RedLevel1Label,
                                               captions.RedLevel2Label};
    for (size_t i = 0; i < m_levels.size(); ++i) {
        LevelControls &c = m_levels[i];
        c.Caption->setText(levelCaptions[i]);
        const QString name = levelCaptions[i].trimmed();
        c.Bar->setAccessibleName(name);
        c.Edit->setAccessibleName(name);
        for (QPushButton *button : c.Buttons)
            button->setAccessibleDescription(name);
    }

    rgRedMode->setTitle(captions.ReductionMode);
    const std::array<QString, ModeCount> items{captions.ReductionOff, captions.ReductionAt0V,
                                               captions.ReductionAt230V, captions.ReductionByTimer};
    for (size_t i = 0; i < items.size(); ++i) {
        m_modeItems[i]->setText(items[i]);
        fitCaption(m_modeItems[i]);
    }

    const std::array<QString, 4> timeCaptions{captions.TimeARed1, captions.TimeBRed1,
                                              captions.TimeARed2, captions.TimeBRed2};
    for (size_t i = 0; i < m_times.size(); ++i) {
        TimeControls &c = m_times[i];
        c.Caption->setText(timeCaptions[i]);
        c.Bar->setAccessibleName(timeCaptions[i].trimmed());
        c.HourUnit->setText(captions.HourUnit);
        showTime(int(i));
    }

    // The timer diagram is drawn in both languages.
    static const TCaptions english = captionsFor(QStringLiteral("English"));
    img2->setPixmap(QPixmap(captions == english ? QStringLiteral(":/TimerDiagram.png")
                                                : QStringLiteral(":/TimerDiagram_de.png")));
    img2->setAccessibleName(captions.ReductionByTimer); // what the diagram shows
    ApplyMnemonics(this, Mnemonics(), captions);
    FitLabels(*this);
}

void TFrame2::ShowWork()
{
    for (TLevel level : {TLevel::PON, TLevel::RedLevel1, TLevel::RedLevel2})
        showLevel(level);
    for (int time = 0; time < 4; ++time)
        showTime(time);
    showModeAndEnabling();
}

void TFrame2::showLevel(TLevel level)
{
    LevelControls &c = controls(level);
    // The handlers have already written the field; the controls only follow it. A file's value
    // beyond the track bar (255) is shown at its end and stays in the field.
    const int shown = ShownLevel(LevelField(m_work.Basic, level));
    const QSignalBlocker barBlocker(c.Bar);
    const QSignalBlocker editBlocker(c.Edit);
    c.Bar->setValue(shown);
    if (c.Edit->text() != QString::number(shown))
        c.Edit->setText(QString::number(shown));
    c.Percent->setText(PercentText(c.Bar->value()));
}

void TFrame2::showTime(int time)
{
    TimeControls &c = m_times[size_t(time)];
    const int position = ShownTime(TimeField(m_work.Basic, time));
    const QSignalBlocker blocker(c.Bar);
    c.Bar->setValue(position);
    c.Hours->setText(QString::number(TimeHours(position)));
    c.Minutes->setText(QString::number(TimeMinutes(position)));
    // The four labels read as one time.
    c.Bar->setAccessibleDescription(
        QStringList{c.Hours->text(), c.HourUnit->text(), c.Minutes->text(), c.MinuteUnit->text()}
            .join(u' '));
}

void TFrame2::showModeAndEnabling()
{
    const TModeControls &mode = m_view.Mode;
    {
        const QSignalBlocker groupBlocker(rgRedModeItems);
        QRadioButton *selected = m_modeItems[size_t(mode.Item)];
        const QSignalBlocker buttonBlocker(selected);
        selected->setChecked(true);
    }

    const std::array<bool, 3> levelsOn{true, mode.ReductionLevels[0], mode.ReductionLevels[1]};
    for (size_t i = 0; i < m_levels.size(); ++i) {
        const LevelControls &c = m_levels[i];
        for (QWidget *w : {static_cast<QWidget *>(c.Caption), static_cast<QWidget *>(c.Bar),
                           static_cast<QWidget *>(c.Percent), static_cast<QWidget *>(c.Edit)})
            w->setEnabled(levelsOn[i]);
        for (QPushButton *button : c.Buttons)
            button->setEnabled(levelsOn[i]);
    }

    for (const TimeControls &c : m_times) {
        c.Bar->setEnabled(mode.TimeControls);
        for (QLabel *label : {c.Caption, c.Hours, c.HourUnit, c.Minutes, c.MinuteUnit})
            label->setEnabled(mode.TimeControls);
    }
    img2->setVisible(mode.Diagram);
}

template <typename Operation> void TFrame2::changeAssignment(Operation operation)
{
    const auto panels = [this] {
        return std::tuple(m_work.Assign, m_view.Mode.ReductionLevels, m_view.OlderFormWhite);
    };
    const auto before = panels();
    operation();
    if (panels() != before)
        Q_EMIT AssignmentChanged();
}

void TFrame2::EnableTimeControls(bool on)
{
    m_view.Mode.TimeControls = on;
    showModeAndEnabling();
}

void TFrame2::LoadStandardValues(const tDevices &device)
{
    changeAssignment([&] { ::LoadStandardValues(m_work, m_view, device); });
    ShowWork();
}

void TFrame2::ShowFeatureWord(uint8_t fw)
{
    changeAssignment([&] { ::ShowFeatureWord(m_work, m_view, fw); });
    showModeAndEnabling();
}

void TFrame2::EnableReductionLevel1(bool on)
{
    changeAssignment([&] { EnableReductionLevel(m_work, m_view, 1, on); });
    showModeAndEnabling();
}

void TFrame2::EnableReductionLevel2(bool on)
{
    changeAssignment([&] { EnableReductionLevel(m_work, m_view, 2, on); });
    showModeAndEnabling();
}

void TFrame2::rgRedModeClick()
{
    const int item = rgRedModeItems->checkedId();
    changeAssignment([&] { ChooseReductionMode(m_work, m_view, item); });
    showModeAndEnabling();
    Q_EMIT WorkEdited({});
}

void TFrame2::PON_LevelChange()
{
    levelChange(TLevel::PON);
}

void TFrame2::Red_Level_1Change()
{
    levelChange(TLevel::RedLevel1);
}

void TFrame2::Red_Level_2Change()
{
    levelChange(TLevel::RedLevel2);
}

void TFrame2::edtPONChange()
{
    editChange(TLevel::PON);
}

void TFrame2::edtRed1Change()
{
    editChange(TLevel::RedLevel1);
}

void TFrame2::edtRed2Change()
{
    editChange(TLevel::RedLevel2);
}

void TFrame2::levelChange(TLevel level)
{
    LevelField(m_work.Basic, level) = controls(level).Bar->value();
    showLevel(level);
    Q_EMIT WorkEdited(controls(level).Bar->objectName());
}

void TFrame2::editChange(TLevel level)
{
    LevelControls &c = controls(level);
    const TTypedLevel typed = TypedLevel(c.Bar->value(), c.Edit->text());
    if (typed.Level != c.Bar->value()) {
        LevelField(m_work.Basic, level) = typed.Level;
        showLevel(level);
    }
    if (c.Edit->text() != typed.Text) {
        const QSignalBlocker blocker(c.Edit);
        c.Edit->setText(typed.Text);
    }
    Q_EMIT WorkEdited(c.Edit->objectName());
}

void TFrame2::percentClick(TLevel level, int button)
{
    if (button < 0 || button >= int(PercentButtonLevels.size()))
        return;
    LevelField(m_work.Basic, level) = PercentButtonLevels[size_t(button)];
    showLevel(level);
    Q_EMIT WorkEdited({});
}

void TFrame2::timeChange(int time)
{
    TimeField(m_work.Basic, time) = m_times[size_t(time)].Bar->value();
    showTime(time);
    Q_EMIT WorkEdited(m_times[size_t(time)].Bar->objectName());
}
