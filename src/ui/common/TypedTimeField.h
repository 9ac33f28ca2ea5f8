#pragma once

#include "core/sequences/TimeScale.h"

class QDialog;
class QFormLayout;
class QLabel;
class QLineEdit;
class QWidget;
struct TCaptions;

// A time typed into an edit box, with what it gives written in a label below it: "= 1,5 s,
// step 41", or why it gives none. The label wraps, so a long reason makes it taller, never the
// dialog wider.
struct TTypedTimeField
{
    QLineEdit *Edit = nullptr;
    QLabel *Result = nullptr;
    int32_t Lowest = 0; // the shortest step it may give: 1 for a hold

    // Reads the edit box, shows the outcome in the label and as the edit's description for
    // assistive technology, and hands it back.
    TTypedStep Show(const TCaptions &captions) const;
};

// Adds a row `rowLabel` with an edit box starting at the page's text of `step`, and a row below
// it for the outcome; the edit box is named `name` and, for assistive technology, accessibleName.
TTypedTimeField AddTypedTimeField(QWidget *parent, QFormLayout *form, const char *name,
                                  const QString &rowLabel, const QString &accessibleName,
                                  int32_t step, int32_t lowest, const TCaptions &captions);

// Fixes the dialog's width, before it opens, to what its contents and its whole title need:
// texts that change while it is open then wrap instead of widening it.
void FixDialogWidth(QDialog *dialog);
