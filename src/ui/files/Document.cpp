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

// A name that does not end in the extension exactly (case counts) gets it appended.
QString withExtension(const QString &name, const QString &extension)
{
    return name.endsWith(extension, Qt::CaseSensitive) ? name : name + extension;
}

} // namespace

TDocument::TDocument(TDocumentHost &host, TDialogs &dialogs, QObject *parent)
    : QObject(parent), m_host(host), m_dialogs(dialogs), m_history(new TWorkHistory(m_work, this))
{
    connect(m_history, &TWorkHistory::WorkRestored, this, &TDocument::workRestored);
    connect(m_history, &TWorkHistory::cleanChanged, this, &TDocument::cleanChanged);
    connect(m_history, &TWorkHistory::canUndoChanged, this, &TDocument::undoRedoChanged);
    connect(m_history, &TWorkHistory::canRedoChanged, this, &TDocument::undoRedoChanged);
}

TDocument::~TDocument() = default;

bool TDocument::isClean() const
{
    return m_history->IsClean();
}

void TDocument::startHistory(bool keepModified)
{
    m_history->Start(keepModified);
    Q_EMIT cleanChanged(m_history->IsClean());
    Q_EMIT undoRedoChanged();
}

void TDocument::record(int page, const QString &controlKey)
{
    QString key = controlKey;
    if (!key.isEmpty() && page >= 0)
        key += u'@' + QString::number(m_work.Sequences[size_t(page)].Current());
    m_history->Record(page, key);
}

void TDocument::showWriteProblem(const FileProblem &problem)
{
    // The writer says why, and whether the old file is still there.
    const TCaptions &captions = m_host.captions();
    m_dialogs.showMessage(m_host.dialogParent(), captions.FileAccessError + QStringLiteral("\r\n") +
                                                     problem.toString(captions));
}

void TDocument::showProblems(const QList<FileProblem> &problems)
{
    // The first few say enough; a file with hundreds of bad lines needs no longer list.
    const TCaptions &captions = m_host.captions();
    QStringList lines;
    for (const FileProblem &p : problems.mid(0, 10))
        lines << p.toString(captions);
    if (problems.size() > 10)
        lines << fillIn(captions.ProblemsMore, {QString::number(problems.size() - 10)});
    m_dialogs.showMessage(m_host.dialogParent(), lines.join(QStringLiteral("\r\n")));
}

bool TDocument::takeWork(Work work)
{
    if (!m_host.selectDevice(work.DeviceName))
        return false;
    m_work = std::move(work);
    Q_EMIT workReplaced(false);
    startHistory();
    return true;
}

void TDocument::reset()
{
    m_work = NewWork(m_host.device());
    m_fileName.clear();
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
    const QString fileName =
        m_dialogs.openFileName(m_host.dialogParent(), QString(), ProjectFilter);
    if (!fileName.isEmpty())
        openFile(fileName);
}

bool TDocument::openFile(const QString &fileName)
{
    WorkFileRead read = ReadWorkFile(fileName, m_host.devices(), WorkFileKind::Project);
    switch (read.failure) {
    case WorkReadFailure::None:
        break;
    case WorkReadFailure::CannotOpen:
        m_dialogs.showMessage(m_host.dialogParent(), m_host.captions().FileAccessError);
        return false;
    case WorkReadFailure::CannotRead:
        m_dialogs.showMessage(m_host.dialogParent(), read.result.problems.first().toString());
        return false;
    default:
        showProblems(read.result.problems);
        return false;
    }
    if (!takeWork(std::move(*read.result.value)))
        return false;
    m_fileName = fileName;
    return true;
}

bool TDocument::save()
{
    const QString chosen = m_dialogs.saveFileName(m_host.dialogParent(), QString(), ProjectFilter);
    if (chosen.isEmpty())
        return false;
    const QString fileName = withExtension(chosen, QStringLiteral(".lmt"));
    if (const auto problem = WriteProjectFile(fileName, m_work)) {
        showWriteProblem(*problem);
        return false;
    }
    m_fileName = fileName;
    m_history->MarkClean();
    return true;
}

