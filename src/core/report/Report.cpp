#include "core/report/Report.h"

#include "core/basic/BasicRules.h"
#include "core/config/Configuration.h"
#include "core/config/SettingLines.h"
#include "core/files/SettingsFileWriter.h"
#include "core/plan/PlanText.h"
#include "core/sequences/Assignment.h"
#include "core/sequences/TimeScale.h"

#include <QCryptographicHash>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString ProgramTitle = u"Halvor Vantix Lumetry Tool"_s;

bool inRange(int64_t v, int64_t low, int64_t high)
{
    return v >= low && v <= high;
}

// A value as it stands, with the mark that points to the note on values the editor cannot set.
QString marked(const QString &text, bool flagged)
{
    return flagged ? text + u" *"_s : text;
}

QString hexByte(int64_t v)
{
    return u"0x"_s + QString::number(v, 16).toUpper().rightJustified(2, u'0');
}

QString levelText(int32_t level)
{
    if (!inRange(level, 0, basic::LevelMax))
        return marked(QString::number(level), true);
    return u"%1 (%2)"_s.arg(level).arg(basic::PercentText(level));
}

QString timeText(int32_t position, const TCaptions &t)
{
    // The arithmetic of the page, also for values it cannot show.
    const int64_t minutes = int64_t(position) * 5;
    const QString text = u"%1 %2 %3 min"_s.arg(minutes / 60).arg(t.HourUnit).arg(minutes % 60);
    return marked(text, !inRange(position, 0, basic::TimePosMax));
}

QString modeText(int32_t featureWord, const TCaptions &t)
{
    const auto item = basic::ModeItemForFeatureWord(uint8_t(featureWord & 0xFF));
    if (!item)
        return t.ReportNoMode.arg(featureWord & 7);
    const std::array<const QString *, 4> names{&t.ReductionOff, &t.ReductionAt0V,
                                               &t.ReductionAt230V, &t.ReductionByTimer};
    return *names[size_t(*item)];
}

QString stepText(int32_t shownStep)
{
    const QString time = StepTimeText(shownStep);
    return u"%1 [%2]"_s.arg(time.isEmpty() ? u"\u2013"_s : time).arg(shownStep);
}

QString colourText(const std::array<int32_t, 3> &rgb, const TCaptions &t, bool &flagged)
{
    QStringList parts;
    const std::array<const QString *, 3> names{&t.RedLabel, &t.GreenLabel, &t.BlueLabel};
    for (size_t i = 0; i < 3; ++i) {
        const bool out = !inRange(rgb[i], 0, 254);
        flagged = flagged || out;
        parts << u"%1 %2"_s.arg(names[i]->left(1), marked(QString::number(rgb[i]), out));
    }
    return parts.join(u"  "_s);
}

TReportScene sceneRow(int number, const TScene &s, const TCaptions &t)
{
    TReportScene row;
    row.Number = number;
    row.Upper = {s.RedUpper, s.GreenUpper, s.BlueUpper};
    row.Lower = {s.RedLower, s.GreenLower, s.BlueLower};
    row.White = s.White;
    row.FadeStep = s.FadeStep;
    row.HoldStep = s.HoldStep;
    bool flagged = false;
    row.UpperText = colourText(row.Upper, t, flagged);
    row.LowerText = colourText(row.Lower, t, flagged);
    const bool whiteOut = !inRange(s.White, 0, 254);
    row.WhiteText = marked(QString::number(s.White), whiteOut);
    const bool fadeOut = !inRange(s.FadeStep, 0, 254);
    const bool holdOut = !inRange(s.HoldStep, 0, 254);
    row.FadeText = marked(stepText(s.FadeStep), fadeOut);
    // The page shows a hold step of 0 as step 1, and the export writes it so.
    row.HoldText = marked(stepText(s.HoldStep == 0 ? 1 : s.HoldStep), holdOut);
    row.Flagged = flagged || whiteOut || fadeOut || holdOut;
    return row;
}

} // namespace

QString Sha256Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

