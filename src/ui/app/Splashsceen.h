#pragma once

#include <QWidget>

class QLabel;

// The picture shown for the first two seconds of every start.
class TSplashscreen : public QWidget
{
    Q_OBJECT

public:
    explicit TSplashscreen(QWidget *parent = nullptr);
    QLabel *Image1 = nullptr;
};
