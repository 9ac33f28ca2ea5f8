#include "ui/help/HelpTopics.h"

#include <QWidget>
#include <array>

namespace help {

namespace {

constexpr std::array<TTopicAnchor, 8> Anchors{{
    {TTopic::BasicPage, nullptr, "basic-settings"},
    {TTopic::SequencePage, nullptr, "memory-pages"},
    {TTopic::Timeline, "TimelineWindow", "play-and-stop"},
    {TTopic::SceneSummary, "Frm_Overview", "scene-summary"},
    {TTopic::Compare, "CompareWindow", "compare-with-project"},
    {TTopic::Generate, "GenerateDialog", "generate-scenes"},
    {TTopic::FadeHold, "FadeHoldDialog", "edit-menu"},
    {TTopic::HelpWindow, "HelpWindow", "help-menu"},
}};

} // namespace

std::span<const TTopicAnchor> TopicAnchors()
{
    return Anchors;
}

QString AnchorOf(TTopic topic)
{
    for (const TTopicAnchor &row : Anchors)
        if (row.Topic == topic)
            return QLatin1String(row.Anchor);
    return {};
}

const TTopicAnchor *TopicOfWindow(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        for (const TTopicAnchor &row : Anchors)
            if (row.Window && w->objectName() == QLatin1String(row.Window))
                return &row;
    }
    return nullptr;
}

} // namespace help
