#pragma once

class QGroupBox;

// The window's layout sizes a radio group with the window; this keeps the group's radio
// buttons stacked evenly inside it, so no item is cut off at the smallest height.
void KeepRadioRowsFitted(QGroupBox *group);
