// The twin of lumetrytool-cli that draws the commissioning report, which needs Qt Gui.
// lumetrytool-cli hands every report command to it; it takes the same command line and does
// the other commands the same way, with the same code.

#include "cli/Tool.h"

#include "core/captions/Captions.h"
#include "core/files/Exchange.h"
#include "core/io/SaveFile.h"
#include "core/plan/KeptPlace.h"
#include "core/report/Report.h"
#include "core/report/ReportPdf.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <memory>
#include <string_view>

namespace {

// The place the editor's night plan keeps in the configuration, for the report's night.
std::optional<plan::TSunSwitch> keptPlace(const QString &configPath)
{
    IniFile ini;
    if (!ini.load(configPath))
        return std::nullopt;
    return plan::ReadKeptPlace(ini);
}

int drawReport(const cli::ReportCall &call)
{
    using namespace cli;
    DeviceCatalog catalog;
    if (!loadCatalog(call.configPath, catalog))
        return InvalidInput;
    const WorkFileRead read = ReadWorkFile(call.input, catalog);
    if (!read.ok()) {
        printReadFailure(call.input, read.kind, read.failure, read.result.problems);
        return InvalidInput;
    }
    const Work &work = *read.result.value;
    const auto profile = profileOf(catalog, work.DeviceName, call.input);
    if (!profile)
        return InvalidInput;
    if (refusedAsInput(call.output, {call.input, call.configPath}))
        return InvalidInput;

    const TCommissioningReport report =
        BuildReport(work, *profile, call.language,
                    QDir::toNativeSeparators(QFileInfo(call.input).absoluteFilePath()),
                    QDateTime::currentDateTime(), keptPlace(call.configPath));
    if (auto problem = saveFileAtomically(call.output, RenderReportPdf(report))) {
        err(problem->toString(words()));
        return InvalidInput;
    }
    // The report is written either way; a refused export is what it documents then.
    for (const QString &reason : report.Reasons)
        err(words().CliNote + fillIn(words().CliExportRefuses, {reason}));
    out(words().ReportWrittenAs +
        QDir::toNativeSeparators(QFileInfo(call.output).absoluteFilePath()));
    return Success;
}

} // namespace

int main(int argc, char *argv[])
{
    cli::quietQtMessages(argc, argv);
    // Only the report draws text, which needs the GUI side of Qt; it never shows a window, so
    // it needs no display either: whatever platform the environment names (one without a
    // display would abort the program), it draws off screen.
    bool drawing = false;
    for (int i = 1; i < argc; ++i)
        drawing = drawing || std::string_view(argv[i]) == "report";
    if (drawing)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> app =
        drawing ? std::make_unique<QGuiApplication>(argc, argv)
                : std::make_unique<QCoreApplication>(argc, argv);
    return cli::RunTool(&drawReport);
}
