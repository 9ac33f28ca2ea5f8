#include "core/config/ConfigLocation.h"
#include "core/config/Configuration.h"
#include "core/recovery/RecoveryStore.h"
#include "ui/app/EndSignals.h"
#include "ui/app/Lumetrytool.h"
#include "ui/common/FocusStyle.h"
#include "ui/common/Widgets.h"
#include "ui/files/Recovery.h"

#include <QApplication>
#include <QDir>
#include <QSessionManager>
#include <QStandardPaths>
#include <QTemporaryDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Lumetrytool"));
    app.setApplicationVersion(QLatin1String(ProgramVersion));
    app.setQuitOnLastWindowClosed(false);
    MarkKeyboardFocus();
    UseLayoutFonts();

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

    // Unsaved work outlives an end the user was not asked about: a logout writes the recovery
    // copy, and SIGTERM or SIGHUP write it and end the program without a question.
    TRecovery &recovery = window.keepRecoveryCopies(RecoveryFolder());
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &recovery,
                     [&recovery](QSessionManager &) { recovery.writeNow(); });
    TEndSignals endSignals;
    QObject::connect(&endSignals, &TEndSignals::received, &recovery, [&recovery] {
        recovery.endKeepingCopy();
        QCoreApplication::exit(0);
    });
    return app.exec();
}
