#pragma once

#include "core/captions/Captions.h"
#include "core/config/Configuration.h"
#include "core/config/Device.h"
#include "core/config/DeviceCatalog.h"
#include "core/work/Work.h"

#include <QMainWindow>
#include <QMargins>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QMenu;
class QTabBar;
class QTimer;
class QTranslator;
class TDialogs;
class TFrame1;
class TFrame2;
class TFrm_Info;
class TFrm_Question;
class TSplashscreen;
class TWorkHistory;

// The program's one working window: menus, tab bar, the four pages, start-up and shut-down.
class TFrm_VX_Lum : public QMainWindow
{
    Q_OBJECT

public:
    // arguments: the command line without the program name; configPath: the configuration
    // file; dialogs: the seam for message boxes and questions (null: real widgets).
    TFrm_VX_Lum(const QStringList &arguments, const QString &configPath,
                std::shared_ptr<TDialogs> dialogs = nullptr, QWidget *parent = nullptr);
    ~TFrm_VX_Lum() override;

    // Start-up, run by the splash timer; public so tests need not wait two seconds.
    void SplashTimerTimer();

    void ConfigReadWrite(const QString &mode);
    // False when the choice could not be stored; the old device then stays selected.
    bool SelectDevice(const QString &name);
    // The basic settings take the current profile's standard values.
    void LoadStandardValues();
    void ApplyCaptions(const QString &language);
    void ShowIncludeWhite(uint8_t flag);
    // The assignment and include-white panels of the three pages from the work.
    void ShowAssignmentPanels();
    // The File and Import/Export menus, closed while a page plays; Stop on any page opens them.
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
    void Speichern1Click();
    // Writes the commissioning report (PDF) of the current work.
    void mnuReportClick();
    void Vantix1Click();
    void Vantix2Click();
    void ExportSettingsFile(const QString &defaultName);
    // Save through the save dialog; false when cancelled or not written.
    bool SaveWork();
    // Before unsaved work would be lost: asks Save / Discard / Cancel. True when the caller may
    // go on (saved or discarded), false to keep everything as it is.
    bool AskSaveChanges();

    // Edit menu.
    void mnuUndoClick();
    void mnuRedoClick();
    void mnuCopyScenesClick();
    void mnuPasteScenesClick();
    void mnuSceneEarlierClick();
    void mnuSceneLaterClick();
    void mnuApplyFadeHoldClick();
    // Undo, redo and the entries that change scenes; playback turns them off while it runs.
    void EnableEditing(bool on);
    // After an edit on `page` (-1 basic settings, 0 … 2 a sequence): one undo step when the
    // work changed.
    void RecordEdit(int page, const QString &controlKey = QString());

    // What ends the program; tests replace it.
    std::function<void()> Terminate;

    // Members shared with the pages and dialogs.
    TSplashscreen *SplashForm = nullptr;
    TFrm_Question *QuestionForm = nullptr;
    TFrm_Info *InfoForm = nullptr;
    QStringList DeviceNames;
    QStringList DeviceGTINs;
    uint8_t Assignment = 0;
    std::array<TFrame1 *, 3> SequenceFrames{};
    TFrame2 *BasicFrame = nullptr;
    uint8_t IncludeWhite = 0;
    int32_t SequenceIndex = 0;
    tDevices Device;
    QString SelectedDevice;
    QString Language;
    TCaptions Captions;
    QString UserGuideFile;
    QString StartFile;
    // The project or settings file the work was last opened from, saved to or imported from;
    // empty after New. The report names it and proposes its name.
    QString ProjectFileName;
    // Basic settings, assignments and the three scene lists; the pages show and edit it.
    Work CurrentWork;
    // Its undo history; clean while the work is as last opened or saved.
    TWorkHistory *History = nullptr;

    // Controls.
    QTabBar *pgc1 = nullptr;
    QTimer *SplashTimer = nullptr;
    QMenu *Datei1 = nullptr;
    QAction *mnuNeu = nullptr;
    QAction *ffnen2 = nullptr;
    QAction *Speichern1 = nullptr;
    QAction *mnuReport = nullptr;
    QAction *Beenden1 = nullptr;
    QMenu *mniDevice = nullptr;
    QMenu *ImportExport1 = nullptr;
    QMenu *Importfrom1 = nullptr;
    QAction *Vantix1 = nullptr;
    std::array<QAction *, 2> ImportFurther{};
    QMenu *Exportierennach1 = nullptr;
    QAction *Vantix2 = nullptr;
    std::array<QAction *, 2> ExportFurther{};
    QMenu *mnuLanguage = nullptr;
    QMenu *Hilfe1 = nullptr;
    QAction *About1 = nullptr;
    QAction *Bedienungsanleitung1 = nullptr;
    QMenu *mnuEdit = nullptr;
    QAction *mnuUndo = nullptr;
    QAction *mnuRedo = nullptr;
    QAction *mnuCopyScenes = nullptr;
    QAction *mnuPasteScenes = nullptr;
    QAction *mnuSceneEarlier = nullptr;
    QAction *mnuSceneLater = nullptr;
    QAction *mnuApplyFadeHold = nullptr;

    QString configPath() const { return m_configPath; }
    TDialogs &dialogs() { return *m_dialogs; }

    // The window with its frame, title bar included: what the configuration file stores.
    QRect outerGeometry() const;

protected:
    // The window manager's frame around the client area; empty until the frame is known.
    virtual QMargins windowFrameMargins() const;
    // The frame may become known at any time after show(): the saved geometry and the size
    // limits are put right as soon as it does.
    void frameMaybeChanged();
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    void rebuildLanguageMenu();
    void rebuildDeviceMenu();
    void commonTail();
    void layoutPages();
    void applySizeConstraints();
    void placeOuter(const QRect &outer);
    void buildShortcuts();
    void switchTab(int step);
    // Qt's own texts (standard buttons, file dialogs) in the language of the captions.
    void loadQtTranslations(const QString &language);
    ConfigState configState() const;
    void takeConfigState(const ConfigState &state);
    DeviceCatalog deviceCatalog() const;
    // Replaces the work with one a reader built, after selecting its device.
    bool takeWork(Work work);
    // Shows the work on every page; fresh: as New leaves it, otherwise as a file gave it.
    void showWorkState(bool fresh);
    void showProblems(const QList<FileProblem> &problems);
    void showWriteProblem(const FileProblem &problem);
    void buildEditMenu();
    void updateEditActions();
    void updateTitle();
    // A fresh history of the work as it stands now (start-up, New, Open, Import, device).
    void startHistory(bool keepModified = false);
    // An undo or redo replaced the work: every page shows it, and `page` comes to the front.
    void showRestoredWork(int page);
    TFrame1 *currentSequencePage() const;
    // A scene operation of the Edit menu on the shown sequence page: re-show it, one step.
    void sceneOperationDone(TFrame1 *page);

    QString m_configPath;
    std::shared_ptr<TDialogs> m_dialogs;
    QWidget *m_client = nullptr;
    bool m_quitting = false;
    bool m_started = false;
    bool m_editingEnabled = true;
    // The saved outer geometry, until it could be applied with the frame known.
    std::optional<QRect> m_pendingOuter;
    QMargins m_appliedMargins;
    QTimer *m_frameWatch = nullptr;
    bool m_inFrameCheck = false;
    QTranslator *m_qtTranslator = nullptr;
};

// The one main window, for the pages and dialogs.
extern TFrm_VX_Lum *Frm_VX_Lum;
