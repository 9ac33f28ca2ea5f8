// lumetrytool-cli: converts between project files and Vantix settings files on the editor's
// own core, so that both write the same bytes. The command line and every command but the
// drawing of the report, for both programs of the tool (main.cpp and ReportMain.cpp).

#include "cli/Tool.h"

#include "core/basic/BasicRules.h"
#include "core/captions/Captions.h"
#include "core/compare/CompareText.h"
#include "core/compare/Comparison.h"
#include "core/config/ConfigLocation.h"
#include "core/config/Configuration.h"
#include "core/config/IniFile.h"
#include "core/config/SettingLines.h"
#include "core/files/Exchange.h"
#include "core/files/ProjectFile.h"
#include "core/sequences/TimeScale.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QStringList>

#include <array>
#include <cstdio>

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

const char *const UsageText =
    "Usage: lumetrytool-cli [--config FILE] COMMAND ARGUMENTS\n"
    "       lumetrytool-cli --version | --help\n"
    "\n"
    "Commands:\n"
    "  export PROJECT.lmt OUT.SET  write the Vantix settings file of a project, byte for byte\n"
    "                              as the editor's export writes it (OUT.SET is used as given;\n"
    "                              a name of more than 8 characters before .SET is warned of)\n"
    "  import IN.SET OUT.lmt       write the project file of what the editor holds after\n"
    "                              importing IN.SET\n"
    "  check FILE                  check a project or settings file (told apart by content);\n"
    "                              prints each problem as FILE:LINE: message\n"
    "  describe FILE.SET           print a settings file decoded for a person\n"
    "  report FILE OUT.pdf         write the commissioning report (A4 PDF) of a project or\n"
    "                              settings file (told apart by content, as check does)\n"
    "  diff A B                    compare what two project or settings files program (a\n"
    "                              project as its export writes it); prints one line per\n"
    "                              difference, at most 200, as WHERE: A's value \u2192 B's value\n"
    "\n"
    "Options:\n"
    "  --config FILE  the configuration file to read (default: Lumetrytool_V2_05.ini beside\n"
    "                 this program, else the user's in ~/.config/Lumetrytool/, made from the\n"
    "                 installed one at the first use)\n"
    "  --lang de|en   the language of the report and of diff's lines (default: en)\n"
    "  --verbose      diff: say so in one line when the files program the same\n"
    "  --version      print the program's version\n"
    "  -h, --help     show this text\n"
    "\n"
    "Exit status: 0 success, 1 invalid input (no output file is written), 2 usage error.\n"
    "diff: 0 the files program the same, 1 they differ, 2 it cannot tell (a usage error, a\n"
    "file that cannot be read or is damaged, or a work whose export is refused).\n";

int usageError(const QString &message)
{
    err(QStringLiteral("lumetrytool-cli: ") + message);
    err(QStringLiteral("Try 'lumetrytool-cli --help'."));
    return UsageError;
}

} // namespace

void printProblems(const QList<FileProblem> &problems, const QString &prefix)
{
    for (const FileProblem &p : problems)
        err(prefix + p.toString());
}

bool loadCatalog(const QString &path, DeviceCatalog &catalog)
{
    if (!QFileInfo::exists(path)) {
        err(QStringLiteral("%1: the configuration file does not exist").arg(path));
        return false;
    }
    IniFile ini;
    QString why;
    if (!ini.load(path, &why)) {
        err(QStringLiteral("%1: cannot read the configuration file: %2").arg(path, why));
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
        err(QStringLiteral("%1: the configuration lists no device %2").arg(file, excerpt(name)));
        return std::nullopt;
    }
    auto profile = profileForWork(*entry, file, 0, {});
    if (auto *p = std::get_if<FileProblem>(&profile)) {
        err(p->toString());
        return std::nullopt;
    }
    return std::get<tDevices>(profile);
}

