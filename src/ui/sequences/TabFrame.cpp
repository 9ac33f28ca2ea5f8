#include "ui/sequences/TabFrame.h"

#include "core/basic/BasicRules.h"
#include "core/captions/Captions.h"
#include "core/sequences/SceneEditing.h"
#include "core/sequences/TimeScale.h"
#include "core/sequences/Timeline.h"
#include "core/work/Work.h"
#include "core/work/WorkView.h"
#include "ui/common/Accessible.h"
#include "ui/common/Dialogs.h"
#include "ui/common/Keyboard.h"
#include "ui/common/Mnemonics.h"
#include "ui/common/PageLayout.h"
#include "ui/common/RadioRows.h"
#include "ui/common/Widgets.h"
#include "ui/preview/Overview.h"
#include "ui/preview/PlaybackView.h"
#include "ui/preview/TimelineWindow.h"
#include "ui/preview/VL60_Graphics.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>

#include <algorithm>
#include <optional>

using sceneedit::SliderMax;

namespace {

// Glyphs of the play, stop and scene-step buttons and of the panels.
const QString PlayGlyph = QStringLiteral("\u25B6");
const QString StopGlyph = QStringLiteral("\u25A0");
const QString DownGlyph = QStringLiteral("\u25BC");
const QString UpGlyph = QStringLiteral("\u25B2");
const QString CheckMark = QStringLiteral("\u2714");
const QString Cross = QStringLiteral("\u2718");
// The panels' glyphs: this size where the panel has room for it, else the largest that fits.
constexpr int PanelGlyphPixels = 27;

const char *const ChannelNames[] = {"Red", "Green", "Blue", "White"};
const char *const PercentNames[] = {"100", "75", "50", "25", "0"};
constexpr int ChannelLeft[] = {177, 297, 425, 553};    // sliders and edit boxes
constexpr int LabelLeft[] = {193, 305, 441, 569};      // captions and percent labels
constexpr int ButtonLeft[] = {216, 336, 464, 592};     // percent buttons
constexpr int ButtonTop[] = {252, 300, 348, 396, 444}; // "100%" … "0%"

QPushButton *button(QWidget *parent, const QString &name, const QRect &bounds,
                    const QString &text = {})
{
    auto *b = named(new QPushButton(text, parent), name);
    b->setGeometry(bounds);
    return b;
}

QLabel *label(QWidget *parent, const QString &name, QPoint at, const QFont &font)
{
    auto *l = named(new QLabel(parent), name);
    l->move(at);
    l->setFont(font);
    return l;
}

QScrollBar *timeBar(QWidget *parent, const QString &name, const QRect &bounds, int position)
{
    auto *bar = named(new QScrollBar(Qt::Horizontal, parent), name);
    bar->setGeometry(bounds);
    bar->setRange(0, SliderMax);
    bar->setSingleStep(1);
    bar->setPageStep(10);
    bar->setValue(position);
    // A scroll bar scrolls content the other way by default; here right and up mean longer.
    bar->setInvertedControls(false);
    bar->setFocusPolicy(Qt::StrongFocus); // a scroll bar takes no focus by default
    return bar;
}

QLineEdit *stepEdit(QWidget *parent, const QString &name, const QRect &bounds, const QString &text)
{
    auto *edit = named(new QLineEdit(text, parent), name);
    edit->setGeometry(bounds);
    edit->setFont(pixelFont(QStringLiteral("Tahoma"), 9));
    edit->setEnabled(false); // shows the step only
    return edit;
}

QPushButton *panel(QWidget *parent, const QString &name, const QRect &bounds)
{
    auto *p = button(parent, name, bounds);
    p->setCheckable(true); // the lowered bevel of the "on" look, and a checked state for AT
    p->setFont(pixelFont(QStringLiteral("DejaVu Sans"), PanelGlyphPixels, true, true));
    KeepGlyphFitted(p, PanelGlyphPixels);
    return p;
}

} // namespace

TFrame1::TFrame1(Work &work, TWorkView &view, int index, TDialogs &dialogs, QWidget *parent)
    : QFrame(parent), m_work(work), m_view(view), m_index(index), m_dialogs(dialogs)
{
    static_assert(ChannelCount == sceneedit::ChannelCount && White == sceneedit::WhiteChannel);

    // The controls and the picture; the colour and time controls start at value 0, hold step 1.
    createControls();
    connectControls();

    // The list is the work's (fresh at start-up); the page shows its current scene.
    StoreEnabled = 1;
    fillSelector();
    showScene();

    // Every label shows its whole text, whatever it and the window's height become.
    KeepLabelsFitted(this);

    // Idle, the panels from the Assignment byte, the playback timer off.
    lblPlayingScene->hide();
    ShowAssignment();
    tmr1->setInterval(TPlayback::TickMs);
}

TSceneList &TFrame1::Scenes()
{
    return m_work.Sequences[size_t(m_index)];
}

const TSceneList &TFrame1::Scenes() const
{
    return m_work.Sequences[size_t(m_index)];
}

TScene &TFrame1::shownScene()
{
    return Scenes().CurrentScene();
}

