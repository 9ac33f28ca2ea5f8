#include "ui/help/HelpDesk.h"

#include <utility>

namespace help {

THelpDesk::THelpDesk(TDialogs &dialogs, QStringList folders, std::function<void()> openPdf,
                     THelpWindow::TPlace place, TSource source, QWidget *owner)
    : m_dialogs(dialogs), m_folders(std::move(folders)), m_openPdf(std::move(openPdf)),
      m_place(std::move(place)), m_source(std::move(source)), m_owner(owner)
{
}

void THelpDesk::Show(TTopic topic)
{
    if (!m_window)
        m_window = new THelpWindow(m_dialogs, m_folders, m_openPdf, m_place, m_owner);
    m_window->ShowTopic(m_source.Captions(), m_source.Language(), topic);
}

void THelpDesk::ApplyCaptions()
{
    if (m_window)
        m_window->ApplyCaptions(m_source.Captions(), m_source.Language());
}

} // namespace help
