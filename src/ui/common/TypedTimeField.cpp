#include "ui/common/TypedTimeField.h"

#include "core/captions/Captions.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QFormLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QStyle>
#include <algorithm>

using namespace Qt::StringLiterals;

TTypedStep TTypedTimeField::Show(const TCaptions &captions) const
{
    TTypedStep typed = ReadTypedStep(Edit->text(), Lowest);
    Result->setText(TypedStepText(typed, captions));
    Edit->setAccessibleDescription(Result->text());
    // A reason longer than the room kept for it makes the dialog taller, never wider.
    if (const int needed = Result->heightForWidth(Result->width());
        needed > Result->minimumHeight())
        Result->setMinimumHeight(needed);
    return typed;
}

TTypedTimeField AddTypedTimeField(QWidget *parent, QFormLayout *form, const char *name,
                                  const QString &rowLabel, const QString &accessibleName,
                                  int32_t step, int32_t lowest, const TCaptions &captions)
{
    TTypedTimeField field;
    field.Lowest = lowest;
    field.Edit = new QLineEdit(StepTimeText(step), parent);
    field.Edit->setObjectName(QLatin1String(name));
    field.Edit->setAccessibleName(accessibleName);
    field.Result = new QLabel(parent);
    field.Result->setObjectName(QLatin1String(name) + u"Result"_s);
    field.Result->setWordWrap(true);
    // Room for the longest reason in two lines (with the longest text it quotes), so that the
    // dialog keeps its size while one types.
    const QFontMetrics metrics(field.Result->font());
    const QString quoted(24, u'n');
    int widest = 0;
    for (const QString &reason :
         {captions.TimeEmpty, captions.TimeNotATime, captions.TimeUnknownUnit,
          captions.TimeUnitOrder, captions.TimeMissingUnit, captions.TimeTooLong})
        widest = std::max(widest, metrics.horizontalAdvance(fillIn(reason, {quoted})));
    field.Result->setMinimumWidth(std::min(widest / 2 + metrics.averageCharWidth() * 10, 560));
    field.Result->setMinimumHeight(2 * metrics.lineSpacing());
    field.Result->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    form->addRow(rowLabel, field.Edit);
    form->addRow(QString(), field.Result);
    return field;
}

void FixDialogWidth(QDialog *dialog)
{
    dialog->ensurePolished();
    if (QLayout *layout = dialog->layout())
        layout->activate();
    // The window manager writes the title in a font of its own, beside an icon and three
    // buttons: the dialog's font, a little larger, and room for them.
    const QFontMetrics metrics(dialog->font());
    const int buttons = 4 * dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int title = metrics.horizontalAdvance(dialog->windowTitle()) * 6 / 5 + buttons;
    dialog->setFixedWidth(std::max(dialog->sizeHint().width(), title));
}
