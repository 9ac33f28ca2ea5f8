#include "core/work/Work.h"

Work NewWork(const tDevices &profile)
{
    Work work;
    work.DeviceName = profile.DeviceName;
    // Start-up puts the standard values on the freshly built page; New's LoadStandardValues
    // finds them there already and changes nothing more.
    work.Basic.LoadStandardValues(profile, work.Assign);
    // The page New resets may have run the mode choice before; a freshly built one has not,
    // so give the levels the availability of the mode they show now.
    work.Basic.EnableReductionLevelsOfMode(work.Assign);
    work.Assign.ApplyAssignment(TAssignmentState::ResetAll, u"Off");
    work.Assign.ApplyAssignmentByte(0);
    for (TSceneList &list : work.Sequences)
        list.Reset();
    return work;
}