void TFrame1::createControls()
{
    const QFont captionFont = pixelFont(QStringLiteral("Arial"), 16, true, true);
    const QFont valueFont = pixelFont(QStringLiteral("Arial"), 16, true, false);

    RG_ColorRange = named(new QGroupBox(this), QStringLiteral("RG_ColorRange"));
    RG_ColorRange->setGeometry(32, 32, 121, 81);
    RG_ColorRangeItems = new QButtonGroup(this);
    for (int i = 0; i < int(RG_ColorRangeButtons.size()); ++i) {
        auto *item =
            named(new QRadioButton(RG_ColorRange), QStringLiteral("RG_ColorRange_%1").arg(i));
        item->setGeometry(8, 18 + 20 * i, 110, 18);
        RG_ColorRangeItems->addButton(item, i);
        RG_ColorRangeButtons[size_t(i)] = item;
    }
    RG_ColorRangeButtons[0]->setChecked(true);
    KeepRadioRowsFitted(RG_ColorRange);

    const QFont playFont = pixelFont(QStringLiteral("DejaVu Sans"), 16, true, false);
    const QFont stepFont = pixelFont(QStringLiteral("DejaVu Sans"), 13, true, false);
    btnPlay = button(this, QStringLiteral("btnPlay"), {32, 160, 89, 33}, PlayGlyph);
    btnStop = button(this, QStringLiteral("btnStop"), {32, 199, 89, 33}, StopGlyph);
    btnPlay->setFont(playFont);
    btnStop->setFont(playFont);

    btnadd = button(this, QStringLiteral("btnadd"), {32, 268, 89, 25});
    btnInsert = button(this, QStringLiteral("btnInsert"), {32, 299, 89, 25});
    btnDelete = button(this, QStringLiteral("btnDelete"), {32, 343, 89, 25});
    btnOverview = button(this, QStringLiteral("btnOverview"), {32, 423, 88, 25});

    comboScenes = named(new QComboBox(this), QStringLiteral("comboScenes"));
    comboScenes->setGeometry(32, 462, 89, 21);
    comboScenes->setEditable(true);
    comboScenes->setInsertPolicy(QComboBox::NoInsert);
    comboScenes->setMaxVisibleItems(20);
    NameByLabelNotValue(comboScenes); // "Scene", with the number as its value

    btnNextScene = button(this, QStringLiteral("btnNextScene"), {32, 489, 41, 25}, DownGlyph);
    btnPreviousScene = button(this, QStringLiteral("btnPreviousScene"), {79, 489, 41, 25}, UpGlyph);
    btnNextScene->setFont(stepFont);
    btnPreviousScene->setFont(stepFont);

    Graphic = named(new TVL60_Graphic(this), QStringLiteral("Graphic"));

    lblDevice = label(this, QStringLiteral("lblDevice"), {503, 26}, captionFont);
    Image1 = named(new QLabel(this), QStringLiteral("Image1"));
    Image1->setPixmap(QPixmap(QStringLiteral(":/HalvorLogo.png")));
    Image1->setGeometry(495, 64, 268, 67);
    lblPlayingScene = label(this, QStringLiteral("lblPlayingScene"), {495, 153}, captionFont);
    // Two lines, the caption above the time, in the room between the scene buttons and the
    // assignment row.
    lblCycleTime = label(this, QStringLiteral("lblCycleTime"), {32, 528}, font());

    for (int ch = 0; ch < ChannelCount; ++ch) {
        const QString name = QLatin1String(ChannelNames[ch]);
        const size_t c = size_t(ch);
        // "lblBLue" is the blue caption's name, upper-case L included.
        const QString captionName =
            ch == Blue ? QStringLiteral("lblBLue") : QStringLiteral("lbl") + name;
        lblChannel[c] = label(this, captionName, {LabelLeft[ch], 199}, captionFont);
        lblPercent[c] =
            label(this, QStringLiteral("lblPercent") + name, {LabelLeft[ch], 215}, valueFont);
        lblPercent[c]->setText(sceneedit::PercentText(0));
        lblPercent[c]->adjustSize();

        auto *slider = named(new QSlider(Qt::Vertical, this), QStringLiteral("Slid") + name);
        slider->setGeometry(ChannelLeft[ch], 252, 33, 217);
        slider->setRange(0, SliderMax);
        slider->setTickPosition(QSlider::NoTicks);
        // Qt's value is the level itself, so the groove fills from the bottom up to the handle,
        // arrow up brightens and assistive technology reads the level; the position, counted
        // from the top (full), is 254 − value.
        slider->setPageStep(10);
        slider->setValue(0);
        Slid[c] = slider;

        for (int b = 0; b < PercentButtonCount; ++b) {
            btnPercent[c][size_t(b)] = button(
                this, QStringLiteral("btn%1%2").arg(name, QLatin1String(PercentNames[b])),
                {ButtonLeft[ch], ButtonTop[b], 41, 25}, QLatin1String(PercentNames[b]) + u'%');
        }

        auto *edit = named(new QLineEdit(QStringLiteral("0"), this), QStringLiteral("Txt") + name);
        edit->setGeometry(ChannelLeft[ch], 475, 33, 20);
        edit->setFont(pixelFont(QStringLiteral("Verdana"), 9));
        edit->setMaxLength(12);
        Txt[c] = edit;
    }
    SlidRed = Slid[Red];
    SlidGreen = Slid[Green];
    SlidBlue = Slid[Blue];
    SlidWhite = Slid[White];
    TxtRed = Txt[Red];
    TxtGreen = Txt[Green];
    TxtBlue = Txt[Blue];
    TxtWhite = Txt[White];

    // The captions of the fade and hold times keep their known names, lbl2 and lbl1.
    lbl2 = label(this, QStringLiteral("lbl2"), {275, 535}, captionFont);
    lbl2->setText(QStringLiteral("FadeTime: "));
    scrlFade = timeBar(this, QStringLiteral("scrlFade"), {215, 512, 329, 17}, 0);
    txtfade = stepEdit(this, QStringLiteral("txtfade"), {568, 510, 33, 19}, QStringLiteral("0"));
    lblfade = label(this, QStringLiteral("lblfade"), {376, 535}, valueFont);
    lbl1 = label(this, QStringLiteral("lbl1"), {275, 583}, captionFont);
    lbl1->setText(QStringLiteral("HoldTime: "));
    scrlHold = timeBar(this, QStringLiteral("scrlHold"), {215, 560, 329, 17}, 1);
    txtHold = stepEdit(this, QStringLiteral("txtHold"), {568, 558, 33, 19}, QStringLiteral("1"));
    lblHold = label(this, QStringLiteral("lblHold"), {376, 583}, valueFont);
    for (QLabel *l : {lbl1, lbl2})
        l->adjustSize();

    lblincludeWhite = label(this, QStringLiteral("lblincludeWhite"), {681, 271},
                            pixelFont(QStringLiteral("Tahoma"), 13, true, true));
    lblincludeWhite->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pnlincludeWhite = panel(this, QStringLiteral("pnlincludeWhite"), {691, 330, 49, 40});

    lblAssignment = label(this, QStringLiteral("lblAssignment"), {32, 599}, captionFont);
    const QFont assignFont = pixelFont(QStringLiteral("Arial"), 13, true, true);
    pnlAss_Off = panel(this, QStringLiteral("pnlAss_Off"), {79, 632, 33, 26});
    pnlAss_PON = panel(this, QStringLiteral("pnlAss_PON"), {248, 632, 33, 26});
    pnlAss_RedLevel1 = panel(this, QStringLiteral("pnlAss_RedLevel1"), {409, 632, 33, 26});
    pnlAss_RedLevel2 = panel(this, QStringLiteral("pnlAss_RedLevel2"), {592, 632, 33, 26});
    lblAss_Off = label(this, QStringLiteral("lblAss_Off"), {118, 641}, assignFont);
    lblAss_PON = label(this, QStringLiteral("lblAss_PON"), {287, 641}, assignFont);
    lblAss_RedLevel1 = label(this, QStringLiteral("lblAss_RedLevel1"), {448, 641}, assignFont);
    lblAss_RedLevel2 = label(this, QStringLiteral("lblAss_RedLevel2"), {631, 641}, assignFont);
    // A click on a panel's caption acts as a click on the panel.
    lblAss_Off->setBuddy(pnlAss_Off);
    lblAss_PON->setBuddy(pnlAss_PON);
    lblAss_RedLevel1->setBuddy(pnlAss_RedLevel1);
    lblAss_RedLevel2->setBuddy(pnlAss_RedLevel2);
    lblincludeWhite->setBuddy(pnlincludeWhite);

    tmr1 = named(new QTimer(this), QStringLiteral("tmr1"));
    tmr1->setTimerType(Qt::PreciseTimer);

    // The captions name their controls: Alt and a caption's letter puts the focus there.
    for (size_t ch = 0; ch < ChannelCount; ++ch)
        lblChannel[ch]->setBuddy(Txt[ch]);
    lbl2->setBuddy(scrlFade);
    lbl1->setBuddy(scrlHold);

    // Tab in the order one composes a scene: the bars, each colour, the times, playback, the
    // scene list and the selector, then the assignment row. The percent buttons and the scene
    // steps stay out of it: the focused slider takes the percent buttons' keys, and the
    // selector's arrow keys (and Ctrl+Page Up, Ctrl+Page Down anywhere) step through the scenes.
    KeepOneTabStop(RG_ColorRangeItems);
    QList<QWidget *> chain{RG_ColorRangeButtons.begin(), RG_ColorRangeButtons.end()};
    for (size_t ch = 0; ch < ChannelCount; ++ch) {
        GivePercentKeys(Slid[ch], {btnPercent[ch].begin(), btnPercent[ch].end()});
        chain << Slid[ch] << Txt[ch];
    }
    chain << scrlFade << scrlHold << btnPlay << btnStop << btnadd << btnInsert << btnDelete
          << btnOverview << comboScenes << pnlAss_Off << pnlAss_PON << pnlAss_RedLevel1
          << pnlAss_RedLevel2 << pnlincludeWhite;
    for (QPushButton *b : {btnNextScene, btnPreviousScene})
        b->setFocusPolicy(Qt::NoFocus);
    ChainTabs(chain);
}

