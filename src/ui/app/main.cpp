#include "core/config/ConfigFile.h"
#include "ui/app/Lumetrytool.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Lumetrytool"));
    app.setQuitOnLastWindowClosed(false);

    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const QString configPath =
        QDir(QCoreApplication::applicationDirPath()).filePath(configFileName());
    TFrm_VX_Lum window(arguments, configPath);
    return app.exec();
}
