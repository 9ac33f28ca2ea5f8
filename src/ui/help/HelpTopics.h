#pragma once

#include <QString>
#include <cstdint>
#include <span>

class QWidget;

// What F1 opens the manual at: the section on what is in front.
namespace help {

enum class TTopic : uint8_t
{
    BasicPage,
    SequencePage,
    Timeline,
    SceneSummary,
    Compare,
    Generate,
    FadeHold,
    HelpWindow,
};

struct TTopicAnchor
{
    TTopic Topic;
    // The object name of the window the topic is for; nullptr for the main window's pages,
    // which the main window tells apart itself.
    const char *Window;
    const char *Anchor; // the id after the section's heading, the same in every language
};

// One row per topic.
std::span<const TTopicAnchor> TopicAnchors();

QString AnchorOf(TTopic topic);

// The topic of the window that holds widget (the widget itself, or a window above it), when it
// is one of the table's windows.
const TTopicAnchor *TopicOfWindow(const QWidget *widget);

} // namespace help
