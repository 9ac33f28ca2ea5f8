#pragma once

class LayoutRun;

// The main window's own table, run over its client area before the pages' tables: the tab
// bar across the top.
void LayoutMainWindow(LayoutRun &run);
