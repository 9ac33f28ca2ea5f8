#include "core/config/ConfigLocation.h"
#include "core/config/Configuration.h"
#include "ui/app/Lumetrytool.h"
#include "ui/common/FocusStyle.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Lumetrytool"));
    app.setApplicationVersion(QLatin1String(ProgramVersion));
    app.setQuitOnLastWindowClosed(false);
    MarkKeyboardFocus();

    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();

    // A copy of the shipped configuration lives here when the user's folder cannot take one.
    const QTemporaryDir scratch;
    const QString programDir = QCoreApplication::applicationDirPath();
    const ConfigLocation location = locateConfiguration(
        programDir, QDir(programDir).filePath(QStringLiteral("../share/lumetrytool")),
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
        scratch.isValid() ? scratch.path() : QString());

    TFrm_VX_Lum window(arguments, location.Path);
    if (location.How == ConfigLocation::Kind::ReadOnly)
        window.setConfigurationNotKept(location.UnwritableFolder);
    return app.exec();
}
