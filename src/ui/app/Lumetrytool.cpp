#include "ui/app/Lumetrytool.h"

#include "core/app/WindowLayout.h"
#include "core/history/WorkHistory.h"
#include "ui/app/FrameKeeper.h"
#include "ui/app/Info.h"
#include "ui/app/Question.h"
#include "ui/app/Splashsceen.h"
#include "ui/app/WidgetDialogs.h"
#include "ui/basic/Basic_frm.h"
#include "ui/common/Keyboard.h"
#include "ui/common/Widgets.h"
#include "ui/files/CompareWindow.h"
#include "ui/sequences/SceneClipboard.h"
#include "ui/sequences/TabFrame.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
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
#include <QTranslator>
#include <QUrl>

#include <algorithm>

namespace {

const char *const TabNames[] = {"tsGeneral", "tsSequence1", "tsSequence2", "tsSequence3"};

const QString ProgramTitle = QStringLiteral("Halvor Vantix Lumetry Tool");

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
    m_document = new TDocument(*this, *m_dialogs, this);
    connect(m_document, &TDocument::workReplaced, this, &TFrm_VX_Lum::showWork);
    connect(m_document, &TDocument::workRestored, this, &TFrm_VX_Lum::showRestoredWork);
    connect(m_document, &TDocument::cleanChanged, this, &TFrm_VX_Lum::updateTitle);
    connect(m_document, &TDocument::undoRedoChanged, this, &TFrm_VX_Lum::updateEditActions);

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
    const QStringList designCaptions{QStringLiteral("General Settings"),
                                     QStringLiteral("Sequence 1"), QStringLiteral("Sequence2"),
                                     QStringLiteral("Sequence3")};
    for (int i = 0; i < 4; ++i) {
        pgc1->addTab(designCaptions[i]);
        pgc1->setTabData(i, QLatin1String(TabNames[i]).toString());
    }
    pgc1->setCurrentIndex(0);
    connect(pgc1, &QTabBar::currentChanged, this, &TFrm_VX_Lum::pgc1Change);

    for (int i = 0; i < 3; ++i) {
        auto *frame = new TFrame1(CurrentWork(), i, *m_dialogs, m_client);
        frame->setObjectName(QStringLiteral("Tessel_%1").arg(i));
        frame->hide();
        connect(frame, &TFrame1::AssignmentChanged, this, &TFrm_VX_Lum::ShowAssignmentPanels);
        connect(frame, &TFrame1::WorkEdited, this,
                [this, i](const QString &controlKey) { m_document->record(i, controlKey); });
        connect(frame, &TFrame1::PlaybackChanged, this, [this, i](bool playing) {
            EnableFileMenus(!playing);
            EnableEditing(!playing && !AnyPagePlays());
            if (!playing)
                m_document->record(i); // Stop shows scene 1: where an undo comes back to
        });
        SequenceFrames[size_t(i)] = frame;
    }
    BasicFrame = new TFrame2(CurrentWork(), m_client);
    BasicFrame->setObjectName(QStringLiteral("morva_"));
    connect(BasicFrame, &TFrame2::AssignmentChanged, this, &TFrm_VX_Lum::ShowAssignmentPanels);
    connect(BasicFrame, &TFrame2::WorkEdited, this,
            [this](const QString &controlKey) { m_document->record(-1, controlKey); });
}

void TFrm_VX_Lum::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    Datei1 = namedMenu(bar, "Datei1");
    mnuNeu = namedAction(Datei1, "mnuNeu", QStringLiteral("New"));
    ffnen2 = namedAction(Datei1, "ffnen2", QStringLiteral("Open"));
    mnuRecent = namedMenu(Datei1, "mnuRecent");
    Datei1->addMenu(mnuRecent);
    Speichern1 = namedAction(Datei1, "Speichern1", QStringLiteral("Save"));
    mnuReport = namedAction(Datei1, "mnuReport", QStringLiteral("Report (PDF)\u2026"));
    mnuCompare = namedAction(Datei1, "mnuCompare", QStringLiteral("Compare with file\u2026"));
    Beenden1 = namedAction(Datei1, "Beenden1", QStringLiteral("Quit"));
    connect(mnuNeu, &QAction::triggered, this, &TFrm_VX_Lum::mnuNeuClick);
    connect(ffnen2, &QAction::triggered, this, &TFrm_VX_Lum::oeffnen2Click);
    connect(Speichern1, &QAction::triggered, this, &TFrm_VX_Lum::Speichern1Click);
    connect(mnuReport, &QAction::triggered, this, &TFrm_VX_Lum::mnuReportClick);
    connect(mnuCompare, &QAction::triggered, this, &TFrm_VX_Lum::mnuCompareClick);
    connect(Beenden1, &QAction::triggered, this, &TFrm_VX_Lum::Beenden1Click);
    bar->addMenu(Datei1);

    buildEditMenu();
    bar->addMenu(mnuEdit);
    buildPlaybackMenu();
    bar->addMenu(mnuPlayback);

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

