#pragma once

#include "core/config/DeviceCatalog.h"
#include "core/sequences/SceneList.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTest>
#include <variant>

// Helpers the test programs of every layer share.
namespace testsupport {

// The configuration file the program ships, and its devices.
inline QString shippedConfigPath()
{
    return QStringLiteral(LUMETRY_SOURCE_DIR "/Lumetrytool_V2_05.ini");
}

inline const DeviceCatalog &shippedCatalog()
{
    static const DeviceCatalog catalog = DeviceCatalog::fromFile(shippedConfigPath());
    return catalog;
}

// The profile of a device of the shipped configuration; the test fails at once without it.
inline tDevices shippedProfile(const QString &name)
{
    const DeviceCatalog::Entry *entry = shippedCatalog().find(name);
    if (!entry || !std::holds_alternative<tDevices>(entry->Profile))
        qFatal("the shipped configuration has no readable device %s", qPrintable(name));
    return std::get<tDevices>(entry->Profile);
}

// The whole file, or nothing when it cannot be read.
inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A process that is started and ended again: its id belongs to no running process.
inline qint64 gonePid()
{
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("true")), {});
    if (!p.waitForStarted())
        qFatal("cannot start true");
    const qint64 pid = p.processId();
    p.waitForFinished();
    return pid;
}

inline TSceneList ListOf(const QList<TScene> &scenes)
{
    TSceneList list;
    list.ReplaceScenes(scenes);
    return list;
}

} // namespace testsupport
