#include "ui/app/Lumetrytool.h"

#include "core/history/WorkHistory.h"
#include "ui/app/ChoiceMenus.h"
#include "ui/app/Commands.h"
#include "ui/app/FrameKeeper.h"
#include "ui/app/Info.h"
#include "ui/app/QtTranslations.h"
#include "ui/app/Question.h"
#include "ui/app/Splashsceen.h"
#include "ui/app/WidgetDialogs.h"
#include "ui/app/WindowLayout.h"
#include "ui/app/WindowPlace.h"
#include "ui/basic/Basic_frm.h"
#include "ui/common/Keyboard.h"
#include "ui/common/PageLayout.h"
#include "ui/common/Widgets.h"
#include "ui/files/CompareWindow.h"
#include "ui/files/Recovery.h"
#include "ui/help/HelpDesk.h"
#include "ui/help/HelpWindow.h"
#include "ui/help/ManualText.h"
#include "ui/plan/NightPlanWindow.h"
#include "ui/sequences/SceneClipboard.h"
#include "ui/sequences/TabFrame.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSet>
#include <QShortcut>
#include <QTabBar>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace {

const QString ProgramTitle = QStringLiteral("Halvor Vantix Lumetry Tool");

} // namespace

TFrm_VX_Lum::TFrm_VX_Lum(const QStringList &arguments, const QString &configPath,
                         std::shared_ptr<TDialogs> dialogs, QWidget *parent)
    : QMainWindow(parent), m_config(configPath), m_dialogs(std::move(dialogs))
{
    if (!m_dialogs)
        m_dialogs = std::make_shared<WidgetDialogs>();
    Terminate = [] { QCoreApplication::quit(); };

    setObjectName(QStringLiteral("Frm_VX_Lum"));
    setWindowTitle(ProgramTitle);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 251, 240));
    setPalette(pal);
    setAutoFillBackground(true);
    QFont defaultFont(QStringLiteral("Tahoma"));
    defaultFont.setPixelSize(11);
    setFont(defaultFont);
    setWindowIcon(QIcon(QStringLiteral(":/ProgramIcon.png")));
    setAcceptDrops(true);
    move(360, 0);
    resize(795, 1008);

    m_frame = new TFrameKeeper(*this, [this] { return windowFrameMargins(); });
    m_qtTranslations = std::make_unique<TQtTranslations>(this);
    m_document = new TDocument(*this, *m_dialogs, this);
    connect(m_document, &TDocument::workReplaced, this, &TFrm_VX_Lum::showWork);
    connect(m_document, &TDocument::workRestored, this, &TFrm_VX_Lum::showRestoredWork);
    connect(m_document, &TDocument::cleanChanged, this, &TFrm_VX_Lum::updateTitle);
    connect(m_document, &TDocument::fileNameChanged, this, &TFrm_VX_Lum::updateTitle);
    connect(m_document, &TDocument::undoRedoChanged, this, &TFrm_VX_Lum::updateCommands);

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

    if (!arguments.isEmpty())
        StartFile = arguments.first();

    SplashForm = new TSplashscreen(this);
    SplashForm->show();
    SplashTimer->start();

    buildPages();
    layoutPages();
}

TFrm_VX_Lum::~TFrm_VX_Lum() = default;

