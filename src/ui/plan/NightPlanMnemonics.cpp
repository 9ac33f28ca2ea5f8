// The night plan window's Alt+letters. The window has no menu bar, so only its own letters
// must differ; the Play button's letter is in both of its texts (Play and Stop).

#include "ui/common/Mnemonics.h"
#include "ui/plan/NightPlanWindow.h"

std::span<const TMnemonic> TNightPlanWindow::Mnemonics()
{
    // Control, English, German.
    static constexpr TMnemonic table[] = {
        {"planTyped", u'w', u's'},         {"planOnLabel", u'o', u'e'},
        {"planOffLabel", u'f', u'a'},      {"planSun", u'p', u'o'},
        {"planLatitudeLabel", u'l', u'b'}, {"planLongitudeLabel", u'g', u'l'},
        {"planZoneLabel", u'z', u'z'},     {"planDateLabel", u'd', u'd'},
        {"planOnOffsetLabel", u'u', u'u'}, {"planOffOffsetLabel", u'r', u'f'},
        {"planPlay", u't', u'n'},          {"planSpeedLabel", u's', u't'},
    };
    return table;
}
