#include "ui/app/Commands.h"

#include "ui/common/Keyboard.h"
#include "ui/common/Widgets.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include <map>

namespace commands {

TCaption::TCaption(QString TCaptions::*entry)
    : m_text([entry](const TCaptions &c) { return c.*entry; })
{
}

TCaption::TCaption(const char16_t *sameInBothLanguages)
    : m_text([text = QString::fromUtf16(sameInBothLanguages)](const TCaptions &) { return text; }),
      m_translated(false)
{
}

QList<QKeySequence> TKeys::keys() const
{
    return m_standard ? QKeySequence::keyBindings(*m_standard) : m_keys;
}

TCommandMenus::TCommandMenus(QMenuBar *bar, const std::vector<TCommand> &table,
                             std::function<bool(const TCommand &)> open,
                             const std::function<void(const TCommand &)> &run)
    : m_bar(bar), m_open(std::move(open))
{
    // Until the configuration names the language, the entries read as the English design has them.
    const TCaptions design = captionsFor(QStringLiteral("English"));
    std::map<std::string_view, QMenu *> menus;
    std::map<QMenu *, QActionGroup *> choices;
    for (const TCommand &row : table) {
        QMenu *in = row.In ? menus.at(row.In) : nullptr;
        QWidget *parent = in ? static_cast<QWidget *>(in) : bar;
        if (row.Shape == TShape::Menu) {
            QMenu *menu = namedMenu(parent, row.Name);
            if (in)
                in->addMenu(menu);
            else
                bar->addMenu(menu);
            menus[row.Name] = menu;
            m_built.push_back({&row, menu->menuAction(), menu});
            // Entries follow what they need as their menu opens, whatever changed meanwhile.
            QObject::connect(menu, &QMenu::aboutToShow, menu, [this] { update(); });
            continue;
        }
        if (row.Shape == TShape::Line) {
            in->addSeparator();
            continue;
        }
        QAction *action = namedAction(in, row.Name, row.Caption(design));
        action->setShortcuts(row.Keys.keys());
        if (row.Shape == TShape::Choice || row.Shape == TShape::Chosen) {
            QActionGroup *&group = choices[in];
            if (!group)
                group = new QActionGroup(in);
            action->setCheckable(true);
            action->setChecked(row.Shape == TShape::Chosen);
            group->addAction(action);
        }
        if (row.Handler)
            QObject::connect(action, &QAction::triggered, action, [run, &row] { run(row); });
        m_built.push_back({&row, action, nullptr});
    }
}

const TCommandMenus::TBuilt *TCommandMenus::find(std::string_view name) const
{
    for (const TBuilt &built : m_built)
        if (name == built.Command->Name)
            return &built;
    return nullptr;
}

QMenu *TCommandMenus::menu(std::string_view name) const
{
    const TBuilt *built = find(name);
    return built ? built->Menu : nullptr;
}

QAction *TCommandMenus::action(std::string_view name) const
{
    const TBuilt *built = find(name);
    return built ? built->Action : nullptr;
}

QList<QAction *> TCommandMenus::entriesOf(std::string_view menuName) const
{
    QList<QAction *> entries;
    for (const TBuilt &built : m_built)
        if (built.Command->In && menuName == built.Command->In)
            entries << built.Action;
    return entries;
}

void TCommandMenus::applyCaptions(const TCaptions &captions)
{
    for (const TBuilt &built : m_built) {
        const QString text = built.Command->Caption(captions);
        if (built.Menu)
            built.Menu->setTitle(text);
        else
            built.Action->setText(text);
    }
    GiveMnemonics(m_bar);
}

void TCommandMenus::update() const
{
    for (const TBuilt &built : m_built)
        built.Action->setEnabled(m_open(*built.Command));
}

} // namespace commands
