#include "ui/app/Lumetrytool.h"

#include "ui/app/WidgetDialogs.h"
#include "ui/app/Info.h"
#include "ui/app/Question.h"
#include "ui/app/Splashsceen.h"
#include "core/app/WindowLayout.h"
#include "core/app/WindowPlacement.h"
#include "ui/app/WindowRules.h"
#include "ui/basic/Basic_frm.h"
#include "ui/sequences/TabFrame.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QScreen>
#include <QSet>
#include <QShortcut>
#include <QTabBar>
#include <QTimer>
#include <QTranslator>

TFrm_VX_Lum *Frm_VX_Lum = nullptr;

namespace {

const char *const TabNames[] = {"tsGeneral", "tsSequence1", "tsSequence2", "tsSequence3"};

QString withoutHotkeys(QString caption)
{
    return caption.remove(u'&');
}

// Menu texts show "&" literally; the real name travels in the action's data.
QString menuText(const QString &name)
{
    QString text = name;
    return text.replace(u'&', QStringLiteral("&&"));
}

QAction *namedAction(QMenu *menu, const char *name, const QString &text)
{
    QAction *action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    return action;
}

QMenu *namedMenu(QWidget *parent, const char *name)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

// The bounds of a page's controls by object name; the layout knows them by no other means.
// Only direct children are placed: their bounds are in the page's coordinates.
QList<QWidget *> namedControls(const QWidget *page)
{
    QList<QWidget *> controls;
    for (QWidget *w : page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (!w->objectName().isEmpty())
            controls << w;
    return controls;
}

ControlBounds boundsOf(const QList<QWidget *> &controls)
{
    ControlBounds bounds;
    for (const QWidget *w : controls)
        if (!bounds.contains(w->objectName()))
            bounds.insert(w->objectName(), w->geometry());
    return bounds;
}

void applyBounds(const QList<QWidget *> &controls, const ControlBounds &placed)
{
    QSet<QString> done;
    for (QWidget *w : controls) {
        const QString &name = w->objectName();
        if (done.contains(name))
            continue;
        done.insert(name);
        const auto it = placed.constFind(name);
        if (it == placed.cend())
            continue;
        QRect bounds = *it;
        // A caption is never cut off: where the fonts at hand need more room than the place
        // the layout gives, the label grows to the right and downwards.
        if (const auto *label = qobject_cast<const QLabel *>(w);
            label && label->pixmap().isNull() && !label->text().isEmpty()) {
            const QSize needed = label->sizeHint();
            bounds.setWidth(std::max(bounds.width(), needed.width()));
            bounds.setHeight(std::max(bounds.height(), needed.height()));
        }
        if (bounds != w->geometry())
            w->setGeometry(bounds);
    }
}

} // namespace

TFrm_VX_Lum::TFrm_VX_Lum(const QStringList &arguments, const QString &configPath,
                         std::shared_ptr<TDialogs> dialogs, QWidget *parent)
    : QMainWindow(parent), m_configPath(configPath), m_dialogs(std::move(dialogs))
{
    Frm_VX_Lum = this;
    if (!m_dialogs)
        m_dialogs = std::make_shared<WidgetDialogs>();
    Terminate = [] { QCoreApplication::quit(); };

    setObjectName(QStringLiteral("Frm_VX_Lum"));
    setWindowTitle(QStringLiteral("Halvor Vantix Lumetry Tool"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 251, 240));
    setPalette(pal);
    setAutoFillBackground(true);
    QFont defaultFont(QStringLiteral("Tahoma"));
    defaultFont.setPixelSize(11);
    setFont(defaultFont);
    setWindowIcon(QIcon(QStringLiteral(":/ProgramIcon.png")));
    move(360, 0);
    resize(795, 1008);

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    setCentralWidget(m_client);

    buildMenus();
    buildShortcuts();

    SplashTimer = new QTimer(this);
    SplashTimer->setObjectName(QStringLiteral("SplashTimer"));
    SplashTimer->setInterval(2000);
    SplashTimer->setSingleShot(true);
    connect(SplashTimer, &QTimer::timeout, this, &TFrm_VX_Lum::SplashTimerTimer);

    m_frameWatch = new QTimer(this);
    m_frameWatch->setInterval(50);
    connect(m_frameWatch, &QTimer::timeout, this, [this, ticks = 0]() mutable {
        frameMaybeChanged();
        if (!m_pendingOuter || ++ticks >= 100)
            m_frameWatch->stop();
    });

    // 1. The project file named on the command line, opened at the end of start-up.
    if (!arguments.isEmpty())
        StartFile = arguments.first();

    // 2., 3. Splash and timer.
    SplashForm = new TSplashscreen(this);
    SplashForm->show();
    SplashTimer->start();

    // 4. The tab bar: a row of tabs only; the pages are siblings below it.
    pgc1 = new QTabBar(m_client);
    pgc1->setObjectName(QStringLiteral("pgc1"));
    pgc1->setExpanding(false);
    pgc1->setDrawBase(true);
    const QStringList designCaptions{QStringLiteral("General Settings"),
                                     QStringLiteral("Sequence 1"), QStringLiteral("Sequence2"),
                                     QStringLiteral("Sequence3")};
    for (int i = 0; i < 4; ++i) {
        pgc1->addTab(designCaptions[i]);
        pgc1->setTabData(i, QLatin1String(TabNames[i]).toString());
    }
    pgc1->setCurrentIndex(0);
    SequenceIndex = pgc1->currentIndex() - 1;
    connect(pgc1, &QTabBar::currentChanged, this, &TFrm_VX_Lum::pgc1Change);

    // 5., 6. The pages.
    for (int i = 0; i < 3; ++i) {
        auto *frame = new TFrame1(CurrentWork, i, *m_dialogs, m_client);
        frame->setObjectName(QStringLiteral("Tessel_%1").arg(i));
        frame->hide();
        connect(frame, &TFrame1::AssignmentChanged, this, &TFrm_VX_Lum::ShowAssignmentPanels);
        connect(frame, &TFrame1::WorkEdited, this,
                [this, i](const QString &controlKey) { RecordEdit(i, controlKey); });
        connect(frame, &TFrame1::PlaybackChanged, this, [this, i](bool playing) {
            EnableFileMenus(!playing);
            EnableEditing(!playing);
            if (!playing)
                RecordEdit(i); // Stop shows scene 1: where an undo comes back to
        });
        SequenceFrames[size_t(i)] = frame;
    }
    BasicFrame = new TFrame2(CurrentWork, m_client);
    BasicFrame->setObjectName(QStringLiteral("morva_"));
    connect(BasicFrame, &TFrame2::AssignmentChanged, this, &TFrm_VX_Lum::ShowAssignmentPanels);
    connect(BasicFrame, &TFrame2::WorkEdited, this,
            [this](const QString &controlKey) { RecordEdit(-1, controlKey); });
    layoutPages();
}

TFrm_VX_Lum::~TFrm_VX_Lum()
{
    if (Frm_VX_Lum == this)
        Frm_VX_Lum = nullptr;
}

void TFrm_VX_Lum::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    Datei1 = namedMenu(bar, "Datei1");
    mnuNeu = namedAction(Datei1, "mnuNeu", QStringLiteral("New"));
    ffnen2 = namedAction(Datei1, "ffnen2", QStringLiteral("Open"));
    Speichern1 = namedAction(Datei1, "Speichern1", QStringLiteral("Save"));
    mnuReport = namedAction(Datei1, "mnuReport", QStringLiteral("Report (PDF)\u2026"));
    connect(mnuReport, &QAction::triggered, this, &TFrm_VX_Lum::mnuReportClick);
    Beenden1 = namedAction(Datei1, "Beenden1", QStringLiteral("Quit"));
    connect(mnuNeu, &QAction::triggered, this, &TFrm_VX_Lum::mnuNeuClick);
    connect(ffnen2, &QAction::triggered, this, &TFrm_VX_Lum::oeffnen2Click);
    connect(Speichern1, &QAction::triggered, this, &TFrm_VX_Lum::Speichern1Click);
    connect(Beenden1, &QAction::triggered, this, &TFrm_VX_Lum::Beenden1Click);
    bar->addMenu(Datei1);

