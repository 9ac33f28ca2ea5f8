#include "core/compare/CompareText.h"

#include "core/basic/BasicRules.h"
#include "core/sequences/Assignment.h"
#include "core/sequences/SceneFields.h"
#include "core/sequences/TimeScale.h"

using namespace Qt::StringLiterals;

namespace {

QString number(int64_t v)
{
    return QString::number(v);
}

QString hexByte(int32_t v)
{
    return u"0x"_s + QString::number(v, 16).toUpper().rightJustified(2, u'0');
}

QString withDetail(const QString &value, const QString &detail)
{
    return detail.isEmpty() ? value : u"%1 (%2)"_s.arg(value, detail);
}

QString modeName(int32_t featureWord, const TCaptions &t)
{
    const auto item = basic::ModeItemForFeatureWord(uint8_t(featureWord & 0xFF));
    if (!item)
        return fillIn(t.ReportNoMode, {number(featureWord & 7)});
    const std::array<const QString *, 4> names{&t.ReductionOff, &t.ReductionAt0V,
                                               &t.ReductionAt230V, &t.ReductionByTimer};
    return *names[std::size_t(*item)];
}

QString settingValue(const SettingLine &line, int32_t v, const TCaptions &t)
{
    switch (line.Kind) {
    case SettingKind::Level:
        return v >= 0 && v <= basic::LevelMax ? withDetail(number(v), basic::PercentText(v))
                                              : number(v);
    case SettingKind::Time:
        return v >= 0 ? withDetail(number(v), u"%1 %2 %3 min"_s.arg(basic::TimeHours(v))
                                                  .arg(t.HourUnit)
                                                  .arg(basic::TimeMinutes(v)))
                      : number(v);
    case SettingKind::FeatureWord:
        return withDetail(hexByte(v), modeName(v, t));
    case SettingKind::Assignment:
        return hexByte(v);
    }
    return number(v);
}

QString sceneValue(std::size_t field, int32_t v)
{
    const auto member = SceneFields[field].Member;
    if (member != &TScene::FadeStep && member != &TScene::HoldStep)
        return number(v);
    return withDetail(number(v), StepTimeText(v));
}

QString memory(const TDifference &d, const TCaptions &t)
{
    QString where = t.MemoryTab + u' ' + number(d.Sequence);
    if (d.Unassigned)
        where += u" ("_s + t.ReportNotAssigned + u')';
    return where;
}

QString sequenceValue(int32_t sequence, const TCaptions &t)
{
    return sequence == 0 ? t.ReportNone : fillIn(t.ReportSequence, {number(sequence)});
}

QString stateName(TAssignKind state, const TCaptions &t)
{
    const QString name = assignment::StateName(state, t);
    return name.isEmpty() ? t.AssignNone : name;
}

} // namespace

TDifferenceText DifferenceText(const TDifference &d, const TCaptions &t)
{
    switch (d.Kind) {
    case TDifferenceKind::Device:
        return {t.ReportDevice, d.LeftText, d.RightText};
    case TDifferenceKind::Setting:
        return {(t.*d.Setting->Caption).trimmed(), settingValue(*d.Setting, d.Left, t),
                settingValue(*d.Setting, d.Right, t)};
    case TDifferenceKind::Assignment:
        return {t.ReportAssignment + u", "_s + stateName(d.State, t), sequenceValue(d.Left, t),
                sequenceValue(d.Right, t)};
    case TDifferenceKind::White:
        return {t.ReportAssignment + u", "_s + t.ReportWhiteIncluded,
                d.Left ? t.ReportYes : t.ReportNo, d.Right ? t.ReportYes : t.ReportNo};
    case TDifferenceKind::AssignmentBits:
        return {t.ReportAssignment, hexByte(d.Left), hexByte(d.Right)};
    case TDifferenceKind::Scene:
        return {memory(d, t) + u", "_s + t.CompareScene + u' ' + number(d.Scene) + u": "_s +
                    t.*SceneFields[d.Field].Caption,
                sceneValue(d.Field, d.Left), sceneValue(d.Field, d.Right)};
    case TDifferenceKind::SceneCount: {
        const QString scenes = d.Scene == d.LastScene ? t.CompareScene + u' ' + number(d.Scene)
                                                      : t.CompareScenes + u' ' + number(d.Scene) +
                                                            u'\u2013' + number(d.LastScene);
        const bool leftHas = d.Left > d.Right;
        return {memory(d, t) + u", "_s + scenes, leftHas ? t.ComparePresent : t.CompareAbsent,
                leftHas ? t.CompareAbsent : t.ComparePresent};
    }
    }
    return {};
}

QString DifferenceLine(const TDifferenceText &text)
{
    return u"%1: %2 \u2192 %3"_s.arg(text.Where, text.Left, text.Right);
}

QStringList DifferenceLines(const TComparison &comparison, const TCaptions &captions,
                            qsizetype most)
{
    QStringList lines;
    const QList<TDifference> &all = comparison.Differences;
    for (qsizetype i = 0; i < std::min(most, all.size()); ++i)
        lines << DifferenceLine(DifferenceText(all.at(i), captions));
    if (all.size() > most)
        lines << fillIn(captions.ProblemsMore, {number(all.size() - most)});
    return lines;
}

QString DifferenceCount(const TComparison &comparison, const TCaptions &captions)
{
    const auto count = comparison.Differences.size();
    return count == 1 ? captions.CompareOneDifference
                      : fillIn(captions.CompareDifferences, {number(count)});
}
