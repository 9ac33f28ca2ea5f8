#include "ui/common/Widgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QFontInfo>
#include <QFormLayout>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>
#include <QSpinBox>
#include <QWidget>

QFont pixelFont(const QString &family, int pixels, bool bold, bool italic)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void fitCaption(QAbstractButton *button)
{
    QFont font = button->parentWidget() ? button->parentWidget()->font() : button->font();
    if (font.pixelSize() <= 0)
        font.setPixelSize(QFontInfo(font).pixelSize());
    button->setFont(font);
    while (button->sizeHint().width() > button->width() && font.pixelSize() > 8) {
        font.setPixelSize(font.pixelSize() - 1);
        button->setFont(font);
    }
}

void nameGlyphControl(QWidget *control, const QString &name)
{
    control->setAccessibleName(name);
    control->setToolTip(name);
}

QAction *namedAction(QMenu *menu, QAnyStringView name, const QString &text)
{
    return named(menu->addAction(text), name);
}

QMenu *namedMenu(QWidget *parent, QAnyStringView name)
{
    return named(new QMenu(parent), name);
}

void CloseWithKeys(QWidget *window)
{
    QList<QKeySequence> keys{QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)};
    for (const QKeySequence &key : QKeySequence::keyBindings(QKeySequence::Close))
        if (!keys.contains(key))
            keys << key;
    for (const QKeySequence &key : keys) {
        auto *shortcut = new QShortcut(key, window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, window, &QWidget::close);
    }
}

QSpinBox *SceneSpinBox(QFormLayout *form, const char *name, const QString &label, int count,
                       int current)
{
    auto *box = new QSpinBox(form->parentWidget());
    box->setObjectName(QLatin1String(name));
    box->setRange(1, count);
    box->setValue(current);
    box->setAccessibleName(label);
    form->addRow(label, box);
    return box;
}
