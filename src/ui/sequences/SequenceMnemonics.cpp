// The sequence page's Alt+letters, beside its layout table (SequenceLayout.cpp).

#include "ui/common/Mnemonics.h"
#include "ui/sequences/TabFrame.h"

std::span<const TMnemonic> TFrame1::Mnemonics()
{
    // Control, English, German. The English captions leave too few free letters for all: "No
    // Assignment" has none of its own left (its letters are the File, Language and Insert ones
    // or those of its neighbours), and is reached by Tab from "Power On Level". The scene
    // selector has no caption to mark; Ctrl+Page Up and Ctrl+Page Down step through the scenes.
    static constexpr TMnemonic table[] = {
        {"RG_ColorRange_0", u'a', u'a'},
        {"RG_ColorRange_1", u'u', u'o'},
        {"RG_ColorRange_2", u'o', u'u'},
        {"lblRed", u'r', u'r'},
        {"lblGreen", u'g', u'n'},
        {"lblBLue", u'b', u'l'},
        {"lblWhite", u'w', u'e'},
        {"lbl2", u't', u'f'}, // "FadeTime: "
        {"lbl1", u'm', u't'}, // "HoldTime: "
        {"btnadd", u's', u'z'},
        {"btnInsert", u'n', u'\u00fc'},
        {"btnDelete", u'c', u'\u00f6'},
        {"lblAss_Off", 0, u'k'},
        {"lblAss_PON", u'v', u'c'},
        {"lblAss_RedLevel1", u'1', u'1'},
        {"lblAss_RedLevel2", u'2', u'2'},
    };
    return table;
}
