#pragma once

#include "core/work/Work.h"

// Three sequences of 100 scenes whose values differ from scene to scene, of the device profile:
// the largest work the files carry.
inline Work FullWork(const tDevices &profile)
{
    Work work = NewWork(profile);
    work.DeviceName = profile.DeviceName;
    for (TSceneList &list : work.Sequences) {
        while (list.CanAdd())
            list.Add();
        for (int n = 1; n <= list.Count(); ++n) {
            TScene &s = list.Scene(n);
            s.RedUpper = (n * 37) % 255;
            s.GreenLower = (n * 91) % 255;
            s.BlueUpper = 254 - n;
            s.White = n;
            s.FadeStep = n;
            s.HoldStep = 150 + n;
        }
    }
    return work;
}
