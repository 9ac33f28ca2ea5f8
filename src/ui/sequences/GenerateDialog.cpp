#include "ui/sequences/GenerateDialog.h"

#include "core/basic/BasicRules.h"
#include "core/sequences/SceneEditing.h"
#include "core/sequences/TimeScale.h"
#include "core/sequences/Timeline.h"
#include "ui/common/Dialogs.h"
#include "ui/preview/VL60_Graphics.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A level typed as a number or as a percentage, as the pages' edit boxes take it: "75%" or
// "75 %" gives the smallest level that shows 75 %.
class TLevelSpinBox : public QSpinBox
{
public:
    using QSpinBox::QSpinBox;

protected:
    QValidator::State validate(QString &text, int &pos) const override
    {
        static const QRegularExpression onTheWay(u"^\\s*[0-9]+ ?$"_s);
        if (basic::LevelFromPercentText(text.trimmed()))
            return QValidator::Acceptable;
        if (text.contains(u' ') && onTheWay.match(text).hasMatch())
            return QValidator::Intermediate; // "75 " before its "%"
        return QSpinBox::validate(text, pos);
    }

    int valueFromText(const QString &text) const override
    {
        if (const std::optional<int> level = basic::LevelFromPercentText(text.trimmed()))
            return *level;
        return QSpinBox::valueFromText(text);
    }
};

} // namespace

// ---- the preview's timeline

TGeneratePreview::TGeneratePreview(QWidget *parent, SceneChosenFn chosen)
    : QWidget(parent), m_chosen(std::move(chosen)),
      m_timeline(std::make_unique<TTimeline>(TSceneList()))
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(600, 170);
}

TGeneratePreview::~TGeneratePreview() = default;

void TGeneratePreview::SetScenes(const TSceneList &scenes, int shown)
{
    m_timeline = std::make_unique<TTimeline>(scenes);
    m_shown = shown;
    update();
}

void TGeneratePreview::SetTexts(const TTimelineTexts &texts)
{
    m_texts = texts;
    update();
}

QSize TGeneratePreview::sizeHint() const
{
    return {640, 190};
}

void TGeneratePreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const TTimelinePicture picture(*m_timeline, m_texts);
    picture.Paint(painter, rect());
    // The scene on the luminaire picture: its fade and hold, shaded across both bands.
    const QList<TTimelineSegment> &segments = m_timeline->Segments();
    const qsizetype index = m_shown - 1;
    const int64_t cycle = m_timeline->CycleMs();
    if (index < 0 || index >= segments.size() || cycle <= 0)
        return;
    const QRectF plot = TTimelinePicture::PlotRect(rect());
    auto x = [&](int64_t ms) { return plot.left() + plot.width() * double(ms) / double(cycle); };
    const TTimelineSegment &s = segments.at(index);
    QRectF marked(QPointF(x(s.FadeStart), plot.top()), QPointF(x(s.End), plot.bottom()));
    if (marked.width() < 2)
        marked.setWidth(2);
    painter.fillRect(marked, QColor(0, 120, 215, 40));
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 1, Qt::DashLine));
        painter.drawRect(marked.adjusted(0, 0, -1, -1));
    }
}

void TGeneratePreview::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const TTimelinePicture picture(*m_timeline, m_texts);
    if (m_chosen)
        m_chosen(m_timeline->SceneAt(picture.TimeAt(rect(), event->position().x())));
}

void TGeneratePreview::keyPressEvent(QKeyEvent *event)
{
    const int count = int(m_timeline->Segments().size());
    int next = m_shown;
    switch (event->key()) {
    case Qt::Key_Left:
        next = m_shown - 1;
        break;
    case Qt::Key_Right:
        next = m_shown + 1;
        break;
    case Qt::Key_Home:
        next = 1;
        break;
    case Qt::Key_End:
        next = count;
        break;
    default:
        return QWidget::keyPressEvent(event);
    }
    if (m_chosen && next >= 1 && next <= count)
        m_chosen(next);
}

// ---- the dialog

