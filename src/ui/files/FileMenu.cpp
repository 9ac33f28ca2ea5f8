// The File and Import/Export menus of the main window: New, Open, Save, and the settings file
// of the programming device. Readers check a whole file before anything changes here.
#include "ui/common/Dialogs.h"
#include "ui/app/Lumetrytool.h"
#include "ui/basic/Basic_frm.h"
#include "core/files/ProjectFile.h"
#include "core/io/SaveFile.h"
#include "core/files/SettingsFileReader.h"
#include "core/files/SettingsFileWriter.h"
#include "core/history/WorkHistory.h"
#include "core/report/Report.h"
#include "core/report/ReportPdf.h"
#include "ui/sequences/TabFrame.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTabBar>

namespace {

const QString ProjectFilter = QStringLiteral("Lumetry Tool Files (*.lmt)");
const QString ImportFilter = QStringLiteral("Vantix Lumetry Sequence Files (*.set)");
const QString ReportFilter = QStringLiteral("PDF (*.pdf)");

// A name that does not end in the extension exactly (case counts) gets it appended.
QString withExtension(const QString &name, const QString &extension)
{
    return name.endsWith(extension, Qt::CaseSensitive) ? name : name + extension;
}

// The file's bytes, or the message to show: accessError when it cannot be opened, the reason
// when it cannot be read or is far too large to be a file of ours.
std::variant<QByteArray, QString> readAll(const QString &fileName, const QString &accessError)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return accessError;
    auto bytes = readWholeDevice(file, fileName);
    if (const auto *problem = std::get_if<FileProblem>(&bytes))
        return problem->toString();
    return std::get<QByteArray>(std::move(bytes));
}

} // namespace

DeviceCatalog TFrm_VX_Lum::deviceCatalog() const
{
    return DeviceCatalog::fromFile(m_configPath);
}

void TFrm_VX_Lum::showWorkState(bool fresh)
{
    BasicFrame->ShowWork();
    for (TFrame1 *frame : SequenceFrames) {
        if (fresh) {
            frame->StopTimer();
            frame->ShowNew();
        } else {
            frame->ApplyImportedSequence();
        }
    }
    ShowAssignmentPanels();
    pgc1->setCurrentIndex(0);
    pgc1Change(0);
}

void TFrm_VX_Lum::showWriteProblem(const FileProblem &problem)
{
    // The writer says why, and whether the old file is still there.
    m_dialogs->showMessage(this, Captions.FileAccessError + QStringLiteral("\r\n") +
                                     problem.toString(Captions));
}

void TFrm_VX_Lum::showProblems(const QList<FileProblem> &problems)
{
    // The first few say enough; a file with hundreds of bad lines needs no longer list.
    QStringList lines;
    for (const FileProblem &p : problems.mid(0, 10))
        lines << p.toString(Captions);
    if (problems.size() > 10)
        lines << fillIn(Captions.ProblemsMore, {QString::number(problems.size() - 10)});
    m_dialogs->showMessage(this, lines.join(QStringLiteral("\r\n")));
}

bool TFrm_VX_Lum::takeWork(Work work)
{
    if (!SelectDevice(work.DeviceName))
        return false;
    CurrentWork = std::move(work);
    showWorkState(false);
    startHistory();
    return true;
}

void TFrm_VX_Lum::mnuNeuClick()
{
    if (!AskSaveChanges())
        return;
    CurrentWork = NewWork(Device);
    CurrentWork.DeviceName = SelectedDevice;
    ProjectFileName.clear();
    showWorkState(true);
    startHistory();
}

void TFrm_VX_Lum::oeffnen2Click()
{
    if (!AskSaveChanges())
        return;
    const QString fileName = m_dialogs->openFileName(this, QString(), ProjectFilter);
    if (!fileName.isEmpty())
        OpenProjectFile(fileName);
}

void TFrm_VX_Lum::OpenProjectFile(const QString &fileName)
{
    const auto read = readAll(fileName, Captions.FileAccessError);
    if (const auto *message = std::get_if<QString>(&read)) {
        m_dialogs->showMessage(this, *message);
        return;
    }
    ReadResult<Work> result =
        ReadProjectFile(std::get<QByteArray>(read), fileName, deviceCatalog());
    if (!result.ok()) {
        showProblems(result.problems);
        return;
    }
    if (takeWork(std::move(*result.value)))
        ProjectFileName = fileName;
}

void TFrm_VX_Lum::Speichern1Click()
{
    SaveWork();
}

bool TFrm_VX_Lum::SaveWork()
{
    const QString chosen = m_dialogs->saveFileName(this, QString(), ProjectFilter);
    if (chosen.isEmpty())
        return false;
    const QString fileName = withExtension(chosen, QStringLiteral(".lmt"));
    if (const auto problem = WriteProjectFile(fileName, CurrentWork)) {
        showWriteProblem(*problem);
        return false;
    }
    ProjectFileName = fileName;
    History->MarkClean();
    return true;
}

