#include "ui/files/Document.h"

#include "core/files/Exchange.h"
#include "core/files/ProjectFile.h"
#include "core/history/WorkHistory.h"
#include "core/io/SaveFile.h"
#include "core/report/Report.h"
#include "core/report/ReportPdf.h"
#include "ui/common/Dialogs.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

const QString ProjectFilter = QStringLiteral("Lumetry Tool Files (*.lmt)");
const QString ImportFilter = QStringLiteral("Vantix Lumetry Sequence Files (*.set)");
const QString ReportFilter = QStringLiteral("PDF (*.pdf)");
const QString CompareFilter = QStringLiteral("Lumetry Tool and Vantix Files (*.lmt *.set);;") +
                              ProjectFilter + QStringLiteral(";;") + ImportFilter;

// A name that does not end in the extension exactly (case counts) gets it appended.
QString withExtension(const QString &name, const QString &extension)
{
    return name.endsWith(extension, Qt::CaseSensitive) ? name : name + extension;
}

using Folder = TRecentFiles::Folder;

// A write refused for the name alone: the save dialog is offered again for another one.
bool anotherNameHelps(const FileProblem &problem)
{
    return problem.caption == &TCaptions::ProblemWriteProtected ||
           problem.caption == &TCaptions::ProblemTargetIsInput;
}

} // namespace

TDocument::TDocument(TDocumentHost &host, TDialogs &dialogs, QObject *parent)
    : QObject(parent), m_host(host), m_dialogs(dialogs),
      m_history(new TWorkHistory(m_work, m_view, this))
{
    connect(m_history, &TWorkHistory::WorkRestored, this, &TDocument::workRestored);
    connect(m_history, &TWorkHistory::WorkRestored, this, &TDocument::workChanged);
    connect(m_history, &TWorkHistory::cleanChanged, this, &TDocument::cleanChanged);
    connect(m_history, &TWorkHistory::canUndoChanged, this, &TDocument::undoRedoChanged);
    connect(m_history, &TWorkHistory::canRedoChanged, this, &TDocument::undoRedoChanged);
}

TDocument::~TDocument() = default;

void TDocument::setFileName(const QString &fileName)
{
    if (fileName == m_fileName)
        return;
    m_fileName = fileName;
    Q_EMIT fileNameChanged();
}

bool TDocument::isClean() const
{
    return m_history->IsClean();
}

void TDocument::undo()
{
    m_history->Undo();
}

void TDocument::redo()
{
    m_history->Redo();
}

void TDocument::startHistory(bool keepModified)
{
    m_history->Start(keepModified);
    Q_EMIT cleanChanged(m_history->IsClean());
    Q_EMIT undoRedoChanged();
    if (!m_history->IsClean())
        Q_EMIT workChanged();
}

void TDocument::record(int page, const QString &controlKey)
{
    QString key = controlKey;
    if (!key.isEmpty() && page >= 0)
        key += u'@' + QString::number(m_work.Sequences[size_t(page)].Current());
    if (m_history->Record(page, key))
        Q_EMIT workChanged();
}

void TDocument::showWriteProblem(const FileProblem &problem)
{
    // The writer says why, and whether the old file is still there.
    const TCaptions &captions = m_host.captions();
    m_dialogs.showMessage(
        m_host.dialogParent(),
        captions.FileAccessError + QStringLiteral("\r\n") + problem.toString(captions),
        problem.caption == &TCaptions::ProblemReplacedDamaged ? TMessageKind::Critical
                                                              : TMessageKind::Warning);
}

QString TDocument::unknownDeviceMessage(const QList<FileProblem> &problems) const
{
    // The GTIN found and the devices known let the user pick the right configuration.
    const TCaptions &captions = m_host.captions();
    QString gtin;
    for (const FileProblem &p : problems)
        if (p.caption == &TCaptions::ProblemNotCompatible && !p.args.isEmpty())
            gtin = p.args.first();
    QStringList known;
    for (const DeviceCatalog::Entry &entry : m_host.devices().entries())
        known << entry.Name + QStringLiteral(" (") + entry.GTIN + u')';
    return captions.FileNotCompatible + QStringLiteral("\r\n") +
           fillIn(captions.UnknownDeviceFile, {gtin, known.join(QStringLiteral(", "))});
}

void TDocument::showProblems(const QList<FileProblem> &problems, TMessageKind kind,
                             const QString &lead)
{
    // The first few say enough; a file with hundreds of bad lines needs no longer list.
    const TCaptions &captions = m_host.captions();
    QStringList lines;
    if (!lead.isEmpty())
        lines << lead << QString();
    for (const FileProblem &p : problems.mid(0, 10))
        lines << p.toString(captions);
    if (problems.size() > 10)
        lines << fillIn(captions.ProblemsMore, {QString::number(problems.size() - 10)});
    m_dialogs.showMessage(m_host.dialogParent(), lines.join(QStringLiteral("\r\n")), kind);
}