namespace {

int runExport(const DeviceCatalog &catalog, const QString &project, const QString &output)
{
    WorkFileRead read = ReadWorkFile(project, catalog, WorkFileKind::Project);
    if (!read.ok()) {
        printProblems(read.result.problems);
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
    if (ExportTellsAboutWhite(work)) {
        const TCaptions english = captionsFor(QStringLiteral("English"));
        for (size_t i = 0; i < 4; ++i)
            err(english.WhiteNotice[i]);
        err(QString());
        err(english.WhiteNotice[4]);
        err(QStringLiteral("(the export goes on)"));
    }
    for (FileProblem &p : exported.Warnings) {
        p.file = output;
        err(QStringLiteral("warning: ") + p.toString());
    }
    // The programming device reads at most 8 characters before the extension; the name is the
    // user's to choose, so it is only warned of.
    if (const QString base = QFileInfo(output).completeBaseName(); base.size() > 8)
        err(QStringLiteral("warning: %1: the programming device reads file names of at most 8 "
                           "characters before .SET; this one has %2")
                .arg(output)
                .arg(base.size()));
    if (auto problem = WriteSettingsExport(output, exported, work)) {
        err(problem->toString());
        return InvalidInput;
    }
    out(captionsFor(QStringLiteral("English")).FileExportedAs +
        QDir::toNativeSeparators(QFileInfo(output).absoluteFilePath()));
    return Success;
}

int runImport(const DeviceCatalog &catalog, const QString &settings, const QString &output)
{
    const WorkFileRead read = ReadWorkFile(settings, catalog, WorkFileKind::Settings);
    if (!read.ok()) {
        printProblems(read.result.problems);
        return InvalidInput;
    }
    const Work &work = *read.result.value;
    printProblems(read.result.notices, QStringLiteral("warning: "));
    if (auto problem = WriteProjectFile(output, work)) {
        err(problem->toString());
        return InvalidInput;
    }
    out(QStringLiteral("Imported %1 for device %2 as %3").arg(settings, work.DeviceName, output));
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
        printProblems(read.result.problems);
        return InvalidInput;
    }
    const bool project = read.kind == WorkFileKind::Project;
    out(QStringLiteral("%1: %2 for device %3, no problems; scenes per sequence: %4")
            .arg(path, project ? QStringLiteral("project file") : QStringLiteral("settings file"),
                 read.result.value->DeviceName, sceneCounts(*read.result.value)));
    for (const FileProblem &p : read.result.notices)
        out(QStringLiteral("note: ") + p.toString());
    return Success;
}

// ---- describe

const std::array<const char *, 4> ModeNames{"Reduction Off", "Reduction at Signal 0V",
                                            "Reduction at Signal 230V", "Reduction by Timer"};

QString hexByte(int32_t v)
{
    return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper();
}

QString modeText(int32_t fw)
{
    const auto item = basic::ModeItemForFeatureWord(uint8_t(fw));
    QString text = item ? QStringLiteral("mode %1").arg(QLatin1String(ModeNames[size_t(*item)]))
                        : QStringLiteral("no reduction mode (bits 0\u20132 are %1)").arg(fw & 7);
    if (fw & 0x40)
        text += QStringLiteral(", bit 6 (FluxConst) set");
    if (fw & ~0x47)
        text += QStringLiteral(", further bits %1").arg(hexByte(fw & ~0x47));
    return text;
}

QString assignmentText(int32_t a)
{
    auto holder = [&](int shift) {
        const int v = (a >> shift) & 3;
        return v == 0 ? QStringLiteral("none") : QStringLiteral("sequence %1").arg(v);
    };
    return QStringLiteral("power-on level: %1; reduction level 1: %2; reduction level 2: %3; "
                          "white LEDs %4")
        .arg(holder(0), holder(2), holder(4),
             (a & 0x80) ? QStringLiteral("included") : QStringLiteral("not included"));
}

QString stepText(int32_t step)
{
    const QString text = StepTimeText(step);
    return text.isEmpty() ? QStringLiteral("no valid step") : text;
}

int runDescribe(const DeviceCatalog &catalog, const QString &path)
{
    const SettingsContentRead read = ReadSettingsFileContent(path, catalog);
    if (!read.ok()) {
        printProblems(read.result.problems);
        return InvalidInput;
    }
    const SettingsFileContent &c = *read.result.value;
    out(QStringLiteral("Settings file %1").arg(path));
    out(QStringLiteral("Device: %1 (GTIN %2)").arg(c.DeviceName, c.Identity));
    out(QStringLiteral("Lines, in file order:"));
    std::array<bool, 3> seen{false, false, false};
    for (const SettingsFileContent::Item &item : c.Items) {
        const QString where = QStringLiteral("  line %1: ").arg(item.Line);
        const int32_t v = item.Value;
        if (item.Setting) {
            const SettingLine &s = *item.Setting;
            const QLatin1String name(s.Described);
            switch (s.Kind) {
            case SettingKind::Level:
                out(where + QStringLiteral("%1 = %2 (%3), %4")
                                .arg(name, hexByte(v))
                                .arg(v)
                                .arg(v <= basic::LevelMax ? basic::PercentText(v)
                                                          : QStringLiteral("above 100%")));
                break;
            case SettingKind::Time:
                out(where + QStringLiteral("%1 = %2 (%3), %4 h %5 min")
                                .arg(name, hexByte(v))
                                .arg(v)
                                .arg(v * 5 / 60)
                                .arg(v * 5 % 60));
                break;
            case SettingKind::FeatureWord:
                out(where + QStringLiteral("%1 = %2: %3").arg(name, hexByte(v), modeText(v)));
                break;
            case SettingKind::Assignment:
                out(where + QStringLiteral("%1 = %2: %3").arg(name, hexByte(v), assignmentText(v)));
                break;
            }
            continue;
        }
        seen[size_t(item.Index)] = true;
        out(where + QStringLiteral("Sequence %1, %2 scene(s):")
                        .arg(item.Index + 1)
                        .arg(item.Scenes.size()));
        for (qsizetype n = 0; n < item.Scenes.size(); ++n) {
            const TScene &s = item.Scenes.at(n);
            out(QStringLiteral("    scene %1: lower R %2 G %3 B %4, upper R %5 G %6 B %7, "
                               "white %8 (aux %9)")
                    .arg(n + 1)
                    .arg(s.RedLower)
                    .arg(s.GreenLower)
                    .arg(s.BlueLower)
                    .arg(s.RedUpper)
                    .arg(s.GreenUpper)
                    .arg(s.BlueUpper)
                    .arg(s.White)
                    .arg(s.WhiteAux));
            out(QStringLiteral("             fade step %1 (%2), hold step %3 (%4)")
                    .arg(s.FadeStep)
                    .arg(stepText(s.FadeStep))
                    .arg(s.HoldStep)
                    .arg(stepText(s.HoldStep)));
        }
    }
    for (int k = 0; k < 3; ++k)
        if (!seen[size_t(k)])
            out(QStringLiteral("Sequence %1: no block in the file; the import leaves the fresh "
                               "scene")
                    .arg(k + 1));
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
        printProblems(read.result.problems);
        return std::nullopt;
    }
    printProblems(read.result.notices, QStringLiteral("note: "));
    const auto profile = profileOf(catalog, read.result.value->DeviceName, path);
    if (!profile)
        return std::nullopt;
    return DiffSide{path, ProgrammedWork(read), *profile, read.kind};
}

