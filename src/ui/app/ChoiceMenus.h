#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QMenu;

// The menus whose entries come from the configuration file and are made anew whenever it is
// read: one entry per language (the current one checked), per device and per recent file.
// Each entry carries its name in its data: the shown text doubles a "&" and gains a mnemonic.

using TChoose = std::function<void(const QString &)>;

void FillLanguageMenu(QMenu *menu, const QStringList &languages, const QString &current,
                      const TChoose &choose);
// Checks the entry of `language` alone; returns the language's name without "&".
QString CheckLanguage(QMenu *menu, const QString &language);

void FillDeviceMenu(QMenu *menu, const QStringList &devices, const TChoose &choose);

// The recent files, newest first, each to be chosen by its number, then "Clear list" (open
// only when there is something to clear).
void FillRecentMenu(QMenu *menu, const QStringList &files, const QString &clearCaption,
                    const TChoose &open, const std::function<void()> &clear);