template <class Handler> void TFrame1::userEdit(const QString &controlKey, Handler &&handler)
{
    // While the page plays, its editing controls are closed; a change that the program makes
    // to one of them then edits nothing, nor does one while the page fills its controls.
    if (!StoreEnabled || Playing())
        return;
    handler();
    reportEdit(controlKey);
}

void TFrame1::reportEdit(const QString &controlKey)
{
    showSequenceTimes();
    Q_EMIT WorkEdited(controlKey);
}

void TFrame1::connectControls()
{
    // Edits of the sliders, the colour edit boxes and the time bars continue one another and
    // carry the control's name; clicks stand alone.
    // toggled, not clicked: the arrow keys and assistive technology's Toggle select an item
    // without a click; the program's own selection blocks the group's signals.
    connect(RG_ColorRangeItems, &QButtonGroup::idToggled, this, [this](int item, bool checked) {
        if (checked)
            userEdit({}, [&] { RG_ColorRange_OnClick(item); });
    });
    for (int ch = 0; ch < ChannelCount; ++ch) {
        const auto channel = TChannel(ch);
        const QString slider = Slid[size_t(ch)]->objectName();
        const QString edit = Txt[size_t(ch)]->objectName();
        connect(Slid[size_t(ch)], &QSlider::valueChanged, this, [this, channel, slider](int value) {
            userEdit(slider, [&] { SlidChange(channel, SliderMax - value); });
        });
        connect(Txt[size_t(ch)], &QLineEdit::textChanged, this,
                [this, channel, edit](const QString &text) {
                    userEdit(edit, [&] { TxtChange(channel, text); });
                });
        for (int b = 0; b < PercentButtonCount; ++b)
            connect(btnPercent[size_t(ch)][size_t(b)], &QPushButton::clicked, this,
                    [this, channel, b] { userEdit({}, [&] { PercentClick(channel, b); }); });
    }
    connect(scrlFade, &QScrollBar::valueChanged, this, [this](int position) {
        userEdit(scrlFade->objectName(), [&] { scrlFadeChange(position); });
    });
    connect(scrlHold, &QScrollBar::valueChanged, this, [this](int position) {
        userEdit(scrlHold->objectName(), [&] { scrlHoldChange(position); });
    });
    // The step edit boxes are always disabled and only show their bar's step; a text that
    // reaches one all the same moves its bar.
    connect(txtfade, &QLineEdit::textChanged, this, [this](const QString &text) {
        userEdit(scrlFade->objectName(), [&] { txtfadeChange(text); });
    });
    connect(txtHold, &QLineEdit::textChanged, this, [this](const QString &text) {
        userEdit(scrlHold->objectName(), [&] { txtHoldChange(text); });
    });

    const auto click = [this](void (TFrame1::*handler)()) {
        return [this, handler] { userEdit({}, [&] { (this->*handler)(); }); };
    };
    const auto listCommand = [this](TListCommand command) {
        return [this, command] { RunListCommand(command); };
    };
    connect(btnadd, &QPushButton::clicked, this, listCommand(TListCommand::Add));
    connect(btnInsert, &QPushButton::clicked, this, listCommand(TListCommand::Insert));
    connect(btnDelete, &QPushButton::clicked, this, listCommand(TListCommand::Delete));
    // The names read the other way round: "next" steps down to scene k − 1, "previous" up to
    // scene k + 1, as their glyphs show.
    connect(btnNextScene, &QPushButton::clicked, this, listCommand(TListCommand::Previous));
    connect(btnPreviousScene, &QPushButton::clicked, this, listCommand(TListCommand::Next));

    // Choosing from the list or typing a listed number shows that scene; an empty text counts
    // as "1"; any other typed text changes nothing and is put back when the editing ends.
    connect(comboScenes, &QComboBox::currentTextChanged, this, [this](const QString &text) {
        if (!Scenes().SelectByText(text))
            return;
        // An emptied field reads "1" before scene 1 shows; the "1" stays selected, so the next
        // digit typed replaces it.
        userEdit({}, [&] {
            if (text.isEmpty()) {
                {
                    const QSignalBlocker blocker(comboScenes);
                    comboScenes->setCurrentIndex(0);
                    comboScenes->lineEdit()->selectAll();
                }
                showScene();
            } else {
                comboScenesChange();
            }
        });
    });
    connect(comboScenes->lineEdit(), &QLineEdit::editingFinished, this,
            &TFrame1::refreshSelectorText);

    connect(Graphic, &TVL60_Graphic::doubleClicked, this, click(&TFrame1::PickColour));

    connect(btnPlay, &QPushButton::clicked, this, &TFrame1::btnPlayClick);
    connect(btnStop, &QPushButton::clicked, this, &TFrame1::btnStopClick);
    connect(tmr1, &QTimer::timeout, this, &TFrame1::tmr1Timer);
    connect(btnOverview, &QPushButton::clicked, this, &TFrame1::btnOverviewClick);

    // Mouse, Space and the toggle action of assistive technology all toggle a panel; the
    // handler decides from the work and the panel is painted anew from it. Painting blocks the
    // panel's signals, so only the user's toggles arrive here. The panels (pnl…) are checkable
    // buttons.
    connect(pnlAss_Off, &QPushButton::toggled, this, &TFrame1::pnlAss_OffClick);
    connect(pnlAss_PON, &QPushButton::toggled, this, &TFrame1::pnlAss_PONClick);
    connect(pnlAss_RedLevel1, &QPushButton::toggled, this, &TFrame1::pnlAss_RedLevel1Click);
    connect(pnlAss_RedLevel2, &QPushButton::toggled, this, &TFrame1::pnlAss_RedLevel2Click);
    connect(pnlincludeWhite, &QPushButton::toggled, this, &TFrame1::pnlIncludeWhiteClick);
}

