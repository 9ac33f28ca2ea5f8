#include "app/Splashsceen.h"

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace {

// Until the generated picture is embedded, draw a plain one of the same size.
QPixmap splashPicture()
{
    QPixmap pixmap;
    if (QFile::exists(QStringLiteral(":/Startupbild.png")) &&
        pixmap.load(QStringLiteral(":/Startupbild.png")))
        return pixmap;
    pixmap = QPixmap(586, 440);
    pixmap.fill(QColor(255, 251, 240));
    QPainter p(&pixmap);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(30);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(40, 40, 40));
    p.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("Halvor Vantix Lumetry Tool"));
    return pixmap;
}

} // namespace

TSplashscreen::TSplashscreen(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Splashscreen"));
    setFixedSize(586, 438);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, -2, 586, 440);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(splashPicture());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
