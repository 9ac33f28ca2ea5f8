#pragma once

#include "core/config/IniFile.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The files the user opened, saved, imported or exported lately, newest first, and the folder
// each kind of file dialog was last in. Both live in the configuration file in sections of our
// own, so they last across runs; paths are kept as file URLs, which any code page can hold.
struct TRecentFiles
{
    static constexpr qsizetype MaxFiles = 8;

    enum class Folder
    {
        Project,
        Settings,
        Report,
    };

    QStringList Files;
    std::array<QString, 3> Folders;

    // Puts path first; it appears only once, and the oldest beyond MaxFiles drop out.
    void add(const QString &path);
    void remove(const QString &path);
    QString folder(Folder kind) const { return Folders[size_t(kind)]; }
    void setFolder(Folder kind, const QString &folder) { Folders[size_t(kind)] = folder; }

    bool operator==(const TRecentFiles &) const = default;
};

TRecentFiles readRecentFiles(const IniFile &ini);
void writeRecentFiles(IniFile &ini, const TRecentFiles &recent);
