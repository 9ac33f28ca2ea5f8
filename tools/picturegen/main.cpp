// Draws the luminaire bitmap and the program's pictures into a resources folder:
//   picturegen <resources-folder>
// writes core/VL60Bild.bmp, ui/*.png and the program icon in the desktop's sizes under it.

#include "Luminaire.h"
#include "Pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QStringList>
#include <QTextStream>

namespace {

bool Save(const QImage &image, const QString &path, QTextStream &err)
{
    if (!image.save(path)) {
        err << "cannot write " << path << '\n';
        return false;
    }
    QTextStream(stdout) << path << ' ' << image.width() << 'x' << image.height() << '\n';
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        err << "usage: picturegen <resources-folder>\n";
        return 2;
    }
    const QDir root(args.at(1));
    if (!root.mkpath(QStringLiteral("core")) || !root.mkpath(QStringLiteral("ui"))) {
        err << "cannot create the folders under " << root.path() << '\n';
        return 1;
    }
    const auto in = [&](const char *name) { return root.filePath(QString::fromLatin1(name)); };

    // The bitmap stays 24 bits per pixel: a 32-bit image is written as a 24-bit BMP, and the
    // opaque pictures are stored as RGB PNGs.
    bool ok = Save(LuminaireBitmap(), in("core/VL60Bild.bmp"), err);
    ok = Save(SplashPicture().convertToFormat(QImage::Format_RGB888), in("ui/Startupbild.png"),
              err) &&
         ok;
    ok = Save(MakerLogo(268, 67), in("ui/HalvorLogo.png"), err) && ok;
    ok = Save(MakerLogo(273, 73), in("ui/HalvorLogoInfo.png"), err) && ok;
    ok = Save(TimerDiagram().convertToFormat(QImage::Format_RGB888), in("ui/TimerDiagram.png"),
              err) &&
         ok;
    ok = Save(TimerDiagram(true).convertToFormat(QImage::Format_RGB888),
              in("ui/TimerDiagram_de.png"), err) &&
         ok;
    ok = Save(ProgramIcon(), in("ui/ProgramIcon.png"), err) && ok;
    // The desktop's icon theme sizes, installed under share/icons/hicolor/.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("icons/hicolor/%1x%1/apps").arg(size);
        ok = root.mkpath(folder) &&
             Save(ProgramIcon(size),
                  root.filePath(folder + QStringLiteral("/" LUMETRY_APP_ID ".png")), err) &&
             ok;
    }
    return ok ? 0 : 1;
}