void TFrm_VX_Lum::mnuReportClick()
{
    // Beside the project and named after it; a work never saved is named by device and day.
    const QDateTime now = QDateTime::currentDateTime();
    const QFileInfo project(ProjectFileName);
    const QString proposed =
        ProjectFileName.isEmpty()
            ? Device.DeviceName + u'_' + now.toString(QStringLiteral("yyyy-MM-dd")) +
                  QStringLiteral(".pdf")
            : project.dir().filePath(project.completeBaseName() + QStringLiteral(".pdf"));
    const QString chosen = m_dialogs->saveFileName(this, proposed, ReportFilter);
    if (chosen.isEmpty())
        return;
    // report.PDF is a PDF already; only a name without the extension gets it.
    const QString fileName = chosen.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)
                                 ? chosen
                                 : chosen + QStringLiteral(".pdf");
    const QString source = ProjectFileName.isEmpty()
                               ? QString()
                               : QDir::toNativeSeparators(project.absoluteFilePath());
    const TCommissioningReport report = BuildReport(CurrentWork, Device, Language, source, now);
    if (const auto problem = saveFileAtomically(fileName, RenderReportPdf(report))) {
        showWriteProblem(*problem);
        return;
    }
    m_dialogs->showMessage(this, Captions.ReportWrittenAs + QStringLiteral("\r\n") +
                                     QFileInfo(fileName).absoluteFilePath());
}

void TFrm_VX_Lum::Vantix1Click()
{
    if (!AskSaveChanges())
        return;
    const QString fileName = m_dialogs->openFileName(this, Captions.ImportTitle, ImportFilter);
    if (fileName.isEmpty())
        return;
    const auto read = readAll(fileName, Captions.FileAccessError);
    if (const auto *message = std::get_if<QString>(&read)) {
        m_dialogs->showMessage(this, *message);
        return;
    }
    const QByteArray &bytes = std::get<QByteArray>(read);
    const DeviceCatalog catalog = deviceCatalog();
    if (const auto &cause = catalog.loadProblem()) {
        m_dialogs->showMessage(this, cause->toString());
        return;
    }
    if (!catalog.findByIdentity(SettingsFileIdentity(bytes))) {
        m_dialogs->showMessage(this, Captions.FileNotCompatible);
        return;
    }
    ReadResult<Work> result = ReadSettingsFile(bytes, fileName, catalog);
    if (!result.ok()) {
        showProblems(result.problems);
        return;
    }
    const QString device = result.value->DeviceName;
    if (takeWork(std::move(*result.value)))
        ProjectFileName = fileName;
    // A file that lacks blocks an export always writes is taken, but the user hears which.
    if (!result.notices.isEmpty() && SelectedDevice == device)
        showProblems(result.notices);
}

void TFrm_VX_Lum::Vantix2Click()
{
    ExportSettingsFile(Device.Header + QStringLiteral("Seq1.SET"));
}

void TFrm_VX_Lum::ExportSettingsFile(const QString &defaultName)
{
    if (CurrentWork.Assignment() & 0x80) {
        const QStringList notice{Captions.WhiteNotice[0],
                                 Captions.WhiteNotice[1],
                                 Captions.WhiteNotice[2],
                                 Captions.WhiteNotice[3],
                                 QString(),
                                 Captions.WhiteNotice[4]};
        if (!m_dialogs->askYesNo(this, notice.join(QStringLiteral("\r\n"))))
            return;
    }
    const QString filter =
        Device.DeviceName + QStringLiteral(" Settings File (max 8 Char) (*.SET)");
    const QString chosen = m_dialogs->saveFileName(this, defaultName, filter);
    if (chosen.isEmpty())
        return;
    const QString fileName = withExtension(chosen, QStringLiteral(".SET"));

    const SettingsExport exported = BuildSettingsFile(CurrentWork, Device);
    if (!exported.ok()) {
        showProblems(exported.Errors);
        return;
    }
    if (!exported.Warnings.isEmpty()) {
        QStringList lines;
        for (const FileProblem &p : exported.Warnings)
            lines << p.toString(Captions);
        lines << QString() << Captions.WhiteNotice[4];
        if (!m_dialogs->askYesNo(this, lines.join(QStringLiteral("\r\n"))))
            return;
    }
    if (const auto problem = saveFileAtomically(fileName, exported.Bytes)) {
        showWriteProblem(*problem);
        return;
    }
    SettleExportedHoldSteps(CurrentWork);
    History->Settle();
    m_dialogs->showMessage(this, Captions.FileExportedAs + QStringLiteral("\r\n") +
                                     QFileInfo(fileName).absoluteFilePath());
}
