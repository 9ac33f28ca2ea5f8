#pragma once

#include "core/config/Device.h"

#include <array>

// The driver's sequence memories, one row per sequence in order: where the sequence's block of
// the settings file starts. Every place that deals with the blocks walks these rows: the
// configuration reader, the settings file's writer (and its checks) and its reader. Work.h
// holds the rows to one per sequence of the work.
struct SequenceBlock
{
    const char *Key;         // the configuration keys Key + "_HH" and Key + "_LL"
    QString tDevices::*High; // the profile's texts they are read into
    QString tDevices::*Low;
};

// What both keys read as when the profile lacks them.
inline constexpr char SequenceBlockAddressDefault[] = "FF";

inline constexpr std::array SequenceBlocks{
    SequenceBlock{"extMem1_Addr", &tDevices::extMem1_Addr_HH, &tDevices::extMem1_Addr_LL},
    SequenceBlock{"extMem2_Addr", &tDevices::extMem2_Addr_HH, &tDevices::extMem2_Addr_LL},
    SequenceBlock{"extMem3_Addr", &tDevices::extMem3_Addr_HH, &tDevices::extMem3_Addr_LL},
};
