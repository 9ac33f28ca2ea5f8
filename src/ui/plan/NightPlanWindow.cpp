#include "ui/plan/NightPlanWindow.h"

#include "core/plan/PlanText.h"
#include "core/report/NightPlanChart.h"
#include "ui/common/Mnemonics.h"
#include "ui/files/Document.h"
#include "ui/preview/VL60_Graphics.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QTimeZone>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Paints through a function, so the window keeps the state and the pictures stay thin.
class TPaintedView : public QWidget
{
public:
    TPaintedView(QWidget *parent, std::function<void(QPainter &, const QRect &)> paint)
        : QWidget(parent), m_paint(std::move(paint))
    {
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        m_paint(p, rect());
    }

private:
    std::function<void(QPainter &, const QRect &)> m_paint;
};

constexpr std::array<int, 4> Speeds{1, 2, 4, 8}; // hours of the night per second

// The night plan's timer runs two playback steps a tick: its picture shows 20 frames a second
// at most, so ticking every 25 ms would only wake the program for frames nobody sees.
constexpr int StepsPerTick = 2;
constexpr int PlanTickMs = StepsPerTick * TPlayback::TickMs;

// The steps' colours come together: the last step that changed them wins.
TPlaybackView TickSteps(TPlayback &playback)
{
    TPlaybackView view;
    for (int i = 0; i < StepsPerTick; ++i) {
        const TPlaybackView step = playback.Tick();
        if (step.ColoursChanged)
            view = step;
    }
    return view;
}

uint32_t scaled(uint32_t colour, int level)
{
    const auto part = [&](int shift) { return ((colour >> shift) & 0xFF) * uint32_t(level) / 254; };
    return std::min<uint32_t>(part(0), 255) | std::min<uint32_t>(part(8), 255) << 8 |
           std::min<uint32_t>(part(16), 255) << 16;
}

} // namespace

TNightPlanWindow::TNightPlanWindow(QWidget *owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("NightPlanWindow"));
    build();
    resize(900, 720);
}

TNightPlanWindow::~TNightPlanWindow() = default;

