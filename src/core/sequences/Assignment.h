#pragma once

#include <array>
#include <cstdint>

// Assignment of the three sequences to the driver's operating states, shared by the three
// sequence pages (page index 0, 1, 2 is sequence 1, 2, 3).
//
// The byte: bits 0–1 power-on level, 2–3 reduction level 1, 4–5 reduction level 2, each 0 for
// none or the sequence number 1 … 3; bit 7 white LEDs included. The rules below work on the
// byte alone; the looks of every panel are derived from it and from which reduction levels
// the reduction mode makes available, so the three pages and the byte cannot disagree:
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

namespace assignment {

constexpr int PageCount = 3;
constexpr uint8_t WhiteBit = 0x80;

// Reduction level 1 and 2: whether the mode makes them available.
using TLevels = std::array<bool, 2>;
constexpr TLevels AllLevels{true, true};

// The sequence number (0 none, 1 … 3) that holds a state; kind Off gives 0.
int Holder(uint8_t byte, TAssignKind kind);
// The byte with the state held by sequence (0 none).
uint8_t WithHolder(uint8_t byte, TAssignKind kind, int sequence);

// The look of one of a page's state panels (Off, PON, RedLevel1, RedLevel2). A byte from a
// file may assign a level the mode makes unavailable; its holder still shows it on, so the
// page agrees with its "No Assignment" panel, and a click can take it away.
TPanelLook PanelLook(uint8_t byte, const TLevels &levels, int page, TAssignPanel panel);
// The include-white panel shows the one white choice of all pages.
TPanelLook WhiteLook(bool included);

// UpdateAssignment of a page: assign 1 gives the state to the page, 0 takes it away; kind Off
// takes every state the page holds. Assigning an unavailable reduction level does nothing.
uint8_t UpdateAssignment(uint8_t byte, const TLevels &levels, int page, int assign,
                         TAssignKind kind);

// The click on a page's state panel, decided by its look: on turns it off, off turns it on,
// unavailable does nothing; "No Assignment" acts only when it is off.
uint8_t ClickPanel(uint8_t byte, const TLevels &levels, int page, TAssignPanel panel);

// The white choice switched from what the panels show (included or not): bit 7 follows.
uint8_t SwitchWhite(uint8_t byte, bool included);

// The mode made levels unavailable: their assignments go, every other bit stays.
uint8_t WithoutUnavailableLevels(uint8_t byte, const TLevels &levels);

} // namespace assignment