void TFrame1::ApplyCaptions(const TCaptions &captions, const QString &deviceText)
{
    m_captions = captions;
    showSequenceTimes();
    lblDevice->setText(deviceText);
    lblDevice->adjustSize();

    RG_ColorRange->setTitle(captions.ColourBarSelection);
    RG_ColorRangeButtons[0]->setText(captions.AllBars);
    RG_ColorRangeButtons[1]->setText(captions.UpperBars);
    RG_ColorRangeButtons[2]->setText(captions.LowerBars);
    btnadd->setText(captions.AddScene);
    btnInsert->setText(captions.InsertScene);
    btnDelete->setText(captions.DeleteScene);
    btnOverview->setText(captions.SceneSummary);
    for (QPushButton *b : {btnadd, btnInsert, btnDelete, btnOverview})
        fitCaption(b);

    const std::array<QString, ChannelCount> channelCaptions{
        captions.RedLabel, captions.GreenLabel, captions.BlueLabel, captions.WhiteLabel};
    for (size_t ch = 0; ch < ChannelCount; ++ch) {
        lblChannel[ch]->setText(channelCaptions[ch]);
        lblChannel[ch]->adjustSize();
        // Controls without a text of their own are named after their channel for assistive
        // technology; the four rows of percent buttons would otherwise all read "100%" ….
        Slid[ch]->setAccessibleName(channelCaptions[ch]);
        Txt[ch]->setAccessibleName(channelCaptions[ch]);
        for (QPushButton *b : btnPercent[ch])
            b->setAccessibleName(channelCaptions[ch] + u' ' + b->text());
    }
    // The step edit boxes only show the scroll bar's step; they share its name.
    for (QWidget *w : {static_cast<QWidget *>(scrlFade), static_cast<QWidget *>(txtfade)})
        w->setAccessibleName(lbl2->text().trimmed());
    for (QWidget *w : {static_cast<QWidget *>(scrlHold), static_cast<QWidget *>(txtHold)})
        w->setAccessibleName(lbl1->text().trimmed());
    comboScenes->setAccessibleName(captions.SceneSelector);
    comboScenes->lineEdit()->setAccessibleName(captions.SceneSelector);
    Image1->setAccessibleName(QStringLiteral("Logo"));

    nameGlyphControl(btnPlay, captions.PlayButton);
    nameGlyphControl(btnStop, captions.StopButton);
    nameGlyphControl(btnNextScene, captions.SceneDownButton);
    nameGlyphControl(btnPreviousScene, captions.SceneUpButton);
    Graphic->setAccessibleName(captions.LuminairePicture);

    lblincludeWhite->setText(captions.ExportWhite);
    lblincludeWhite->adjustSize();
    lblAssignment->setText(captions.AssignSequenceTo);
    const std::array<std::pair<QLabel *, QString>, 4> assignLabels{{
        {lblAss_Off, captions.AssignNone},
        {lblAss_PON, captions.AssignPowerOn},
        {lblAss_RedLevel1, captions.AssignRedLevel1},
        {lblAss_RedLevel2, captions.AssignRedLevel2},
    }};
    for (const auto &[l, text] : assignLabels) {
        l->setText(text);
        nameGlyphControl(l->buddy(), text.trimmed());
    }
    // The white panel's caption runs over several lines; its name reads as one.
    nameGlyphControl(pnlincludeWhite,
                     captions.ExportWhite.simplified().replace(QStringLiteral("\r"), QString()));
    ApplyMnemonics(this, Mnemonics(), captions);
    FitLabels(*this);
}