void TNightPlanWindow::build()
{
    auto *layout = new QVBoxLayout(this);

    auto *source = new QGroupBox(this);
    auto *grid = new QGridLayout(source);
    m_typed = new QRadioButton(source);
    m_typed->setObjectName(QStringLiteral("planTyped"));
    m_sun = new QRadioButton(source);
    m_sun->setObjectName(QStringLiteral("planSun"));
    auto *group = new QButtonGroup(source);
    group->addButton(m_typed);
    group->addButton(m_sun);
    m_typed->setChecked(true);
    m_on = new QTimeEdit(QTime(18, 0), source);
    m_off = new QTimeEdit(QTime(6, 0), source);
    m_on->setDisplayFormat(QStringLiteral("HH:mm"));
    m_off->setDisplayFormat(QStringLiteral("HH:mm"));
    m_lat = new QLineEdit(QStringLiteral("48.137"), source);
    m_lon = new QLineEdit(QStringLiteral("11.575"), source);
    m_zone = new QComboBox(source);
    m_zone->setEditable(true);
    for (const QByteArray &id : QTimeZone::availableTimeZoneIds())
        m_zone->addItem(QString::fromUtf8(id));
    m_zone->setCurrentText(QString::fromUtf8(QTimeZone::systemTimeZoneId()));
    m_date = new QDateEdit(QDate::currentDate(), source);
    m_date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_date->setCalendarPopup(true);
    m_onOffset = new QSpinBox(source);
    m_offOffset = new QSpinBox(source);
    m_on->setObjectName(QStringLiteral("planOn"));
    m_off->setObjectName(QStringLiteral("planOff"));
    m_lat->setObjectName(QStringLiteral("planLatitude"));
    m_lon->setObjectName(QStringLiteral("planLongitude"));
    m_zone->setObjectName(QStringLiteral("planZone"));
    m_date->setObjectName(QStringLiteral("planDate"));
    m_onOffset->setObjectName(QStringLiteral("planOnOffset"));
    m_offOffset->setObjectName(QStringLiteral("planOffOffset"));
    for (QSpinBox *box : {m_onOffset, m_offOffset})
        box->setRange(-720, 720);
    const auto label = [&](QWidget *buddy) {
        auto *l = new QLabel(source);
        l->setBuddy(buddy);
        return l;
    };
    m_onLabel = label(m_on);
    m_offLabel = label(m_off);
    m_latLabel = label(m_lat);
    m_lonLabel = label(m_lon);
    m_zoneLabel = label(m_zone);
    m_dateLabel = label(m_date);
    m_onOffsetLabel = label(m_onOffset);
    m_offOffsetLabel = label(m_offOffset);
    for (QLabel *l : {m_onLabel, m_offLabel, m_latLabel, m_lonLabel, m_zoneLabel, m_dateLabel,
                      m_onOffsetLabel, m_offOffsetLabel})
        l->setObjectName(l->buddy()->objectName() + QStringLiteral("Label"));
    grid->addWidget(m_typed, 0, 0, 1, 2);
    grid->addWidget(m_onLabel, 1, 0);
    grid->addWidget(m_on, 1, 1);
    grid->addWidget(m_offLabel, 2, 0);
    grid->addWidget(m_off, 2, 1);
    grid->addWidget(m_sun, 0, 2, 1, 4);
    grid->addWidget(m_latLabel, 1, 2);
    grid->addWidget(m_lat, 1, 3);
    grid->addWidget(m_lonLabel, 2, 2);
    grid->addWidget(m_lon, 2, 3);
    grid->addWidget(m_zoneLabel, 3, 2);
    grid->addWidget(m_zone, 3, 3);
    grid->addWidget(m_dateLabel, 1, 4);
    grid->addWidget(m_date, 1, 5);
    grid->addWidget(m_onOffsetLabel, 2, 4);
    grid->addWidget(m_onOffset, 2, 5);
    grid->addWidget(m_offOffsetLabel, 3, 4);
    grid->addWidget(m_offOffset, 3, 5);
    layout->addWidget(source);

    m_chart = new TPaintedView(this, [this](QPainter &p, const QRect &r) {
        plan::PaintNightChart(p, r, m_night, m_work.Sequences, m_words);
    });
    m_chart->setObjectName(QStringLiteral("planChart"));
    m_chart->setMinimumHeight(200);
    layout->addWidget(m_chart, 3);
    m_legend = new QLabel(this);
    m_legend->setTextFormat(Qt::RichText);
    layout->addWidget(m_legend);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("planSummary"));
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    layout->addWidget(m_summary);

    m_yearHeading = new QLabel(this);
    layout->addWidget(m_yearHeading);
    m_yearView = new TPaintedView(this, [this](QPainter &p, const QRect &r) {
        if (!m_haveYear) {
            p.fillRect(r, palette().window());
            return;
        }
        // Drawn again only when the year or the size changed: a repaint around it is cheap.
        if (m_yearImage.size() != r.size() || m_yearImageStale) {
            m_yearImage = plan::YearPicture(m_work.Basic, m_year, zone(), r.size(), m_words);
            m_yearImageStale = false;
        }
        p.drawImage(r.topLeft(), m_yearImage);
    });
    m_yearView->setObjectName(QStringLiteral("planYear"));
    m_yearView->setMinimumHeight(120);
    layout->addWidget(m_yearView, 2);
    m_yearSummary = new QLabel(this);
    m_yearSummary->setObjectName(QStringLiteral("planYearSummary"));
    m_yearSummary->setWordWrap(true);
    layout->addWidget(m_yearSummary);

    auto *playRow = new QHBoxLayout;
    m_play = new QPushButton(this);
    m_play->setObjectName(QStringLiteral("planPlay"));
    m_speed = new QComboBox(this);
    m_speedLabel = new QLabel(this);
    m_speedLabel->setBuddy(m_speed);
    m_speedLabel->setObjectName(QStringLiteral("planSpeedLabel"));
    m_clockLabel = new QLabel(this);
    m_clockLabel->setObjectName(QStringLiteral("planClock"));
    m_picture = new TVL60_Graphic(this);
    m_picture->move(0, 0);
    // Dark until the night plays.
    m_picture->SetUpperColour(0);
    m_picture->SetLowerColour(0);
    m_picture->SetWhiteColour(0);
    auto *playColumn = new QVBoxLayout;
    playColumn->addWidget(m_play);
    playColumn->addWidget(m_speedLabel);
    playColumn->addWidget(m_speed);
    playColumn->addWidget(m_clockLabel);
    playColumn->addStretch();
    playRow->addLayout(playColumn);
    playRow->addWidget(m_picture);
    m_note = new QLabel(this);
    m_note->setWordWrap(true);
    playRow->addWidget(m_note, 1);
    layout->addLayout(playRow);

    m_timer = new QTimer(this);
    m_timer->setInterval(PlanTickMs);
    connect(m_timer, &QTimer::timeout, this, &TNightPlanWindow::PlayTick);
    connect(m_play, &QPushButton::clicked, this, [this] { Playing() ? Stop() : Play(); });

    const auto changed = [this] { recompute(); };
    connect(m_typed, &QRadioButton::toggled, this, changed);
    connect(m_on, &QTimeEdit::timeChanged, this, changed);
    connect(m_off, &QTimeEdit::timeChanged, this, changed);
    connect(m_lat, &QLineEdit::textChanged, this, changed);
    connect(m_lon, &QLineEdit::textChanged, this, changed);
    connect(m_zone, &QComboBox::currentTextChanged, this, changed);
    connect(m_date, &QDateEdit::dateChanged, this, changed);
    connect(m_onOffset, &QSpinBox::valueChanged, this, changed);
    connect(m_offOffset, &QSpinBox::valueChanged, this, changed);
    SetCaptions(captionsFor(QStringLiteral("English")));
}