bool TDocument::takeWork(Work work, bool olderFormWhite)
{
    if (!m_host.selectDevice(work.DeviceName))
        return false;
    m_view = ReadWorkView(work, m_host.device(), olderFormWhite);
    m_work = std::move(work);
    Q_EMIT workReplaced(false);
    startHistory();
    return true;
}

void TDocument::reset()
{
    m_work = NewWork(m_host.device());
    m_view = NewWorkView(m_host.device());
    setFileName(QString());
    Q_EMIT workReplaced(true);
    startHistory();
}

void TDocument::newWork()
{
    if (askSaveChanges())
        reset();
}

void TDocument::open()
{
    if (!askSaveChanges())
        return;
    const QString fileName = m_dialogs.openFileName(m_host.dialogParent(), QString(), ProjectFilter,
                                                    m_host.recent().folder(Folder::Project));
    if (fileName.isEmpty())
        return;
    m_host.fileUsed(fileName, Folder::Project, false);
    openFile(fileName);
}

bool TDocument::openFile(const QString &fileName)
{
    return takeFile(fileName, WorkFileKind::Project);
}

std::optional<WorkFileRead> TDocument::readFile(const QString &fileName,
                                                std::optional<WorkFileKind> kind)
{
    WorkFileRead read = ReadWorkFile(fileName, m_host.devices(), kind);
    switch (read.failure) {
    case WorkReadFailure::None:
        return read;
    case WorkReadFailure::CannotOpen:
    case WorkReadFailure::CannotRead:
        showWriteProblem(read.result.problems.first());
        break;
    case WorkReadFailure::ConfigurationUnreadable:
    case WorkReadFailure::ForeignFile:
        showProblems(read.result.problems.mid(0, 1), TMessageKind::Warning);
        break;
    case WorkReadFailure::UnknownDevice:
        m_dialogs.showMessage(m_host.dialogParent(), unknownDeviceMessage(read.result.problems),
                              TMessageKind::Warning);
        break;
    case WorkReadFailure::Invalid:
        showProblems(read.result.problems, TMessageKind::Warning,
                     DamagedFileLead(fileName, read.kind, read.failure, read.result.problems,
                                     m_host.captions()));
        break;
    }
    return std::nullopt;
}

bool TDocument::takeFile(const QString &fileName, std::optional<WorkFileKind> kind)
{
    std::optional<WorkFileRead> read = readFile(fileName, kind);
    if (!read)
        return false;
    const bool settings = read->kind == WorkFileKind::Settings;
    const QString device = read->result.value->DeviceName;
    if (!takeWork(std::move(*read->result.value), read->olderFormWhite))
        return false;
    setFileName(fileName);
    m_host.fileUsed(fileName, settings ? Folder::Settings : Folder::Project, true);
    // A file that lacks blocks an export always writes is taken, but the user hears which.
    if (!read->result.notices.isEmpty() && m_host.device().DeviceName == device)
        showProblems(read->result.notices, TMessageKind::Information);
    return true;
}

bool TDocument::openStartFile(const QString &fileName)
{
    const bool settings = GuessWorkFileKind(fileName) == WorkFileKind::Settings;
    return takeFile(fileName, settings ? WorkFileKind::Settings : WorkFileKind::Project);
}

void TDocument::openRecent(const QString &fileName)
{
    if (!QFileInfo::exists(fileName)) {
        m_dialogs.showMessage(
            m_host.dialogParent(),
            fillIn(m_host.captions().RecentFileMissing, {QDir::toNativeSeparators(fileName)}),
            TMessageKind::Warning);
        m_host.forgetFile(fileName);
        return;
    }
    if (askSaveChanges())
        takeFile(fileName, std::nullopt);
}

void TDocument::openDropped(const QString &fileName)
{
    const auto kind = GuessWorkFileKind(fileName);
    if (!kind) {
        m_dialogs.showMessage(
            m_host.dialogParent(),
            fillIn(m_host.captions().DropNotAWorkFile, {QDir::toNativeSeparators(fileName)}),
            TMessageKind::Warning);
        return;
    }
    if (askSaveChanges())
        takeFile(fileName, kind);
}

