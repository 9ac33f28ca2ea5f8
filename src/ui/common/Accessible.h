#pragma once

class QComboBox;

// Qt names an editable combo box after its text on Linux; this one is named by its
// accessible name and carries its text as its value, as a labelled selector should.
void NameByLabelNotValue(QComboBox *box);
