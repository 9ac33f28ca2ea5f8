#include "ui/common/PageLayout.h"

#include "core/app/ProportionalLayout.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// The least size the page's table gave a label at its last run; none when its row only
// moves it, or no row names it.
const char *const LeastSizeProperty = "leastSize";

// A label that shows one text (one or more lines): not a picture, not a wrapped paragraph
// whose height follows its width.
bool fitsItsText(const QLabel *label)
{
    return !label->wordWrap() && label->pixmap().isNull() && !label->text().isEmpty();
}

bool keepsRight(const QLabel *label)
{
    return (label->alignment() & Qt::AlignHorizontal_Mask) == Qt::AlignRight;
}

QList<QLabel *> pageLabels(const QWidget &page)
{
    QList<QLabel *> labels;
    for (QLabel *l : page.findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        if (fitsItsText(l))
            labels << l;
    return labels;
}

class LabelFitter : public QObject
{
public:
    explicit LabelFitter(QWidget *page) : QObject(page) { page->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A label's text or font changed while the page shows (the label asks its parent for
        // a new layout), or the page comes into view with texts set while it was hidden.
        const QEvent::Type type = event->type();
        if (type == QEvent::LayoutRequest || type == QEvent::Show || type == QEvent::ChildPolished)
            FitLabels(*static_cast<QWidget *>(watched));
        return false;
    }
};

} // namespace

void FitLabel(QLabel *label)
{
    if (!fitsItsText(label))
        return;
    const QSize least = label->property(LeastSizeProperty).toSize();
    const QSize size = label->sizeHint().expandedTo(least.isValid() ? least : QSize(0, 0));
    if (size == label->size())
        return;
    QRect r = label->geometry();
    if (keepsRight(label) && least.isValid()) {
        // Right-aligned: the right edge of the row's size stays.
        const int right = r.left() + std::max(least.width(), r.width());
        r.setLeft(right - size.width());
    }
    r.setSize(size);
    label->setGeometry(r);
}

void FitLabels(QWidget &page)
{
    for (QLabel *l : pageLabels(page))
        FitLabel(l);
}

void KeepLabelsFitted(QWidget *page)
{
    new LabelFitter(page);
}

QStringList LayOutPage(QWidget &page, QSize outer, LayoutTable table)
{
    // Where two controls share a name, the first one made is the one the table means.
    QList<QWidget *> controls;
    ControlBounds bounds;
    ContentSizes content;
    for (QWidget *w : page.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        const QString name = w->objectName();
        if (name.isEmpty() || bounds.contains(name))
            continue;
        controls << w;
        bounds.insert(name, w->geometry());
        if (auto *l = qobject_cast<QLabel *>(w); l && fitsItsText(l))
            content.insert(name, {l->sizeHint(), keepsRight(l)});
    }

    LayoutRun run(outer.width(), outer.height(), bounds, content);
    table(run);
    for (QWidget *w : controls) {
        const QString name = w->objectName();
        if (content.contains(name))
            w->setProperty(LeastSizeProperty, run.rowSizes().value(name));
        const QRect placed = run.bounds().value(name);
        if (placed != w->geometry())
            w->setGeometry(placed);
    }
    return run.missing();
}
