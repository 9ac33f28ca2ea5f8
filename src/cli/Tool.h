#pragma once

#include "core/config/DeviceCatalog.h"
#include "core/files/Exchange.h"
#include "core/io/FileProblem.h"

#include <QList>
#include <QString>
#include <optional>

struct TCaptions;

// The command line of lumetrytool-cli, shared by its two programs: lumetrytool-cli itself, on
// Qt Core alone, and its twin beside it that draws the report and so needs Qt Gui. Both parse
// the same command line here and run every command but the report the same way.
namespace cli {

enum Exit
{
    Success = 0,
    InvalidInput = 1,
    UsageError = 2,
};

// A report command, checked: the input file, the PDF to write and the report's language.
struct ReportCall
{
    QString configPath;
    QString input;
    QString output;
    QString language; // "English" or "Deutsch": --lang, else the configured language
};

// What a program does with a report command once its command line has been checked.
using RunReport = int (*)(const ReportCall &call);

// Parses QCoreApplication::arguments() and runs the command; the exit status.
int RunTool(RunReport runReport);

// Shared by the report.
void out(const QString &text);
void err(const QString &text);
// Every message and result in the tool's language, which RunTool settles from --lang or the
// configuration file before it says anything.
const TCaptions &words();
void printProblems(const QList<FileProblem> &problems, const QString &prefix = {});
// Why a file gave no work: for a damaged file a sentence in the user's terms first, then every
// problem found.
void printReadFailure(const QString &path, WorkFileKind kind, WorkReadFailure failure,
                      const QList<FileProblem> &problems);
// Says so and gives true when output is one of the files the command read (it would be
// destroyed by the write).
bool refusedAsInput(const QString &output, const QStringList &inputs);
// Drops Qt's own messages from standard error unless --verbose is among the arguments: the
// tool's output is its own words alone. Called first thing by both programs.
void quietQtMessages(int argc, char *argv[]);
bool loadCatalog(const QString &path, DeviceCatalog &catalog);
std::optional<tDevices> profileOf(const DeviceCatalog &catalog, const QString &name,
                                  const QString &file);

} // namespace cli
