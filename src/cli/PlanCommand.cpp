// lumetrytool-cli plan FILE (--on HH:MM --off HH:MM | --lat DEG --lon DEG --date YYYY-MM-DD
// [--tz ZONE] [--on-offset MIN] [--off-offset MIN]) [--year YYYY] [--csv]

#include "cli/PlanCommand.h"

#include "cli/Tool.h"
#include "core/files/Exchange.h"
#include "core/plan/PlanText.h"
#include "core/plan/YearPlan.h"

#include <QHash>
#include <QTimeZone>

namespace cli {

namespace {

const QStringList &valueOptions()
{
    static const QStringList options{
        QStringLiteral("--on"),   QStringLiteral("--off"),       QStringLiteral("--lat"),
        QStringLiteral("--lon"),  QStringLiteral("--date"),      QStringLiteral("--tz"),
        QStringLiteral("--year"), QStringLiteral("--on-offset"), QStringLiteral("--off-offset")};
    return options;
}

const QString Csv = QStringLiteral("--csv");

// The options as "--name=value" (a missing value: "--name" alone), the last of each kept.
QHash<QString, QString> optionValues(const QStringList &planArgs, QString *missing = nullptr)
{
    QHash<QString, QString> values;
    for (const QString &a : planArgs) {
        const qsizetype eq = a.indexOf(u'=');
        if (eq < 0) {
            if (a != Csv && missing && missing->isEmpty())
                *missing = a;
            values.insert(a, QString());
        } else {
            values.insert(a.left(eq), a.mid(eq + 1));
        }
    }
    return values;
}

struct PlanValues
{
    bool typed = false; // --on/--off, else a place
    QTime on;
    QTime off;
    plan::TSunSwitch sunSwitch;
    QTimeZone zone;
    std::optional<QDate> date;
    std::optional<int> year;
    bool csv = false;
};

// Every value checked before the file is read; a bad one is said and gives nothing.
std::optional<PlanValues> planValues(const QStringList &planArgs)
{
    const QHash<QString, QString> v = optionValues(planArgs);
    PlanValues out;
    bool ok = true;
    auto bad = [&](const QString &option) {
        err(QStringLiteral("lumetrytool-cli: ") +
            fillIn(words().CliPlanBadValue, {option, v.value(option)}));
        ok = false;
    };
    auto time = [&](const QString &option) {
        const QTime t = QTime::fromString(v.value(option), QStringLiteral("H:mm"));
        if (!t.isValid())
            bad(option);
        return t;
    };
    auto minutes = [&](const QString &option) {
        if (!v.contains(option))
            return 0;
        bool number = false;
        const int m = v.value(option).toInt(&number);
        if (!number || m < -720 || m > 720)
            bad(option);
        return m;
    };
    out.csv = v.contains(Csv);
    out.typed = v.contains(QStringLiteral("--on"));
    if (v.contains(QStringLiteral("--tz"))) {
        out.zone = QTimeZone(v.value(QStringLiteral("--tz")).toUtf8());
        if (!out.zone.isValid()) {
            err(QStringLiteral("lumetrytool-cli: ") +
                fillIn(words().CliPlanBadZone, {v.value(QStringLiteral("--tz"))}));
            ok = false;
        }
    } else {
        // Typed times are wall-clock times of no zone; a place's are those of this computer.
        out.zone = out.typed ? QTimeZone::utc() : QTimeZone::systemTimeZone();
    }
    if (out.typed) {
        out.on = time(QStringLiteral("--on"));
        out.off = time(QStringLiteral("--off"));
    } else {
        const auto lat = plan::ParseDegrees(v.value(QStringLiteral("--lat")), 90.0);
        const auto lon = plan::ParseDegrees(v.value(QStringLiteral("--lon")), 180.0);
        if (!lat)
            bad(QStringLiteral("--lat"));
        if (!lon)
            bad(QStringLiteral("--lon"));
        out.sunSwitch = {{lat.value_or(0), lon.value_or(0), out.zone},
                         minutes(QStringLiteral("--on-offset")),
                         minutes(QStringLiteral("--off-offset"))};
    }
    if (v.contains(QStringLiteral("--date"))) {
        out.date = QDate::fromString(v.value(QStringLiteral("--date")), Qt::ISODate);
        if (!out.date->isValid())
            bad(QStringLiteral("--date"));
    }
    if (v.contains(QStringLiteral("--year"))) {
        bool number = false;
        out.year = v.value(QStringLiteral("--year")).toInt(&number);
        if (!number || *out.year < 1900 || *out.year > 2199)
            bad(QStringLiteral("--year"));
    }
    if (!ok)
        return std::nullopt;
    return out;
}

const char *stateKey(plan::TState state)
{
    switch (state) {
    case plan::TState::PowerOn:
        return "power-on";
    case plan::TState::Reduction1:
        return "reduction-1";
    case plan::TState::Reduction2:
        return "reduction-2";
    }
    return "";
}

QString csvHours(qint64 seconds)
{
    return QString::number(double(seconds) / 3600.0, 'f', 2);
}

void printNight(const plan::TNightPlan &night, bool csv)
{
    const TCaptions &w = words();
    if (csv) {
        out(QStringLiteral("from,to,state,level,percent,sequence"));
        const QString format = QStringLiteral("yyyy-MM-ddTHH:mm");
        for (const plan::TSegment &s : night.Segments)
            out(QStringLiteral("%1,%2,%3,%4,%5,%6")
                    .arg(s.From.toString(format), s.To.toString(format),
                         QLatin1String(stateKey(s.State)))
                    .arg(s.Level)
                    .arg(plan::PercentOf(s.Level))
                    .arg(s.Sequence));
        return;
    }
    const QStringList lines = plan::NightLines(night, w);
    out(lines.first());
    for (const plan::TSegment &s : night.Segments)
        out(QStringLiteral("  %1 – %2  %3, %4 %, %5")
                .arg(s.From.toString(QStringLiteral("HH:mm")),
                     s.To.toString(QStringLiteral("HH:mm")), plan::StateName(s.State, w))
                .arg(plan::PercentOf(s.Level))
                .arg(plan::SequenceName(s.Sequence, w)));
    for (const QString &line : lines.mid(1))
        out(line);
}

void printYear(const plan::TYearPlan &year, const PlanValues &values)
{
    const TCaptions &w = words();
    const QTimeZone zone = values.typed ? values.zone : values.sunSwitch.Place.Zone;
    if (values.csv) {
        out(QStringLiteral("date,on,off,power-on_h,reduction-1_h,reduction-2_h,output_percent"));
        for (const plan::TYearNight &n : year.Nights) {
            const bool night = n.Kind == plan::TSunNightKind::Night;
            const auto clock = [&](qint64 ms) {
                return night ? QDateTime::fromMSecsSinceEpoch(ms, zone).toString(
                                   QStringLiteral("HH:mm"))
                             : QString();
            };
            const auto output =
                plan::RelativeOutput(n.Sums.LevelSeconds, year.PowerOnLevel, n.Sums.NightSeconds());
            out(QStringLiteral("%1,%2,%3,%4,%5,%6,%7")
                    .arg(n.Date.toString(Qt::ISODate), clock(n.OnMs), clock(n.OffMs),
                         csvHours(n.Sums.Seconds[0]), csvHours(n.Sums.Seconds[1]),
                         csvHours(n.Sums.Seconds[2]),
                         output ? QString::number(*output * 100.0, 'f', 2) : QString()));
        }
        return;
    }
    for (const plan::TYearNight &n : year.Nights)
        if (n.Kind == plan::TSunNightKind::PolarDay)
            out(fillIn(w.PlanPolarDay, {n.Date.toString(Qt::ISODate)}));
        else if (n.Kind == plan::TSunNightKind::PolarNight)
            out(fillIn(w.PlanPolarNight, {n.Date.toString(Qt::ISODate)}));
    plan::TPlace place = values.sunSwitch.Place;
    for (const QString &line : plan::YearLines(year, place, w))
        out(line);
}

} // namespace

bool takePlanOption(const QStringList &args, qsizetype &i, QStringList &planArgs)
{
    const QString &a = args.at(i);
    if (a == Csv) {
        planArgs << a;
        return true;
    }
    for (const QString &option : valueOptions()) {
        if (a == option) {
            // A value may begin with a minus sign: a southern latitude, a negative offset.
            if (i + 1 < args.size())
                planArgs << option + u'=' + args.at(++i);
            else
                planArgs << option;
            return true;
        }
        if (a.startsWith(option + u'=')) {
            planArgs << a;
            return true;
        }
    }
    return false;
}

PlanUsage checkPlanOptions(const QStringList &planArgs)
{
    QString missing;
    const QHash<QString, QString> v = optionValues(planArgs, &missing);
    if (!missing.isEmpty())
        return {&TCaptions::CliOptionNeedsValue, {missing}};
    const bool on = v.contains(QStringLiteral("--on"));
    const bool off = v.contains(QStringLiteral("--off"));
    const bool lat = v.contains(QStringLiteral("--lat"));
    const bool lon = v.contains(QStringLiteral("--lon"));
    const bool date = v.contains(QStringLiteral("--date"));
    const bool year = v.contains(QStringLiteral("--year"));
    const bool offsets =
        v.contains(QStringLiteral("--on-offset")) || v.contains(QStringLiteral("--off-offset"));
    const bool typed = on && off && !lat && !lon && !offsets;
    const bool place = !on && !off && lat && lon && (date || year);
    if (!typed && !place)
        return {&TCaptions::CliPlanSource, {}};
    return {};
}

int runPlan(const DeviceCatalog &catalog, const QString &file, const QStringList &planArgs)
{
    const std::optional<PlanValues> values = planValues(planArgs);
    if (!values)
        return InvalidInput;
    const WorkFileRead read = ReadWorkFile(file, catalog);
    if (!read.ok()) {
        printReadFailure(file, read.kind, read.failure, read.result.problems);
        return InvalidInput;
    }
    printProblems(read.result.notices, words().CliNote);
    const Work &work = ProgrammedWork(read);

    if (values->year) {
        const plan::TYearPlan year =
            values->typed ? plan::PlanYearFixed(work.Basic, values->on, values->off, values->zone,
                                                *values->year)
                          : plan::PlanYear(work.Basic, values->sunSwitch, *values->year);
        printYear(year, *values);
        return Success;
    }
    QDateTime on;
    QDateTime off;
    if (values->typed) {
        std::tie(on, off) =
            plan::FixedNight(QDate(2000, 1, 1), values->on, values->off, values->zone);
    } else {
        const plan::TSwitchNight night = plan::SwitchNight(values->sunSwitch, *values->date);
        const QString day = values->date->toString(Qt::ISODate);
        if (night.Kind != plan::TSunNightKind::Night) {
            err(fillIn(night.Kind == plan::TSunNightKind::PolarDay ? words().PlanPolarDay
                                                                   : words().PlanPolarNight,
                       {day}));
            if (values->csv)
                out(QStringLiteral("from,to,state,level,percent,sequence"));
            return Success;
        }
        on = night.On;
        off = night.Off;
        if (!values->csv) {
            const plan::TPlace &p = values->sunSwitch.Place;
            const QString clock = QStringLiteral("HH:mm");
            out(fillIn(words().PlanSun,
                       {on.addSecs(qint64(-60) * values->sunSwitch.OnOffsetMin).toString(clock),
                        off.addSecs(qint64(-60) * values->sunSwitch.OffOffsetMin).toString(clock),
                        plan::DegreesText(p.Latitude, words()),
                        plan::DegreesText(p.Longitude, words()), QString::fromUtf8(p.Zone.id()),
                        QString::number(values->sunSwitch.OnOffsetMin),
                        QString::number(values->sunSwitch.OffOffsetMin)}));
        }
    }
    printNight(plan::PlanNight(work.Basic, work.Assign, on, off), values->csv);
    return Success;
}

} // namespace cli
