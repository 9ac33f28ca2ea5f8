#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <span>

class QAbstractSlider;
class QPushButton;
class QWidget;
struct TCaptions;

// The Alt+letter of a page's controls: one table per page, a row per control, with its letter
// in either language. The captions keep their text; the letter is only marked in it. A letter
// is free of its page's other letters and of the menu bar's in that language (tst_commands
// checks both), so a caption with no free letter left has none there (0).
struct TMnemonic
{
    const char *Control; // object name: a button, a radio item, or a label with a buddy
    char16_t English;
    char16_t German;
};

// The letter of a row in the language of captions.
QChar MnemonicLetter(const TMnemonic &row, const TCaptions &captions);

// text with "&" before letter: at its first word beginning, else at its first place; text as
// it is when letter is 0 or not in it.
QString MarkMnemonic(const QString &text, QChar letter);

// Marks the letter of every row of table in the caption its control shows now (any earlier
// mark removed), in the language of captions.
void ApplyMnemonics(QWidget *page, std::span<const TMnemonic> table, const TCaptions &captions);

// A level slider (value = level, 0 … 254) with its percent buttons "100%" … "0%": the buttons
// leave the Tab chain, staying buttons for the mouse and assistive technology, and their keys
// work on the focused slider: Page Up and Page Down step to the next button's level (a quarter),
// Home is 100 % and End 0 %, as the slider's top and bottom.
void GivePercentKeys(QAbstractSlider *slider, const QList<QPushButton *> &buttons);
