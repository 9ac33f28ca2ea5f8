#include "ui/sequences/FadeHoldDialog.h"

#include "ui/common/Dialogs.h"
#include "ui/common/Widgets.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;

TFadeHoldDialog::TFadeHoldDialog(QWidget *parent, const TCaptions &captions, int count, int current,
                                 int fadeStep, int holdStep)
    : QDialog(parent), m_captions(captions)
{
    setObjectName(u"FadeHoldDialog"_s);
    setWindowTitle(captions.FadeHoldTitle);
    auto *form = new QFormLayout(this);
    Times = {AddTypedTimeField(this, form, "edtFade", captions.FadeHoldFade, captions.FadeHoldFade,
                               fadeStep, 0, captions),
             AddTypedTimeField(this, form, "edtHold", captions.FadeHoldHold, captions.FadeHoldHold,
                               holdStep, 1, captions)};
    auto spin = [&](const char *name, const QString &label) {
        return SceneSpinBox(form, name, label, count, current);
    };
    spnFrom = spin("spnFrom", captions.CopyFromLabel);
    spnTo = spin("spnTo", captions.CopyToLabel);
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Buttons->button(QDialogButtonBox::Cancel)->setText(captions.CancelButton);
    form->addRow(Buttons);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    for (const TTypedTimeField &t : Times)
        connect(t.Edit, &QLineEdit::textChanged, this, &TFadeHoldDialog::refresh);
    refresh();
    FixDialogWidth(this);
    Times[0].Edit->setFocus();
    Times[0].Edit->selectAll();
}

void TFadeHoldDialog::refresh()
{
    bool allRead = true;
    for (const TTypedTimeField &t : Times)
        allRead = t.Show(m_captions).step.has_value() && allRead;
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(allRead);
}

std::optional<TFadeHoldChoice> TFadeHoldDialog::Choice() const
{
    const std::optional<int32_t> fade = TypedStep(Times[0].Edit->text(), Times[0].Lowest);
    const std::optional<int32_t> hold = TypedStep(Times[1].Edit->text(), Times[1].Lowest);
    if (!fade || !hold)
        return std::nullopt;
    return TFadeHoldChoice{*fade, *hold, spnFrom->value(), spnTo->value()};
}