bool TDocument::save()
{
    // The file the work came from or was last saved to, as a project; else the last folder.
    QString proposed = m_host.recent().folder(Folder::Project);
    if (!m_fileName.isEmpty()) {
        const QFileInfo from(m_fileName);
        proposed = from.dir().filePath(from.completeBaseName() + QStringLiteral(".lmt"));
    }
    QString fileName;
    for (;;) {
        const QString chosen =
            m_dialogs.saveFileName(m_host.dialogParent(), proposed, ProjectFilter);
        if (chosen.isEmpty())
            return false;
        fileName = withExtension(chosen, QStringLiteral(".lmt"));
        m_host.fileUsed(fileName, Folder::Project, false);
        const auto problem = WriteProjectFile(fileName, m_work);
        if (!problem)
            break;
        showWriteProblem(*problem);
        if (!anotherNameHelps(*problem))
            return false;
        proposed = fileName;
    }
    setFileName(fileName);
    m_history->MarkClean();
    m_host.fileUsed(fileName, Folder::Project, true);
    return true;
}

void TDocument::importSettings()
{
    if (!askSaveChanges())
        return;
    const QString fileName =
        m_dialogs.openFileName(m_host.dialogParent(), m_host.captions().ImportTitle, ImportFilter,
                               m_host.recent().folder(Folder::Settings));
    if (fileName.isEmpty())
        return;
    m_host.fileUsed(fileName, Folder::Settings, false);
    takeFile(fileName, WorkFileKind::Settings);
}

void TDocument::exportSettings(const QString &defaultName)
{
    const TCaptions &captions = m_host.captions();
    QWidget *parent = m_host.dialogParent();
    if (ExportTellsAboutWhite(m_work)) {
        const QStringList notice{captions.WhiteNotice[0],
                                 captions.WhiteNotice[1],
                                 captions.WhiteNotice[2],
                                 captions.WhiteNotice[3],
                                 QString(),
                                 captions.WhiteNotice[4]};
        if (!m_dialogs.askYesNo(parent, notice.join(QStringLiteral("\r\n"))))
            return;
    }
    const tDevices &device = m_host.device();
    // A work the export refuses is said before a file name is asked for.
    const SettingsExport exported = BuildSettingsFile(m_work, device);
    if (!exported.ok()) {
        showProblems(exported.Errors, TMessageKind::Warning);
        return;
    }
    if (!exported.Warnings.isEmpty()) {
        QStringList lines;
        for (const FileProblem &p : exported.Warnings)
            lines << p.toString(captions);
        lines << QString() << captions.WhiteNotice[4];
        // The file would not import back as it is: only an explicit Yes writes it.
        if (!m_dialogs.confirm(parent, lines.join(QStringLiteral("\r\n"))))
            return;
    }
    const QString filter =
        device.DeviceName + QStringLiteral(" Settings File (max 8 Char) (*.SET)");
    const QString folder = m_host.recent().folder(Folder::Settings);
    QString proposed = folder.isEmpty() ? defaultName : QDir(folder).filePath(defaultName);
    QString fileName;
    for (;;) {
        const QString chosen = m_dialogs.saveFileName(parent, proposed, filter);
        if (chosen.isEmpty())
            return;
        fileName = withExtension(chosen, QStringLiteral(".SET"));
        m_host.fileUsed(fileName, Folder::Settings, false);
        // The programming device reads names of at most eight characters before the extension.
        const QFileInfo info(fileName);
        const QString base = info.fileName().chopped(4);
        if (base.size() > 8) {
            const QString shortName = base.left(8) + QStringLiteral(".SET");
            const auto answer = m_dialogs.askYesNoCancel(
                parent, fillIn(captions.LongSettingsName, {shortName, info.fileName()}));
            if (!answer)
                return;
            if (*answer) {
                fileName = info.dir().filePath(shortName);
                // The save dialog asked about the long name only.
                if (QFileInfo::exists(fileName) &&
                    !m_dialogs.confirm(parent, fillIn(captions.ShortNameExists, {shortName})))
                    return;
            }
        }
        // The project the work came from is no place for its settings file.
        const bool fromProject =
            !m_fileName.isEmpty() && GuessWorkFileKind(m_fileName) == WorkFileKind::Project;
        auto problem =
            refuseOwnInput(fileName, fromProject ? QStringList{m_fileName} : QStringList{});
        if (!problem)
            problem = WriteSettingsExport(fileName, exported, m_work);
        if (!problem)
            break;
        showWriteProblem(*problem);
        if (!anotherNameHelps(*problem))
            return;
        proposed = fileName;
    }
    m_history->Settle();
    m_host.fileUsed(fileName, Folder::Settings, true);
    m_dialogs.showMessage(parent,
                          captions.FileExportedAs + QStringLiteral("\r\n") +
                              QFileInfo(fileName).absoluteFilePath(),
                          TMessageKind::Information);
}

