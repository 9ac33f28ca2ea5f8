#pragma once

#include <QString>
#include <array>
#include <cstdint>

struct TCaptions;

// Assignment of the sequences to the driver's operating states, shared by the sequence pages
// (page index 0, 1, … is sequence 1, 2, …).
//
// The byte: bits 0–1 power-on level, 2–3 reduction level 1, 4–5 reduction level 2, each 0 for
// none or the sequence number; bit 7 white LEDs included. The rules below work on the
// byte alone; the looks of every panel are derived from it and from which reduction levels
// the reduction mode makes available, so the pages and the byte cannot disagree:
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

// The operating states that take a sequence, in the order the byte keeps them from bit 0 up.
inline constexpr std::array States{TAssignKind::PON, TAssignKind::RED_1, TAssignKind::RED_2};

// Each state names its sequence in two bits, 0 for none: the byte can name sequences 1 … 3 and
// no more. A fourth sequence needs another byte, that is another file format.
constexpr int BitsPerState = 2;
constexpr int MostSequences = (1 << BitsPerState) - 1;
constexpr uint8_t WhiteBit = 0x80;
static_assert(int(States.size()) * BitsPerState < 8, "the states and bit 7 share one byte");

// Reduction level 1 and 2: whether the mode makes them available.
using TLevels = std::array<bool, 2>;
constexpr TLevels AllLevels{true, true};

// A state's name as the assignment panels call it; empty for Off.
QString StateName(TAssignKind kind, const TCaptions &captions);

// The byte is read and written here alone; everything else asks these.
// The sequence number (0 none, 1 … MostSequences) that holds a state; kind Off gives 0.
int Holder(uint8_t byte, TAssignKind kind);
// The byte with the state held by sequence (0 none).
uint8_t WithHolder(uint8_t byte, TAssignKind kind, int sequence);
// Whether sequence (1 …) serves any operating state.
bool Serves(uint8_t byte, int sequence);
// Bit 7: the white LEDs belong to the sequences.
bool IncludesWhite(uint8_t byte);
// The bits that name nothing (bit 6); a file may bring them.
uint8_t UnnamedBits(uint8_t byte);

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