    buildEditMenu();
    bar->addMenu(mnuEdit);

    mniDevice = namedMenu(bar, "mniDevice");
    bar->addMenu(mniDevice);

    ImportExport1 = namedMenu(bar, "ImportExport1");
    Importfrom1 = namedMenu(ImportExport1, "Importfrom1");
    Vantix1 = namedAction(Importfrom1, "Vantix1", QStringLiteral("Vantix"));
    ImportFurther = {Importfrom1->addAction(QStringLiteral("Vantix Lite")),
                     Importfrom1->addAction(QStringLiteral("Vantix Net"))};
    connect(Vantix1, &QAction::triggered, this, &TFrm_VX_Lum::Vantix1Click);
    ImportExport1->addMenu(Importfrom1);
    Exportierennach1 = namedMenu(ImportExport1, "Exportierennach1");
    Vantix2 = namedAction(Exportierennach1, "Vantix2", QStringLiteral("Vantix"));
    ExportFurther = {Exportierennach1->addAction(QStringLiteral("Vantix Lite")),
                     Exportierennach1->addAction(QStringLiteral("Vantix Net"))};
    connect(Vantix2, &QAction::triggered, this, &TFrm_VX_Lum::Vantix2Click);
    ImportExport1->addMenu(Exportierennach1);
    for (QAction *a : ImportFurther)
        a->setEnabled(false);
    for (QAction *a : ExportFurther)
        a->setEnabled(false);
    bar->addMenu(ImportExport1);

