#include "basic/Basic_frm.h"

#include "captions/Captions.h"

#include <QLabel>

TFrame2::TFrame2(QWidget *parent) : QFrame(parent)
{
    lblDevice = new QLabel(this);
    lblDevice->setObjectName(QStringLiteral("lblDevice"));
    lblDevice->setGeometry(16, 8, 400, 20);
}

void TFrame2::ApplyCaptions(const TCaptions &, const QString &deviceText)
{
    lblDevice->setText(deviceText);
}
