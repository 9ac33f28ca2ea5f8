#include "app/Lumetrytool.h"

#include "app/Dialogs.h"
#include "app/Info.h"
#include "app/Question.h"
#include "app/Splashsceen.h"
#include "app/WindowRules.h"
#include "basic/Basic_frm.h"
#include "sequences/TabFrame.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QTabBar>
#include <QTimer>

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

    SplashTimer = new QTimer(this);
    SplashTimer->setObjectName(QStringLiteral("SplashTimer"));
    SplashTimer->setInterval(2000);
    SplashTimer->setSingleShot(true);
    connect(SplashTimer, &QTimer::timeout, this, &TFrm_VX_Lum::SplashTimerTimer);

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

    show();
    mnuNeu->setEnabled(true);
    Importfrom1->setEnabled(true);
    for (QAction *a : ImportFurther)
        a->setEnabled(false);
    for (QAction *a : ExportFurther)
        a->setEnabled(false);

    // Saved geometry: top, left, then height and width through the resize rule.
    move(Device.PosX, Device.PosY);
    const QSize frameExtra = frameGeometry().size() - size();
    resize(QSize(Device.Width, Device.Height) - frameExtra);
    applySizeConstraints();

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

void TFrm_VX_Lum::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    const QSize frameExtra = frameGeometry().size() - size();
    const QSize outer = size() + frameExtra;
    const QSize wanted = ResizeRule(outer);
    if (wanted != outer) {
        resize(wanted - frameExtra);
        return;
    }
    layoutPages();
}

void TFrm_VX_Lum::applySizeConstraints()
{
    // Let the window manager know the limits too, so it does not fight the rule.
    const QSize frameExtra = frameGeometry().size() - size();
    setMinimumSize(800 - frameExtra.width(), 600 - frameExtra.height());
    setMaximumSize(800 - frameExtra.width(), 768 - frameExtra.height());
}

void TFrm_VX_Lum::layoutPages()
{
    if (!m_client || !pgc1)
        return;
    const int width = m_client->width();
    pgc1->setGeometry(0, 0, width, pgc1->sizeHint().height());
    const int top = pgc1->isVisibleTo(this) ? pgc1->height() : 0;
    const int height = std::max(0, m_client->height() - top);
    for (TFrame1 *frame : SequenceFrames)
        if (frame)
            frame->setGeometry(0, top, width, height);
    if (BasicFrame)
        BasicFrame->setGeometry(0, top, width, height);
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
    const QRect outer = frameGeometry();
    Device.PosY = outer.top();
    Device.PosX = outer.left();
    Device.Height = outer.height();
    Device.Width = outer.width();
    ConfigReadWrite(QStringLiteral("Write"));
    event->accept();
    m_quitting = true;
    Terminate();
}
