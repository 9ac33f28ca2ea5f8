#pragma once

#include "ui/app/Commands.h"
#include "ui/common/Keyboard.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QString>
#include <QTest>

// Helpers shared by the window tests.
namespace windowtest {

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The offscreen platform says at every window operation what it cannot do; that is noise.
inline QtMessageHandler &previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    previousHandler()(type, context, message);
}

// A menu entry or menu of the main window that is no public member, found by its name.
inline QAction *action(const QObject &window, const char *name)
{
    auto *found = window.findChild<QAction *>(QLatin1String(name));
    if (!found)
        qFatal("no action %s", name);
    return found;
}

inline QMenu *menu(const QObject &window, const char *name)
{
    auto *found = window.findChild<QMenu *>(QLatin1String(name));
    if (!found)
        qFatal("no menu %s", name);
    return found;
}

// The command table's row `name`.
inline const commands::TCommand &command(const char *name)
{
    for (const commands::TCommand &row : commands::MainMenu())
        if (std::string_view(row.Name) == name)
            return row;
    qFatal("no command %s", name);
}

// Runs the row `name` on window as its entry does, even while the entry shows closed: what
// the row then refuses, a shortcut or a caller cannot do either.
inline void run(TFrm_VX_Lum &window, const char *name)
{
    commands::Run(command(name), window);
}

// The text of a menu entry or menu as the user reads it, without its mnemonic mark.
inline QString shown(const QAction *a)
{
    return WithoutMnemonic(a->text());
}
inline QString shown(const QMenu *m)
{
    return WithoutMnemonic(m->title());
}

inline void silenceOffscreenWarnings()
{
    previousHandler() = qInstallMessageHandler(quietHandler);
}

} // namespace windowtest
