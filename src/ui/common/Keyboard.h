#pragma once

#include <QList>

class QAbstractButton;
class QButtonGroup;
class QMenuBar;
class QWidget;

// What a page and the menus need so that the keyboard alone reaches every control.

// Tab visits the widgets in this order; a widget that cannot take the focus is passed over.
void ChainTabs(const QList<QWidget *> &order);

// Tab stops once in the group, on the checked item; the arrow keys then select the next item
// (Qt selects on arrow keys only from a checked item).
void KeepOneTabStop(QButtonGroup *group);

// Every entry of the menu bar or menu, and of the menus below it, gets a mnemonic of its own
// within its menu: a letter chosen from the shown text, word beginnings first. Entries that
// have one keep it; "&&" stays a literal ampersand.
void GiveMnemonics(QWidget *menuOrBar);

// The buttons of a dialog, each with a mnemonic of its own among them, chosen as for a menu.
void GiveMnemonics(const QList<QAbstractButton *> &buttons);

// Esc in one of the bar's menus closes it and gives the focus back to the control that had it
// before the menu opened (by Alt, F10 or a mnemonic), as a second Esc would otherwise.
void LeaveMenuBarOnEscape(QMenuBar *bar);

// The shown text of a menu entry without its mnemonic marks.
QString WithoutMnemonic(const QString &text);