void TFrm_VX_Lum::buildEditMenu()
{
    mnuEdit = namedMenu(menuBar(), "mnuEdit");
    mnuUndo = namedAction(mnuEdit, "mnuUndo", QStringLiteral("Undo"));
    mnuRedo = namedAction(mnuEdit, "mnuRedo", QStringLiteral("Redo"));
    mnuEdit->addSeparator();
    mnuCopyScenes = namedAction(mnuEdit, "mnuCopyScenes", QStringLiteral("Copy scenes"));
    mnuPasteScenes = namedAction(mnuEdit, "mnuPasteScenes", QStringLiteral("Paste scenes"));
    mnuEdit->addSeparator();
    mnuSceneEarlier = namedAction(mnuEdit, "mnuSceneEarlier", QStringLiteral("Move scene earlier"));
    mnuSceneLater = namedAction(mnuEdit, "mnuSceneLater", QStringLiteral("Move scene later"));
    mnuApplyFadeHold = namedAction(mnuEdit, "mnuApplyFadeHold",
                                   QStringLiteral("Apply fade and hold to all scenes"));

    // In an edit box the box itself takes these keys first (Qt's shortcut override), so
    // Ctrl+Z, Ctrl+C and Ctrl+V act on its text there.
    mnuUndo->setShortcuts(QKeySequence::Undo);
    mnuRedo->setShortcuts(QKeySequence::Redo);
    mnuCopyScenes->setShortcuts(QKeySequence::Copy);
    mnuPasteScenes->setShortcuts(QKeySequence::Paste);

    connect(mnuUndo, &QAction::triggered, this, &TFrm_VX_Lum::mnuUndoClick);
    connect(mnuRedo, &QAction::triggered, this, &TFrm_VX_Lum::mnuRedoClick);
    connect(mnuCopyScenes, &QAction::triggered, this, &TFrm_VX_Lum::mnuCopyScenesClick);
    connect(mnuPasteScenes, &QAction::triggered, this, &TFrm_VX_Lum::mnuPasteScenesClick);
    connect(mnuSceneEarlier, &QAction::triggered, this, &TFrm_VX_Lum::mnuSceneEarlierClick);
    connect(mnuSceneLater, &QAction::triggered, this, &TFrm_VX_Lum::mnuSceneLaterClick);
    connect(mnuApplyFadeHold, &QAction::triggered, this, &TFrm_VX_Lum::mnuApplyFadeHoldClick);
    mnuSetFadeHold =
        namedAction(mnuEdit, "mnuSetFadeHold", QStringLiteral("Set fade and hold\u2026"));
    connect(mnuSetFadeHold, &QAction::triggered, this, &TFrm_VX_Lum::mnuSetFadeHoldClick);
    updateEditActions();
}