namespace {

QColor colourOf(const TBarColour &c)
{
    return QColor(c.Red, c.Green, c.Blue);
}

// Each control is named for assistive technology by its label, which adds only the colon.
template <class Control>
Control *labelled(QFormLayout *form, Control *control, const char *name, const QString &label)
{
    control->setObjectName(QLatin1String(name));
    control->setAccessibleName(label);
    form->addRow(label + u':', control);
    return control;
}

} // namespace

TGenerateDialog::TGenerateDialog(QWidget *parent, const TCaptions &captions, TDialogs &dialogs,
                                 const TGenerateSettings &initial)
    : QDialog(parent), m_captions(captions),
      m_dialogs(dialogs), m_colours{initial.From, initial.To},
      m_steps{std::clamp(initial.FadeStep, 0, 254), std::clamp(initial.HoldStep, 1, 254)}
{
    setObjectName(u"GenerateDialog"_s);
    setWindowTitle(captions.GenerateTitle);
    auto *grid = new QGridLayout(this);
    auto *form = new QFormLayout;
    grid->addLayout(form, 0, 0);

    cbbPattern = labelled(form, new QComboBox(this), "cbbPattern", captions.GeneratePattern);
    for (const QString &pattern : captions.GeneratePatterns)
        cbbPattern->addItem(pattern);
    cbbPattern->setCurrentIndex(std::clamp(int(initial.Pattern), 0, 2));

    spnCount = labelled(form, new QSpinBox(this), "spnCount", captions.GenerateCount);
    spnCount->setRange(TGenerateSettings::MinCount, TGenerateSettings::MaxCount);
    spnCount->setValue(initial.Count);

    const std::array<QString, 2> colourLabels{captions.GenerateFrom, captions.GenerateTo};
    const std::array<const char *, 2> colourNames{"btnFrom", "btnTo"};
    for (int k = 0; k < 2; ++k) {
        btnColour[size_t(k)] =
            labelled(form, new QPushButton(this), colourNames[size_t(k)], colourLabels[size_t(k)]);
        showColour(k);
        connect(btnColour[size_t(k)], &QPushButton::clicked, this, [this, k] { PickColour(k); });
    }

    // Each typed time with the step it gives below it, as "Set fade and hold…" shows it.
    const std::array<QString, 2> timeLabels{captions.GenerateFade, captions.GenerateHold};
    const std::array<const char *, 2> timeNames{"edtFade", "edtHold"};
    for (size_t k = 0; k < 2; ++k) {
        m_times[k] = AddTypedTimeField(this, form, timeNames[k], timeLabels[k] + u':',
                                       timeLabels[k], m_steps[k], k == 0 ? 0 : 1, captions);
        edtTime[k] = m_times[k].Edit;
        lblTime[k] = m_times[k].Result;
    }

    cbbBars = labelled(form, new QComboBox(this), "cbbBars", captions.GenerateBars);
    cbbBars->addItems({captions.AllBars, captions.UpperBars, captions.LowerBars});
    cbbBars->setCurrentIndex(std::clamp(initial.Bars, 0, 2));

    spnWhite = labelled(form, new TLevelSpinBox(this), "spnWhite", captions.WhiteLabel);
    spnWhite->setRange(0, sceneedit::SliderMax);
    spnWhite->setValue(initial.White);

    Picture = new TVL60_Graphic(this);
    Picture->setObjectName(u"Picture"_s);
    Picture->setAccessibleName(captions.LuminairePicture);
    grid->addWidget(Picture, 0, 1, Qt::AlignTop | Qt::AlignRight);

    Preview = new TGeneratePreview(this, [this](int n) { showScene(n); });
    Preview->setObjectName(u"Preview"_s);
    Preview->setAccessibleName(captions.TimelineTitle);
    Preview->SetTexts(TimelineTextsIn(captions));
    grid->addWidget(Preview, 1, 0, 1, 2);
    grid->setRowStretch(1, 1);

    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Buttons->button(QDialogButtonBox::Cancel)->setText(captions.CancelButton);
    grid->addWidget(Buttons, 2, 0, 1, 2);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    connect(cbbPattern, &QComboBox::currentIndexChanged, this, &TGenerateDialog::refresh);
    connect(spnCount, &QSpinBox::valueChanged, this, &TGenerateDialog::refresh);
    for (QLineEdit *edit : edtTime)
        connect(edit, &QLineEdit::textChanged, this, &TGenerateDialog::refresh);
    connect(cbbBars, &QComboBox::currentIndexChanged, this, &TGenerateDialog::refresh);
    connect(spnWhite, &QSpinBox::valueChanged, this, &TGenerateDialog::refresh);
    refresh();
    FixDialogWidth(this);
    cbbPattern->setFocus();
}