    mnuLanguage = namedMenu(bar, "mnuLanguage");
    bar->addMenu(mnuLanguage);

    Hilfe1 = namedMenu(bar, "Hilfe1");
    About1 = namedAction(Hilfe1, "About1", QStringLiteral("Information"));
    Bedienungsanleitung1 =
        namedAction(Hilfe1, "Bedienungsanleitung1", QStringLiteral("User manual"));
    connect(About1, &QAction::triggered, this, &TFrm_VX_Lum::About1Click);
    connect(Bedienungsanleitung1, &QAction::triggered, this,
            &TFrm_VX_Lum::Bedienungsanleitung1Click);
    bar->addMenu(Hilfe1);
}

void TFrm_VX_Lum::SplashTimerTimer()
{
    if (m_started)
        return;
    m_started = true;
    SplashTimer->stop();
    delete SplashForm;
    SplashForm = nullptr;

    QuestionForm = new TFrm_Question(this);
    QuestionForm->hide();
    InfoForm = new TFrm_Info(*m_dialogs, this);
    InfoForm->hide();

    ConfigReadWrite(QStringLiteral("Read"));

    // The saved geometry is the outer one; the frame is often known only after show(), so it
    // is applied now as far as it can be and again when the frame arrives.
    m_pendingOuter =
        QRect(QPoint(Device.PosX, Device.PosY), ResizeRule(QSize(Device.Width, Device.Height)));
    placeOuter(*m_pendingOuter);
    show();
    mnuNeu->setEnabled(true);
    Importfrom1->setEnabled(true);
    for (QAction *a : ImportFurther)
        a->setEnabled(false);
    for (QAction *a : ExportFurther)
        a->setEnabled(false);
    frameMaybeChanged();
    // Some window managers report the frame without moving or resizing the client.
    if (m_pendingOuter)
        m_frameWatch->start();

    for (TFrame1 *frame : SequenceFrames)
        frame->hide();
    BasicFrame->show();
    layoutPages();

    LoadStandardValues();
    if (!StartFile.isEmpty())
        OpenProjectFile(StartFile);
    startHistory();
}

ConfigState TFrm_VX_Lum::configState() const
{
    ConfigState s;
    s.Language = Language;
    s.SelectedDevice = SelectedDevice;
    s.UserGuideFile = UserGuideFile;
    s.DeviceNames = DeviceNames;
    s.DeviceGTINs = DeviceGTINs;
    s.Device = Device;
    return s;
}

void TFrm_VX_Lum::takeConfigState(const ConfigState &s)
{
    Language = s.Language;
    SelectedDevice = s.SelectedDevice;
    UserGuideFile = s.UserGuideFile;
    DeviceNames = s.DeviceNames;
    DeviceGTINs = s.DeviceGTINs;
    Device = s.Device;
}

void TFrm_VX_Lum::ConfigReadWrite(const QString &mode)
{
    if (mode == u"Read") {
        ConfigState state = configState();
        const ConfigReadResult result =
            readConfiguration(m_configPath, state, [this](const QStringList &languages) {
                return m_dialogs->askLanguage(QuestionForm, languages);
            });
        takeConfigState(state);
        rebuildLanguageMenu();
        rebuildDeviceMenu();
        commonTail();
        if (!result.writeError.isEmpty())
            m_dialogs->showMessage(this,
                                   Captions.ConfigWriteError.arg(m_configPath, result.writeError));
        if (!result.conversionErrors.isEmpty()) {
            QStringList lines;
            for (const ConfigError &e : result.conversionErrors)
                lines << Captions.ConfigValueError.arg(e.file, e.section, e.key, e.text);
            m_dialogs->showMessage(this, lines.join(QStringLiteral("\r\n\r\n")));
        }
        return;
    }
    const auto error = writeConfiguration(m_configPath, configState());
    commonTail();
    if (error)
        m_dialogs->showMessage(this, Captions.ConfigWriteError.arg(m_configPath, *error));
}

