#include "basic/Basic_frm.h"

#include "captions/Captions.h"

#include <QLabel>
#include <QPixmap>

TFrame2::TFrame2(QWidget *parent) : QFrame(parent)
{
    lblDevice = new QLabel(this);
    lblDevice->setObjectName(QStringLiteral("lblDevice"));
    lblDevice->setGeometry(470, 20, 330, 24);

    img1 = new QLabel(this);
    img1->setObjectName(QStringLiteral("img1"));
    img1->setPixmap(QPixmap(QStringLiteral(":/HalvorLogo.png")));
    img1->setGeometry(461, 54, 268, 67);

    img2 = new QLabel(this);
    img2->setObjectName(QStringLiteral("img2"));
    img2->setPixmap(QPixmap(QStringLiteral(":/TimerDiagram.png")));
    img2->setScaledContents(true);
    img2->setGeometry(293, 324 - 25, 455, 345);
}

void TFrame2::ApplyCaptions(const TCaptions &, const QString &deviceText)
{
    lblDevice->setText(deviceText);
}
