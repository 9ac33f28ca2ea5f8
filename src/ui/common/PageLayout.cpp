#include "ui/common/PageLayout.h"

#include "core/app/ProportionalLayout.h"

#include <QWidget>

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
        const QRect placed = run.bounds().value(w->objectName());
        if (placed != w->geometry())
            w->setGeometry(placed);
    }
    return run.missing();
}