void TFrm_VX_Lum::commonTail()
{
    ApplyCaptions(Language);
    loadQtTranslations(Language);
    pgc1->setVisible(Device.RGB == 1);
    layoutPages();
}

void TFrm_VX_Lum::rebuildLanguageMenu()
{
    mnuLanguage->clear();
    for (const QString &language : std::as_const(Device.Available_Languages)) {
        QAction *action = mnuLanguage->addAction(menuText(language));
        action->setData(language);
        action->setCheckable(true);
        action->setChecked(
            withoutHotkeys(language).compare(withoutHotkeys(Language), Qt::CaseInsensitive) == 0);
        connect(action, &QAction::triggered, this,
                [this, language] { mnuLanguageClick(language); });
    }
}

void TFrm_VX_Lum::rebuildDeviceMenu()
{
    mniDevice->clear();
    for (const QString &name : std::as_const(DeviceNames)) {
        QAction *action = mniDevice->addAction(menuText(name));
        action->setData(name);
        connect(action, &QAction::triggered, this, [this, name] { mniDeviceClick(name); });
    }
}

void TFrm_VX_Lum::ApplyCaptions(const QString &language)
{
    Captions = captionsFor(language);
    UserGuideFile = userGuideName(UserGuideFile, language);
    const QString deviceText = Captions.SelectedDeviceLabel + SelectedDevice + u' ';
    for (int i = 0; i < 3; ++i) {
        SequenceFrames[size_t(i)]->ApplyCaptions(Captions, deviceText);
        pgc1->setTabText(i + 1, Captions.MemoryTab + u' ' + QString::number(i + 1));
    }
    BasicFrame->ApplyCaptions(Captions, deviceText);
    pgc1->setTabText(0, Captions.BasicSettingsTab);

    Datei1->setTitle(Captions.MenuFile);
    mnuNeu->setText(Captions.MenuNew);
    ffnen2->setText(Captions.MenuOpen);
    Speichern1->setText(Captions.MenuSave);
    mnuReport->setText(Captions.MenuReport);
    Beenden1->setText(Captions.MenuQuit);
    mniDevice->setTitle(Captions.MenuDevice);
    ImportExport1->setTitle(Captions.MenuImportExport);
    Importfrom1->setTitle(Captions.MenuImportFrom);
    Exportierennach1->setTitle(Captions.MenuExportTo);
    mnuLanguage->setTitle(Captions.MenuLanguage);
    Hilfe1->setTitle(Captions.MenuHelp);
    About1->setText(Captions.MenuInfo);
    Bedienungsanleitung1->setText(Captions.MenuUserManual);
    mnuEdit->setTitle(Captions.MenuEdit);
    mnuUndo->setText(Captions.MenuUndo);
    mnuRedo->setText(Captions.MenuRedo);
    mnuCopyScenes->setText(Captions.MenuCopyScenes);
    mnuPasteScenes->setText(Captions.MenuPasteScenes);
    mnuSceneEarlier->setText(Captions.MenuSceneEarlier);
    mnuSceneLater->setText(Captions.MenuSceneLater);
    mnuApplyFadeHold->setText(Captions.MenuApplyFadeHold);
}

bool TFrm_VX_Lum::SelectDevice(const QString &name)
{
    const QString previous = SelectedDevice;
    SelectedDevice = name;
    if (const auto error = writeConfiguration(m_configPath, configState())) {
        // Not stored, so not selected: the next reading would bring the old device back.
        SelectedDevice = previous;
        commonTail();
        m_dialogs->showMessage(this, Captions.ConfigWriteError.arg(m_configPath, *error));
        return false;
    }
    commonTail();
    ConfigReadWrite(QStringLiteral("Read"));
    return true;
}

void TFrm_VX_Lum::LoadStandardValues()
{
    CurrentWork.DeviceName = SelectedDevice;
    BasicFrame->LoadStandardValues(Device);
}

