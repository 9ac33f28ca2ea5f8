#include "core/sequences/Assignment.h"

#include <QString>

using namespace Qt::StringLiterals;

namespace {
constexpr std::array<TAssignKind, 3> States{TAssignKind::PON, TAssignKind::RED_1,
                                            TAssignKind::RED_2};

int Shift(TAssignKind kind)
{
    return 2 * (int(kind) - int(TAssignKind::PON));
}

bool ValidPage(int page)
{
    return page >= 0 && page < TAssignmentState::PageCount;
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

int TAssignmentState::Holder(TAssignKind kind) const
{
    if (kind == TAssignKind::Off)
        return 0;
    return (m_assignment >> Shift(kind)) & 3;
}

void TAssignmentState::SetHolder(TAssignKind kind, int sequence)
{
    const int shift = Shift(kind);
    m_assignment = uint8_t((m_assignment & ~(3 << shift)) | ((sequence & 3) << shift));
}

bool TAssignmentState::ReductionLevelAvailable(int level) const
{
    return level < 1 || level > 2 || m_levelAvailable[level - 1];
}

void TAssignmentState::SetReductionLevelAvailable(int level, bool on)
{
    if (level < 1 || level > 2)
        return;
    m_levelAvailable[level - 1] = on;
    if (!on)
        SetHolder(level == 1 ? TAssignKind::RED_1 : TAssignKind::RED_2, 0);
    m_includeWhite = (m_assignment & WhiteBit) != 0;
}

TPanelLook TAssignmentState::PanelLook(int page, TAssignPanel panel) const
{
    if (!ValidPage(page))
        return TPanelLook::Unavailable;
    const int sequence = page + 1;
    if (panel == TAssignPanel::IncludeWhite)
        return m_includeWhite ? TPanelLook::On : TPanelLook::Off;
    if (panel == TAssignPanel::Off) {
        for (TAssignKind kind : States) {
            if (Holder(kind) == sequence)
                return TPanelLook::Off;
        }
        return TPanelLook::On;
    }
    const TAssignKind kind = KindOfPanel(panel);
    const int holder = Holder(kind);
    // A byte from a file may assign a level the mode disables; its holder still shows it, so
    // the page agrees with its "No Assignment" panel, and a click can take it away.
    if (holder == sequence)
        return TPanelLook::On;
    const int level = int(kind) - int(TAssignKind::PON);
    if (!ReductionLevelAvailable(level))
        return TPanelLook::Unavailable;
    return holder == 0 ? TPanelLook::Off : TPanelLook::Unavailable;
}

void TAssignmentState::UpdateAssignment(int page, int assign, TAssignKind kind)
{
    if (!ValidPage(page))
        return;
    const int sequence = page + 1;
    if (kind == TAssignKind::Off) {
        for (TAssignKind state : States) {
            if (Holder(state) == sequence)
                SetHolder(state, 0);
        }
        return;
    }
    if (assign == 0) {
        SetHolder(kind, 0);
        return;
    }
    if (!ReductionLevelAvailable(int(kind) - int(TAssignKind::PON)))
        return;
    SetHolder(kind, sequence);
}

void TAssignmentState::pnlAss_PONClick(int page)
{
    switch (PanelLook(page, TAssignPanel::PON)) {
    case TPanelLook::On:
        UpdateAssignment(page, 0, TAssignKind::PON);
        break;
    case TPanelLook::Off:
        UpdateAssignment(page, 1, TAssignKind::PON);
        break;
    case TPanelLook::Unavailable:
        break;
    }
}

void TAssignmentState::pnlAss_RedLevel1Click(int page)
{
    switch (PanelLook(page, TAssignPanel::RedLevel1)) {
    case TPanelLook::On:
        UpdateAssignment(page, 0, TAssignKind::RED_1);
        break;
    case TPanelLook::Off:
        UpdateAssignment(page, 1, TAssignKind::RED_1);
        break;
    case TPanelLook::Unavailable:
        break;
    }
}

void TAssignmentState::pnlAss_RedLevel2Click(int page)
{
    switch (PanelLook(page, TAssignPanel::RedLevel2)) {
    case TPanelLook::On:
        UpdateAssignment(page, 0, TAssignKind::RED_2);
        break;
    case TPanelLook::Off:
        UpdateAssignment(page, 1, TAssignKind::RED_2);
        break;
    case TPanelLook::Unavailable:
        break;
    }
}

void TAssignmentState::pnlAss_OffClick(int page)
{
    if (PanelLook(page, TAssignPanel::Off) == TPanelLook::Off)
        UpdateAssignment(page, 1, TAssignKind::Off);
}

void TAssignmentState::pnlIncludeWhiteClick(int page)
{
    if (!ValidPage(page))
        return;
    m_includeWhite = !m_includeWhite;
    m_assignment =
        m_includeWhite ? uint8_t(m_assignment | WhiteBit) : uint8_t(m_assignment & ~WhiteBit);
}

void TAssignmentState::ApplyAssignment(int index, QStringView kind)
{
    if (index == ResetAll) {
        for (int page = 0; page < PageCount; ++page)
            UpdateAssignment(page, 1, TAssignKind::Off);
        m_includeWhite = false;
        return;
    }
    if (kind == u"PON"_s)
        pnlAss_PONClick(index);
    else if (kind == u"RED_1"_s)
        pnlAss_RedLevel1Click(index);
    else if (kind == u"RED_2"_s)
        pnlAss_RedLevel2Click(index);
    else if (kind == u"WHITE"_s)
        pnlIncludeWhiteClick(index);
}

void TAssignmentState::ApplyAssignmentByte(uint8_t byte)
{
    // The byte stays as given, also for a reduction level the current mode disables: only a
    // change of mode drops such an assignment, so opening and saving a file keeps its bytes.
    m_assignment = byte;
    if (byte & WhiteBit)
        m_includeWhite = true;
}
