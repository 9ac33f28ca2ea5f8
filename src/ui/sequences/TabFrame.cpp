#include "sequences/TabFrame.h"

#include "captions/Captions.h"
#include "preview/VL60_Graphics.h"

#include <QLabel>
#include <QPixmap>

namespace {
// The panel shows its state as a glyph: a check mark or a cross.
const QChar CheckMark(0x2714);
const QChar Cross(0x2718);
} // namespace

TFrame1::TFrame1(QWidget *parent) : QFrame(parent)
{
    Graphic = new TVL60_Graphic(this);
    Graphic->setObjectName(QStringLiteral("Graphic"));

    lblDevice = new QLabel(this);
    lblDevice->setObjectName(QStringLiteral("lblDevice"));
    lblDevice->move(503, 26);
    lblDevice->resize(280, 20);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QPixmap(QStringLiteral(":/HalvorLogo.png")));
    Image1->setGeometry(495, 64, 268, 67);

    pnlincludeWhite = new QLabel(this);
    pnlincludeWhite->setObjectName(QStringLiteral("pnlincludeWhite"));
    pnlincludeWhite->setGeometry(691, 330, 49, 40);
    pnlincludeWhite->setAlignment(Qt::AlignCenter);
    pnlincludeWhite->setFrameShape(QFrame::Panel);
    QFont glyphFont = pnlincludeWhite->font();
    glyphFont.setPixelSize(22);
    glyphFont.setBold(true);
    pnlincludeWhite->setFont(glyphFont);

    lblincludeWhite = new QLabel(this);
    lblincludeWhite->setObjectName(QStringLiteral("lblincludeWhite"));
    lblincludeWhite->setGeometry(681, 271, 110, 56);
    lblincludeWhite->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ShowIncludeWhiteLook(false);
}

void TFrame1::ApplyCaptions(const TCaptions &captions, const QString &deviceText)
{
    lblDevice->setText(deviceText);
    lblincludeWhite->setText(captions.ExportWhite);
}

void TFrame1::ShowIncludeWhiteLook(bool included)
{
    pnlincludeWhite->setText(included ? QString(CheckMark) : QString(Cross));
    pnlincludeWhite->setFrameShadow(included ? QFrame::Sunken : QFrame::Raised);
    pnlincludeWhite->setStyleSheet(included ? QStringLiteral("color: rgb(0, 128, 0);")
                                            : QStringLiteral("color: rgb(255, 0, 0);"));
    pnlincludeWhite->setProperty("included", included);
}
