#pragma once

class LayoutRun;

// A sequence page's layout table: the scene controls, the colour captions, the four colour
// columns, the fade and hold controls and the assignment row, in this order. TFrame1::LayOut
// runs it over the page; the main window runs that for each of the three pages.
void LayoutSequenceFrame(LayoutRun &run);