void TFrm_VX_Lum::mniDeviceClick(const QString &name)
{
    if (SelectDevice(name)) {
        LoadStandardValues();
        // Undo cannot reach across a change of device; unsaved scenes stay marked unsaved.
        startHistory(true);
    }
    pgc1->setCurrentIndex(0);
    pgc1Change(0);
}

void TFrm_VX_Lum::mnuLanguageClick(const QString &language)
{
    Language = withoutHotkeys(language);
    for (QAction *action : mnuLanguage->actions())
        action->setChecked(withoutHotkeys(action->data().toString()) == Language);
    ConfigReadWrite(QStringLiteral("Write"));
}

void TFrm_VX_Lum::pgc1Change(int index)
{
    SequenceIndex = index - 1;
    updateEditActions();
    for (TFrame1 *frame : SequenceFrames)
        frame->hide();
    if (SequenceIndex == -1) {
        BasicFrame->show();
        return;
    }
    BasicFrame->hide();
    SequenceFrames[size_t(SequenceIndex)]->show();
    ShowIncludeWhite(IncludeWhite);
}

void TFrm_VX_Lum::EnableFileMenus(bool on)
{
    Datei1->menuAction()->setEnabled(on);
    ImportExport1->menuAction()->setEnabled(on);
    // A closed menu must not be reachable through its shortcuts either.
    for (QAction *action : {mnuNeu, ffnen2, Speichern1, mnuReport, Beenden1, Vantix1, Vantix2})
        action->setEnabled(on);
}

void TFrm_VX_Lum::ShowAssignmentPanels()
{
    Assignment = CurrentWork.Assignment();
    IncludeWhite = CurrentWork.Assign.IncludeWhite() ? 1 : 0;
    for (TFrame1 *frame : SequenceFrames)
        frame->ShowAssignment();
}

void TFrm_VX_Lum::ShowIncludeWhite(uint8_t flag)
{
    if (SequenceIndex < 0 || SequenceIndex > 2)
        return;
    SequenceFrames[size_t(SequenceIndex)]->ShowIncludeWhiteLook(flag == 1);
}

void TFrm_VX_Lum::Beenden1Click()
{
    if (!AskSaveChanges())
        return;
    m_quitting = true;
    Terminate();
}

void TFrm_VX_Lum::About1Click()
{
    InfoForm->ShowInfo(UserGuideFile, Device.Built);
}

void TFrm_VX_Lum::Bedienungsanleitung1Click()
{
    m_dialogs->openDocument(QDir(QCoreApplication::applicationDirPath()).filePath(UserGuideFile));
}