void TFrm_VX_Lum::buildPages()
{
    // The tab bar is a row of tabs only; the pages are siblings below it.
    pgc1 = new QTabBar(m_client);
    pgc1->setObjectName(QStringLiteral("pgc1"));
    pgc1->setExpanding(false);
    pgc1->setDrawBase(true);
    // The design's names and captions ("Sequence 1", "Sequence2", …), until the captions of
    // the language replace the captions.
    pgc1->addTab(QStringLiteral("General Settings"));
    pgc1->setTabData(0, QStringLiteral("tsGeneral"));
    for (int i = 1; i < PageCount; ++i) {
        pgc1->addTab(
            (i == 1 ? QStringLiteral("Sequence %1") : QStringLiteral("Sequence%1")).arg(i));
        pgc1->setTabData(i, QStringLiteral("tsSequence%1").arg(i));
    }
    pgc1->setCurrentIndex(0);
    connect(pgc1, &QTabBar::currentChanged, this, &TFrm_VX_Lum::pgc1Change);

    for (int i = 0; i < Work::SequenceCount; ++i) {
        auto *frame = new TFrame1(CurrentWork(), m_document->view(), i, *m_dialogs, m_client);
        frame->setObjectName(QStringLiteral("Tessel_%1").arg(i));
        frame->hide();
        connect(frame, &TFrame1::AssignmentChanged, this, &TFrm_VX_Lum::ShowAssignmentPanels);
        connect(frame, &TFrame1::WorkEdited, this,
                [this, i](const QString &controlKey) { m_document->record(i, controlKey); });
        connect(frame, &TFrame1::PlaybackChanged, this, [this, i](bool playing) {
            EnableFileMenus(!playing);
            if (!playing)
                m_document->record(i); // Stop shows scene 1: where an undo comes back to
        });
        SequenceFrames[size_t(i)] = frame;
    }
    BasicFrame = new TFrame2(CurrentWork(), m_document->view(), m_client);
    BasicFrame->setObjectName(QStringLiteral("morva_"));
    connect(BasicFrame, &TFrame2::AssignmentChanged, this, &TFrm_VX_Lum::ShowAssignmentPanels);
    connect(BasicFrame, &TFrame2::WorkEdited, this,
            [this](const QString &controlKey) { m_document->record(-1, controlKey); });
}

void TFrm_VX_Lum::buildMenus()
{
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    m_menus = std::make_unique<commands::TCommandMenus>(
        menuBar(), commands::MainMenu(),
        [this](const commands::TCommand &command) { return commands::Open(command, *this); },
        [this](const commands::TCommand &command) { commands::Run(command, *this); });
    LeaveMenuBarOnEscape(menuBar());
    commands::LendKeysToOtherWindows(*this);
    updateCommands();
}

QMenu *TFrm_VX_Lum::menu(const char *name) const
{
    return m_menus->menu(name);
}

QAction *TFrm_VX_Lum::entry(const char *name) const
{
    return m_menus->action(name);
}

void TFrm_VX_Lum::buildShortcuts()
{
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
    // F10 opens the first menu, as on most desktops.
    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    menuKey->setObjectName(QStringLiteral("OpenMenu"));
    connect(menuKey, &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(Datei1()->menuAction()); });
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
    new help::THelpKey([this](help::TTopic topic) { helpDesk().Show(topic); }, this);

    ConfigReadWrite(QStringLiteral("Read"));
    if (!m_configNotKept.isEmpty())
        m_dialogs->showMessage(this, fillIn(m_captions.ConfigNotKept, {m_configNotKept}),
                               TMessageKind::Warning);

    // The saved geometry is the outer one; the frame is often known only after show(), so it
    // is applied now as far as it can be and again when the frame arrives.
    const tDevices &saved = Device();
    m_frame->placeSaved(QRect(saved.PosX, saved.PosY, saved.Width, saved.Height));
    show();
    updateCommands(); // "New" and "Import from" open, the further import and export entries not
    m_frame->watchAfterShow();

    for (TFrame1 *frame : SequenceFrames)
        frame->hide();
    BasicFrame->show();
    layoutPages();

    LoadStandardValues();
    if (!StartFile.isEmpty())
        OpenStartFile(StartFile);
    m_document->startHistory();
    if (m_recovery)
        m_recovery->offer();
}

TRecovery &TFrm_VX_Lum::keepRecoveryCopies(const QString &folder)
{
    if (!m_recovery) {
        m_recovery = new TRecovery(*m_document, *this, *m_dialogs, folder, m_document);
        connect(m_recovery, &TRecovery::unprotectedChanged, this, &TFrm_VX_Lum::updateTitle);
    }
    return *m_recovery;
}

