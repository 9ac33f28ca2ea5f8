#include "ui/common/Keyboard.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QMenu>
#include <QSet>
#include <QString>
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

void giveOwnMnemonics(const QList<QAction *> &actions)
{
    QSet<QChar> used;
    QList<QAction *> open;
    for (QAction *a : actions) {
        if (a->isSeparator() || a->text().isEmpty())
            continue;
        const qsizetype at = mnemonicAt(a->text());
        if (at >= 0 && !used.contains(a->text().at(at).toLower()))
            used.insert(a->text().at(at).toLower());
        else
            open << a;
    }
    for (QAction *a : open) {
        QString text = a->text();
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
        a->setText(text);
    }
}

} // namespace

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
