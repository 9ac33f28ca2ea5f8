#pragma once

#include "core/captions/Captions.h"
#include "core/config/BasicSettings.h"
#include "core/config/Device.h"

#include <array>
#include <cstdint>
#include <variant>

// The setting lines: each basic setting and the Assignment byte, stored at its own addresses in
// the driver. One row per setting says all the program knows of it, and every place that deals
// with the settings one by one walks these rows: the configuration reader (addresses and
// standard values), the settings file's writer and reader, the project file's second line, the
// report and the command-line tool's describe. A new setting is a new row and its caption.

enum class SettingKind : uint8_t
{
    Level,       // 0 … 254, where 254 is 100 %
    Time,        // the timer's 5-minute steps
    FeatureWord, // the reduction mode in bits 0–2, FluxConst in bit 6
    Assignment,  // the Assignment byte: the sequences of the operating states, white in bit 7
};

// One address a setting is written to: the configuration keys Key + "_HH" and Key + "_LL", and
// the profile's texts they are read into.
struct SettingAddress
{
    const char *Key = nullptr; // none when null
    QString tDevices::*High = nullptr;
    QString tDevices::*Low = nullptr;
};

// The configuration key of a setting's standard value (hex), which New gives the work. The
// feature word's preset is kept in 16 bits.
struct SettingStandard
{
    const char *Key = nullptr; // none when null
    const char *Default = nullptr;
    std::variant<int32_t tDevices::*, uint16_t tDevices::*> Value;
};

struct SettingLine
{
    const char *Name; // in messages and notices: "the TimeD line"
    SettingKind Kind;
    int32_t TBasicSettings::*Field; // where the work keeps it; null for the Assignment byte
    // Where the export writes it; the import reads the first address only.
    std::array<SettingAddress, 2> Addresses;
    const char *AddressDefault; // what both address keys read as when the profile lacks them
    SettingStandard Standard;
    QString TCaptions::*Caption; // its name for a person, as the report shows it
    const char *Described;       // its name in the command-line tool's English description
};

// In the order of the project file's second line.
inline constexpr std::array<SettingLine, 9> SettingLines{{
    {"PONLevel",
     SettingKind::Level,
     &TBasicSettings::PONLevel,
     {{{"PON_Level_W1_Addr", &tDevices::PON_Level_W1_Addr_HH, &tDevices::PON_Level_W1_Addr_LL},
       {"PON_Level_W2_Addr", &tDevices::PON_Level_W2_Addr_HH, &tDevices::PON_Level_W2_Addr_LL}}},
     "FF",
     {"Standard_PONLevel", "FF", &tDevices::Standard_PONLevel},
     &TCaptions::AssignPowerOn,
     "Power-on level"},
    {"RedLevel1",
     SettingKind::Level,
     &TBasicSettings::RedLevel1,
     {{{"Red_Level1_W1_Addr", &tDevices::Red_Level1_W1_Addr_HH, &tDevices::Red_Level1_W1_Addr_LL},
       {"Red_Level1_W2_Addr", &tDevices::Red_Level1_W2_Addr_HH, &tDevices::Red_Level1_W2_Addr_LL}}},
     "FF",
     {"Standard_RedLevel1", "FF", &tDevices::Standard_RedLevel1},
     &TCaptions::RedLevel1Label,
     "Reduction level 1"},
    {"RedLevel2",
     SettingKind::Level,
     &TBasicSettings::RedLevel2,
     {{{"Red_Level2_W1_Addr", &tDevices::Red_Level2_W1_Addr_HH, &tDevices::Red_Level2_W1_Addr_LL},
       {"Red_Level2_W2_Addr", &tDevices::Red_Level2_W2_Addr_HH, &tDevices::Red_Level2_W2_Addr_LL}}},
     "FF",
     {"Standard_RedLevel2", "FF", &tDevices::Standard_RedLevel2},
     &TCaptions::RedLevel2Label,
     "Reduction level 2"},
    {"TimeA",
     SettingKind::Time,
     &TBasicSettings::TimeA,
     {{{"TimeA_Addr", &tDevices::TimeA_Addr_HH, &tDevices::TimeA_Addr_LL}}},
     "00",
     {"Standard_TimeA", "FF", &tDevices::Standard_TimeA},
     &TCaptions::TimeARed1,
     "Time A red1"},
    {"TimeB",
     SettingKind::Time,
     &TBasicSettings::TimeB,
     {{{"TimeB_Addr", &tDevices::TimeB_Addr_HH, &tDevices::TimeB_Addr_LL}}},
     "00",
     {"Standard_TimeB", "FF", &tDevices::Standard_TimeB},
     &TCaptions::TimeBRed1,
     "Time B red1"},
    {"TimeC",
     SettingKind::Time,
     &TBasicSettings::TimeC,
     {{{"TimeC_Addr", &tDevices::TimeC_Addr_HH, &tDevices::TimeC_Addr_LL}}},
     "00",
     {"Standard_TimeC", "FF", &tDevices::Standard_TimeC},
     &TCaptions::TimeARed2,
     "Time A red2"},
    {"TimeD",
     SettingKind::Time,
     &TBasicSettings::TimeD,
     {{{"TimeD_Addr", &tDevices::TimeD_Addr_HH, &tDevices::TimeD_Addr_LL}}},
     "00",
     {"Standard_TimeD", "FF", &tDevices::Standard_TimeD},
     &TCaptions::TimeBRed2,
     "Time B red2"},
    {"FeatureWord",
     SettingKind::FeatureWord,
     &TBasicSettings::FeatureWord,
     {{{"Feature_Word_Addr", &tDevices::Feature_Word_Addr_HH, &tDevices::Feature_Word_Addr_LL}}},
     "FF",
     {"Feature_Word_Preset", "00", &tDevices::Feature_Word_Preset},
     &TCaptions::ReportFeatureWord,
     "Feature word"},
    {"Assignment",
     SettingKind::Assignment,
     nullptr,
     {{{"Assignment_Addr", &tDevices::Assignment_Addr_HH, &tDevices::Assignment_Addr_LL}}},
     "FF",
     {},
     &TCaptions::ReportAssignment,
     "Assignment"},
}};

// The value a setting has in the work.
inline int32_t SettingValue(const SettingLine &line, const TBasicSettings &settings,
                            uint8_t assignment)
{
    return line.Field ? settings.*line.Field : int32_t(assignment);
}
