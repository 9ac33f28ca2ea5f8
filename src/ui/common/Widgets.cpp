#include "ui/common/Widgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFormLayout>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

void UseLayoutFonts()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    if (!QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) {
        // Debian's fonts-wine: a Tahoma of the same widths, for Wine's programs.
        const QDir wine(QStringLiteral("/usr/share/wine/fonts"));
        for (const QString &file : {QStringLiteral("tahoma.ttf"), QStringLiteral("tahomabd.ttf")})
            if (wine.exists(file))
                QFontDatabase::addApplicationFont(wine.filePath(file));
    }
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans")});
}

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

namespace {

class GlyphFitter : public QObject
{
public:
    GlyphFitter(QAbstractButton *button, int pixels) : QObject(button), m_pixels(pixels)
    {
        button->installEventFilter(this);
        fit(button);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            fit(static_cast<QAbstractButton *>(watched));
        return false;
    }

private:
    void fit(QAbstractButton *button) const
    {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QString glyph = button->text().isEmpty() ? QStringLiteral("\u2714") : button->text();
        QFont font = button->font();
        for (int px = m_pixels; px >= 6; --px) {
            font.setPixelSize(px);
            const QSize ink = QFontMetrics(font).tightBoundingRect(glyph).size();
            if (ink.width() <= room.width() && ink.height() <= room.height())
                break;
        }
        if (font != button->font())
            button->setFont(font);
    }

    int m_pixels;
};

} // namespace

void KeepGlyphFitted(QAbstractButton *button, int pixels)
{
    new GlyphFitter(button, pixels);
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
