#include "ui/common/PageLayout.h"

#include "core/app/ProportionalLayout.h"

#include <QLabel>
#include <QWidget>

#include <algorithm>

QStringList LayOutPage(QWidget &page, QSize outer, LayoutTable table)
{
    // Where two controls share a name, the first one made is the one the table means.
    QList<QWidget *> controls;
    ControlBounds bounds;
    for (QWidget *w : page.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        const QString name = w->objectName();
        if (name.isEmpty() || bounds.contains(name))
            continue;
        controls << w;
        bounds.insert(name, w->geometry());
    }

    LayoutRun run(outer.width(), outer.height(), bounds);
    table(run);
    for (QWidget *w : controls) {
        QRect placed = run.bounds().value(w->objectName());
        // A caption is never cut off: where the fonts at hand need more room than the place
        // the layout gives, the label grows to the right and downwards.
        if (const auto *label = qobject_cast<const QLabel *>(w);
            label && label->pixmap().isNull() && !label->text().isEmpty()) {
            const QSize needed = label->sizeHint();
            placed.setWidth(std::max(placed.width(), needed.width()));
            placed.setHeight(std::max(placed.height(), needed.height()));
        }
        if (placed != w->geometry())
            w->setGeometry(placed);
    }
    return run.missing();
}