void TFrm_VX_Lum::buildPlaybackMenu()
{
    mnuPlayback = namedMenu(menuBar(), "mnuPlayback");
    mnuPlay = namedAction(mnuPlayback, "mnuPlay", QStringLiteral("Play"));
    mnuStop = namedAction(mnuPlayback, "mnuStop", QStringLiteral("Stop"));
    mnuPlay->setShortcut(QKeySequence(Qt::Key_F5));
    mnuStop->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F5));
    connect(mnuPlay, &QAction::triggered, this, &TFrm_VX_Lum::mnuPlayClick);
    connect(mnuStop, &QAction::triggered, this, &TFrm_VX_Lum::mnuStopClick);
    mnuPlayback->addSeparator();
    auto *speeds = new QActionGroup(mnuPlayback);
    const int speedValues[] = {1, 10, 60};
    for (size_t k = 0; k < mnuSpeed.size(); ++k) {
        const int speed = speedValues[k];
        QAction *a = namedAction(mnuPlayback, QByteArray("mnuSpeed" + QByteArray::number(speed)),
                                 QStringLiteral("Speed \u00d7%1").arg(speed));
        a->setCheckable(true);
        a->setChecked(speed == 1);
        speeds->addAction(a);
        connect(a, &QAction::triggered, this, [this, speed] { mnuSpeedClick(speed); });
        mnuSpeed[k] = a;
    }
    mnuPlayback->addSeparator();
    mnuTimeline = namedAction(mnuPlayback, "mnuTimeline", QStringLiteral("Timeline\u2026"));
    mnuSceneSummary = namedAction(mnuPlayback, "mnuSceneSummary", QStringLiteral("Scene summary"));
    connect(mnuTimeline, &QAction::triggered, this, &TFrm_VX_Lum::mnuTimelineClick);
    connect(mnuSceneSummary, &QAction::triggered, this, &TFrm_VX_Lum::mnuSceneSummaryClick);
    // Play, Stop and the summary follow the shown page's state as the menu opens.
    connect(mnuPlayback, &QMenu::aboutToShow, this, &TFrm_VX_Lum::updatePlaybackActions);
    updatePlaybackActions();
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
    // F10 opens the first menu, as on most desktops.
    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    menuKey->setObjectName(QStringLiteral("OpenMenu"));
    connect(menuKey, &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(Datei1->menuAction()); });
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
    if (!m_configNotKept.isEmpty())
        m_dialogs->showMessage(this, fillIn(m_captions.ConfigNotKept, {m_configNotKept}),
                               TMessageKind::Warning);

    // The saved geometry is the outer one; the frame is often known only after show(), so it
    // is applied now as far as it can be and again when the frame arrives.
    const tDevices &saved = Device();
    m_frame->placeSaved(QRect(saved.PosX, saved.PosY, saved.Width, saved.Height));
    show();
    mnuNeu->setEnabled(true);
    Importfrom1->setEnabled(true);
    for (QAction *a : ImportFurther)
        a->setEnabled(false);
    for (QAction *a : ExportFurther)
        a->setEnabled(false);
    m_frame->watchAfterShow();

    for (TFrame1 *frame : SequenceFrames)
        frame->hide();
    BasicFrame->show();
    layoutPages();

    LoadStandardValues();
    if (!StartFile.isEmpty())
        OpenStartFile(StartFile);
    m_document->startHistory();
}

void TFrm_VX_Lum::ConfigReadWrite(const QString &mode)
{
    if (mode == u"Read") {
        const ConfigReadResult result =
            readConfiguration(m_configPath, m_config, [this](const QStringList &languages) {
                return m_dialogs->askLanguage(QuestionForm, languages);
            });
        rebuildLanguageMenu();
        rebuildDeviceMenu();
        rebuildRecentMenu();
        commonTail();
        if (!result.writeError.isEmpty())
            m_dialogs->showMessage(this,
                                   m_captions.ConfigWriteError.arg(m_configPath, result.writeError),
                                   TMessageKind::Warning);
        if (!result.conversionErrors.isEmpty()) {
            QStringList lines;
            for (const ConfigError &e : result.conversionErrors)
                lines << m_captions.ConfigValueError.arg(e.file, e.section, e.key, e.text);
            m_dialogs->showMessage(this, lines.join(QStringLiteral("\r\n\r\n")),
                                   TMessageKind::Warning);
        }
        return;
    }
    const auto error = writeConfiguration(m_configPath, m_config);
    commonTail();
    if (error)
        m_dialogs->showMessage(this, m_captions.ConfigWriteError.arg(m_configPath, *error),
                               TMessageKind::Warning);
}

void TFrm_VX_Lum::commonTail()
{
    ApplyCaptions(m_config.Language);
    loadQtTranslations(m_config.Language);
    pgc1->setVisible(Device().RGB == 1);
    layoutPages();
}

void TFrm_VX_Lum::rebuildLanguageMenu()
{
    mnuLanguage->clear();
    for (const QString &language : std::as_const(Device().Available_Languages)) {
        QAction *action = mnuLanguage->addAction(menuText(language));
        action->setData(language);
        action->setCheckable(true);
        action->setChecked(withoutHotkeys(language).compare(withoutHotkeys(m_config.Language),
                                                            Qt::CaseInsensitive) == 0);
        connect(action, &QAction::triggered, this,
                [this, language] { mnuLanguageClick(language); });
    }
    GiveMnemonics(mnuLanguage);
}