// --- showing the scene

int TFrame1::SliderPosition(TChannel channel) const
{
    return SliderMax - Slid[size_t(channel)]->value();
}

void TFrame1::SetSliderPosition(TChannel channel, int position)
{
    Slid[size_t(channel)]->setValue(SliderMax - std::clamp(position, 0, SliderMax));
}

void TFrame1::fillSelector()
{
    const QScopedValueRollback filling(StoreEnabled, uint8_t(0));
    const QSignalBlocker blocker(comboScenes);
    comboScenes->clear();
    comboScenes->addItems(Scenes().SelectorItems());
    comboScenes->setCurrentIndex(Scenes().Current() - 1);
    showListButtons(); // the list's length decides Add and Insert
}

void TFrame1::refreshSelectorText()
{
    const QSignalBlocker blocker(comboScenes);
    if (comboScenes->currentIndex() != Scenes().Current() - 1)
        comboScenes->setCurrentIndex(Scenes().Current() - 1);
    if (comboScenes->currentText() != Scenes().SelectorText())
        comboScenes->setEditText(Scenes().SelectorText());
}

void TFrame1::comboScenesChange()
{
    // The selector shows the current scene's number (an empty text counts as "1").
    refreshSelectorText();
    showScene();
}

void TFrame1::showScene()
{
    const QScopedValueRollback filling(StoreEnabled, uint8_t(0));
    // A range that is none of the three (only from a hand-edited file) acts as "All bars" and
    // shows so. Setting the item runs no click, so the scene stays as it is.
    const int range = shownScene().ColourRange;
    {
        const QSignalBlocker groupBlocker(RG_ColorRangeItems);
        RG_ColorRangeButtons[range == 1 || range == 2 ? size_t(range) : 0]->setChecked(true);
    }
    showListButtons();

    // The sliders show the bars of the range; the picture shows the scene as stored, both
    // groups, whatever the range.
    for (int ch = 0; ch < ChannelCount; ++ch)
        showChannel(TChannel(ch), false);
    showPicture();

    showStep(TPhase::Fade);
    showStep(TPhase::Hold);
    showSequenceTimes();
}

