#pragma once

#include "core/compare/Comparison.h"
#include "core/config/Device.h"
#include "core/config/DeviceCatalog.h"
#include "core/config/RecentFiles.h"
#include "core/files/Exchange.h"
#include "core/io/FileProblem.h"
#include "core/plan/YearPlan.h"
#include "core/work/Work.h"
#include "core/work/WorkView.h"
#include "ui/common/Dialogs.h"

#include <QObject>
#include <QString>

class QWidget;
class TDialogs;
class TWorkHistory;
struct TCaptions;

// The work compared with a file.
struct TFileComparison
{
    QString FileName;
    TComparison Comparison;
};

// What the document needs of the window it belongs to: where its questions appear, the
// language, and the device the configuration has selected.
class TDocumentHost
{
public:
    virtual ~TDocumentHost() = default;
    virtual QWidget *dialogParent() = 0;
    virtual const TCaptions &captions() const = 0;
    virtual QString language() const = 0;
    // The selected device's profile and every device the configuration lists.
    virtual const tDevices &device() const = 0;
    virtual const DeviceCatalog &devices() const = 0;
    // Selects the device a file names; false when it could not be selected (then the file's
    // work is not taken).
    virtual bool selectDevice(const QString &name) = 0;
    // The files used lately and the folder each kind of dialog was last in.
    virtual const TRecentFiles &recent() const = 0;
    // path was chosen in a dialog of `kind`: its folder is where that dialog opens next time;
    // listed: it was opened, saved, imported or exported and goes first in the recent files.
    virtual void fileUsed(const QString &path, TRecentFiles::Folder kind, bool listed) = 0;
    virtual void forgetFile(const QString &path) = 0;
    // The place the night plan keeps, for the report's night.
    virtual std::optional<plan::TSunSwitch> keptPlace() const { return std::nullopt; }
    // Keeps the place the night plan was last shown for.
    virtual void keepPlace(const plan::TSunSwitch &) {}
};

// The work being edited, its undo history and the file it belongs to, with the file
// commands: New, Open, Save, import and export of settings files, the report, and the question
// before unsaved work is lost. It knows no page: whenever the work is replaced it says so, and
// the window shows it. Beside the work it keeps the view the pages share (TWorkView), which
// New, Open and Import set afresh and the history keeps with its steps.
class TDocument : public QObject
{
    Q_OBJECT

public:
    TDocument(TDocumentHost &host, TDialogs &dialogs, QObject *parent = nullptr);
    ~TDocument() override;

    Work &work() { return m_work; }
    const Work &work() const { return m_work; }
    TWorkView &view() { return m_view; }
    const TWorkView &view() const { return m_view; }
    TWorkHistory &history() { return *m_history; }
    // The Edit menu's Undo and Redo: a step of the history back or forth.
    void undo();
    void redo();
    // The project or settings file the work was last opened from, saved to or imported from;
    // empty after New. The report names it and proposes its name.
    QString fileName() const { return m_fileName; }
    bool isClean() const;

    // A fresh history of the work as it stands (start-up, New, Open, Import, a device change).
    // keepModified: unsaved work stays marked as unsaved.
    void startHistory(bool keepModified = false);
    // After an edit on `page` (-1 basic settings, 0 … 2 a sequence): one undo step when the
    // work changed; a control's changes continue one another only on the same scene.
    void record(int page, const QString &controlKey = QString());

    // The work as New leaves it for the selected device, without asking.
    void reset();
    // Asks about unsaved work first; the work as New leaves it.
    void newWork();
    // Asks about unsaved work, then the open dialog, then opens the project file.
    void open();
    // Opens a project file without asking (the file named on the command line).
    bool openFile(const QString &fileName);
    // The file named on the command line, without asking: a settings file (told apart by
    // content) is imported, anything else opened as a project.
    bool openStartFile(const QString &fileName);
    // Through the save dialog; false when cancelled or not written. A name that cannot be
    // written for what it is (a write-protected file) is said, and the dialog asks again, as
    // the export and the report do.
    bool save();
    // Asks about unsaved work, then imports a settings file chosen in the open dialog.
    void importSettings();
    // Exports the work as a settings file, proposing defaultName. What the export refuses is
    // said before a file name is asked for.
    void exportSettings(const QString &defaultName);
    // Writes the commissioning report of the work as a PDF.
    void writeReport();
    // The night plan's place, as the configuration keeps it.
    std::optional<plan::TSunSwitch> keptPlace() const { return m_host.keptPlace(); }
    void keepPlace(const plan::TSunSwitch &place) { m_host.keepPlace(place); }
    // Compares the work with a project or settings file chosen in the open dialog (told apart
    // by content), read as Open and Import read it; nothing when cancelled or unreadable.
    std::optional<TFileComparison> compareWithFile();
    // A file from the recent files: a project is opened, a settings file imported (told apart
    // by content), after the unsaved-work question. A file that is gone is said so and
    // forgotten.
    void openRecent(const QString &fileName);
    // A file dropped on the window: as a recent file, but anything that is neither a project
    // nor a settings file is refused before any question.
    void openDropped(const QString &fileName);
    // The work of a recovery copy becomes the work, marked unsaved; fileName (empty for a new
    // work) is the file it came from, proposed by Save. False when its device could not be
    // selected (then nothing changed).
    bool restoreWork(Work work, const QString &fileName);
    // Before unsaved work would be lost: asks Save / Discard / Cancel. True when the caller may
    // go on (saved or discarded), false to keep everything as it is.
    bool askSaveChanges();

Q_SIGNALS:
    // New, Open or Import replaced the work; fresh: as New leaves it.
    void workReplaced(bool fresh);
    // An undo or redo replaced the work; `page` is where the step was made.
    void workRestored(int page);
    void cleanChanged(bool clean);
    // The file the work belongs to changed (empty for a new work).
    void fileNameChanged();
    void undoRedoChanged();
    // The work's content changed while it stays unsaved: an edit, an undo or redo, or a device
    // change of unsaved work. Sent for every slider tick; receivers coalesce.
    void workChanged();

private:
    void setFileName(const QString &fileName);
    bool takeWork(Work work, bool olderFormWhite);
    // Reads the file as kind (by content when empty); every failure is worded for the user.
    // The read only when it gave a work.
    std::optional<WorkFileRead> readFile(const QString &fileName, std::optional<WorkFileKind> kind);
    // readFile, and the work is taken. True when it was.
    bool takeFile(const QString &fileName, std::optional<WorkFileKind> kind);
    // lead: a sentence for the user before the problems, which are for the expert.
    void showProblems(const QList<FileProblem> &problems, TMessageKind kind,
                      const QString &lead = {});
    QString unknownDeviceMessage(const QList<FileProblem> &problems) const;
    void showWriteProblem(const FileProblem &problem);

    TDocumentHost &m_host;
    TDialogs &m_dialogs;
    Work m_work;
    TWorkView m_view;
    TWorkHistory *m_history;
    QString m_fileName;
};
