#include "core/config/ConfigLocation.h"
#include "core/config/Configuration.h"
#include "ui/app/Lumetrytool.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Lumetrytool"));
    app.setApplicationVersion(QLatin1String(ProgramVersion));
    app.setQuitOnLastWindowClosed(false);

    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();

    const QString programDir = QCoreApplication::applicationDirPath();
    const ConfigLocation location = locateConfiguration(
        programDir, QDir(programDir).filePath(QStringLiteral("../share/lumetrytool")),
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    QString configPath = location.Path;
    // The shipped file is never written: this run works on a copy that goes with it.
    QTemporaryDir scratch;
    if (location.How == ConfigLocation::Kind::ReadOnly && scratch.isValid()) {
        const QString copy = scratch.filePath(configFileName());
        if (QFile::copy(location.Path, copy)) {
            QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            configPath = copy;
        }
    }

    TFrm_VX_Lum window(arguments, configPath);
    if (location.How == ConfigLocation::Kind::ReadOnly)
        window.setConfigurationNotKept(location.UnwritableFolder);
    return app.exec();
}
