#include "core/files/RoundTrip.h"

#include "core/config/IniFile.h"
#include "core/config/SettingLines.h"
#include "core/files/ProjectFile.h"
#include "core/files/SettingsFileReader.h"
#include "core/files/SettingsFileWriter.h"

namespace {

const QString Name = QStringLiteral("input");

// A message quotes at most a short excerpt, however long the offending text.
constexpr qsizetype MaxMessageLength = 2000;

std::optional<QString> checkRefusal(const QList<FileProblem> &problems)
{
    if (problems.isEmpty())
        return QStringLiteral("refused without a problem");
    if (problems.size() > MaxProblems + 1)
        return QStringLiteral("%1 problems listed").arg(problems.size());
    for (const FileProblem &p : problems)
        if (p.toString().size() > MaxMessageLength)
            return QStringLiteral("a message of %1 characters").arg(p.toString().size());
    return std::nullopt;
}

// save → open → save of an accepted work.
std::optional<QString> checkSaveOpenSave(const Work &work, const DeviceCatalog &devices)
{
    const QByteArray saved = ProjectFileBytes(work);
    const auto reopened = ReadProjectFile(saved, Name, devices);
    if (!reopened.ok())
        return QStringLiteral("the saved project is refused: ") +
               reopened.problems.constFirst().toString();
    if (!(*reopened.value == work))
        return QStringLiteral("the saved project opens to another work");
    if (ProjectFileBytes(*reopened.value) != saved)
        return QStringLiteral("save \u2192 open \u2192 save changes the file");
    return std::nullopt;
}

} // namespace

std::optional<QString> checkProjectFileProperties(const QByteArray &bytes,
                                                  const DeviceCatalog &devices)
{
    const auto read = ReadProjectFile(bytes, Name, devices);
    if (!read.ok())
        return checkRefusal(read.problems);
    if (!read.problems.isEmpty())
        return QStringLiteral("accepted with problems");
    return checkSaveOpenSave(*read.value, devices);
}

std::optional<QString> checkSettingsFileProperties(const QByteArray &bytes,
                                                   const DeviceCatalog &devices)
{
    const auto read = ReadSettingsFile(bytes, Name, devices);
    if (!read.ok())
        return checkRefusal(read.problems);
    if (!read.problems.isEmpty())
        return QStringLiteral("accepted with problems");
    const Work &work = *read.value;
    if (auto broken = checkSaveOpenSave(work, devices))
        return QStringLiteral("import, then ") + *broken;

    const DeviceCatalog::Entry *entry = devices.find(work.DeviceName);
    if (!entry || !std::holds_alternative<tDevices>(entry->Profile))
        return QStringLiteral("the imported device has no profile");
    const tDevices &profile = std::get<tDevices>(entry->Profile);
    const SettingsExport exported = BuildSettingsFile(work, profile);
    if (!exported.ok())
        return QStringLiteral("the imported work cannot be exported: ") +
               exported.Errors.constFirst().toString();
    const auto back = ReadSettingsFile(exported.Bytes, Name, devices);
    if (!back.ok())
        return QStringLiteral("the export of the imported work is refused: ") +
               back.problems.constFirst().toString();
    if (!back.notices.isEmpty())
        return QStringLiteral("the export of the imported work lacks parts: ") +
               back.notices.constFirst().message;
    Work expected = work;
    SettleExportedHoldSteps(expected, exported);
    Work got = *back.value;
    // The export adds the FluxConst bit to the feature word, and the import keeps it.
    for (const SettingLine &line : SettingLines) {
        if (line.Kind != SettingKind::FeatureWord || profile.FluxConst != 1)
            continue;
        const int32_t fw = expected.Basic.*line.Field;
        if (got.Basic.*line.Field == (fw | 0x40))
            got.Basic.*line.Field = fw;
    }
    // A device without colour sequences exports no Assignment line and no blocks, whatever
    // the imported file carried for them.
    if (profile.RGB != 1) {
        expected.Assign = got.Assign;
        expected.Sequences = got.Sequences;
    }
    if (!(got == expected))
        return QStringLiteral("export \u2192 import does not give the work back");
    if (BuildSettingsFile(*back.value, profile).Bytes != exported.Bytes)
        return QStringLiteral("export \u2192 import \u2192 export changes the file");
    return std::nullopt;
}

std::optional<QString> checkConfigurationProperties(const QByteArray &bytes)
{
    const IniFile ini = IniFile::fromBytes(bytes);
    const QByteArray written = ini.toBytes();
    const IniFile again = IniFile::fromBytes(written);
    if (again.toBytes() != written)
        return QStringLiteral("write \u2192 read \u2192 write changes the configuration");
    const DeviceCatalog first = DeviceCatalog::fromIni(ini);
    const DeviceCatalog second = DeviceCatalog::fromIni(again);
    if (first.entries().size() != second.entries().size())
        return QStringLiteral("the written configuration lists other devices");
    for (size_t i = 0; i < first.entries().size(); ++i) {
        const auto &a = first.entries()[i];
        const auto &b = second.entries()[i];
        if (a.Name != b.Name || a.GTIN != b.GTIN || a.Profile.index() != b.Profile.index())
            return QStringLiteral("device %1 reads differently once written").arg(i + 1);
        if (const auto *p = std::get_if<tDevices>(&a.Profile);
            p && !(*p == std::get<tDevices>(b.Profile)))
            return QStringLiteral("the profile of device %1 reads differently once written")
                .arg(i + 1);
        if (const auto *e = std::get_if<ConfigError>(&a.Profile))
            if (e->message().size() > MaxMessageLength)
                return QStringLiteral("a configuration message of %1 characters")
                    .arg(e->message().size());
    }
    return std::nullopt;
}
