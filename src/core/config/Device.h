#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// The profile of one supported driver, as read from the configuration file, plus the saved
// window geometry and the general settings that travel with it. Address fields hold the two
// hex characters exactly as the file has them; they are put together only when a settings
// file line is written or compared.
struct tDevices
{
    QString DeviceName;
    QString Header;
    std::array<QString, 6> GTIN;
    std::array<QString, 6> GTIN_ADDR;
    int32_t RGB = 0;
    int32_t FW = 0;
    int32_t FluxConst = 0;
    QString FW_addr_HH, FW_addr_LL;
    QString Feature_Word_Addr_HH, Feature_Word_Addr_LL;
    uint16_t Feature_Word_Preset = 0;
    QString PON_Level_W1_Addr_HH, PON_Level_W1_Addr_LL;
    QString PON_Level_W2_Addr_HH, PON_Level_W2_Addr_LL;
    QString Red_Level1_W1_Addr_HH, Red_Level1_W1_Addr_LL;
    QString Red_Level1_W2_Addr_HH, Red_Level1_W2_Addr_LL;
    QString Red_Level2_W1_Addr_HH, Red_Level2_W1_Addr_LL;
    QString Red_Level2_W2_Addr_HH, Red_Level2_W2_Addr_LL;
    QString TimeA_Addr_HH, TimeA_Addr_LL;
    QString TimeB_Addr_HH, TimeB_Addr_LL;
    QString TimeC_Addr_HH, TimeC_Addr_LL;
    QString TimeD_Addr_HH, TimeD_Addr_LL;
    QString Assignment_Addr_HH, Assignment_Addr_LL;
    QString extMem1_Addr_HH, extMem1_Addr_LL;
    QString extMem2_Addr_HH, extMem2_Addr_LL;
    QString extMem3_Addr_HH, extMem3_Addr_LL;
    int32_t Standard_PONLevel = 0;
    int32_t Standard_RedLevel1 = 0;
    int32_t Standard_RedLevel2 = 0;
    int32_t Standard_TimeA = 0;
    int32_t Standard_TimeB = 0;
    int32_t Standard_TimeC = 0;
    int32_t Standard_TimeD = 0;
    int32_t PosY = 0;
    int32_t PosX = 0;
    int32_t Height = 0;
    int32_t Width = 0;
    QString Built;
    QStringList Available_Languages;

    bool operator==(const tDevices &) const = default;
};
