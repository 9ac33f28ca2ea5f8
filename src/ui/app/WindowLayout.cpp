#include "ui/app/WindowLayout.h"

#include "core/app/ProportionalLayout.h"

using namespace Qt::StringLiterals;

void LayoutMainWindow(LayoutRun &run)
{
    run.place(u"pgc1"_s, 0, 0, run.W, run.H * Fraction(333));
}
