#include "core/work/Work.h"

#include "core/work/WorkView.h"

Work NewWork(const tDevices &profile)
{
    Work work;
    work.DeviceName = profile.DeviceName;
    TWorkView view;
    LoadStandardValues(work, view, profile);
    work.Assign = 0;
    return work;
}

void PutSetting(Work &work, const SettingLine &line, int32_t value)
{
    switch (line.Kind) {
    case SettingKind::Level:
        work.Basic.*line.Field = basic::ShownLevel(value);
        return;
    case SettingKind::Time:
        work.Basic.*line.Field = basic::ShownTime(value);
        return;
    case SettingKind::FeatureWord:
        work.Basic.*line.Field = value;
        return;
    case SettingKind::Assignment:
        work.Assign = uint8_t(value);
        return;
    }
}
