// lumetrytool-cli: converts between project files and Vantix settings files on the editor's
// own core, so that both write the same bytes. The command line and every command but the
// drawing of the report, for both programs of the tool (main.cpp and ReportMain.cpp).

#include "cli/Tool.h"

#include "cli/PlanCommand.h"

#include "core/basic/BasicRules.h"
#include "core/captions/Captions.h"
#include "core/compare/CompareText.h"
#include "core/config/ConfigLocation.h"
#include "core/config/Configuration.h"
#include "core/config/IniFile.h"
#include "core/config/SettingLines.h"
#include "core/files/Exchange.h"
#include "core/files/ProjectFile.h"
#include "core/io/SaveFile.h"
#include "core/sequences/Assignment.h"
#include "core/sequences/TimeScale.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QStringList>

#include <array>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace cli {

void out(const QString &text)
{
    const QByteArray bytes = text.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

void err(const QString &text)
{
    const QByteArray bytes = text.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

namespace {

QString toolLanguage = QStringLiteral("English");
TCaptions toolWords = captionsFor(toolLanguage);

// The language the editor shows for the configuration file at path. The tool cannot ask, so
// until a language is chosen there (or without a readable file) it speaks English.
QString configuredLanguage(const QString &path)
{
    IniFile ini;
    if (!QFileInfo::exists(path) || !ini.load(path))
        return QStringLiteral("English");
    const QString language = ini.readString(QStringLiteral("General"), QStringLiteral("Language"),
                                            QStringLiteral("NoLanguage"));
    if (language.isEmpty() || language == u"NoLanguage" || isEnglish(language))
        return QStringLiteral("English");
    return QStringLiteral("Deutsch");
}

} // namespace

const TCaptions &words()
{
    return toolWords;
}

void printProblems(const QList<FileProblem> &problems, const QString &prefix)
{
    for (FileProblem p : problems) {
        // The editor names its menus; the tool names its commands.
        if (p.caption == &TCaptions::ProblemIsProjectFile)
            p.caption = &TCaptions::CliIsProjectFile;
        else if (p.caption == &TCaptions::ProblemIsSettingsFile)
            p.caption = &TCaptions::CliIsSettingsFile;
        err(prefix + p.toString(words()));
    }
}

void printReadFailure(const QString &path, WorkFileKind kind, WorkReadFailure failure,
                      const QList<FileProblem> &problems)
{
    const QString lead = DamagedFileLead(path, kind, failure, problems, words());
    if (!lead.isEmpty())
        err(lead);
    printProblems(problems);
}

void quietQtMessages(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--")
            break;
        if (a == "--verbose")
            return;
    }
    // Qt speaks of its platform, its paths and its engines in its own English; none of that is
    // the tool's to say.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
}

bool loadCatalog(const QString &path, DeviceCatalog &catalog)
{
    if (!QFileInfo::exists(path)) {
        err(fillIn(words().CliConfigMissing, {path}));
        return false;
    }
    IniFile ini;
    QString why;
    if (!ini.load(path, &why)) {
        err(fillIn(words().CliConfigUnreadable, {path, why}));
        return false;
    }
    catalog = DeviceCatalog::fromIni(ini, path);
    return true;
}

std::optional<tDevices> profileOf(const DeviceCatalog &catalog, const QString &name,
                                  const QString &file)
{
    const DeviceCatalog::Entry *entry = catalog.find(name);
    if (!entry) {
        printProblems({fileProblem(file, 0, {}, &TCaptions::ProblemUnknownDevice)});
        return std::nullopt;
    }
    auto profile = profileForWork(*entry, file, 0, {});
    if (auto *p = std::get_if<FileProblem>(&profile)) {
        printProblems({*p});
        return std::nullopt;
    }
    return std::get<tDevices>(profile);
}

bool refusedAsInput(const QString &output, const QStringList &inputs)
{
    if (auto problem = refuseOwnInput(output, inputs)) {
        err(problem->toString(words()));
        return true;
    }
    return false;
}

namespace {

// "-" as an output: the file's bytes go to standard output, and what the tool says besides
// goes to standard error, so that the bytes on standard output are exactly the file's.
bool toStandardOutput(const QString &output)
{
    return output == u"-";
}

// Whether output is standard output: "-", or a name for it such as /dev/stdout. The tool's
// own words then go to standard error.
bool isStandardOutput(const QString &output)
{
    if (toStandardOutput(output))
        return true;
    struct stat named;
    struct stat standard;
    return ::stat(QFile::encodeName(output).constData(), &named) == 0 &&
           ::fstat(STDOUT_FILENO, &standard) == 0 && named.st_dev == standard.st_dev &&
           named.st_ino == standard.st_ino;
}

// The line that says where the result went, out of the result's way.
void said(const QString &output, const QString &text)
{
    if (isStandardOutput(output))
        err(text);
    else
        out(text);
}

// Writes bytes to standard output as the file named "-"; false when that failed.
bool writeStandardOutput(const QByteArray &bytes)
{
    std::fflush(stdout);
    if (auto problem = writeToDescriptor(STDOUT_FILENO, QStringLiteral("-"), bytes)) {
        err(problem->toString(words()));
        return false;
    }
    return true;
}

int runExport(const DeviceCatalog &catalog, const QString &configPath, const QString &project,
              const QString &output)
{
    WorkFileRead read = ReadWorkFile(project, catalog, WorkFileKind::Project);
    if (!read.ok()) {
        printReadFailure(project, read.kind, read.failure, read.result.problems);
        return InvalidInput;
    }
    Work work = std::move(*read.result.value);
    const auto profile = profileOf(catalog, work.DeviceName, project);
    if (!profile)
        return InvalidInput;

    SettingsExport exported = BuildSettingsFile(work, *profile);
    if (!exported.ok()) {
        for (FileProblem &p : exported.Errors)
            p.file = project;
        printProblems(exported.Errors);
        return InvalidInput;
    }
    // Nobody can answer the editor's question here: the notice is said, and the export goes on.
    if (ExportTellsAboutWhite(work)) {
        for (size_t i = 0; i < 4; ++i)
            err(words().WhiteNotice[i]);
        err(words().CliWhiteGoesOn);
    }
    for (FileProblem &p : exported.Warnings) {
        p.file = output;
        err(words().CliWarning + p.toString(words()));
    }
    if (!toStandardOutput(output) && refusedAsInput(output, {project, configPath}))
        return InvalidInput;
    // Written into as it stands, so that a redirection that appends keeps what it holds.
    if (isStandardOutput(output)) {
        if (!writeStandardOutput(exported.Bytes))
            return InvalidInput;
        said(output, words().FileExportedAs + output);
        return Success;
    }
    // The programming device reads at most 8 characters before the extension; the name is the
    // user's to choose, so it is only warned of.
    if (const QString base = QFileInfo(output).completeBaseName(); base.size() > 8)
        err(words().CliWarning +
            fillIn(words().CliLongName, {output, QString::number(base.size())}));
    if (auto problem = WriteSettingsExport(output, exported, work)) {
        err(problem->toString(words()));
        return InvalidInput;
    }
    said(output,
         words().FileExportedAs + QDir::toNativeSeparators(QFileInfo(output).absoluteFilePath()));
    return Success;
}

int runImport(const DeviceCatalog &catalog, const QString &configPath, const QString &settings,
              const QString &output)
{
    const WorkFileRead read = ReadWorkFile(settings, catalog, WorkFileKind::Settings);
    if (!read.ok()) {
        printReadFailure(settings, read.kind, read.failure, read.result.problems);
        return InvalidInput;
    }
    const Work &work = *read.result.value;
    printProblems(read.result.notices, words().CliWarning);
    if (!toStandardOutput(output) && refusedAsInput(output, {settings, configPath}))
        return InvalidInput;
    if (isStandardOutput(output)) {
        if (!writeStandardOutput(ProjectFileBytes(work)))
            return InvalidInput;
    } else {
        if (auto problem = WriteProjectFile(output, work)) {
            err(problem->toString(words()));
            return InvalidInput;
        }
    }
    said(output, fillIn(words().CliImported, {settings, work.DeviceName, output}));
    return Success;
}

QString sceneCounts(const Work &work)
{
    QStringList counts;
    for (const TSceneList &list : work.Sequences)
        counts << QString::number(list.Count());
    return counts.join(QStringLiteral(", "));
}

int runCheck(const DeviceCatalog &catalog, const QString &path)
{
    const WorkFileRead read = ReadWorkFile(path, catalog);
    if (!read.ok()) {
        printReadFailure(path, read.kind, read.failure, read.result.problems);
        return InvalidInput;
    }
    // What the export of this work refuses is said as export says it.
    const auto profile = profileOf(catalog, read.result.value->DeviceName, path);
    if (!profile)
        return InvalidInput;
    SettingsExport exported = CheckSettingsExport(*read.result.value, *profile);
    if (!exported.ok()) {
        for (FileProblem &p : exported.Errors)
            p.file = path;
        printProblems(exported.Errors);
        return InvalidInput;
    }
    const bool project = read.kind == WorkFileKind::Project;
    out(fillIn(project ? words().CliCheckedProject : words().CliCheckedSettings,
               {path, read.result.value->DeviceName, sceneCounts(*read.result.value)}));
    for (const FileProblem &p : read.result.notices)
        out(words().CliNote + p.toString(words()));
    return Success;
}

// ---- describe

QString hexByte(int32_t v)
{
    return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper();
}

QString modeText(int32_t fw)
{
    const TCaptions &w = words();
    const std::array<QString, 4> modes{w.ReductionOff, w.ReductionAt0V, w.ReductionAt230V,
                                       w.ReductionByTimer};
    const auto item = basic::ModeItemForFeatureWord(uint8_t(fw));
    QString text = item ? fillIn(w.CliMode, {modes[size_t(*item)]})
                        : fillIn(w.ReportNoMode, {QString::number(fw & 7)});
    if (fw & 0x40)
        text += QStringLiteral(", ") + w.CliFluxBit;
    if (fw & ~0x47)
        text += QStringLiteral(", ") + fillIn(w.CliFurtherBits, {hexByte(fw & ~0x47)});
    return text;
}

QString assignmentText(int32_t a)
{
    const TCaptions &w = words();
    const auto byte = uint8_t(a);
    QStringList parts;
    for (const TAssignKind kind : assignment::States) {
        const int v = assignment::Holder(byte, kind);
        parts << (v == 0 ? w.ReportNone : fillIn(w.CliSequence, {QString::number(v)}));
    }
    parts << (assignment::IncludesWhite(byte) ? w.CliIncluded : w.CliNotIncluded);
    return fillIn(w.CliAssignmentText, parts);
}

QString stepText(int32_t step)
{
    const QString text = StepTimeText(step);
    return text.isEmpty() ? words().CliNoStep : text;
}

// In English the names scripts have always found; in German the editor's own.
QString settingName(const SettingLine &s)
{
    return isEnglish(toolLanguage) ? QString::fromLatin1(s.Described)
                                   : (words().*s.Caption).trimmed();
}

void describeContent(const SettingsFileContent &c)
{
    const TCaptions &w = words();
    out(fillIn(w.CliDevice, {c.DeviceName, c.Identity}));
    out(w.CliLines);
    std::array<bool, Work::SequenceCount> seen{};
    for (const SettingsFileContent::Item &item : c.Items) {
        const QString where =
            QStringLiteral("  ") + fillIn(w.CliLine, {QString::number(item.Line)});
        const int32_t v = item.Value;
        if (item.Setting) {
            const SettingLine &s = *item.Setting;
            const QString name = settingName(s);
            const QString value = QStringLiteral("%1 = %2").arg(name, hexByte(v));
            switch (s.Kind) {
            case SettingKind::Level:
                out(where +
                    QStringLiteral("%1 (%2), %3")
                        .arg(value)
                        .arg(v)
                        .arg(v <= basic::LevelMax ? basic::PercentText(v) : w.CliAboveFull));
                break;
            case SettingKind::Time:
                out(where + QStringLiteral("%1 (%2), %3")
                                .arg(value)
                                .arg(v)
                                .arg(fillIn(w.CliHoursMinutes, {QString::number(v * 5 / 60),
                                                                QString::number(v * 5 % 60)})));
                break;
            case SettingKind::FeatureWord:
                out(where + value + QStringLiteral(": ") + modeText(v));
                break;
            case SettingKind::Assignment:
                out(where + value + QStringLiteral(": ") + assignmentText(v));
                break;
            }
            continue;
        }
        seen[size_t(item.Index)] = true;
        out(where + fillIn(w.CliSequenceScenes,
                           {QString::number(item.Index + 1), QString::number(item.Scenes.size())}));
        for (qsizetype n = 0; n < item.Scenes.size(); ++n) {
            const TScene &s = item.Scenes.at(n);
            out(QStringLiteral("    ") +
                fillIn(w.CliScene, {QString::number(n + 1), QString::number(s.RedUpper),
                                    QString::number(s.GreenUpper), QString::number(s.BlueUpper),
                                    QString::number(s.RedLower), QString::number(s.GreenLower),
                                    QString::number(s.BlueLower), QString::number(s.White),
                                    QString::number(s.WhiteAux)}));
            out(QStringLiteral("      ") +
                fillIn(w.CliSceneSteps, {QString::number(s.FadeStep), stepText(s.FadeStep),
                                         QString::number(s.HoldStep), stepText(s.HoldStep)}));
        }
    }
    for (size_t k = 0; k < seen.size(); ++k)
        if (!seen[k])
            out(fillIn(w.CliNoBlock, {QString::number(k + 1)}));
}

// A project is described as the settings file its export writes, through the export's own
// path and the import's reader: what the luminaire would be programmed with.
int describeProject(const DeviceCatalog &catalog, const QString &path)
{
    const WorkFileRead read = ReadWorkFile(path, catalog, WorkFileKind::Project);
    if (!read.ok()) {
        printReadFailure(path, read.kind, read.failure, read.result.problems);
        return InvalidInput;
    }
    const auto profile = profileOf(catalog, read.result.value->DeviceName, path);
    if (!profile)
        return InvalidInput;
    SettingsExport exported = BuildSettingsFile(*read.result.value, *profile);
    for (FileProblem &p : exported.Errors)
        p.file = path;
    for (FileProblem &p : exported.Warnings)
        p.file = path;
    if (!exported.ok()) {
        printProblems(exported.Errors);
        return InvalidInput;
    }
    printProblems(exported.Warnings, words().CliWarning);
    // A warned export may not read back; then there is nothing to describe but the warning.
    const ReadResult<SettingsFileContent> content =
        ParseSettingsFile(exported.Bytes, path, catalog);
    if (!content.ok()) {
        printProblems(content.problems);
        return InvalidInput;
    }
    out(fillIn(words().CliDescribedProject, {path}));
    describeContent(*content.value);
    return Success;
}

int runDescribe(const DeviceCatalog &catalog, const QString &path)
{
    if (GuessWorkFileKind(path) == WorkFileKind::Project)
        return describeProject(catalog, path);
    const SettingsContentRead read = ReadSettingsFileContent(path, catalog);
    if (!read.ok()) {
        printReadFailure(path, WorkFileKind::Settings, read.failure, read.result.problems);
        return InvalidInput;
    }
    out(fillIn(words().CliDescribedSettings, {path}));
    describeContent(*read.result.value);
    return Success;
}

// ---- diff

struct DiffSide
{
    QString path;
    Work work;
    tDevices profile;
    WorkFileKind kind = WorkFileKind::Project;
};

// The file's work and its device, or nothing when it cannot be had (the problems are printed
// as check prints them).
std::optional<DiffSide> readDiffSide(const DeviceCatalog &catalog, const QString &path)
{
    WorkFileRead read = ReadWorkFile(path, catalog);
    if (!read.ok()) {
        printReadFailure(path, read.kind, read.failure, read.result.problems);
        return std::nullopt;
    }
    printProblems(read.result.notices, words().CliNote);
    const auto profile = profileOf(catalog, read.result.value->DeviceName, path);
    if (!profile)
        return std::nullopt;
    return DiffSide{path, ProgrammedWork(read), *profile, read.kind};
}

// Like diff: 0 the same, 1 different, 2 cannot tell.
int runDiff(const DeviceCatalog &catalog, const QString &a, const QString &b, bool verbose)
{
    enum
    {
        Same = 0,
        Different = 1,
        CannotTell = 2,
    };
    const std::optional<DiffSide> left = readDiffSide(catalog, a);
    const std::optional<DiffSide> right = readDiffSide(catalog, b);
    if (!left || !right)
        return CannotTell;

    const TComparison comparison = Compare(ProgrammedBy(left->work, left->profile, left->kind),
                                           ProgrammedBy(right->work, right->profile, right->kind));
    if (comparison.Refusing()) {
        const std::array<const DiffSide *, 2> sides{&*left, &*right};
        for (std::size_t i = 0; i < sides.size(); ++i)
            for (const FileProblem &p : comparison.Refused[i])
                err(sides[i]->path + QStringLiteral(": ") +
                    fillIn(words().CliExportRefuses, {p.toString(words())}));
        return CannotTell;
    }
    const TCaptions &captions = words();
    if (comparison.Same()) {
        if (verbose)
            out(fillIn(captions.CompareSameFiles, {a, b}));
        return Same;
    }
    for (const QString &line : DifferenceLines(comparison, captions))
        out(line);
    return Different;
}

} // namespace

int RunTool(RunReport runReport)
{
    const QStringList args = QCoreApplication::arguments().mid(1);

    // The first usage error is said once the language is known, which needs --lang and the
    // configuration file; so the whole command line is read first.
    QString TCaptions::*usage = nullptr;
    QStringList usageArgs;
    auto usageError = [&](QString TCaptions::*caption, const QStringList &fill = {}) {
        if (!usage) {
            usage = caption;
            usageArgs = fill;
        }
    };
    QString configPath;
    QString language;
    QStringList positional;
    QStringList planArgs;
    bool help = false;
    bool verbose = false;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        // A name, "-" (standard output), and everything after "--" are files.
        if (optionsEnded || !a.startsWith(u'-') || a.size() == 1) {
            positional << a;
        } else if (a == u"--") {
            optionsEnded = true; // a file named "-x.lmt" can follow
        } else if (a == u"-h" || a == u"--help") {
            help = true;
        } else if (a == u"--version") {
            out(QStringLiteral("lumetrytool-cli %1").arg(QLatin1String(ProgramVersion)));
            return Success;
        } else if (a == u"--config") {
            if (i + 1 >= args.size())
                usageError(&TCaptions::CliConfigNeedsFile);
            else
                configPath = args.at(++i);
        } else if (a.startsWith(u"--config=")) {
            configPath = a.mid(9);
        } else if (a == u"--lang" || a.startsWith(u"--lang=")) {
            const QString value =
                a == u"--lang" ? (i + 1 < args.size() ? args.at(++i) : QString()) : a.mid(7);
            if (value == u"de" || value == u"en")
                language = value;
            else
                usageError(&TCaptions::CliLangValue);
        } else if (a == u"--verbose") {
            verbose = true;
        } else if (takePlanOption(args, i, planArgs)) {
        } else {
            usageError(&TCaptions::CliUnknownOption, {a});
        }
    }

    if (configPath.isEmpty()) {
        // The editor's rule: beside the program, else the user's own, made from the shipped one.
        QCoreApplication::setApplicationName(QStringLiteral("Lumetrytool"));
        const QString programDir = QCoreApplication::applicationDirPath();
        configPath =
            locateConfiguration(programDir,
                                QDir(programDir).filePath(QStringLiteral("../share/lumetrytool")),
                                QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
                .Path;
    }
    toolLanguage = language == u"de"   ? QStringLiteral("Deutsch")
                   : language == u"en" ? QStringLiteral("English")
                                       : configuredLanguage(configPath);
    toolWords = captionsFor(toolLanguage);

    if (help) {
        out(fillIn(words().CliHelp, {QLatin1String(ProgramVersion)}));
        return Success;
    }
    static const QHash<QString, int> arity{
        {QStringLiteral("export"), 2}, {QStringLiteral("import"), 2},
        {QStringLiteral("check"), 1},  {QStringLiteral("describe"), 1},
        {QStringLiteral("report"), 2}, {QStringLiteral("diff"), 2},
        {QStringLiteral("plan"), 1}};
    const QString command = positional.value(0);
    if (positional.isEmpty())
        usageError(&TCaptions::CliNoCommand);
    else if (!arity.contains(command))
        usageError(&TCaptions::CliUnknownCommand, {command});
    else if (positional.size() - 1 != arity.value(command))
        usageError(&TCaptions::CliArgumentCount, {command, QString::number(arity.value(command)),
                                                  QString::number(positional.size() - 1)});
    if (!usage && verbose && command != u"diff" && command != u"report")
        usageError(&TCaptions::CliVerboseOnlyDiff);
    if (!usage && !planArgs.isEmpty() && command != u"plan")
        usageError(&TCaptions::CliPlanOnlyPlan, {planArgs.first().section(u'=', 0, 0)});
    if (const PlanUsage plan = command == u"plan" ? checkPlanOptions(planArgs) : PlanUsage{};
        !usage && plan.Caption)
        usageError(plan.Caption, plan.Fill);
    if (usage) {
        err(QStringLiteral("lumetrytool-cli: ") + fillIn(words().*usage, usageArgs));
        err(words().CliTryHelp);
        return UsageError;
    }
    positional.removeFirst();

    if (command == u"report")
        return runReport({configPath, positional.at(0), positional.at(1), toolLanguage});

    DeviceCatalog catalog;
    if (!loadCatalog(configPath, catalog))
        return command == u"diff" ? UsageError : InvalidInput; // diff: it cannot tell

    if (command == u"export")
        return runExport(catalog, configPath, positional.at(0), positional.at(1));
    if (command == u"import")
        return runImport(catalog, configPath, positional.at(0), positional.at(1));
    if (command == u"check")
        return runCheck(catalog, positional.at(0));
    if (command == u"plan")
        return runPlan(catalog, positional.at(0), planArgs);
    if (command == u"diff")
        return runDiff(catalog, positional.at(0), positional.at(1), verbose);
    return runDescribe(catalog, positional.at(0));
}

} // namespace cli