void TFrm_VX_Lum::rebuildDeviceMenu()
{
    mniDevice->clear();
    for (const QString &name : std::as_const(m_config.DeviceNames)) {
        QAction *action = mniDevice->addAction(menuText(name));
        action->setData(name);
        connect(action, &QAction::triggered, this, [this, name] { mniDeviceClick(name); });
    }
    GiveMnemonics(mniDevice);
}

void TFrm_VX_Lum::rebuildRecentMenu()
{
    mnuRecent->clear();
    const QStringList &files = m_config.Recent.Files;
    for (qsizetype n = 0; n < files.size(); ++n) {
        const QString path = files.at(n);
        // "&1 name.lmt": a digit to choose it by, and the folder where it is.
        QAction *action = mnuRecent->addAction(
            QStringLiteral("&%1 %2").arg(n + 1).arg(menuText(QFileInfo(path).fileName())));
        action->setData(path);
        action->setToolTip(QDir::toNativeSeparators(path));
        action->setStatusTip(QDir::toNativeSeparators(path));
        connect(action, &QAction::triggered, this, [this, path] { m_document->openRecent(path); });
    }
    mnuRecent->addSeparator();
    QAction *clear = namedAction(mnuRecent, "mnuClearRecent", m_captions.MenuClearRecent);
    clear->setEnabled(!files.isEmpty());
    connect(clear, &QAction::triggered, this, [this] {
        m_config.Recent.Files.clear();
        storeRecent();
    });
    mnuRecent->setEnabled(true);
    GiveMnemonics(mnuRecent);
}

void TFrm_VX_Lum::fileUsed(const QString &path, TRecentFiles::Folder kind, bool listed)
{
    const QFileInfo info(path);
    m_config.Recent.setFolder(kind, info.absolutePath());
    if (listed)
        m_config.Recent.add(info.absoluteFilePath());
    storeRecent();
}

void TFrm_VX_Lum::forgetFile(const QString &path)
{
    m_config.Recent.remove(path);
    storeRecent();
}

void TFrm_VX_Lum::storeRecent()
{
    // Not worth a message when the configuration cannot be written: the lists still serve
    // this run, and the next writing of the configuration reports the file.
    storeRecentFiles(m_configPath, m_config.Recent);
    rebuildRecentMenu();
}

void TFrm_VX_Lum::ApplyCaptions(const QString &language)
{
    m_captions = captionsFor(language);
    m_config.UserGuideFile = userGuideName(m_config.UserGuideFile, language);
    const QString deviceText = m_captions.SelectedDeviceLabel + SelectedDevice() + u' ';
    for (int i = 0; i < 3; ++i) {
        SequenceFrames[size_t(i)]->ApplyCaptions(m_captions, deviceText);
        pgc1->setTabText(i + 1, m_captions.MemoryTab + u' ' + QString::number(i + 1));
    }
    BasicFrame->ApplyCaptions(m_captions, deviceText);
    pgc1->setTabText(0, m_captions.BasicSettingsTab);

    Datei1->setTitle(m_captions.MenuFile);
    mnuNeu->setText(m_captions.MenuNew);
    ffnen2->setText(m_captions.MenuOpen);
    Speichern1->setText(m_captions.MenuSave);
    mnuReport->setText(m_captions.MenuReport);
    mnuCompare->setText(m_captions.MenuCompare);
    if (auto *compared = findChild<TCompareWindow *>())
        compared->ApplyCaptions(m_captions);
    mnuRecent->setTitle(m_captions.MenuRecentFiles);
    rebuildRecentMenu();
    Beenden1->setText(m_captions.MenuQuit);
    mniDevice->setTitle(m_captions.MenuDevice);
    ImportExport1->setTitle(m_captions.MenuImportExport);
    Importfrom1->setTitle(m_captions.MenuImportFrom);
    Exportierennach1->setTitle(m_captions.MenuExportTo);
    mnuLanguage->setTitle(m_captions.MenuLanguage);
    Hilfe1->setTitle(m_captions.MenuHelp);
    About1->setText(m_captions.MenuInfo);
    Bedienungsanleitung1->setText(m_captions.MenuUserManual);
    mnuEdit->setTitle(m_captions.MenuEdit);
    mnuUndo->setText(m_captions.MenuUndo);
    mnuRedo->setText(m_captions.MenuRedo);
    mnuCopyScenes->setText(m_captions.MenuCopyScenes);
    mnuPasteScenes->setText(m_captions.MenuPasteScenes);
    mnuSceneEarlier->setText(m_captions.MenuSceneEarlier);
    mnuSceneLater->setText(m_captions.MenuSceneLater);
    mnuApplyFadeHold->setText(m_captions.MenuApplyFadeHold);
    mnuSetFadeHold->setText(m_captions.MenuSetFadeHold);
    mnuPlayback->setTitle(m_captions.MenuPlayback);
    mnuPlay->setText(m_captions.MenuPlay);
    mnuStop->setText(m_captions.MenuStop);
    for (size_t k = 0; k < mnuSpeed.size(); ++k)
        mnuSpeed[k]->setText(m_captions.MenuSpeed[k]);
    mnuTimeline->setText(m_captions.MenuTimeline);
    mnuSceneSummary->setText(m_captions.SceneSummary);

    // Keyboard and assistive technology: mnemonics in this language, pages named by their tab.
    GiveMnemonics(menuBar());
    BasicFrame->setAccessibleName(m_captions.BasicSettingsTab);
    for (int i = 0; i < 3; ++i)
        SequenceFrames[size_t(i)]->setAccessibleName(pgc1->tabText(i + 1));
}