QTimeZone TNightPlanWindow::zone() const
{
    if (m_typed->isChecked())
        return QTimeZone::systemTimeZone();
    return QTimeZone(m_zone->currentText().trimmed().toUtf8());
}

void TNightPlanWindow::SetCaptions(const TCaptions &captions)
{
    m_words = captions;
    setWindowTitle(captions.PlanTitle);
    setAccessibleName(captions.PlanTitle);
    m_typed->setText(captions.PlanSourceTimes);
    m_sun->setText(captions.PlanSourceSun);
    m_onLabel->setText(captions.PlanSwitchOn);
    m_offLabel->setText(captions.PlanSwitchOff);
    m_latLabel->setText(captions.PlanLatitude);
    m_lonLabel->setText(captions.PlanLongitude);
    m_zoneLabel->setText(captions.PlanZone);
    m_dateLabel->setText(captions.PlanDate);
    m_onOffsetLabel->setText(captions.PlanOnOffset);
    m_offOffsetLabel->setText(captions.PlanOffOffset);
    m_speedLabel->setText(captions.PlanSpeed);
    const int speed = std::max(0, m_speed->currentIndex());
    m_speed->clear();
    for (int s : Speeds)
        m_speed->addItem(fillIn(captions.PlanSpeedItem, {QString::number(s)}));
    m_speed->setCurrentIndex(speed);
    m_note->setText(captions.PlanPreviewNote);
    // The clock's label keeps its size while its text changes: a label of fixed size asks for
    // no new layout of the window, and nothing around it is painted again.
    int clockWidth = 0;
    for (plan::TState s :
         {plan::TState::PowerOn, plan::TState::Reduction1, plan::TState::Reduction2})
        clockWidth =
            std::max(clockWidth, m_clockLabel->fontMetrics().horizontalAdvance(
                                     QStringLiteral("00:00  ") + plan::StateName(s, captions)));
    m_clockLabel->setFixedSize(clockWidth + 8, m_clockLabel->fontMetrics().height());
    QString legend;
    for (plan::TState s :
         {plan::TState::PowerOn, plan::TState::Reduction1, plan::TState::Reduction2})
        legend +=
            QStringLiteral("<span style=\"color:%1\">&#9632;</span>&nbsp;%2&nbsp;&nbsp; ")
                .arg(plan::StateColour(s).name(), plan::StateName(s, captions).toHtmlEscaped());
    m_legend->setText(legend);
    m_chart->setAccessibleName(captions.PlanChartName);
    m_yearView->setAccessibleName(captions.PlanYearName);
    for (auto [edit, name] :
         std::initializer_list<std::pair<QWidget *, QString>>{{m_on, captions.PlanSwitchOn},
                                                              {m_off, captions.PlanSwitchOff},
                                                              {m_lat, captions.PlanLatitude},
                                                              {m_lon, captions.PlanLongitude},
                                                              {m_zone, captions.PlanZone},
                                                              {m_date, captions.PlanDate},
                                                              {m_onOffset, captions.PlanOnOffset},
                                                              {m_offOffset, captions.PlanOffOffset},
                                                              {m_speed, captions.PlanSpeed}})
        edit->setAccessibleName(name);
    showPlayState();
    recompute();
}

void TNightPlanWindow::ShowPlace(const plan::TSunSwitch &sunSwitch)
{
    m_lat->setText(QString::number(sunSwitch.Place.Latitude, 'f', 4));
    m_lon->setText(QString::number(sunSwitch.Place.Longitude, 'f', 4));
    m_zone->setCurrentText(QString::fromUtf8(sunSwitch.Place.Zone.id()));
    m_onOffset->setValue(sunSwitch.OnOffsetMin);
    m_offOffset->setValue(sunSwitch.OffOffsetMin);
    m_sun->setChecked(true);
}

