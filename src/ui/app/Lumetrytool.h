#pragma once

#include "core/captions/Captions.h"
#include "core/config/ConfigFile.h"
#include "core/config/Device.h"
#include "core/work/Work.h"
#include "core/work/WorkView.h"
#include "ui/app/Commands.h"
#include "ui/app/ConfigKeeper.h"
#include "ui/files/Document.h"

#include <QMainWindow>
#include <QMargins>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QTabBar;
class QTimer;
class TDialogs;
class TFrame1;
class TFrame2;
class TFrameKeeper;
class TFrm_Info;
class TFrm_Question;
class TQtTranslations;
class TRecovery;
class TSplashscreen;
namespace help {
class THelpDesk;
class THelpWindow;
} // namespace help

// The program's one working window. It owns the menus, the tab bar, the pages and the
// captions, and wires them to the document (the work and its files) and the configuration;
// the handlers below only hand on to them. The menus are made from the command table
// (ui/app/MainMenu.cpp): its entries run what the pages, the scene commands and the document
// offer, given what they act on here, and only the File, Import/Export and Help menus' own
// entries name a handler below.
class TFrm_VX_Lum : public QMainWindow, private TDocumentHost, public commands::TCommandContext
{
    Q_OBJECT

public:
    // arguments: the command line without the program name; configPath: the configuration
    // file; dialogs: the seam for message boxes and questions (null: real widgets).
    TFrm_VX_Lum(const QStringList &arguments, const QString &configPath,
                std::shared_ptr<TDialogs> dialogs = nullptr, QWidget *parent = nullptr);
    ~TFrm_VX_Lum() override;

    // The tabs and pages: the basic settings first, then one per sequence.
    static constexpr int PageCount = 1 + Work::SequenceCount;

    // The configuration is a copy of the shipped one because the user's folder cannot take
    // it; start-up says that this run's choices are not kept.
    void setConfigurationNotKept(const QString &folder) { m_configNotKept = folder; }

    // Start-up, run by the splash timer; public so tests need not wait two seconds.
    void SplashTimerTimer();
    // Keeps a recovery copy of unsaved work in folder, and offers the copies left there at the
    // end of start-up.
    TRecovery &keepRecoveryCopies(const QString &folder);

    void ConfigReadWrite(const QString &mode);
    // False when the choice could not be stored; the old device then stays selected.
    bool SelectDevice(const QString &name);
    // The basic settings take the current profile's standard values.
    void LoadStandardValues();
    void ApplyCaptions(const QString &language);
    void ShowIncludeWhite(uint8_t flag);
    // The assignment and include-white panels of the three pages from the work.
    void ShowAssignmentPanels();
    // The File and Import/Export menus, closed by Play on a page; Stop on any page opens them.
    void EnableFileMenus(bool on);

    // Handlers of the menus and the tab bar.
    void mniDeviceClick(const QString &name);
    void mnuLanguageClick(const QString &language);
    void pgc1Change(int index);
    void Beenden1Click();
    void About1Click();
    void Bedienungsanleitung1Click();

    // File and Import/Export menus.
    void mnuNeuClick();
    void oeffnen2Click();
    void OpenProjectFile(const QString &fileName);
    // The file named on the command line: a project opens, a settings file is imported (told
    // apart by content), so that the desktop can open either kind with the editor.
    void OpenStartFile(const QString &fileName);
    void Speichern1Click();
    // Vantix1 is the import entry, Vantix2 the export entry, as the menu's design names them.
    void Vantix1Click();
    void Vantix2Click();

    // Whether any page plays: the one answer to whether the work may be edited now. Nothing
    // that changes the work runs while one does.
    bool AnyPagePlays() const override;

    // What ends the program; tests replace it.
    std::function<void()> Terminate;

    // The state the pages and dialogs read, each taken from where it is kept: the work, the
    // configuration's last reading, the tab bar.
    Work &CurrentWork() { return m_document->work(); }
    const Work &CurrentWork() const { return m_document->work(); }
    TDocument &document() override { return *m_document; }
    uint8_t Assignment() const { return CurrentWork().Assignment(); }
    // The white choice as the include-white panels show it (bit 7, or an older file's flag).
    uint8_t IncludeWhite() const { return WhiteIncluded(CurrentWork(), m_document->view()); }
    int32_t SequenceIndex() const;
    const tDevices &Device() const { return m_config.state().Device; }
    QString SelectedDevice() const { return m_config.state().SelectedDevice; }
    QString Language() const { return m_config.state().Language; }
    QString UserGuideFile() const { return m_config.state().UserGuideFile; }
    const QStringList &DeviceNames() const { return m_config.state().DeviceNames; }
    const QStringList &DeviceGTINs() const { return m_config.state().DeviceGTINs; }
    const TCaptions &Captions() const { return m_captions; }
    QString configPath() const { return m_config.path(); }
    TDialogs &dialogs() { return *m_dialogs; }