bool TFrm_VX_Lum::SelectDevice(const QString &name)
{
    const QString previous = m_config.SelectedDevice;
    m_config.SelectedDevice = name;
    if (const auto error = writeConfiguration(m_configPath, m_config)) {
        // Not stored, so not selected: the next reading would bring the old device back.
        m_config.SelectedDevice = previous;
        commonTail();
        m_dialogs->showMessage(this, m_captions.ConfigWriteError.arg(m_configPath, *error),
                               TMessageKind::Warning);
        return false;
    }
    commonTail();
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
    m_config.Language = withoutHotkeys(language);
    for (QAction *action : mnuLanguage->actions())
        action->setChecked(withoutHotkeys(action->data().toString()) == m_config.Language);
    ConfigReadWrite(QStringLiteral("Write"));
}

int32_t TFrm_VX_Lum::SequenceIndex() const
{
    return pgc1 ? pgc1->currentIndex() - 1 : -1;
}

void TFrm_VX_Lum::pgc1Change(int index)
{
    updateEditActions();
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
    Datei1->menuAction()->setEnabled(on);
    ImportExport1->menuAction()->setEnabled(on);
    // A closed menu must not be reachable through its shortcuts either.
    for (QAction *action :
         {mnuNeu, ffnen2, Speichern1, mnuReport, mnuCompare, Beenden1, Vantix1, Vantix2})
        action->setEnabled(on);
}

void TFrm_VX_Lum::ShowAssignmentPanels()
{
    for (TFrame1 *frame : SequenceFrames)
        frame->ShowAssignment();
}

