#pragma once

#include "core/config/IniFile.h"
#include "core/plan/YearPlan.h"

#include <optional>

// The place the night plan was last shown for, kept in the configuration file's section
// [NightPlan] so that the window and the report find it again.
namespace plan {

std::optional<TSunSwitch> ReadKeptPlace(const IniFile &ini);
void WriteKeptPlace(IniFile &ini, const TSunSwitch &sunSwitch);

} // namespace plan