void TFrm_VX_Lum::ConfigReadWrite(const QString &mode)
{
    TConfigKeeper::TProblems problems;
    if (mode == u"Read") {
        problems = m_config.read([this](const QStringList &languages) {
            return m_dialogs->askLanguage(QuestionForm, languages);
        });
        const ConfigState &config = m_config.state();
        FillLanguageMenu(mnuLanguage(), Device().Available_Languages, config.Language,
                         [this](const QString &language) { mnuLanguageClick(language); });
        FillDeviceMenu(mniDevice(), config.DeviceNames,
                       [this](const QString &name) { mniDeviceClick(name); });
        rebuildRecentMenu();
    } else {
        problems = m_config.write();
    }
    commonTail();
    showConfigProblems(problems);
}

void TFrm_VX_Lum::showConfigProblems(const TConfigKeeper::TProblems &problems)
{
    for (const QString &message : problems.messages(m_captions, m_config.path()))
        m_dialogs->showMessage(this, message, TMessageKind::Warning);
}

void TFrm_VX_Lum::commonTail()
{
    ApplyCaptions(Language());
    m_qtTranslations->follow(Language());
    pgc1->setVisible(Device().RGB == 1);
    layoutPages();
}

void TFrm_VX_Lum::rebuildRecentMenu()
{
    FillRecentMenu(
        menu("mnuRecent"), m_config.state().Recent.Files, m_captions.MenuClearRecent,
        [this](const QString &path) { m_document->openRecent(path); },
        [this] {
            m_config.clearRecentFiles();
            rebuildRecentMenu();
        });
}

void TFrm_VX_Lum::fileUsed(const QString &path, TRecentFiles::Folder kind, bool listed)
{
    m_config.fileUsed(path, kind, listed);
    rebuildRecentMenu();
}

void TFrm_VX_Lum::forgetFile(const QString &path)
{
    m_config.forget(path);
    rebuildRecentMenu();
}

void TFrm_VX_Lum::ApplyCaptions(const QString &language)
{
    m_captions = captionsFor(language);
    ConfigState &config = m_config.state();
    config.UserGuideFile = userGuideName(config.UserGuideFile, language);
    const QString deviceText = m_captions.SelectedDeviceLabel + SelectedDevice() + u' ';
    for (int i = 0; i < Work::SequenceCount; ++i) {
        SequenceFrames[size_t(i)]->ApplyCaptions(m_captions, deviceText);
        pgc1->setTabText(i + 1, m_captions.MemoryTab + u' ' + QString::number(i + 1));
    }
    BasicFrame->ApplyCaptions(m_captions, deviceText);
    if (m_help)
        m_help->ApplyCaptions();
    pgc1->setTabText(0, m_captions.BasicSettingsTab);
    if (auto *compared = findChild<TCompareWindow *>())
        compared->ApplyCaptions(m_captions);
    rebuildRecentMenu();

    // Keyboard and assistive technology: mnemonics in this language, pages named by their tab.
    m_menus->applyCaptions(m_captions);
    if (auto *plan = findChild<TNightPlanWindow *>(QString(), Qt::FindDirectChildrenOnly))
        plan->SetCaptions(m_captions);
    BasicFrame->setAccessibleName(m_captions.BasicSettingsTab);
    for (int i = 0; i < Work::SequenceCount; ++i)
        SequenceFrames[size_t(i)]->setAccessibleName(pgc1->tabText(i + 1));
}

bool TFrm_VX_Lum::SelectDevice(const QString &name)
{
    const TConfigKeeper::TProblems problems = m_config.selectDevice(name);
    commonTail();
    showConfigProblems(problems);
    if (!problems.stored())
        return false;
    ConfigReadWrite(QStringLiteral("Read"));
    return true;
}

void TFrm_VX_Lum::LoadStandardValues()
{
    CurrentWork().DeviceName = SelectedDevice();
    BasicFrame->LoadStandardValues(Device());
}

void TFrm_VX_Lum::mniDeviceClick(const QString &name)
{
    leaveShownScenes(true);
    if (SelectDevice(name)) {
        LoadStandardValues();
        // Undo cannot reach across a change of device; unsaved scenes stay marked unsaved.
        m_document->startHistory(true);
    }
    pgc1->setCurrentIndex(0);
    pgc1Change(0);
}