void TDocument::writeReport()
{
    // Beside the project and named after it; a work never saved is named by device and day.
    const tDevices &device = m_host.device();
    const QDateTime now = QDateTime::currentDateTime();
    const QFileInfo project(m_fileName);
    const QString dated = device.DeviceName + u'_' + now.toString(QStringLiteral("yyyy-MM-dd")) +
                          QStringLiteral(".pdf");
    const QString folder = m_host.recent().folder(Folder::Report);
    const QString proposed =
        !m_fileName.isEmpty()
            ? project.dir().filePath(project.completeBaseName() + QStringLiteral(".pdf"))
        : folder.isEmpty() ? dated
                           : QDir(folder).filePath(dated);
    const QString source =
        m_fileName.isEmpty() ? QString() : QDir::toNativeSeparators(project.absoluteFilePath());
    const TCommissioningReport report =
        BuildReport(m_work, device, m_host.language(), source, now, m_host.keptPlace());
    QString next = proposed;
    QString fileName;
    for (;;) {
        const QString chosen = m_dialogs.saveFileName(m_host.dialogParent(), next, ReportFilter);
        if (chosen.isEmpty())
            return;
        // report.PDF is a PDF already; only a name without the extension gets it.
        fileName = chosen.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)
                       ? chosen
                       : chosen + QStringLiteral(".pdf");
        m_host.fileUsed(fileName, Folder::Report, false);
        // The report names the work's file as its source; it never takes that file's place.
        auto problem = refuseOwnInput(fileName, {m_fileName});
        if (!problem)
            problem = saveFileAtomically(fileName, RenderReportPdf(report));
        if (!problem)
            break;
        showWriteProblem(*problem);
        if (!anotherNameHelps(*problem))
            return;
        next = fileName;
    }
    m_dialogs.showMessage(m_host.dialogParent(),
                          m_host.captions().ReportWrittenAs + QStringLiteral("\r\n") +
                              QFileInfo(fileName).absoluteFilePath(),
                          TMessageKind::Information);
}

bool TDocument::restoreWork(Work work, const QString &fileName)
{
    if (!takeWork(std::move(work), false))
        return false;
    setFileName(fileName);
    // It differs from every file there is, the one it came from included.
    m_history->Stack().resetClean();
    return true;
}

std::optional<TFileComparison> TDocument::compareWithFile()
{
    const QString fileName =
        m_dialogs.openFileName(m_host.dialogParent(), m_host.captions().CompareTitle, CompareFilter,
                               m_host.recent().folder(Folder::Settings));
    if (fileName.isEmpty())
        return std::nullopt;
    const std::optional<WorkFileRead> read = readFile(fileName, std::nullopt);
    if (!read)
        return std::nullopt;
    const Work &other = *read->result.value;
    const bool settings = read->kind == WorkFileKind::Settings;
    m_host.fileUsed(fileName, settings ? Folder::Settings : Folder::Project, false);
    // The reader has found the device and its profile; only a configuration that names a
    // device twice could make them differ.
    const DeviceCatalog::Entry *entry = m_host.devices().find(other.DeviceName);
    if (!entry) {
        showProblems({unknownDeviceProblem(m_host.devices(), fileName, 1, other.DeviceName,
                                           &TCaptions::ProblemUnknownDevice)},
                     TMessageKind::Warning);
        return std::nullopt;
    }
    const auto profile = profileForWork(*entry, fileName, 1, other.DeviceName);
    if (const auto *problem = std::get_if<FileProblem>(&profile)) {
        showProblems({*problem}, TMessageKind::Warning);
        return std::nullopt;
    }
    // What the file lacks takes New's values; the user hears which, as after an import.
    if (!read->result.notices.isEmpty())
        showProblems(read->result.notices, TMessageKind::Information);
    return TFileComparison{
        fileName,
        Compare(ProgrammedBy(m_work, m_host.device(), WorkFileKind::Project),
                ProgrammedBy(ProgrammedWork(*read), std::get<tDevices>(profile), read->kind))};
}

bool TDocument::askSaveChanges()
{
    if (m_history->IsClean())
        return true;
    const TCaptions &captions = m_host.captions();
    switch (m_dialogs.askSaveChanges(
        m_host.dialogParent(), captions.SaveChanges,
        {captions.SaveButton, captions.DiscardButton, captions.CancelButton})) {
    case TSaveChoice::Save:
        return save(); // a cancelled or failed save loses nothing either
    case TSaveChoice::Discard:
        return true;
    case TSaveChoice::Cancel:
        break;
    }
    return false;
}
