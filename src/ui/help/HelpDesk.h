#pragma once

#include "ui/help/HelpTopics.h"
#include "ui/help/HelpWindow.h"

#include <QPointer>
#include <QStringList>
#include <functional>

class QWidget;
class TDialogs;
struct TCaptions;

namespace help {

// Help › Manual in the editor for one main window: its one help window, made at its first use,
// in the language and with the captions the window has at that moment.
class THelpDesk
{
public:
    struct TSource
    {
        std::function<const TCaptions &()> Captions;
        std::function<QString()> Language;
    };

    // folders: where the shipped manual is looked for (ManualFolderPlaces); openPdf opens the
    // PDF of the language as Help › User manual does; owner: the window the help belongs to.
    THelpDesk(TDialogs &dialogs, QStringList folders, std::function<void()> openPdf,
              THelpWindow::TPlace place, TSource source, QWidget *owner);

    // The manual at the section of topic.
    void Show(TTopic topic);
    // The menu entry: the section of the page in front.
    void ShowPage(bool sequencePage)
    {
        Show(sequencePage ? TTopic::SequencePage : TTopic::BasicPage);
    }
    // The window's texts follow a language change; nothing while no window was made.
    void ApplyCaptions();
    // The help window, or null before its first use.
    THelpWindow *Window() const { return m_window; }

private:
    TDialogs &m_dialogs;
    QStringList m_folders;
    std::function<void()> m_openPdf;
    THelpWindow::TPlace m_place;
    TSource m_source;
    QWidget *m_owner;
    QPointer<THelpWindow> m_window;
};

} // namespace help
