#pragma once

#include <QFrame>

struct TCaptions;
class QLabel;

// The basic settings page: power-on level, reduction levels, mode and timer times.
class TFrame2 : public QFrame
{
    Q_OBJECT

public:
    explicit TFrame2(QWidget *parent = nullptr);

    void ApplyCaptions(const TCaptions &captions, const QString &deviceText);

    QLabel *lblDevice = nullptr;
    QLabel *img1 = nullptr;
    QLabel *img2 = nullptr; // the timer diagram, shown in the timer mode only
};
