// lumetrytool-cli on Qt Core alone: every command runs here but the report, which draws text
// and so needs Qt Gui. For the report this program becomes its twin beside it (ReportMain.cpp),
// so that the conversions and checks start without loading Qt Gui at all.

#include "cli/Tool.h"
#include "core/captions/Captions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

// The command line as it came, for the twin, which parses it again.
std::vector<char *> originalArguments;

int handOverReport(const cli::ReportCall &)
{
    // The twin is looked for beside our own executable, or where an installation keeps it,
    // never where an argument or the environment points.
    const QDir program(QCoreApplication::applicationDirPath());
    QString twin = program.filePath(QStringLiteral(LUMETRY_REPORT_PROGRAM));
    const QString installed = QDir::cleanPath(
        program.filePath(QStringLiteral("../libexec/lumetrytool/" LUMETRY_REPORT_PROGRAM)));
    if (!QFileInfo::exists(twin) && QFileInfo::exists(installed))
        twin = installed;
    QByteArray path = QFile::encodeName(twin);
    originalArguments.front() = path.data();
    std::fflush(stdout);
    std::fflush(stderr);
    ::execv(path.constData(), originalArguments.data());

    // Still here: the twin could not be started.
    const int error = errno;
    const QString shown = QDir::toNativeSeparators(twin);
    cli::err(QStringLiteral("lumetrytool-cli: ") +
             (error == ENOENT
                  ? fillIn(cli::words().CliReportTwinMissing, {shown})
                  : fillIn(cli::words().CliReportTwinFailed, {shown, qt_error_string(error)})));
    return cli::InvalidInput;
}

} // namespace

int main(int argc, char *argv[])
{
    originalArguments.assign(argv, argv + argc);
    originalArguments.push_back(nullptr);
    cli::quietQtMessages(argc, argv);
    QCoreApplication app(argc, argv);
    return cli::RunTool(&handOverReport);
}
