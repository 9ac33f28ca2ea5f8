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
    // The value as the file holds it, also where the page's control cannot show it (a level of
    // 255, a time beyond 8 h 30 min): the driver may need it, and only the user's move of the
    // control replaces it.
    if (line.Kind == SettingKind::Assignment)
        work.Assign = uint8_t(value);
    else
        work.Basic.*line.Field = value;
}
