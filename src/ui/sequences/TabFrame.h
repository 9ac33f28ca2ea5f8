#pragma once

#include <QFrame>

struct TCaptions;
class QLabel;
class TVL60_Graphic;

// A sequence page: edits the scenes of one colour sequence.
class TFrame1 : public QFrame
{
    Q_OBJECT

public:
    explicit TFrame1(QWidget *parent = nullptr);

    void ApplyCaptions(const TCaptions &captions, const QString &deviceText);
    // The include-white panel's two looks: check mark (included) or cross.
    void ShowIncludeWhiteLook(bool included);

    TVL60_Graphic *Graphic = nullptr; // the luminaire picture
    QLabel *lblDevice = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *pnlincludeWhite = nullptr;
    QLabel *lblincludeWhite = nullptr;
};