void TFrame1::showChannel(TChannel channel, bool rewriteText)
{
    const size_t ch = size_t(channel);
    const int value = sceneedit::PageValues(shownScene()).Rgbw[ch];
    if (!rewriteText && Slid[ch]->value() == value)
        return;
    {
        const QSignalBlocker sliderBlocker(Slid[ch]);
        const QSignalBlocker editBlocker(Txt[ch]);
        Slid[ch]->setValue(value);
        // A box typed into that shows the value already keeps its text, and with it its own
        // undo (Ctrl+Z); setText would clear that.
        const QString text = QString::number(value);
        if (TypedChannel != channel || Txt[ch]->text() != text)
            Txt[ch]->setText(text);
    }
    lblPercent[ch]->setText(sceneedit::PercentText(value));
    lblPercent[ch]->adjustSize();
}

void TFrame1::showPicture()
{
    const TScene &scene = shownScene();
    Graphic->SetUpperColour(sceneedit::UpperColour(scene));
    Graphic->SetLowerColour(sceneedit::LowerColour(scene));
    Graphic->SetWhiteColour(sceneedit::WhiteColour(scene.White));
    describePicture(scene);
}

// --- keyboard and assistive technology

void TFrame1::describePicture(const TScene &scene)
{
    const auto percent = [](int value) { return QString::number(qRound(value * 100.0 / 254)); };
    Graphic->setAccessibleDescription(
        fillIn(m_captions.PictureDescription,
               {percent(scene.RedUpper), percent(scene.GreenUpper), percent(scene.BlueUpper),
                percent(scene.RedLower), percent(scene.GreenLower), percent(scene.BlueLower),
                percent(scene.White)}));
}

void TFrame1::showListButtons()
{
    // At the most scenes Add and Insert would do nothing; closed, their tip says why.
    const bool room = Scenes().CanAdd();
    const bool editing = !Playing();
    for (QPushButton *b : {btnadd, btnInsert}) {
        b->setEnabled(editing && room);
        b->setToolTip(room ? QString() : m_captions.SceneListFull);
    }
}

void TFrame1::showStep(TPhase phase)
{
    const bool fade = phase == TPhase::Fade;
    QScrollBar *bar = fade ? scrlFade : scrlHold;
    QLineEdit *edit = fade ? txtfade : txtHold;
    QLabel *label = fade ? lblfade : lblHold;
    const TScene &scene = shownScene();
    const sceneedit::TPageValues shown = sceneedit::PageValues(scene);
    const int step = fade ? shown.FadeStep : shown.HoldStep;

    // Compared with the stored step, not the shown one: a hold step of 0 moves the bar.
    if (bar->value() != std::clamp(fade ? scene.FadeStep : scene.HoldStep, 0, SliderMax)) {
        Phase = phase;
        StepTime(uint8_t(step));
    }
    const QSignalBlocker barBlocker(bar);
    const QSignalBlocker editBlocker(edit);
    bar->setValue(step);
    edit->setText(QString::number(step));
    label->setText(StepTimeText(step));
    FitLabel(label);                              // the whole time, also while the page is hidden
    bar->setAccessibleDescription(label->text()); // the time as one text
}

// --- colour channels

void TFrame1::setChannel(TChannel channel, int value)
{
    if (!sceneedit::StoreChannel(shownScene(), channel, value))
        return;
    showChannel(channel, true);
    showPicture();
}

void TFrame1::SlidChange(TChannel channel, int position)
{
    setChannel(channel, basic::LevelFromPosition(position));
}

void TFrame1::TxtChange(TChannel channel, const QString &text)
{
    // A number the slider shows already changes nothing, and the text stays as typed.
    const basic::TLevelEdit edit = basic::LevelEdit(text);
    TypedChannel = channel;
    setChannel(channel, basic::LevelFromPosition(edit.Position));
    TypedChannel.reset();
    if (edit.ResetText) {
        const QSignalBlocker blocker(Txt[size_t(channel)]);
        Txt[size_t(channel)]->setText(QStringLiteral("0"));
    }
}

void TFrame1::PercentClick(TChannel channel, int button)
{
    setChannel(channel, basic::PercentButtonLevels[size_t(button)]);
}

void TFrame1::PickColour()
{
    pickColour(Qt::black);
}

void TFrame1::PickShownColour()
{
    const sceneedit::TPageValues shown = sceneedit::PageValues(shownScene());
    const QColor start(shown.Rgbw[Red], shown.Rgbw[Green], shown.Rgbw[Blue]);
    userEdit({}, [&] { pickColour(start); });
}

