#pragma once

#include <QStringView>
#include <array>
#include <cstdint>

// Assignment of the three sequences to the driver's operating states, shared by the three
// sequence pages (page index 0, 1, 2 is sequence 1, 2, 3).
//
// The byte: bits 0–1 power-on level, 2–3 reduction level 1, 4–5 reduction level 2, each 0 for
// none or the sequence number 1 … 3; bit 7 white LEDs included. The looks of every panel are
// derived from the byte, the include-white flag and which reduction levels the reduction mode
// makes available, so the three pages and the byte cannot disagree:
// - a state is held by at most one page, the one its bits name;
// - while a page holds a state, that state's panel is unavailable on the other pages;
// - "No Assignment" is on exactly when the page holds none of the three states.

enum class TAssignKind : uint8_t
{
    Off,
    PON,
    RED_1,
    RED_2,
};

enum class TAssignPanel : uint8_t
{
    Off, // "No Assignment"
    PON,
    RedLevel1,
    RedLevel2,
    IncludeWhite,
};

enum class TPanelLook : uint8_t
{
    On,          // check mark, lowered, green, enabled
    Off,         // cross, raised, red, enabled
    Unavailable, // cross, raised, grey, disabled
};

class TAssignmentState
{
public:
    static constexpr int PageCount = 3;
    static constexpr int ResetAll = 99;
    static constexpr uint8_t WhiteBit = 0x80;

    uint8_t Assignment() const { return m_assignment; }
    bool IncludeWhite() const { return m_includeWhite; }

    // The sequence number (0 none, 1 … 3) that holds a state; kind Off gives 0.
    int Holder(TAssignKind kind) const;

    TPanelLook PanelLook(int page, TAssignPanel panel) const;

    // Click handlers of a page's panels. A click on an unavailable panel does nothing.
    void pnlAss_PONClick(int page);
    void pnlAss_RedLevel1Click(int page);
    void pnlAss_RedLevel2Click(int page);
    void pnlAss_OffClick(int page);
    // Toggles the one white choice shared by all pages (flag and bit 7 together).
    void pnlIncludeWhiteClick(int page);

    // assign 1 gives the state to the page, 0 takes it away; kind Off takes every state the
    // page holds. Assigning a reduction level that the mode makes unavailable does nothing.
    void UpdateAssignment(int page, int assign, TAssignKind kind);

    // index 99 (ResetAll): every assignment goes, IncludeWhite := 0, bit 7 is left to the
    // caller. index 0 … 2 with "PON", "RED_1", "RED_2" or "WHITE": the click on that page's
    // panel (a toggle). Anything else does nothing.
    void ApplyAssignment(int index, QStringView kind);

    // Stores the byte as given and shows it: every bit is kept, bit 6 and the bits of a
    // reduction level that the mode makes unavailable included (its holder's panel then shows
    // on). Bit 7 set turns the white choice on; a clear bit 7 leaves IncludeWhite.
    void ApplyAssignmentByte(uint8_t byte);

    // Only for a project file of the old format, whose white flag is not part of the byte.
    void SetIncludeWhite(bool on) { m_includeWhite = on; }

    // What the reduction mode makes available. Each setting resets the assignments and
    // re-applies the byte: making a level unavailable drops its assignment, making it available
    // keeps every other one; the white choice afterwards is bit 7 of the byte, so a flag that
    // an old project file set apart from the byte does not survive.
    bool ReductionLevelAvailable(int level) const; // level 1 or 2
    void SetReductionLevelAvailable(int level, bool on);

    bool operator==(const TAssignmentState &) const = default;

private:
    void SetHolder(TAssignKind kind, int sequence);

    uint8_t m_assignment = 0;
    bool m_includeWhite = false;
    std::array<bool, 2> m_levelAvailable{true, true};
};
