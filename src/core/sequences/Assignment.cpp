#include "core/sequences/Assignment.h"

#include "core/captions/Captions.h"

namespace assignment {

QString StateName(TAssignKind kind, const TCaptions &captions)
{
    switch (kind) {
    case TAssignKind::PON:
        return captions.AssignPowerOn.trimmed();
    case TAssignKind::RED_1:
        return captions.AssignRedLevel1.trimmed();
    case TAssignKind::RED_2:
        return captions.AssignRedLevel2.trimmed();
    case TAssignKind::Off:
        break;
    }
    return {};
}

namespace {
constexpr int StateMask = (1 << BitsPerState) - 1;

int Shift(TAssignKind kind)
{
    return BitsPerState * (int(kind) - int(TAssignKind::PON));
}

// A page whose number the byte can name.
bool ValidPage(int page)
{
    return page >= 0 && page < MostSequences;
}

// Power-on is always available; reduction level 1 and 2 as the mode says.
bool Available(const TLevels &levels, TAssignKind kind)
{
    switch (kind) {
    case TAssignKind::RED_1:
        return levels[0];
    case TAssignKind::RED_2:
        return levels[1];
    default:
        return true;
    }
}

TAssignKind KindOfPanel(TAssignPanel panel)
{
    switch (panel) {
    case TAssignPanel::PON:
        return TAssignKind::PON;
    case TAssignPanel::RedLevel1:
        return TAssignKind::RED_1;
    case TAssignPanel::RedLevel2:
        return TAssignKind::RED_2;
    default:
        return TAssignKind::Off;
    }
}
} // namespace

int Holder(uint8_t byte, TAssignKind kind)
{
    if (kind == TAssignKind::Off)
        return 0;
    return (byte >> Shift(kind)) & StateMask;
}

uint8_t WithHolder(uint8_t byte, TAssignKind kind, int sequence)
{
    if (kind == TAssignKind::Off)
        return byte;
    const int shift = Shift(kind);
    return uint8_t((byte & ~(StateMask << shift)) | ((sequence & StateMask) << shift));
}

bool Serves(uint8_t byte, int sequence)
{
    for (TAssignKind kind : States)
        if (Holder(byte, kind) == sequence)
            return true;
    return false;
}

bool IncludesWhite(uint8_t byte)
{
    return (byte & WhiteBit) != 0;
}

uint8_t UnnamedBits(uint8_t byte)
{
    uint8_t named = WhiteBit;
    for (TAssignKind kind : States)
        named = uint8_t(named | (StateMask << Shift(kind)));
    return uint8_t(byte & ~named);
}

TPanelLook PanelLook(uint8_t byte, const TLevels &levels, int page, TAssignPanel panel)
{
    if (!ValidPage(page) || panel == TAssignPanel::IncludeWhite)
        return TPanelLook::Unavailable;
    const int sequence = page + 1;
    if (panel == TAssignPanel::Off) {
        return Serves(byte, sequence) ? TPanelLook::Off : TPanelLook::On;
    }
    const TAssignKind kind = KindOfPanel(panel);
    const int holder = Holder(byte, kind);
    if (holder == sequence)
        return TPanelLook::On;
    if (!Available(levels, kind))
        return TPanelLook::Unavailable;
    return holder == 0 ? TPanelLook::Off : TPanelLook::Unavailable;
}

TPanelLook WhiteLook(bool included)
{
    return included ? TPanelLook::On : TPanelLook::Off;
}

uint8_t UpdateAssignment(uint8_t byte, const TLevels &levels, int page, int assign,
                         TAssignKind kind)
{
    if (!ValidPage(page))
        return byte;
    const int sequence = page + 1;
    if (kind == TAssignKind::Off) {
        for (TAssignKind state : States) {
            if (Holder(byte, state) == sequence)
                byte = WithHolder(byte, state, 0);
        }
        return byte;
    }
    if (assign == 0)
        return WithHolder(byte, kind, 0);
    if (!Available(levels, kind))
        return byte;
    return WithHolder(byte, kind, sequence);
}

uint8_t ClickPanel(uint8_t byte, const TLevels &levels, int page, TAssignPanel panel)
{
    const TPanelLook look = PanelLook(byte, levels, page, panel);
    if (panel == TAssignPanel::Off)
        return look == TPanelLook::Off ? UpdateAssignment(byte, levels, page, 1, TAssignKind::Off)
                                       : byte;
    switch (look) {
    case TPanelLook::On:
        return UpdateAssignment(byte, levels, page, 0, KindOfPanel(panel));
    case TPanelLook::Off:
        return UpdateAssignment(byte, levels, page, 1, KindOfPanel(panel));
    case TPanelLook::Unavailable:
        break;
    }
    return byte;
}

uint8_t SwitchWhite(uint8_t byte, bool included)
{
    return included ? uint8_t(byte & ~WhiteBit) : uint8_t(byte | WhiteBit);
}

uint8_t WithoutUnavailableLevels(uint8_t byte, const TLevels &levels)
{
    if (!levels[0])
        byte = WithHolder(byte, TAssignKind::RED_1, 0);
    if (!levels[1])
        byte = WithHolder(byte, TAssignKind::RED_2, 0);
    return byte;
}

} // namespace assignment