std::optional<TGenerateSettings> TGenerateDialog::Settings() const
{
    if (!m_timeRead[0] || !m_timeRead[1])
        return std::nullopt;
    return fields();
}

TGenerateSettings TGenerateDialog::fields() const
{
    TGenerateSettings s;
    s.Pattern = TScenePattern(cbbPattern->currentIndex());
    s.Count = spnCount->value();
    s.From = m_colours[0];
    s.To = m_colours[1];
    s.FadeStep = m_steps[0];
    s.HoldStep = m_steps[1];
    s.Bars = cbbBars->currentIndex();
    s.White = spnWhite->value();
    return s;
}

void TGenerateDialog::PickColour(int which)
{
    const size_t k = size_t(which);
    const std::optional<QColor> picked = m_dialogs.pickColour(this, colourOf(m_colours[k]));
    if (!picked || !picked->isValid())
        return;
    // A part of 255 gives 254, as on the page.
    auto part = [](int value) { return std::clamp(value, 0, sceneedit::SliderMax); };
    m_colours[k] = {part(picked->red()), part(picked->green()), part(picked->blue())};
    showColour(which);
    refresh();
}

void TGenerateDialog::showColour(int which)
{
    const TBarColour &c = m_colours[size_t(which)];
    QPushButton *button = btnColour[size_t(which)];
    QPixmap swatch(24, 14);
    swatch.fill(colourOf(c));
    button->setIcon(QIcon(swatch));
    button->setText(u"%1, %2, %3"_s.arg(c.Red).arg(c.Green).arg(c.Blue));
}

void TGenerateDialog::refresh()
{
    for (size_t k = 0; k < 2; ++k) {
        const TTypedStep typed = m_times[k].Show(m_captions);
        m_timeRead[k] = typed.step.has_value();
        if (typed.step)
            m_steps[k] = *typed.step;
    }
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(m_timeRead[0] && m_timeRead[1]);

    // The colours belong to the gradient and the pulse; the wheel starts at red.
    const bool twoColours = TScenePattern(cbbPattern->currentIndex()) != TScenePattern::ColourWheel;
    for (QPushButton *button : btnColour)
        button->setEnabled(twoColours);

    // The preview keeps the last times read while one is being typed.
    m_preview.ReplaceScenes(GenerateScenes(fields()));
    showScene(std::clamp(Preview->Shown(), 1, m_preview.Count()));
}

void TGenerateDialog::showScene(int n)
{
    m_preview.GotoScene(n);
    const TScene &scene = m_preview.CurrentScene();
    Picture->SetUpperColour(sceneedit::UpperColour(scene));
    Picture->SetLowerColour(sceneedit::LowerColour(scene));
    Picture->SetWhiteColour(sceneedit::WhiteColour(scene.White));
    const auto percent = [](int value) { return QString::number(qRound(value * 100.0 / 254)); };
    Picture->setAccessibleDescription(
        fillIn(m_captions.PictureDescription,
               {percent(scene.RedUpper), percent(scene.GreenUpper), percent(scene.BlueUpper),
                percent(scene.RedLower), percent(scene.GreenLower), percent(scene.BlueLower),
                percent(scene.White)}));
    Preview->SetScenes(m_preview, m_preview.Current());
}

bool GenerateScenesInto(TSceneList &list, TDialogs &dialogs, QWidget *parent,
                        const TCaptions &captions)
{
    const TScene &shown = list.CurrentScene();
    TGenerateSettings initial;
    initial.FadeStep = shown.FadeStep;
    initial.HoldStep = shown.HoldStep;
    initial.Bars = shown.ColourRange;
    initial.White = shown.White;
    const std::optional<TGenerateSettings> chosen = dialogs.askGenerate(parent, captions, initial);
    if (!chosen)
        return false;
    list.ReplaceScenes(GenerateScenes(*chosen));
    return true;
}
