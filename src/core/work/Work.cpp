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