TCommissioningReport BuildReport(const Work &work, const tDevices &profile, const QString &language,
                                 const QString &sourceFile, const QDateTime &created,
                                 const std::optional<plan::TSunSwitch> &place)
{
    TCommissioningReport r;
    const TCaptions t = captionsFor(language);
    r.Texts = t;
    r.Title = t.ReportTitle;
    const QString device = work.DeviceName.isEmpty() ? profile.DeviceName : work.DeviceName;
    const QString date = created.toString(t.ReportDateFormat);

    // ---- header
    QString gtin;
    for (const QString &part : profile.GTIN)
        gtin += part;
    r.Header = {
        {t.ReportProgram, ProgramTitle + u' ' + QLatin1String(ProgramVersion)},
        {t.ReportDevice, device},
        {t.ReportGTIN, gtin, false, true},
        {t.ReportFirmware, QString::number(profile.FW, 16).toUpper().rightJustified(2, u'0'), false,
         true},
        {t.ReportSource, sourceFile.isEmpty() ? t.ReportUnsaved : sourceFile},
        {t.ReportCreated, date},
    };

    // The checksum is of the very bytes the export would write for this work.
    const SettingsExport exported = BuildSettingsFile(work, profile);
    r.ExportRefused = !exported.ok();
    for (const FileProblem &p : exported.Errors)
        r.Reasons << p.toString(t);
    for (const FileProblem &p : exported.Warnings)
        r.Warnings << p.toString(t);
    if (r.ExportRefused) {
        r.Header.append({t.ReportSettingsFile, t.ReportExportRefused, true});
        r.FooterChecksum = t.ReportFooterRefused;
    } else {
        r.Checksum = Sha256Hex(exported.Bytes);
        r.Header.append({t.ReportSettingsFile, r.Checksum, false, true});
        r.Header.append(
            {QString(),
             t.ReportFileSize.arg(exported.Bytes.count("\r\n")).arg(exported.Bytes.size())});
        r.FooterChecksum = t.ReportFooterChecksum.arg(r.Checksum);
    }
    for (qsizetype i = 0; i < r.Reasons.size(); ++i)
        r.Header.append({i == 0 ? t.ReportReasons : QString(), r.Reasons.at(i), true});
    for (qsizetype i = 0; i < r.Warnings.size(); ++i)
        r.Header.append({i == 0 ? t.ReportWarnings : QString(), r.Warnings.at(i)});

    // ---- basic settings
    // Levels, the reduction mode, times and the feature word's byte, each from its setting.
    const TBasicSettings &b = work.Settings();
    r.BasicTitle = t.BasicSettingsTab;
    auto settingsOf = [](SettingKind kind) {
        std::vector<const SettingLine *> lines;
        for (const SettingLine &line : SettingLines)
            if (line.Kind == kind)
                lines.push_back(&line);
        return lines;
    };
    for (const SettingLine *line : settingsOf(SettingKind::Level)) {
        const int32_t v = b.*line->Field;
        r.Basic.append({(t.*line->Caption).trimmed(), levelText(v), !inRange(v, 0, 254)});
    }
    for (const SettingLine *line : settingsOf(SettingKind::FeatureWord))
        r.Basic.append({t.ReductionMode, modeText(b.*line->Field, t)});
    for (const SettingLine *line : settingsOf(SettingKind::Time)) {
        const int32_t v = b.*line->Field;
        r.Basic.append({t.*line->Caption, timeText(v, t), !inRange(v, 0, basic::TimePosMax)});
    }
    for (const SettingLine *line : settingsOf(SettingKind::FeatureWord)) {
        const int32_t v = b.*line->Field;
        const bool out = !inRange(v, 0, 255);
        QString feature = marked(hexByte(v), out);
        if (!out && profile.FluxConst == 1 && !(v & 0x40))
            feature = t.ReportFeatureWordWritten.arg(hexByte(v | 0x40), feature);
        // Hex digits alone in the digits' font; the sentence that explains bit 6 in the text's.
        r.Basic.append({t.*line->Caption, feature, out, !feature.contains(u' ')});
    }

    // ---- assignment and sequences, for a device that runs colour sequences
    if (profile.RGB == 1) {
        for (const SettingLine *line : settingsOf(SettingKind::Assignment))
            r.AssignmentTitle = t.*line->Caption;
        for (const TAssignKind kind : assignment::States) {
            const int holder = assignment::Holder(work.Assign, kind);
            r.Assignment.append({assignment::StateName(kind, t),
                                 holder == 0 ? t.ReportNone : t.ReportSequence.arg(holder)});
        }
        r.Assignment.append({t.ReportWhiteIncluded, assignment::IncludesWhite(work.Assignment())
                                                        ? t.ReportYes
                                                        : t.ReportNo});

        r.SceneColumns = {t.ReportSceneColumn, t.UpperBars,        t.LowerBars,
                          t.WhiteLabel,        t.ReportFadeColumn, t.ReportHoldColumn};
        for (int k = 1; k <= Work::SequenceCount; ++k) {
            const TSceneList &list = work.Sequences[size_t(k - 1)];
            TReportSequence seq;
            seq.Number = k;
            seq.Title = u"%1 (%2 %3)"_s.arg(t.ReportSequence.arg(k), t.MemoryTab).arg(k);
            QStringList serves;
            for (const TAssignKind kind : assignment::States)
                if (assignment::Holder(work.Assign, kind) == k)
                    serves << assignment::StateName(kind, t);
            seq.Serves =
                serves.isEmpty() ? t.ReportNotAssigned : t.ReportServes.arg(serves.join(u", "_s));
            seq.Count = t.ReportScenes.arg(list.Count());
            for (int n = 1; n <= list.Count(); ++n) {
                seq.Scenes.append(sceneRow(n, list.Scene(n), t));
                r.AnyFlagged = r.AnyFlagged || seq.Scenes.back().Flagged;
            }
            seq.CycleMs = SequenceCycleMs(list);
            seq.List = list;
            seq.CycleText = t.ReportCycleTime + u": "_s + CycleTimeText(seq.CycleMs);
            // A value outside the range must be seen, wherever it stands.
            const bool flagged = std::any_of(seq.Scenes.cbegin(), seq.Scenes.cend(),
                                             [](const TReportScene &s) { return s.Flagged; });
            seq.Unused = serves.isEmpty() && !flagged;
            if (seq.Unused)
                seq.Summary = t.ReportUnusedSequence.arg(seq.Count, CycleTimeText(seq.CycleMs));
            r.Sequences.append(seq);
        }
    } else {
        r.NoSequences = t.ReportNoSequences;
    }

    for (const TReportRow &row : std::as_const(r.Basic))
        r.AnyFlagged = r.AnyFlagged || row.Flagged;
    r.FlagNote = t.ReportOutsideRange;
    r.PageText = t.ReportPage;
    r.FooterLeft = device + u"  \u00B7  "_s + date;
    r.DecimalPoint = t.DecimalPoint;
    r.SignatureBoxes = {t.ReportSignSite, t.ReportSignTechnician, t.ReportSignCustomer};
    r.SignatureLines = {t.ReportSiteLine, t.ReportSignLine, t.ReportSignLine};

    // ---- night plan
    r.NightTitle = t.PlanTitle;
    r.NightSequences = work.Sequences;
    const QDate day = created.isValid() ? created.date() : QDate(2000, 1, 1);
    if (place) {
        const plan::TYearPlan year = plan::PlanYear(work.Basic, *place, day.year());
        if (const auto longest = year.LongestNight()) {
            const plan::TSwitchNight night = plan::SwitchNight(*place, *longest);
            r.Night = plan::PlanNight(work.Basic, work.Assign, night.On, night.Off);
            r.NightLines << fillIn(t.PlanLongestNight,
                                   {QString::number(day.year()), longest->toString(Qt::ISODate)});
        }
        r.NightLines << plan::NightLines(r.Night, t) << plan::YearLines(year, place->Place, t);
    } else {
        const auto [on, off] = plan::FixedNight(day, QTime(18, 0), QTime(6, 0), QTimeZone::utc());
        r.Night = plan::PlanNight(work.Basic, work.Assign, on, off);
        r.NightLines << t.PlanAssumedNight << plan::NightLines(r.Night, t);
    }
    return r;
}