void TFrame1::pickColour(const QColor &start)
{
    const std::optional<QColor> colour = m_dialogs.pickColour(this, start);
    if (!colour || !colour->isValid())
        return;
    // A part of 255 gives 254; white stays.
    setChannel(Red, colour->red());
    setChannel(Green, colour->green());
    setChannel(Blue, colour->blue());
}

void TFrame1::RG_ColorRange_OnClick(int item)
{
    sceneedit::SelectColourRange(shownScene(), item);
    comboScenesChange();
}

// --- fade and hold

QString TFrame1::StepTime(uint8_t step)
{
    return Scenes().StepTime(Phase, step);
}

void TFrame1::scrlFadeChange(int position)
{
    Phase = TPhase::Fade;
    sceneedit::StoreFadeStep(shownScene(), position);
    StepTime(uint8_t(sceneedit::PageValues(shownScene()).FadeStep));
    showStep(TPhase::Fade);
}

void TFrame1::scrlHoldChange(int position)
{
    // Position 0 is no hold time: the bar goes back to 1.
    Phase = TPhase::Hold;
    sceneedit::StoreHoldStep(shownScene(), position);
    StepTime(uint8_t(sceneedit::PageValues(shownScene()).HoldStep));
    showStep(TPhase::Hold);
}

void TFrame1::txtfadeChange(const QString &text)
{
    const std::optional<int> step = basic::ParseWholeNumber(text);
    scrlFadeChange(step ? std::clamp(*step, 0, SliderMax) : 0);
}

void TFrame1::txtHoldChange(const QString &text)
{
    const std::optional<int> step = basic::ParseWholeNumber(text);
    scrlHoldChange(step ? std::clamp(*step, 0, SliderMax) : 1);
}

// --- list operations

void TFrame1::btnAddClick()
{
    if (!Scenes().Add())
        return;
    fillSelector();
    comboScenesChange();
}

void TFrame1::btnInsertClick()
{
    if (!Scenes().CanAdd())
        return;
    Scenes().Insert(); // the copy goes behind the current scene, which stays shown
    fillSelector();
}

void TFrame1::btnDeleteClick()
{
    Scenes().Delete();
    fillSelector();
    comboScenesChange();
}

void TFrame1::btnUp_click()
{
    if (Scenes().SceneUp())
        comboScenesChange();
}

void TFrame1::btnDown_click()
{
    if (Scenes().SceneDown())
        comboScenesChange();
}

void TFrame1::RunListCommand(TListCommand command)
{
    static constexpr std::array<void (TFrame1::*)(), 5> handlers{
        &TFrame1::btnAddClick, &TFrame1::btnInsertClick, &TFrame1::btnDeleteClick,
        &TFrame1::btnDown_click, &TFrame1::btnUp_click};
    userEdit({}, [&] { (this->*handlers[size_t(command)])(); });
}

void TFrame1::EditScenes(const std::function<bool(TSceneList &)> &change)
{
    if (!change(Scenes()))
        return;
    ApplyImportedSequence(); // the list anew, its current scene shown
    Q_EMIT WorkEdited(QString());
}

bool TFrame1::GotoScene(int n)
{
    // While the page plays, its picture belongs to the playback.
    if (Playing() || !Scenes().GotoScene(n))
        return false;
    comboScenesChange();
    reportEdit(); // the scene an undo comes back to
    return true;
}

void TFrame1::ApplyImportedSequence()
{
    fillSelector();
    comboScenesChange();
}

// --- assignment panels

void TFrame1::showPanel(QPushButton *p, TAssignPanel which)
{
    paintPanel(p, AssignmentPanelLook(m_work, m_view, m_index, which));
}

void TFrame1::paintPanel(QPushButton *p, TPanelLook look)
{
    const QSignalBlocker blocker(p);
    const bool on = look == TPanelLook::On;
    p->setText(on ? CheckMark : Cross);
    p->setChecked(on);
    // The white choice is closed during playback; the assignment panels stay usable.
    p->setEnabled(look != TPanelLook::Unavailable && !(p == pnlincludeWhite && Playing()));
    // Green check mark, red cross; an unavailable panel takes the disabled text colour.
    QPalette pal = p->palette();
    const QColor colour = on ? QColor(0, 128, 0) : QColor(255, 0, 0);
    pal.setColor(QPalette::Active, QPalette::ButtonText, colour);
    pal.setColor(QPalette::Inactive, QPalette::ButtonText, colour);
    p->setPalette(pal);
    p->setProperty("look", int(look));
}

void TFrame1::ShowAssignment()
{
    showPanel(pnlAss_Off, TAssignPanel::Off);
    showPanel(pnlAss_PON, TAssignPanel::PON);
    showPanel(pnlAss_RedLevel1, TAssignPanel::RedLevel1);
    showPanel(pnlAss_RedLevel2, TAssignPanel::RedLevel2);
    showPanel(pnlincludeWhite, TAssignPanel::IncludeWhite);
}

void TFrame1::ShowIncludeWhiteLook(bool included)
{
    paintPanel(pnlincludeWhite, included ? TPanelLook::On : TPanelLook::Off);
}

void TFrame1::panelClick(TAssignPanel which)
{
    ClickAssignmentPanel(m_work, m_view, m_index, which);
    ShowAssignment();
    Q_EMIT AssignmentChanged();
    // A click is the user's also while a sequence plays.
    reportEdit();
}