    // The window with its frame, title bar included: what the configuration file stores.
    QRect outerGeometry() const;

    // The pages, the small windows and the controls.
    TSplashscreen *SplashForm = nullptr;
    TFrm_Question *QuestionForm = nullptr;
    TFrm_Info *InfoForm = nullptr;
    // The manual inside the editor, made at its first use.
    help::THelpWindow *HelpForm() const;
    std::array<TFrame1 *, Work::SequenceCount> SequenceFrames{};
    TFrame2 *BasicFrame = nullptr;
    // The project file named on the command line, opened at the end of start-up.
    QString StartFile;

    QTabBar *pgc1 = nullptr;
    QTimer *SplashTimer = nullptr;
    // The menus and entries the window's design names, as the command table built them.
    QMenu *Datei1() const { return menu("Datei1"); }
    QAction *mnuNeu() const { return entry("mnuNeu"); }
    QAction *ffnen2() const { return entry("ffnen2"); }
    QAction *Speichern1() const { return entry("Speichern1"); }
    QAction *Beenden1() const { return entry("Beenden1"); }
    QMenu *mniDevice() const { return menu("mniDevice"); }
    QMenu *ImportExport1() const { return menu("ImportExport1"); }
    QMenu *Importfrom1() const { return menu("Importfrom1"); }
    QAction *Vantix1() const { return entry("Vantix1"); }
    QMenu *Exportierennach1() const { return menu("Exportierennach1"); }
    QAction *Vantix2() const { return entry("Vantix2"); }
    QMenu *mnuLanguage() const { return menu("mnuLanguage"); }
    QMenu *Hilfe1() const { return menu("Hilfe1"); }
    QAction *About1() const { return entry("About1"); }
    QAction *Bedienungsanleitung1() const { return entry("Bedienungsanleitung1"); }
    QAction *mnuManualInEditor() const { return entry("mnuManualInEditor"); }

protected:
    // The window manager's frame around the client area; empty until the frame is known.
    virtual QMargins windowFrameMargins() const;
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // A project or settings file dropped on the window opens as from the recent files.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // TDocumentHost
    QWidget *dialogParent() override { return this; }
    const TCaptions &captions() const override { return m_captions; }
    QString language() const override { return Language(); }
    const tDevices &device() const override { return Device(); }
    const DeviceCatalog &devices() const override { return m_config.state().Devices; }
    bool selectDevice(const QString &name) override { return SelectDevice(name); }
    const TRecentFiles &recent() const override { return m_config.state().Recent; }
    void fileUsed(const QString &path, TRecentFiles::Folder kind, bool listed) override;
    void forgetFile(const QString &path) override;
    std::optional<plan::TSunSwitch> keptPlace() const override;
    void keepPlace(const plan::TSunSwitch &place) override;

    // TCommandContext
    TFrame1 *currentSequencePage() const override;
    std::span<TFrame1 *const> sequencePages() const override { return SequenceFrames; }
    bool fileMenusClosed() const override { return m_fileMenusClosed; }
    scenecommands::TAsk ask() override { return {this, *m_dialogs, m_captions}; }
    bool showScene(int sequence, int scene) override;
    help::THelpDesk &helpDesk() override;
    TWindowPlace windowPlace(const QString &section) override;

    QMenu *menu(const char *name) const;
    QAction *entry(const char *name) const;
    void buildPages();
    void buildMenus();
    void buildShortcuts();
    // Every menu entry enabled as it may run now.
    void updateCommands();
    // The scenes the pages and their windows show are about to go (Open, Import, a device
    // change; New only closes the overviews).
    void leaveShownScenes(bool stopPlayback);
    void rebuildRecentMenu();
    void showConfigProblems(const TConfigKeeper::TProblems &problems);
    void commonTail();
    void layoutPages();
    void switchTab(int step);
    // Shows the work on every page; fresh: as New leaves it, otherwise as a file gave it.
    void showWork(bool fresh);
    // An undo or redo replaced the work: every page shows it, and `page` comes to the front.
    void showRestoredWork(int page);
    void updateTitle();

    TConfigKeeper m_config;
    QString m_configNotKept;
    std::shared_ptr<TDialogs> m_dialogs;
    TCaptions m_captions;
    TDocument *m_document = nullptr;
    TRecovery *m_recovery = nullptr;
    TFrameKeeper *m_frame = nullptr;
    QWidget *m_client = nullptr;
    bool m_quitting = false;
    bool m_started = false;
    // Play on a page closes the File and Import/Export menus, Stop on any page opens them.
    bool m_fileMenusClosed = false;
    std::unique_ptr<TQtTranslations> m_qtTranslations;
    std::unique_ptr<commands::TCommandMenus> m_menus;
    bool m_manualInsteadSaid = false;
    std::unique_ptr<help::THelpDesk> m_help;
};