std::optional<plan::TSunSwitch> TNightPlanWindow::ChosenPlace() const
{
    if (!m_sun->isChecked())
        return std::nullopt;
    const auto lat = plan::ParseDegrees(m_lat->text(), 90.0);
    const auto lon = plan::ParseDegrees(m_lon->text(), 180.0);
    const plan::TSunSwitch s{
        {lat.value_or(0), lon.value_or(0), zone()}, m_onOffset->value(), m_offOffset->value()};
    if (!lat || !lon || !s.Place.Valid())
        return std::nullopt;
    return s;
}

void TNightPlanWindow::SetWork(const Work &work)
{
    m_work = work;
    recompute();
}

void TNightPlanWindow::recompute()
{
    if (!m_words.PlanTitle.size())
        return;
    const bool typed = m_typed->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{m_on, m_off, m_onLabel, m_offLabel})
        w->setEnabled(typed);
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_lat, m_lon, m_zone, m_date, m_onOffset, m_offOffset, m_latLabel, m_lonLabel,
             m_zoneLabel, m_dateLabel, m_onOffsetLabel, m_offOffsetLabel})
        w->setEnabled(!typed);

    QStringList lines;
    m_haveYear = false;
    m_night = {};
    if (typed) {
        const auto [on, off] =
            plan::FixedNight(m_date->date(), m_on->time(), m_off->time(), zone());
        m_night = plan::PlanNight(m_work.Basic, m_work.Assign, on, off);
        lines = plan::NightLines(m_night, m_words);
        m_year = plan::PlanYearFixed(m_work.Basic, m_on->time(), m_off->time(), zone(),
                                     m_date->date().year());
        m_haveYear = true;
    } else {
        const auto lat = plan::ParseDegrees(m_lat->text(), 90.0);
        const auto lon = plan::ParseDegrees(m_lon->text(), 180.0);
        const plan::TSunSwitch sunSwitch{
            {lat.value_or(0), lon.value_or(0), zone()}, m_onOffset->value(), m_offOffset->value()};
        if (lat && lon && sunSwitch.Place.Valid()) {
            const plan::TSwitchNight night = plan::SwitchNight(sunSwitch, m_date->date());
            const QString day = m_date->date().toString(Qt::ISODate);
            if (night.Kind == plan::TSunNightKind::Night) {
                m_night = plan::PlanNight(m_work.Basic, m_work.Assign, night.On, night.Off);
                lines = plan::NightLines(m_night, m_words);
            } else {
                lines << fillIn(night.Kind == plan::TSunNightKind::PolarDay
                                    ? m_words.PlanPolarDay
                                    : m_words.PlanPolarNight,
                                {day});
            }
            m_year = plan::PlanYear(m_work.Basic, sunSwitch, m_date->date().year());
            m_haveYear = true;
        }
    }
    m_summary->setText(lines.join(u'\n'));
    m_yearHeading->setText(
        fillIn(m_words.PlanYearHeading, {QString::number(m_date->date().year())}));
    if (m_haveYear) {
        const plan::TPlace place{plan::ParseDegrees(m_lat->text(), 90).value_or(0),
                                 plan::ParseDegrees(m_lon->text(), 180).value_or(0), zone()};
        QStringList year = plan::YearLines(m_year, place, m_words);
        if (typed)
            year.removeFirst(); // the place means nothing for typed times
        m_yearSummary->setText(year.join(u'\n'));
    } else {
        m_yearSummary->clear();
    }
    m_yearImageStale = true;
    m_chart->update();
    m_yearView->update();
    // A night that changes while it plays goes on at the same clock time, if it has it.
    if (Playing() && m_night.Segments.isEmpty())
        Stop();
    else if (Playing())
        takeNight();
}

bool TNightPlanWindow::Playing() const
{
    return m_timer->isActive();
}

void TNightPlanWindow::Play()
{
    if (m_night.Segments.isEmpty())
        return;
    takeNight();
    m_clockMs = m_onMs;
    m_playingSequence = -1;
    m_playingLevel = -1;
    m_timer->start();
    showPlayState();
    PlayTick();
}

void TNightPlanWindow::takeNight()
{
    m_onMs = m_night.On.toMSecsSinceEpoch();
    m_offMs = m_night.Off.toMSecsSinceEpoch();
    m_segmentEnds.clear();
    for (const plan::TSegment &seg : m_night.Segments)
        m_segmentEnds.append(seg.To.toMSecsSinceEpoch());
    m_shownStep = -1;
    m_playingSequence = -1;
    m_playingLevel = -1;
}

