#include "core/compare/Comparison.h"

#include "core/files/SettingsFileFormat.h"
#include "core/files/SettingsFileWriter.h"

#include <algorithm>
#include <optional>

namespace {

TDifference difference(TDifferenceKind kind)
{
    TDifference d;
    d.Kind = kind;
    return d;
}

// The Assignment byte of a side, or nothing when no setting line carries it.
std::optional<uint8_t> assignmentOf(const TProgrammed &p)
{
    for (std::size_t i = 0; i < SettingLines.size(); ++i)
        if (SettingLines[i].Kind == SettingKind::Assignment)
            return uint8_t(p.Settings[i]);
    return std::nullopt;
}

bool runs(const TProgrammed &p, int sequence)
{
    const auto assignment = assignmentOf(p);
    return !assignment || assignment::Serves(*assignment, sequence);
}

void compareAssignment(uint8_t left, uint8_t right, QList<TDifference> &out)
{
    for (const TAssignKind kind : assignment::States) {
        const int a = assignment::Holder(left, kind);
        const int b = assignment::Holder(right, kind);
        if (a == b)
            continue;
        TDifference d = difference(TDifferenceKind::Assignment);
        d.State = kind;
        d.Left = a;
        d.Right = b;
        out.append(d);
    }
    if (assignment::IncludesWhite(left) != assignment::IncludesWhite(right)) {
        TDifference d = difference(TDifferenceKind::White);
        d.Left = assignment::IncludesWhite(left) ? 1 : 0;
        d.Right = assignment::IncludesWhite(right) ? 1 : 0;
        out.append(d);
    }
    if (assignment::UnnamedBits(left) != assignment::UnnamedBits(right)) {
        TDifference d = difference(TDifferenceKind::AssignmentBits);
        d.Left = left;
        d.Right = right;
        out.append(d);
    }
}

void compareSequence(const TProgrammed &left, const TProgrammed &right, int sequence,
                     bool unassigned, QList<TDifference> &out)
{
    const QList<TScene> &a = left.Sequences[std::size_t(sequence - 1)];
    const QList<TScene> &b = right.Sequences[std::size_t(sequence - 1)];
    const auto common = std::min(a.size(), b.size());
    for (qsizetype n = 0; n < common; ++n) {
        // In the order a person reads a scene, of the fields the block carries.
        for (std::size_t f = 0; f < SceneFields.size(); ++f) {
            if (std::find(settingsfile::BlockFields.cbegin(), settingsfile::BlockFields.cend(),
                          f) == settingsfile::BlockFields.cend())
                continue;
            const int32_t TScene::*member = SceneFields[f].Member;
            if (a.at(n).*member == b.at(n).*member)
                continue;
            TDifference d = difference(TDifferenceKind::Scene);
            d.Sequence = sequence;
            d.Scene = int(n) + 1;
            d.Field = f;
            d.Unassigned = unassigned;
            d.Left = a.at(n).*member;
            d.Right = b.at(n).*member;
            out.append(d);
        }
    }
    if (a.size() != b.size()) {
        TDifference d = difference(TDifferenceKind::SceneCount);
        d.Sequence = sequence;
        d.Scene = int(common) + 1;
        d.LastScene = int(std::max(a.size(), b.size()));
        d.Unassigned = unassigned;
        d.Left = int32_t(a.size());
        d.Right = int32_t(b.size());
        out.append(d);
    }
}

} // namespace

TProgrammed ProgrammedBy(const Work &work, const tDevices &profile, WorkFileKind kind)
{
    TProgrammed p;
    p.DeviceName = work.DeviceName;
    p.RunsSequences = ExportsSequences(profile);
    const bool exported = kind == WorkFileKind::Project;
    if (exported)
        p.Refused = CheckSettingsExport(work, profile).Errors;
    for (std::size_t i = 0; i < SettingLines.size(); ++i)
        p.Settings[i] = exported
                            ? ExportedSettingValue(SettingLines[i], work, profile)
                            : SettingValue(SettingLines[i], work.Settings(), work.Assignment());
    for (std::size_t k = 0; k < p.Sequences.size(); ++k) {
        const TSceneList &list = work.Sequences[k];
        for (int n = 1; n <= list.Count(); ++n) {
            TScene carried;
            for (const std::size_t f : settingsfile::BlockFields)
                carried.*SceneFields[f].Member = exported ? ExportedSceneValue(list.Scene(n), f)
                                                          : list.Scene(n).*SceneFields[f].Member;
            p.Sequences[k].append(carried);
        }
    }
    return p;
}

TComparison Compare(const TProgrammed &left, const TProgrammed &right)
{
    TComparison c;
    c.Refused = {left.Refused, right.Refused};
    if (c.Refusing())
        return c;

    if (left.DeviceName != right.DeviceName) {
        TDifference d = difference(TDifferenceKind::Device);
        d.LeftText = left.DeviceName;
        d.RightText = right.DeviceName;
        c.Differences.append(d);
    }
    // The Assignment line and the blocks count only where both files carry them.
    const bool sequences = left.RunsSequences && right.RunsSequences;
    for (std::size_t i = 0; i < SettingLines.size(); ++i) {
        const SettingLine &line = SettingLines[i];
        const int32_t a = left.Settings[i];
        const int32_t b = right.Settings[i];
        if (a == b)
            continue;
        if (line.Kind == SettingKind::Assignment) {
            if (sequences)
                compareAssignment(uint8_t(a), uint8_t(b), c.Differences);
            continue;
        }
        TDifference d = difference(TDifferenceKind::Setting);
        d.Setting = &line;
        d.Left = a;
        d.Right = b;
        c.Differences.append(d);
    }
    if (!sequences)
        return c;

    QList<TDifference> unassigned;
    for (int k = 1; k <= Work::SequenceCount; ++k) {
        const bool idle = !runs(left, k) && !runs(right, k);
        compareSequence(left, right, k, idle, idle ? unassigned : c.Differences);
    }
    c.Differences += unassigned;
    return c;
}
