#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

namespace manual {

// Pictures of the editor as the technician sees it, made from the program's own windows on a
// copy of `config` (the shipped configuration file) with `language` set, and a sample work of a
// few scenes. Keyed by the names the manual's Markdown uses for them:
//   page:basic     the main window on the basic settings page
//   page:memory    the main window on the first "Memory" page, several scenes
//   page:summary   the scene summary of that sequence
//   page:generate  the dialog of Edit › Generate scenes, a colour wheel of 12 scenes
//   page:report    page 1 of the commissioning report of that work
//   page:question  the language question of the first start
//   page:nightplan the night plan window, Munich on the longest night of 2026
// Messages the windows would have shown are added to errors.
QHash<QString, QImage> RenderPagePictures(const QString &config, const QString &language,
                                          QStringList *errors);

} // namespace manual