// Like diff: 0 the same, 1 different, 2 cannot tell.
int runDiff(const DeviceCatalog &catalog, const QString &a, const QString &b,
            const QString &language, bool verbose)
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
                err(QStringLiteral("%1: the export refuses this work: %2")
                        .arg(sides[i]->path, p.toString()));
        return CannotTell;
    }
    const TCaptions captions =
        captionsFor(language == u"de" ? QStringLiteral("Deutsch") : QStringLiteral("English"));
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

    QString configPath;
    QString language;
    bool verbose = false;
    QStringList positional;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (a == u"-h" || a == u"--help") {
            out(QStringLiteral("lumetrytool-cli %1: the Lumetry Tool's files on the command line\n")
                    .arg(QLatin1String(ProgramVersion)));
            std::fputs(UsageText, stdout);
            return Success;
        }
        if (a == u"--version") {
            out(QStringLiteral("lumetrytool-cli %1").arg(QLatin1String(ProgramVersion)));
            return Success;
        }
        if (a == u"--config") {
            if (i + 1 >= args.size())
                return usageError(QStringLiteral("--config needs a file name"));
            configPath = args.at(++i);
        } else if (a.startsWith(u"--config=")) {
            configPath = a.mid(9);
        } else if (a == u"--lang" || a.startsWith(u"--lang=")) {
            if (a == u"--lang" && i + 1 >= args.size())
                return usageError(QStringLiteral("--lang needs de or en"));
            language = a == u"--lang" ? args.at(++i) : a.mid(7);
            if (language != u"de" && language != u"en")
                return usageError(QStringLiteral("--lang takes de or en, not %1").arg(language));
        } else if (a == u"--verbose") {
            verbose = true;
        } else if (a.startsWith(u'-') && a.size() > 1) {
            return usageError(QStringLiteral("unknown option %1").arg(a));
        } else {
            positional << a;
        }
    }
    if (positional.isEmpty())
        return usageError(QStringLiteral("no command given"));

    const QString command = positional.takeFirst();
    static const QHash<QString, int> arity{
        {QStringLiteral("export"), 2}, {QStringLiteral("import"), 2},
        {QStringLiteral("check"), 1},  {QStringLiteral("describe"), 1},
        {QStringLiteral("report"), 2}, {QStringLiteral("diff"), 2}};
    if (!arity.contains(command))
        return usageError(QStringLiteral("unknown command %1").arg(command));
    if (positional.size() != arity.value(command))
        return usageError(QStringLiteral("%1 takes %2 file name(s), not %3")
                              .arg(command)
                              .arg(arity.value(command))
                              .arg(positional.size()));
    if (!language.isEmpty() && command != u"report" && command != u"diff")
        return usageError(QStringLiteral("--lang applies only to report and diff"));
    if (verbose && command != u"diff")
        return usageError(QStringLiteral("--verbose applies only to diff"));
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
    if (command == u"report")
        return runReport(
            {configPath, positional.at(0), positional.at(1),
             language == u"de" ? QStringLiteral("Deutsch") : QStringLiteral("English")});

    DeviceCatalog catalog;
    if (!loadCatalog(configPath, catalog))
        return command == u"diff" ? UsageError : InvalidInput; // diff: it cannot tell

    if (command == u"export")
        return runExport(catalog, positional.at(0), positional.at(1));
    if (command == u"import")
        return runImport(catalog, positional.at(0), positional.at(1));
    if (command == u"check")
        return runCheck(catalog, positional.at(0));
    if (command == u"diff")
        return runDiff(catalog, positional.at(0), positional.at(1), language, verbose);
    return runDescribe(catalog, positional.at(0));
}

} // namespace cli