void TFrame1::pnlAss_OffClick()
{
    panelClick(TAssignPanel::Off);
}

void TFrame1::pnlAss_PONClick()
{
    panelClick(TAssignPanel::PON);
}

void TFrame1::pnlAss_RedLevel1Click()
{
    panelClick(TAssignPanel::RedLevel1);
}

void TFrame1::pnlAss_RedLevel2Click()
{
    panelClick(TAssignPanel::RedLevel2);
}

void TFrame1::pnlIncludeWhiteClick()
{
    panelClick(TAssignPanel::IncludeWhite);
}

// --- playback

void TFrame1::enableEditing(bool on)
{
    for (size_t ch = 0; ch < ChannelCount; ++ch) {
        Txt[ch]->setEnabled(on);
        Slid[ch]->setEnabled(on);
        for (QPushButton *b : btnPercent[ch])
            b->setEnabled(on);
    }
    for (QWidget *w : std::initializer_list<QWidget *>{
             comboScenes, RG_ColorRange, scrlFade, scrlHold, btnPlay, btnadd, btnDelete, btnInsert,
             btnNextScene, btnPreviousScene, pnlincludeWhite})
        w->setEnabled(on);
    // One overview per page: its button stays closed while one is open.
    btnOverview->setEnabled(on && !Overview);
    if (on)
        showListButtons();
}

void TFrame1::btnPlayClick()
{
    enableEditing(false);
    Graphic->SetUpperColour(0);
    Graphic->SetLowerColour(0);
    Graphic->SetWhiteColour(0);
    ShowPlaybackView(Playback.Play(Scenes()), Graphic, lblPlayingScene, m_captions);
    Phase = TPhase::Fade;
    tmr1->start(TPlayback::TickMs);
    Q_EMIT PlaybackChanged(true); // once the page plays, so that Playing() says so
}

void TFrame1::tmr1Timer()
{
    const TPlaybackView view = Playback.Tick();
    ShowPlaybackView(view, Graphic, lblPlayingScene, m_captions, Playback.Speed());
    if (view.LabelChanged && Overview)
        Overview->MarkScene(view.LabelVisible ? view.LabelScene : 0);
    // The playhead costs a repaint only while somebody can see it.
    if (Timeline && Timeline->isVisible())
        Timeline->SetPlayhead(Timeline->Timeline().PlaybackMs(Playback));
}

void TFrame1::btnStopClick()
{
    endPlayback();
    Q_EMIT PlaybackChanged(false);
}

void TFrame1::endPlayback()
{
    lblPlayingScene->hide();
    tmr1->stop();
    Playback.Stop();
    enableEditing(true);
    pnlincludeWhite->setEnabled(true);
    if (Overview)
        Overview->MarkScene(0);
    if (Timeline)
        Timeline->SetPlayhead(std::nullopt);
    Scenes().GotoScene(1);
    comboScenesChange();
}

void TFrame1::StopTimer()
{
    tmr1->stop();
    tmr1->setInterval(TPlayback::TickMs);
}

void TFrame1::btnOverviewClick()
{
    if (Overview)
        return;
    btnOverview->setEnabled(false);
    Overview = new TFrm_Overview(
        this, m_captions, [this](int n) { return GotoScene(n); },
        [this] {
            // The closing window goes only once the close is done; from here it counts as gone,
            // so that a playback that ends now finds the button free.
            Overview = nullptr;
            btnOverview->setEnabled(!Playing());
        });
    Overview->BuildOverview(Scenes().Scenes(), Scenes().Count());
    Overview->setWindowTitle(btnOverview->text());
    Overview->show();
}

// --- sequence times

void TFrame1::showSequenceTimes()
{
    lblCycleTime->setText(m_captions.CycleTime + u'\n' + CycleTimeText(SequenceCycleMs(Scenes())));
    lblCycleTime->adjustSize();
    if (!Timeline)
        return;
    Timeline->SetScenes(Scenes());
    Timeline->SetTexts(m_captions.TimelineTitle + QStringLiteral(" \u2013 ") +
                           m_captions.MemoryTab + u' ' + QString::number(m_index + 1),
                       TimelineTextsIn(m_captions));
}

void TFrame1::SetSpeed(int speed)
{
    Playback.SetSpeed(speed);
    // A playing label shows the new speed at once.
    if (Playing() && lblPlayingScene->isVisible()) {
        TPlaybackView view;
        view.LabelChanged = view.LabelVisible = true;
        view.LabelScene = Playback.ToScene();
        view.LabelCount = Scenes().Count();
        ShowPlaybackView(view, nullptr, lblPlayingScene, m_captions, Playback.Speed());
    }
}

void TFrame1::TimelineClick()
{
    if (!Timeline) {
        Timeline = new TTimelineWindow(this, [this](int n) { return GotoScene(n); });
        showSequenceTimes();
        Timeline->PlaceBeside(window());
    }
    Timeline->show();
    Timeline->raise();
    Timeline->activateWindow();
}

void TFrame1::CloseOverview()
{
    if (Overview)
        Overview->close();
}

void TFrame1::StopPlayback()
{
    if (Playing())
        endPlayback();
}
