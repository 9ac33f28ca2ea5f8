#pragma once

#include <QKeySequence>
#include <QString>
#include <QStringList>

struct TCaptions;

namespace manual {

// The keyboard chapter's tables are made by this program from the command table and the pages'
// tables of Alt+letters, so that the manual lists exactly the keys the editor has. The Markdown
// marks where each goes, with its column headings:
//
//   <!-- keys menus: Entry | Keys | Shortcut -->      every menu entry: Alt, the letters, its key
//   <!-- keys basic: Control | Keys -->               the basic settings page's Alt+letters
//   <!-- keys memory: Control | Keys -->              a Memory page's Alt+letters
//   <!-- keys windows: Entry | Shortcut -->           the keys the windows beside the main window
//   take
//
// Each marker must be there once; a missing one is an error.
QString ExpandKeyTables(const QString &markdown, const TCaptions &captions, const QString &language,
                        QStringList *errors);

// A key as the manual of the language writes it: "Ctrl+Page Up", German "Strg+Bild auf".
QString KeyText(const QKeySequence &key, bool german);

} // namespace manual
