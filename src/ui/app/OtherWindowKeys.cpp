// The main window's playback keys and Undo and Redo in the windows opened beside it.

#include "ui/app/Commands.h"
#include "ui/app/Lumetrytool.h"
#include "ui/files/CompareWindow.h"
#include "ui/sequences/TabFrame.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>

namespace commands {

bool LentToOtherWindows(const TCommand &command)
{
    const std::string_view name = command.Name;
    return command.Handler && !command.Keys.keys().isEmpty() &&
           ((command.In && std::string_view(command.In) == "mnuPlayback") || name == "mnuUndo" ||
            name == "mnuRedo");
}

namespace {

class TKeyLender : public QObject
{
public:
    explicit TKeyLender(TFrm_VX_Lum &window) : QObject(&window), m_window(window) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show && event->type() != QEvent::Hide)
            return false;
        auto *other = qobject_cast<QWidget *>(watched);
        if (!other || !other->isWindow() || other->windowType() != Qt::Window ||
            qobject_cast<QDialog *>(other) || !besideMainWindow(other))
            return false;
        if (event->type() == QEvent::Show)
            lend(other);
        else
            giveFocusBack(other);
        return false;
    }

private:
    // The compare window, and the windows of a page (the timeline, the scene summary);
    // isAncestorOf() stops at a window's edge, so the owners are walked here.
    bool besideMainWindow(const QWidget *other) const
    {
        bool ofPage = qobject_cast<const TCompareWindow *>(other);
        for (const QWidget *w = other->parentWidget(); w; w = w->parentWidget()) {
            ofPage = ofPage || qobject_cast<const TFrame1 *>(w);
            if (w == &m_window)
                return ofPage;
        }
        return false;
    }

    void lend(QWidget *other)
    {
        // Where the focus was, so that closing the window returns it there.
        other->setProperty(FocusBefore,
                           QVariant::fromValue(QPointer<QWidget>(m_window.focusWidget())));
        if (other->property(Lent).toBool())
            return;
        other->setProperty(Lent, true);
        // The page the window belongs to (the timeline's, the summary's); none for the compare
        // window, whose keys act on the shown page.
        QPointer<TFrame1> page;
        for (QWidget *w = other->parentWidget(); w && !page; w = w->parentWidget())
            page = qobject_cast<TFrame1 *>(w);
        for (const TCommand &row : MainMenu()) {
            if (!LentToOtherWindows(row))
                continue;
            auto *action = new QAction(other);
            action->setShortcuts(row.Keys.keys());
            action->setShortcutContext(Qt::WindowShortcut);
            other->addAction(action);
            const bool ownPage = page;
            connect(action, &QAction::triggered, other, [this, &row, page, ownPage] {
                if (ownPage && !page)
                    return; // the page is gone with its window
                RunOnPage(row, m_window, page);
            });
        }
    }

    void giveFocusBack(QWidget *other)
    {
        const auto focus = other->property(FocusBefore).value<QPointer<QWidget>>();
        if (!m_window.isVisible())
            return;
        m_window.raise();
        m_window.activateWindow();
        if (focus && focus->isVisible() && focus->isEnabled())
            focus->setFocus(Qt::OtherFocusReason);
    }

    static constexpr const char *Lent = "lumetryKeysLent";
    static constexpr const char *FocusBefore = "lumetryFocusBefore";
    TFrm_VX_Lum &m_window;
};

} // namespace

void LendKeysToOtherWindows(TFrm_VX_Lum &window)
{
    qApp->installEventFilter(new TKeyLender(window));
}

} // namespace commands