void TNightPlanWindow::Stop()
{
    m_timer->stop();
    m_playback.Stop();
    m_playingSequence = -1;
    m_picture->SetUpperColour(0);
    m_picture->SetLowerColour(0);
    m_picture->SetWhiteColour(0);
    showPlayState();
}

void TNightPlanWindow::showPlayState()
{
    m_play->setText(Playing() ? m_words.PlanStop : m_words.PlanPlay);
    ApplyMnemonics(this, Mnemonics(), m_words);
    if (!Playing()) {
        m_clockLabel->clear();
        m_shownClock.clear();
    }
}

void TNightPlanWindow::PlayTick()
{
    if (m_night.Segments.isEmpty())
        return;
    const int speed = Speeds[size_t(std::clamp(m_speed->currentIndex(), 0, 3))];
    // Each tick moves the night's clock by speed hours per second of playing.
    const qint64 stepMs = qint64(PlanTickMs) * 3600 * speed;
    if (m_clockMs >= m_offMs)
        m_clockMs = m_onMs;
    qsizetype index = 0;
    while (index + 1 < m_segmentEnds.size() && m_clockMs >= m_segmentEnds.at(index))
        ++index;
    const plan::TSegment *now = &m_night.Segments.at(index);
    TPlaybackView view;
    if (now->Sequence != m_playingSequence) {
        m_playingSequence = now->Sequence;
        if (now->Sequence >= 1 && now->Sequence <= Work::SequenceCount)
            view = m_playback.Play(m_work.Sequences[size_t(now->Sequence - 1)]);
        else
            m_playback.Stop();
        view.ColoursChanged = true;
    } else if (m_playback.IsPlaying()) {
        view = TickSteps(m_playback);
    }
    if (now->Level != m_playingLevel) {
        m_playingLevel = now->Level;
        if (!view.ColoursChanged) {
            // The same colours at another level.
            view.ColoursChanged = true;
            view.Upper = m_sequenceColours[0];
            view.Lower = m_sequenceColours[1];
            view.White = m_sequenceColours[2];
        }
    }
    if (view.ColoursChanged) {
        // Without a sequence the luminaire shows white at the level.
        if (m_playback.IsPlaying())
            m_sequenceColours = {view.Upper, view.Lower, view.White};
        else
            m_sequenceColours = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
        m_picture->SetUpperColour(scaled(m_sequenceColours[0], now->Level));
        m_picture->SetLowerColour(scaled(m_sequenceColours[1], now->Level));
        m_picture->SetWhiteColour(scaled(m_sequenceColours[2], now->Level));
    }
    // The clock shows quarter hours at one hour per second (coarser when faster), so its
    // label, and what assistive technology is told, changes four times a second, not with
    // every tick.
    const qint64 shownStepMs = qint64(15 * 60 * 1000) * speed;
    const qint64 step = (m_clockMs - m_onMs) / shownStepMs;
    if (step != m_shownStep) {
        m_shownStep = step;
        const QDateTime shown = m_night.On.addMSecs(step * shownStepMs);
        const QString clock = shown.toString(QStringLiteral("HH:mm")) + QStringLiteral("  ") +
                              plan::StateName(now->State, m_words);
        if (clock != m_shownClock) {
            m_shownClock = clock;
            m_clockLabel->setText(clock);
        }
    }
    m_clockMs += stepMs;
}

QDateTime TNightPlanWindow::PlayClock() const
{
    return QDateTime::fromMSecsSinceEpoch(m_clockMs, m_night.On.timeZone());
}

void TNightPlanWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TNightPlanWindow::hideEvent(QHideEvent *event)
{
    Stop();
    if (const auto place = ChosenPlace(); place && PlaceChosen)
        PlaceChosen(*place);
    QWidget::hideEvent(event);
}

TNightPlanWindow *ShowNightPlan(TDocument &document, QWidget *owner, const TCaptions &captions,
                                TWindowPlace where)
{
    auto *window = owner->findChild<TNightPlanWindow *>(QString(), Qt::FindDirectChildrenOnly);
    if (!window) {
        window = new TNightPlanWindow(owner);
        const auto follow = [&document, window] { window->SetWork(document.work()); };
        QObject::connect(&document, &TDocument::workChanged, window, follow);
        QObject::connect(&document, &TDocument::workReplaced, window, follow);
        QObject::connect(&document, &TDocument::workRestored, window, follow);
        if (const auto place = document.keptPlace())
            window->ShowPlace(*place);
        window->PlaceChosen = [&document](const plan::TSunSwitch &place) {
            document.keepPlace(place);
        };
        (new TPlaceKeeper(*window, std::move(where)))->PlaceOnce();
    }
    window->SetCaptions(captions);
    window->SetWork(document.work());
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