void TFrm_VX_Lum::mnuLanguageClick(const QString &language)
{
    m_config.state().Language = CheckLanguage(mnuLanguage(), language);
    ConfigReadWrite(QStringLiteral("Write"));
}

int32_t TFrm_VX_Lum::SequenceIndex() const
{
    return pgc1 ? pgc1->currentIndex() - 1 : -1;
}

void TFrm_VX_Lum::pgc1Change(int index)
{
    updateCommands();
    for (TFrame1 *frame : SequenceFrames)
        frame->hide();
    if (index <= 0) {
        BasicFrame->show();
        return;
    }
    BasicFrame->hide();
    SequenceFrames[size_t(index - 1)]->show();
    ShowIncludeWhite(IncludeWhite());
}

void TFrm_VX_Lum::EnableFileMenus(bool on)
{
    m_fileMenusClosed = !on;
    updateCommands();
}

void TFrm_VX_Lum::ShowAssignmentPanels()
{
    for (TFrame1 *frame : SequenceFrames)
        frame->ShowAssignment();
}

void TFrm_VX_Lum::ShowIncludeWhite(uint8_t flag)
{
    const int32_t index = SequenceIndex();
    if (index < 0 || index >= Work::SequenceCount)
        return;
    SequenceFrames[size_t(index)]->ShowIncludeWhiteLook(flag == 1);
}

void TFrm_VX_Lum::showWork(bool fresh)
{
    // New stops the timers only (below); the page's Stop opens its controls again.
    leaveShownScenes(!fresh);
    BasicFrame->ShowWork();
    for (TFrame1 *frame : SequenceFrames) {
        if (fresh)
            frame->StopTimer();
        frame->ApplyImportedSequence();
    }
    ShowAssignmentPanels();
    pgc1->setCurrentIndex(0);
    pgc1Change(0);
}

void TFrm_VX_Lum::showRestoredWork(int page)
{
    BasicFrame->ShowWork();
    for (TFrame1 *frame : SequenceFrames)
        frame->ApplyImportedSequence();
    ShowAssignmentPanels();
    const int tab = page + 1;
    if (tab >= 0 && tab < pgc1->count() && (pgc1->isVisibleTo(this) || tab == 0)) {
        if (pgc1->currentIndex() != tab)
            pgc1->setCurrentIndex(tab); // runs pgc1Change
        else
            pgc1Change(tab);
    }
}

void TFrm_VX_Lum::OpenProjectFile(const QString &fileName)
{
    m_document->openFile(fileName);
}

void TFrm_VX_Lum::OpenStartFile(const QString &fileName)
{
    m_document->openStartFile(fileName);
}

void TFrm_VX_Lum::updateTitle()
{
    // The product first, then the work's file by its name alone; " *" while unsaved.
    QString title = ProgramTitle;
    if (const QString file = QFileInfo(m_document->fileName()).fileName(); !file.isEmpty())
        title += QStringLiteral(" \u2013 ") + file;
    if (!m_document->isClean())
        title += QStringLiteral(" *");
    // Unsaved work that no recovery copy keeps: said for as long as it lasts.
    if (m_recovery && m_recovery->unprotected())
        title += QStringLiteral(" \u2013 ") + m_captions.RecoveryUnprotected;
    setWindowTitle(title);
}

TWindowPlace TFrm_VX_Lum::windowPlace(const QString &section)
{
    return ConfigurationPlace(m_config, section);
}

help::THelpDesk &TFrm_VX_Lum::helpDesk()
{
    if (!m_help)
        m_help = std::make_unique<help::THelpDesk>(
            *m_dialogs, help::ManualFolderPlaces(QCoreApplication::applicationDirPath()),
            [this] { Bedienungsanleitung1Click(); }, windowPlace(QStringLiteral("HelpWindow")),
            help::THelpDesk::TSource{[this]() -> const TCaptions & { return m_captions; },
                                     [this] { return Language(); }},
            this);
    return *m_help;
}

help::THelpWindow *TFrm_VX_Lum::HelpForm() const
{
    return m_help ? m_help->Window() : nullptr;
}

