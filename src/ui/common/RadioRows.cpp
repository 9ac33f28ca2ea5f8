#include "ui/common/RadioRows.h"

#include <QEvent>
#include <QGroupBox>
#include <QRadioButton>

namespace {

class RadioRowsFitter : public QObject
{
public:
    explicit RadioRowsFitter(QGroupBox *group) : QObject(group), m_group(group) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_group && event->type() == QEvent::Resize)
            fit();
        return false;
    }

    void fit()
    {
        const QList<QRadioButton *> rows =
            m_group->findChildren<QRadioButton *>(QString(), Qt::FindDirectChildrenOnly);
        if (rows.isEmpty())
            return;
        const QRect inner = m_group->contentsRect();
        const int rowHeight = inner.height() / int(rows.size());
        // Only the rows move: left and width stay as their page made them.
        for (int i = 0; i < rows.size(); ++i)
            rows[i]->setGeometry(rows[i]->x(), inner.top() + i * rowHeight, rows[i]->width(),
                                 rowHeight);
    }

private:
    QGroupBox *m_group;
};

} // namespace

void KeepRadioRowsFitted(QGroupBox *group)
{
    auto *fitter = new RadioRowsFitter(group);
    group->installEventFilter(fitter);
    fitter->fit();
}
