#pragma once

#include <QAnyStringView>
#include <QFont>
#include <QString>

class QAbstractButton;
class QAction;
class QFormLayout;
class QMenu;
class QSpinBox;
class QWidget;

// Small helpers for building the windows and pages by hand.

// Gives an object its name and hands it back. The window's layout and the tests find the
// controls by their names, so every control of a page gets one where it is made.
template <class T> T *named(T *object, QAnyStringView name)
{
    object->setObjectName(name);
    return object;
}

// The pages' sizes were drawn for Arial, Tahoma and Verdana. Where those fonts are missing,
// their metric twins stand in by name: Liberation Sans for Arial (fontconfig's own
// substitute), Wine's Tahoma, which fontconfig does not see, taken from its folder, and DejaVu
// Sans for Verdana and the glyphs. Runs once, before the first window.
void UseLayoutFonts();

// A font of the given family and size in pixels: the pages were drawn in pixels, so their
// captions keep their room whatever the screen's resolution.
QFont pixelFont(const QString &family, int pixels, bool bold = false, bool italic = false);

// A caption too long for its button (a German one above all) gets a smaller font, down to
// 8 pixels, rather than losing its end. It starts from the font the button inherits, so a
// caption that fits again after a language change gets that font back.
void fitCaption(QAbstractButton *button);

// A button that shows one glyph (a check mark, a cross) at `pixels` where its contents have
// room for it, else at the largest size whose glyph fits them; it follows the button's size.
void KeepGlyphFitted(QAbstractButton *button, int pixels);

// A control that shows a glyph only (play, stop, an arrow, a check mark): its name for
// assistive technology, and the same text as its tip for those who see the glyph alone.
void nameGlyphControl(QWidget *control, const QString &name);
// Esc and the platform's close keys (Ctrl+W) close `window`: for the windows a page opens
// beside the main window.
void CloseWithKeys(QWidget *window);

// A scene number 1 … count as a named row of form (its label the accessible name too),
// starting at current: the "from" and "to" of the dialogs that act on a range of scenes.
QSpinBox *SceneSpinBox(QFormLayout *form, const char *name, const QString &label, int count,
                       int current);

// A menu entry and a menu with their names.
QAction *namedAction(QMenu *menu, QAnyStringView name, const QString &text);
QMenu *namedMenu(QWidget *parent, QAnyStringView name);