QMargins TFrm_VX_Lum::windowFrameMargins() const
{
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

QRect TFrm_VX_Lum::outerGeometry() const
{
    return geometry().marginsAdded(windowFrameMargins());
}

void TFrm_VX_Lum::placeOuter(const QRect &wanted)
{
    const QMargins frame = windowFrameMargins();
    m_appliedMargins = frame;
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    const QRect outer = KeepTitleBarOnScreen(wanted, frame.top(), screens);
    applySizeConstraints();
    if (frame.isNull() && !testAttribute(Qt::WA_WState_Created)) {
        // Frame unknown and the window not made yet: a window's position then includes the
        // frame, so the window manager puts the frame's corner at the place.
        move(outer.topLeft());
        resize(outer.size());
        return;
    }
    setGeometry(outer.marginsRemoved(frame));
}

void TFrm_VX_Lum::frameMaybeChanged()
{
    if (m_inFrameCheck || !m_started)
        return;
    const QMargins frame = windowFrameMargins();
    if (frame == m_appliedMargins)
        return;
    m_inFrameCheck = true;
    if (m_pendingOuter) {
        placeOuter(*m_pendingOuter);
        if (!frame.isNull())
            m_pendingOuter.reset();
    } else {
        // A new frame keeps the window where it is and its outer size within the rule.
        const QRect outer = geometry().marginsAdded(m_appliedMargins);
        m_appliedMargins = frame;
        applySizeConstraints();
        setGeometry(QRect(outer.topLeft(), ResizeRule(outer.size())).marginsRemoved(frame));
    }
    m_inFrameCheck = false;
}

bool TFrm_VX_Lum::event(QEvent *e)
{
    const bool handled = QMainWindow::event(e);
    switch (e->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::ActivationChange:
    case QEvent::WindowStateChange:
        frameMaybeChanged();
        break;
    default:
        break;
    }
    return handled;
}

void TFrm_VX_Lum::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    const QMargins frame = windowFrameMargins();
    const QSize extra(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize outer = size() + extra;
    const QSize wanted = ResizeRule(outer);
    if (wanted != outer) {
        resize(wanted - extra);
        return;
    }
    layoutPages();
}

void TFrm_VX_Lum::applySizeConstraints()
{
    // Let the window manager know the limits too, so it does not fight the rule.
    const QMargins frame = windowFrameMargins();
    const QSize extra(frame.left() + frame.right(), frame.top() + frame.bottom());
    setMinimumSize(QSize(800, 600) - extra);
    setMaximumSize(QSize(800, 768) - extra);
}

void TFrm_VX_Lum::layoutPages()
{
    if (!m_client || !pgc1 || !BasicFrame)
        return;
    const QSize outer = outerGeometry().size();
    const int W = outer.width();
    const int H = outer.height();

    const QList<QWidget *> basic = namedControls(BasicFrame);
    ControlBounds bounds = boundsOf(basic);
    bounds.insert(pgc1->objectName(), pgc1->geometry());
    const ControlBounds placed = LayoutBasicFrame(W, H, bounds);
    pgc1->setGeometry(placed.value(pgc1->objectName()));
    applyBounds(basic, placed);

    // The pages stand below the tab bar whether it shows or not, so hiding it for a device
    // without colour sequences moves nothing. They keep within the client area; their
    // controls are placed by the window's outer size.
    const int top = pgc1->height();
    const QRect page(0, top, m_client->width(), std::max(0, m_client->height() - top));
    BasicFrame->setGeometry(page);
    for (TFrame1 *frame : SequenceFrames) {
        if (!frame)
            continue;
        const QList<QWidget *> controls = namedControls(frame);
        applyBounds(controls, LayoutSequenceFrames(W, H, boundsOf(controls)));
        frame->setGeometry(page);
    }
}

void TFrm_VX_Lum::buildShortcuts()
{
    mnuNeu->setShortcut(QKeySequence::New);
    ffnen2->setShortcut(QKeySequence::Open);
    Speichern1->setShortcut(QKeySequence::Save);
    Beenden1->setShortcut(QKeySequence::Quit);
    Bedienungsanleitung1->setShortcut(QKeySequence(Qt::Key_F1));
    auto *next = new QShortcut(this);
    next->setObjectName(QStringLiteral("NextTab"));
    next->setKey(QKeySequence(Qt::CTRL | Qt::Key_Tab));
    connect(next, &QShortcut::activated, this, [this] { switchTab(1); });
    auto *previous = new QShortcut(this);
    previous->setObjectName(QStringLiteral("PreviousTab"));
    // Shift+Tab arrives as Backtab on most keyboards.
    previous->setKeys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)});
    connect(previous, &QShortcut::activated, this, [this] { switchTab(-1); });
}

void TFrm_VX_Lum::switchTab(int step)
{
    // A device without sequences has no tab bar: only the basic page can be reached.
    if (!pgc1->isVisibleTo(this) || pgc1->count() == 0)
        return;
    pgc1->setCurrentIndex((pgc1->currentIndex() + step + pgc1->count()) % pgc1->count());
}

void TFrm_VX_Lum::loadQtTranslations(const QString &language)
{
    if (m_qtTranslator) {
        QCoreApplication::removeTranslator(m_qtTranslator);
        delete m_qtTranslator;
        m_qtTranslator = nullptr;
    }
    if (isEnglish(language))
        return;
    auto translator = std::make_unique<QTranslator>(this);
    if (translator->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        m_qtTranslator = translator.release();
        QCoreApplication::installTranslator(m_qtTranslator);
    }
}

void TFrm_VX_Lum::closeEvent(QCloseEvent *event)
{
    if (m_quitting || !m_started) {
        event->accept();
        return;
    }
    if (!AskSaveChanges()) {
        event->ignore();
        return;
    }
    const QRect outer = outerGeometry();
    Device.PosY = outer.top();
    Device.PosX = outer.left();
    Device.Height = outer.height();
    Device.Width = outer.width();
    ConfigReadWrite(QStringLiteral("Write"));
    event->accept();
    m_quitting = true;
    Terminate();
}