void TDocument::importSettings()
{
    if (!askSaveChanges())
        return;
    const TCaptions &captions = m_host.captions();
    const QString fileName =
        m_dialogs.openFileName(m_host.dialogParent(), captions.ImportTitle, ImportFilter);
    if (fileName.isEmpty())
        return;
    WorkFileRead read = ReadWorkFile(fileName, m_host.devices(), WorkFileKind::Settings);
    switch (read.failure) {
    case WorkReadFailure::None:
        break;
    case WorkReadFailure::CannotOpen:
        m_dialogs.showMessage(m_host.dialogParent(), captions.FileAccessError);
        return;
    case WorkReadFailure::CannotRead:
    case WorkReadFailure::ConfigurationUnreadable:
        m_dialogs.showMessage(m_host.dialogParent(), read.result.problems.first().toString());
        return;
    case WorkReadFailure::UnknownDevice:
        m_dialogs.showMessage(m_host.dialogParent(), captions.FileNotCompatible);
        return;
    case WorkReadFailure::Invalid:
        showProblems(read.result.problems);
        return;
    }
    const QString device = read.result.value->DeviceName;
    if (takeWork(std::move(*read.result.value)))
        m_fileName = fileName;
    // A file that lacks blocks an export always writes is taken, but the user hears which.
    if (!read.result.notices.isEmpty() && m_host.device().DeviceName == device)
        showProblems(read.result.notices);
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
    const QString filter =
        device.DeviceName + QStringLiteral(" Settings File (max 8 Char) (*.SET)");
    const QString chosen = m_dialogs.saveFileName(parent, defaultName, filter);
    if (chosen.isEmpty())
        return;
    const QString fileName = withExtension(chosen, QStringLiteral(".SET"));

    const SettingsExport exported = BuildSettingsFile(m_work, device);
    if (!exported.ok()) {
        showProblems(exported.Errors);
        return;
    }
    if (!exported.Warnings.isEmpty()) {
        QStringList lines;
        for (const FileProblem &p : exported.Warnings)
            lines << p.toString(captions);
        lines << QString() << captions.WhiteNotice[4];
        if (!m_dialogs.askYesNo(parent, lines.join(QStringLiteral("\r\n"))))
            return;
    }
    if (const auto problem = WriteSettingsExport(fileName, exported, m_work)) {
        showWriteProblem(*problem);
        return;
    }
    m_history->Settle();
    m_dialogs.showMessage(parent, captions.FileExportedAs + QStringLiteral("\r\n") +
                                      QFileInfo(fileName).absoluteFilePath());
}

void TDocument::writeReport()
{
    // Beside the project and named after it; a work never saved is named by device and day.
    const tDevices &device = m_host.device();
    const QDateTime now = QDateTime::currentDateTime();
    const QFileInfo project(m_fileName);
    const QString proposed =
        m_fileName.isEmpty()
            ? device.DeviceName + u'_' + now.toString(QStringLiteral("yyyy-MM-dd")) +
                  QStringLiteral(".pdf")
            : project.dir().filePath(project.completeBaseName() + QStringLiteral(".pdf"));
    const QString chosen = m_dialogs.saveFileName(m_host.dialogParent(), proposed, ReportFilter);
    if (chosen.isEmpty())
        return;
    // report.PDF is a PDF already; only a name without the extension gets it.
    const QString fileName = chosen.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)
                                 ? chosen
                                 : chosen + QStringLiteral(".pdf");
    const QString source =
        m_fileName.isEmpty() ? QString() : QDir::toNativeSeparators(project.absoluteFilePath());
    const TCommissioningReport report = BuildReport(m_work, device, m_host.language(), source, now);
    if (const auto problem = saveFileAtomically(fileName, RenderReportPdf(report))) {
        showWriteProblem(*problem);
        return;
    }
    m_dialogs.showMessage(m_host.dialogParent(), m_host.captions().ReportWrittenAs +
                                                     QStringLiteral("\r\n") +
                                                     QFileInfo(fileName).absoluteFilePath());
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
