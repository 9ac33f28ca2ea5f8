#pragma once

#include <QString>

// Where the configuration file is. A copy of the program with the file beside it keeps it
// there, as it always did (a portable copy). An installed program keeps the user's file in
// the user's configuration folder, made at the first start as a copy of the shipped one; the
// shipped file itself is never written.
struct ConfigLocation
{
    enum class Kind
    {
        BesideProgram, // programDir holds the file
        UserFile,      // the user's file, there already or just copied from the shipped one
        ReadOnly,      // the user's folder cannot take the file: Path is a copy of the
                       // shipped file in the scratch folder (or the shipped file itself when
                       // there is none), to be used for this run only
        Missing,       // no file anywhere: Path is where beside the program it would be
    };

    Kind How = Kind::Missing;
    QString Path;
    QString UnwritableFolder; // the user's folder that could not take the file (ReadOnly)
};

// programDir: the program's folder; sharedDir: the installed program's shared files
// (share/lumetrytool); userDir: the user's configuration folder; scratchDir: a folder that
// lives as long as the run, for a program that writes its configuration. Files are named by
// configFileName().
ConfigLocation locateConfiguration(const QString &programDir, const QString &sharedDir,
                                   const QString &userDir, const QString &scratchDir = {});
