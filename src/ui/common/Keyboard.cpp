#include "ui/common/Keyboard.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

void ChainTabs(const QList<QWidget *> &order)
{
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

void KeepOneTabStop(QButtonGroup *group)
{
    const auto settle = [group] {
        QAbstractButton *checked = group->checkedButton();
        const QList<QAbstractButton *> buttons = group->buttons();
        for (QAbstractButton *b : buttons)
            b->setFocusPolicy(b == checked || !checked ? Qt::StrongFocus : Qt::ClickFocus);
    };
    settle();
    // Also when the program checks an item with the group's signals blocked: the button's own
    // toggled signal still comes.
    for (QAbstractButton *b : group->buttons())
        QObject::connect(b, &QAbstractButton::toggled, group, settle);
}

namespace {

// The position of the mnemonic in text, or -1.
qsizetype mnemonicAt(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) == u'&') {
            ++i;
            continue;
        }
        return i + 1;
    }
    return -1;
}

// Where a mnemonic could go in text, best first: word beginnings, then any letter or digit.
QList<qsizetype> candidates(const QString &text)
{
    QList<qsizetype> starts;
    QList<qsizetype> others;
    bool wordStart = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'&' && i + 1 < text.size() && text.at(i + 1) == u'&') {
            ++i;
            wordStart = false;
            continue;
        }
        if (c.isLetterOrNumber())
            (wordStart ? starts : others) << i;
        wordStart = !c.isLetterOrNumber();
    }
    return starts + others;
}

// Each non-empty text gets a mnemonic of its own among them; a text whose mnemonic no
// earlier text holds keeps it.
QStringList withOwnMnemonics(QStringList texts)
{
    QSet<QChar> used;
    QList<qsizetype> open;
    for (qsizetype t = 0; t < texts.size(); ++t) {
        const QString &text = texts.at(t);
        if (text.isEmpty())
            continue;
        const qsizetype at = mnemonicAt(text);
        if (at >= 0 && !used.contains(text.at(at).toLower()))
            used.insert(text.at(at).toLower());
        else
            open << t;
    }
    for (const qsizetype t : open) {
        QString &text = texts[t];
        if (const qsizetype at = mnemonicAt(text); at >= 0)
            text.remove(at - 1, 1); // a letter a sibling holds already
        for (const qsizetype i : candidates(text)) {
            const QChar c = text.at(i).toLower();
            if (used.contains(c))
                continue;
            used.insert(c);
            text.insert(i, u'&');
            break;
        }
    }
    return texts;
}

void giveOwnMnemonics(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *a : actions)
        texts << (a->isSeparator() ? QString() : a->text());
    texts = withOwnMnemonics(texts);
    for (qsizetype i = 0; i < actions.size(); ++i)
        if (!actions.at(i)->isSeparator() && actions.at(i)->text() != texts.at(i))
            actions.at(i)->setText(texts.at(i));
}

// Esc in a menu of the bar: Qt closes the menu and leaves the bar in its keyboard mode, with the
// focus, ready for the arrow keys. Fusion draws no mark for that mode and the bar swallows
// Tab, so the window looks idle while no key reaches the page; a second Esc on the bar would
// end the mode and hand the focus back to where it was. Here the one Esc does both.
class TMenuBarEscape : public QObject
{
public:
    explicit TMenuBarEscape(QMenuBar *bar) : QObject(bar), m_bar(bar) {}

    bool eventFilter(QObject *menu, QEvent *event) override
    {
        if (m_passing || event->type() != QEvent::KeyPress ||
            static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
            return false;
        {
            const QScopedValueRollback passing(m_passing, true);
            QCoreApplication::sendEvent(menu, event); // the menu closes as it always does
        }
        if (m_bar->hasFocus()) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(m_bar, &escape);
        }
        return true;
    }

private:
    QMenuBar *m_bar;
    bool m_passing = false;
};

} // namespace

void LeaveMenuBarOnEscape(QMenuBar *bar)
{
    auto *escape = new TMenuBarEscape(bar);
    for (const QAction *a : bar->actions())
        if (QMenu *menu = a->menu())
            menu->installEventFilter(escape);
}

void GiveMnemonics(QWidget *menuOrBar)
{
    const QList<QAction *> actions = menuOrBar->actions();
    giveOwnMnemonics(actions);
    for (QAction *a : actions) {
        if (QMenu *sub = a->menu()) {
            // A menu is a window without a title; assistive technology names it by its entry.
            sub->setAccessibleName(WithoutMnemonic(a->text()));
            GiveMnemonics(sub);
        }
    }
}

void GiveMnemonics(const QList<QAbstractButton *> &buttons)
{
    QStringList texts;
    for (const QAbstractButton *b : buttons)
        texts << b->text();
    texts = withOwnMnemonics(texts);
    for (qsizetype i = 0; i < buttons.size(); ++i)
        buttons.at(i)->setText(texts.at(i));
}

QString WithoutMnemonic(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 1 < text.size())
            ++i;
        out += text.at(i);
    }
    return out;
}
