#include "sequences/TabFrame.h"

#include "captions/Captions.h"

#include <QLabel>

namespace {
// The panel shows its state as a glyph: a check mark or a cross.
const QChar CheckMark(0x2714);
const QChar Cross(0x2718);
} // namespace

TFrame1::TFrame1(QWidget *parent) : QFrame(parent)
{
    lblDevice = new QLabel(this);
    lblDevice->setObjectName(QStringLiteral("lblDevice"));
    lblDevice->setGeometry(16, 8, 400, 20);

    pnlIncludeWhite = new QLabel(this);
    pnlIncludeWhite->setObjectName(QStringLiteral("pnlIncludeWhite"));
    pnlIncludeWhite->setGeometry(16, 40, 32, 32);
    pnlIncludeWhite->setAlignment(Qt::AlignCenter);
    pnlIncludeWhite->setFrameShape(QFrame::Panel);
    QFont glyphFont = pnlIncludeWhite->font();
    glyphFont.setPixelSize(22);
    glyphFont.setBold(true);
    pnlIncludeWhite->setFont(glyphFont);

    lblincludeWhite = new QLabel(this);
    lblincludeWhite->setObjectName(QStringLiteral("lblincludeWhite"));
    lblincludeWhite->setGeometry(56, 36, 200, 48);
    ShowIncludeWhiteLook(false);
}

void TFrame1::ApplyCaptions(const TCaptions &captions, const QString &deviceText)
{
    lblDevice->setText(deviceText);
    lblincludeWhite->setText(captions.ExportWhite);
}

void TFrame1::ShowIncludeWhiteLook(bool included)
{
    pnlIncludeWhite->setText(included ? QString(CheckMark) : QString(Cross));
    pnlIncludeWhite->setFrameShadow(included ? QFrame::Sunken : QFrame::Raised);
    pnlIncludeWhite->setStyleSheet(included ? QStringLiteral("color: rgb(0, 128, 0);")
                                            : QStringLiteral("color: rgb(255, 0, 0);"));
    pnlIncludeWhite->setProperty("included", included);
}