bool TFrm_VX_Lum::showScene(int sequence, int scene)
{
    TFrame1 *page = SequenceFrames[size_t(sequence - 1)];
    if (page->Playing() || !pgc1->isVisibleTo(this))
        return false;
    pgc1->setCurrentIndex(sequence);
    page->GotoScene(std::min(scene, page->Scenes().Count()));
    activateWindow();
    return true;
}

TFrame1 *TFrm_VX_Lum::currentSequencePage() const
{
    const int32_t index = SequenceIndex();
    if (!pgc1 || index < 0 || index >= Work::SequenceCount || !pgc1->isVisibleTo(this))
        return nullptr;
    return SequenceFrames[size_t(index)];
}

// ---- Window frame, layout, dropped files and closing

QMargins TFrm_VX_Lum::windowFrameMargins() const
{
    return TFrameKeeper::frameOf(*this);
}

QRect TFrm_VX_Lum::outerGeometry() const
{
    return m_frame->outerGeometry();
}

bool TFrm_VX_Lum::event(QEvent *e)
{
    const bool handled = QMainWindow::event(e);
    if (m_frame)
        m_frame->windowEvent(e);
    return handled;
}

void TFrm_VX_Lum::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (!m_frame->keepSizeRule())
        layoutPages();
}

void TFrm_VX_Lum::layoutPages()
{
    if (!m_client || !pgc1 || !BasicFrame)
        return;
    const QSize outer = outerGeometry().size();
    LayOutPage(*m_client, outer, LayoutMainWindow);
    BasicFrame->LayOut(outer);

    // The pages stand below the tab bar whether it shows or not, so hiding it for a device
    // without colour sequences moves nothing. They keep within the client area; their
    // controls are placed by the window's outer size.
    const int top = pgc1->height();
    const QRect page(0, top, m_client->width(), std::max(0, m_client->height() - top));
    BasicFrame->setGeometry(page);
    for (TFrame1 *frame : SequenceFrames) {
        if (!frame)
            continue;
        frame->LayOut(outer);
        frame->setGeometry(page);
    }
}

void TFrm_VX_Lum::switchTab(int step)
{
    // A device without sequences has no tab bar: only the basic page can be reached.
    if (!pgc1->isVisibleTo(this) || pgc1->count() == 0)
        return;
    pgc1->setCurrentIndex((pgc1->currentIndex() + step + pgc1->count()) % pgc1->count());
}

namespace {

// The first local file among what is dragged, if any.
QString droppedFile(const QMimeData *mime)
{
    if (!mime || !mime->hasUrls())
        return {};
    for (const QUrl &url : mime->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

} // namespace

void TFrm_VX_Lum::dragEnterEvent(QDragEnterEvent *event)
{
    // Not while the File menu is closed by a playing page.
    if (!m_fileMenusClosed && !droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TFrm_VX_Lum::dropEvent(QDropEvent *event)
{
    const QString file = droppedFile(event->mimeData());
    if (file.isEmpty() || m_fileMenusClosed)
        return;
    event->acceptProposedAction();
    m_document->openDropped(file);
}

void TFrm_VX_Lum::closeEvent(QCloseEvent *event)
{
    if (m_quitting || !m_started) {
        event->accept();
        return;
    }
    if (!m_document->askSaveChanges()) {
        event->ignore();
        return;
    }
    m_config.keepGeometry(outerGeometry());
    ConfigReadWrite(QStringLiteral("Write"));
    event->accept();
    m_quitting = true;
    Terminate();
}

// ---- Playback on the pages

bool TFrm_VX_Lum::AnyPagePlays() const
{
    return std::any_of(SequenceFrames.cbegin(), SequenceFrames.cend(),
                       [](const TFrame1 *page) { return page && page->Playing(); });
}

void TFrm_VX_Lum::leaveShownScenes(bool stopPlayback)
{
    for (TFrame1 *page : SequenceFrames) {
        page->CloseOverview();
        if (stopPlayback)
            page->StopPlayback();
    }
    if (stopPlayback)
        EnableFileMenus(true);
}
