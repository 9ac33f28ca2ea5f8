#pragma once

#include "core/captions/Captions.h"
#include "core/config/DeviceCatalog.h"

#include <QString>
#include <QStringList>

// lumetrytool-cli plan: what the luminaire does through a night, or every night of a year,
// by the settings of a project or a settings file.
namespace cli {

// When args.at(i) is one of plan's own options, appends it (with its value) to planArgs, moves
// i past it and says so; a missing value is left for runPlan to tell.
bool takePlanOption(const QStringList &args, qsizetype &i, QStringList &planArgs);

// The usage error in plan's own options, or none: which ones go together.
struct PlanUsage
{
    QString TCaptions::*Caption = nullptr;
    QStringList Fill;
};
PlanUsage checkPlanOptions(const QStringList &planArgs);

int runPlan(const DeviceCatalog &catalog, const QString &file, const QStringList &planArgs);

} // namespace cli
