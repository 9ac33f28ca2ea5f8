// The basic settings page's Alt+letters.

#include "ui/basic/Basic_frm.h"
#include "ui/common/Mnemonics.h"

std::span<const TMnemonic> TFrame2::Mnemonics()
{
    // Control, English, German.
    static constexpr TMnemonic table[] = {
        {"PowerOnLevel", u'w', u'c'}, {"lbl9", u'1', u'1'}, // "Reduction Level 1"
        {"lbl10", u'2', u'2'},                              // "Reduction Level 2"
        {"rgRedMode_0", u'o', u'u'},  {"rgRedMode_1", u'0', u'0'}, {"rgRedMode_2", u's', u'r'},
        {"rgRedMode_3", u'r', u'n'},  {"lblTimeA", u't', u'z'},    {"lblTimeB", u'b', u'e'},
        {"lblTimeC", u'a', u'a'},     {"lblTimeD", u'm', u't'},
    };
    return table;
}
