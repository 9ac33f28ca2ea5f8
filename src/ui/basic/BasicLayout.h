#pragma once

class LayoutRun;

// The basic settings page's layout table: every control of the page, most of them as
// fractions of the main window's outer size. TFrame2::LayOut runs it over the page.
void LayoutBasicFrame(LayoutRun &run);
