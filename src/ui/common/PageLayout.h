#pragma once

#include <QSize>
#include <QStringList>

class LayoutRun;
class QLabel;
class QWidget;

// A page's layout table: its rows, run in order (see LayoutRun).
using LayoutTable = void (*)(LayoutRun &run);

// Runs a page's table over the page's named direct children (their bounds are in the page's
// coordinates; a control nested in a container is not the page's) for a main window of the
// outer size `outer`, and gives every control the bounds its row made. A label that shows a
// text is never smaller than its text: the size its row gives is its least size, it grows from
// there to the right and down (a right-aligned one to the left), and the rows after it read
// the grown size. Returns the names the table gives that the page lacks.
QStringList LayOutPage(QWidget &page, QSize outer, LayoutTable table);

// Sizes a label to its text in its font, keeping its place: no smaller than the size its
// page's table last gave it, if any. Pictures and wrapped paragraphs keep their size.
void FitLabel(QLabel *label);
// FitLabel on every label of the page (its direct children).
void FitLabels(QWidget &page);
// From now on the page's labels follow their texts and fonts as they change, between the
// layout runs too.
void KeepLabelsFitted(QWidget *page);
