#pragma once

#include <QSize>
#include <QStringList>

class LayoutRun;
class QWidget;

// A page's layout table: its rows, run in order (see LayoutRun).
using LayoutTable = void (*)(LayoutRun &run);

// Runs a page's table over the page's named direct children (their bounds are in the page's
// coordinates; a control nested in a container is not the page's) for a main window of the
// outer size `outer`, and gives every control the bounds its row made, exactly as the row made
// them: a label keeps its row's size whatever its text needs, so the rows that read it next
// time read the table's size. Returns the names the table gives that the page lacks.
QStringList LayOutPage(QWidget &page, QSize outer, LayoutTable table);
