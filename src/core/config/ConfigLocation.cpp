#include "core/config/ConfigLocation.h"

#include "core/config/Configuration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

ConfigLocation locateConfiguration(const QString &programDir, const QString &sharedDir,
                                   const QString &userDir, const QString &scratchDir)
{
    const QString name = configFileName();
    const QString beside = QDir(programDir).filePath(name);
    if (QFileInfo::exists(beside))
        return {ConfigLocation::Kind::BesideProgram, beside, {}};
    const QString user = QDir(userDir).filePath(name);
    if (QFileInfo::exists(user))
        return {ConfigLocation::Kind::UserFile, user, {}};
    const QString shipped = QDir(sharedDir).filePath(name);
    if (!QFileInfo::exists(shipped))
        return {ConfigLocation::Kind::Missing, beside, {}};

    if (!QDir().mkpath(userDir) || !QFile::copy(shipped, user)) {
        // The shipped file is never written: a run that writes works on a copy.
        const QString copy = QDir(scratchDir).filePath(name);
        const bool copied = !scratchDir.isEmpty() && QFile::copy(shipped, copy);
        if (copied)
            QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return {ConfigLocation::Kind::ReadOnly, copied ? copy : shipped,
                QDir::toNativeSeparators(userDir)};
    }
    // The shipped file may be read-only for everyone; the user's copy is the user's to write.
    QFile::setPermissions(user, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ReadGroup | QFileDevice::ReadOther);
    return {ConfigLocation::Kind::UserFile, user, {}};
}
