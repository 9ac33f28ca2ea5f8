#include "ui/app/ChoiceMenus.h"

#include "ui/common/Keyboard.h"
#include "ui/common/Widgets.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {

QString withoutHotkeys(QString caption)
{
    return caption.remove(u'&');
}

// Menu texts show "&" literally; the real name travels in the action's data.
QString menuText(const QString &name)
{
    QString text = name;
    return text.replace(u'&', QStringLiteral("&&"));
}

QAction *addChoice(QMenu *menu, const QString &text, const QString &name, const TChoose &choose)
{
    QAction *action = menu->addAction(text);
    action->setData(name);
    QObject::connect(action, &QAction::triggered, menu, [choose, name] { choose(name); });
    return action;
}

} // namespace

void FillLanguageMenu(QMenu *menu, const QStringList &languages, const QString &current,
                      const TChoose &choose)
{
    menu->clear();
    for (const QString &language : languages) {
        QAction *action = addChoice(menu, menuText(language), language, choose);
        action->setCheckable(true);
        action->setChecked(
            withoutHotkeys(language).compare(withoutHotkeys(current), Qt::CaseInsensitive) == 0);
    }
    GiveMnemonics(menu);
}

QString CheckLanguage(QMenu *menu, const QString &language)
{
    QString name = withoutHotkeys(language);
    for (QAction *action : menu->actions())
        action->setChecked(withoutHotkeys(action->data().toString()) == name);
    return name;
}

void FillDeviceMenu(QMenu *menu, const QStringList &devices, const TChoose &choose)
{
    menu->clear();
    for (const QString &name : devices)
        addChoice(menu, menuText(name), name, choose);
    GiveMnemonics(menu);
}

void FillRecentMenu(QMenu *menu, const QStringList &files, const QString &clearCaption,
                    const TChoose &open, const std::function<void()> &clear)
{
    menu->clear();
    for (qsizetype n = 0; n < files.size(); ++n) {
        const QString &path = files.at(n);
        // "&1 name.lmt": a digit to choose it by, and the folder where it is.
        QAction *action = addChoice(
            menu, QStringLiteral("&%1 %2").arg(n + 1).arg(menuText(QFileInfo(path).fileName())),
            path, open);
        action->setToolTip(QDir::toNativeSeparators(path));
        action->setStatusTip(QDir::toNativeSeparators(path));
    }
    menu->addSeparator();
    QAction *clearAction = namedAction(menu, "mnuClearRecent", clearCaption);
    clearAction->setEnabled(!files.isEmpty());
    QObject::connect(clearAction, &QAction::triggered, menu, clear);
    menu->setEnabled(true);
    GiveMnemonics(menu);
}