void TFrm_VX_Lum::ShowIncludeWhite(uint8_t flag)
{
    const int32_t index = SequenceIndex();
    if (index < 0 || index > 2)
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

// ---- File and Import/Export menus: the document does the work.

void TFrm_VX_Lum::mnuNeuClick()
{
    m_document->newWork();
}

void TFrm_VX_Lum::oeffnen2Click()
{
    m_document->open();
}

void TFrm_VX_Lum::OpenProjectFile(const QString &fileName)
{
    m_document->openFile(fileName);
}

void TFrm_VX_Lum::OpenStartFile(const QString &fileName)
{
    m_document->openStartFile(fileName);
}

void TFrm_VX_Lum::Speichern1Click()
{
    m_document->save();
}

void TFrm_VX_Lum::mnuReportClick()
{
    m_document->writeReport();
}

void TFrm_VX_Lum::mnuCompareClick()
{
    const auto compared = m_document->compareWithFile();
    if (!compared)
        return;
    auto showScene = [this](int sequence, int scene) {
        TFrame1 *page = SequenceFrames[size_t(sequence - 1)];
        if (page->Playing() || !pgc1->isVisibleTo(this))
            return false;
        pgc1->setCurrentIndex(sequence);
        page->GotoScene(std::min(scene, page->Scenes().Count()));
        activateWindow();
        return true;
    };
    ShowComparison(this, m_captions, showScene, compared->FileName, compared->Comparison);
}

void TFrm_VX_Lum::Vantix1Click()
{
    m_document->importSettings();
}

void TFrm_VX_Lum::Vantix2Click()
{
    m_document->exportSettings(Device().Header + QStringLiteral("Seq1.SET"));
}

void TFrm_VX_Lum::Beenden1Click()
{
    if (!m_document->askSaveChanges())
        return;
    m_quitting = true;
    Terminate();
}

void TFrm_VX_Lum::About1Click()
{
    InfoForm->ShowInfo(UserGuideFile(), Device().Built);
}

void TFrm_VX_Lum::Bedienungsanleitung1Click()
{
    // Beside the program, or where an installed program keeps its shared files.
    const QDir program(QCoreApplication::applicationDirPath());
    const QStringList places{
        program.filePath(UserGuideFile()),
        program.filePath(QStringLiteral("../share/lumetrytool/") + UserGuideFile())};
    for (const QString &place : places) {
        if (QFileInfo::exists(place)) {
            m_dialogs->openDocument(QDir::cleanPath(place));
            return;
        }
    }
    m_dialogs->showMessage(
        this, fillIn(m_captions.UserManualMissing, {QDir::toNativeSeparators(places.first())}),
        TMessageKind::Warning);
}

// ---- Edit menu

void TFrm_VX_Lum::updateEditActions()
{
    if (!mnuEdit || !m_document)
        return;
    const TWorkHistory &history = m_document->history();
    mnuUndo->setEnabled(m_editingEnabled && history.CanUndo());
    mnuRedo->setEnabled(m_editingEnabled && history.CanRedo());
    const bool scenes = currentSequencePage() != nullptr;
    mnuCopyScenes->setEnabled(scenes);
    for (QAction *a :
         {mnuPasteScenes, mnuSceneEarlier, mnuSceneLater, mnuApplyFadeHold, mnuSetFadeHold})
        a->setEnabled(scenes && m_editingEnabled);
    updatePlaybackActions();
}

void TFrm_VX_Lum::EnableEditing(bool on)
{
    m_editingEnabled = on;
    updateEditActions();
}

void TFrm_VX_Lum::updateTitle()
{
    setWindowTitle(m_document->isClean() ? ProgramTitle : ProgramTitle + QStringLiteral(" *"));
}

TFrame1 *TFrm_VX_Lum::currentSequencePage() const
{
    const int32_t index = SequenceIndex();
    if (!pgc1 || index < 0 || index > 2 || !pgc1->isVisibleTo(this))
        return nullptr;
    return SequenceFrames[size_t(index)];
}

void TFrm_VX_Lum::mnuUndoClick()
{
    if (m_editingEnabled)
        m_document->history().Undo();
}

void TFrm_VX_Lum::mnuRedoClick()
{
    if (m_editingEnabled)
        m_document->history().Redo();
}

void TFrm_VX_Lum::mnuCopyScenesClick()
{
    TFrame1 *page = currentSequencePage();
    if (!page)
        return;
    const TSceneList &list = page->Scenes();
    const auto range = m_dialogs->askSceneRange(
        this, m_captions.CopyScenesTitle, m_captions.CopyFromLabel, m_captions.CopyToLabel,
        m_captions.CancelButton, list.Count(), list.Current());
    if (range)
        SceneClipboard::Put(list.Range(range->first, range->second));
}

void TFrm_VX_Lum::mnuPasteScenesClick()
{
    TFrame1 *page = currentSequencePage();
    if (!page || !m_editingEnabled)
        return;
    const ReadResult<QList<TScene>> read = SceneClipboard::Take();
    if (!read.ok()) {
        m_dialogs->showMessage(
            this, m_captions.PasteNoScenes.arg(read.problems.first().toString(m_captions)),
            TMessageKind::Warning);
        return;
    }
    TSceneList &list = page->Scenes();
    if (!list.InsertAfterCurrent(*read.value)) {
        m_dialogs->showMessage(this,
                               m_captions.PasteTooMany.arg(list.Count()).arg(read.value->size()),
                               TMessageKind::Warning);
        return;
    }
    sceneOperationDone(page);
}

void TFrm_VX_Lum::mnuSceneEarlierClick()
{
    TFrame1 *page = currentSequencePage();
    if (page && m_editingEnabled && page->Scenes().MoveCurrentEarlier())
        sceneOperationDone(page);
}

void TFrm_VX_Lum::mnuSceneLaterClick()
{
    TFrame1 *page = currentSequencePage();
    if (page && m_editingEnabled && page->Scenes().MoveCurrentLater())
        sceneOperationDone(page);
}

void TFrm_VX_Lum::mnuApplyFadeHoldClick()
{
    TFrame1 *page = currentSequencePage();
    if (page && m_editingEnabled && page->Scenes().ApplyStepsToAll())
        sceneOperationDone(page);
}

void TFrm_VX_Lum::mnuSetFadeHoldClick()
{
    TFrame1 *page = currentSequencePage();
    if (!page || !m_editingEnabled)
        return;
    TSceneList &list = page->Scenes();
    const TScene &shown = list.CurrentScene();
    const auto choice = m_dialogs->askFadeHold(this, m_captions, list.Count(), list.Current(),
                                               shown.FadeStep, shown.HoldStep);
    if (choice &&
        list.SetStepsOfRange(choice->From, choice->To, choice->FadeStep, choice->HoldStep))
        sceneOperationDone(page);
}

void TFrm_VX_Lum::sceneOperationDone(TFrame1 *page)
{
    page->ApplyImportedSequence(); // the list anew, its current scene shown
    m_document->record(page->Index());
}

// ---- Window frame, layout, language and closing

QMargins TFrm_VX_Lum::windowFrameMargins() const
{
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

QRect TFrm_VX_Lum::outerGeometry() const
{
    return m_frame->outerGeometry();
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
        if (m_frame)
            m_frame->frameMaybeChanged();
        break;
    default:
        break;
    }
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
    // Not while a page plays: the File menu is closed then too.
    if (Datei1->menuAction()->isEnabled() && !droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TFrm_VX_Lum::dropEvent(QDropEvent *event)
{
    const QString file = droppedFile(event->mimeData());
    if (file.isEmpty() || !Datei1->menuAction()->isEnabled())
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
    const QRect outer = outerGeometry();
    m_config.Device.PosY = outer.top();
    m_config.Device.PosX = outer.left();
    m_config.Device.Height = outer.height();
    m_config.Device.Width = outer.width();
    ConfigReadWrite(QStringLiteral("Write"));
    event->accept();
    m_quitting = true;
    Terminate();
}

// ---- Playback menu: the shown page does the work.

bool TFrm_VX_Lum::AnyPagePlays() const
{
    return std::any_of(SequenceFrames.cbegin(), SequenceFrames.cend(),
                       [](const TFrame1 *page) { return page && page->Playing(); });
}

void TFrm_VX_Lum::updatePlaybackActions()
{
    if (!mnuPlayback)
        return;
    const TFrame1 *page = currentSequencePage();
    mnuPlay->setEnabled(page && page->btnPlay->isEnabled());
    mnuStop->setEnabled(page != nullptr);
    mnuTimeline->setEnabled(page != nullptr);
    mnuSceneSummary->setEnabled(page && page->btnOverview->isEnabled());
}

void TFrm_VX_Lum::mnuPlayClick()
{
    if (TFrame1 *page = currentSequencePage(); page && page->btnPlay->isEnabled())
        page->btnPlayClick();
}

void TFrm_VX_Lum::mnuStopClick()
{
    if (TFrame1 *page = currentSequencePage())
        page->btnStopClick();
}

void TFrm_VX_Lum::mnuSpeedClick(int speed)
{
    for (TFrame1 *page : SequenceFrames)
        page->SetSpeed(speed);
}

void TFrm_VX_Lum::mnuTimelineClick()
{
    if (TFrame1 *page = currentSequencePage())
        page->TimelineClick();
}

void TFrm_VX_Lum::mnuSceneSummaryClick()
{
    if (TFrame1 *page = currentSequencePage(); page && page->btnOverview->isEnabled())
        page->btnOverviewClick();
}

void TFrm_VX_Lum::leaveShownScenes(bool stopPlayback)
{
    for (TFrame1 *page : SequenceFrames) {
        page->CloseOverview();
        if (stopPlayback)
            page->StopPlayback();
    }
    if (stopPlayback) {
        EnableFileMenus(true);
        EnableEditing(true);
    }
}
