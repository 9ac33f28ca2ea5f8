#include "ui/sequences/SequenceLayout.h"

#include "core/app/ProportionalLayout.h"
#include "ui/common/PageLayout.h"
#include "ui/sequences/TabFrame.h"

using namespace Qt::StringLiterals;

namespace {

constexpr FractionRow SceneRows[] = {
    {u"RG_ColorRange", 399, 399, 1507, 1009}, {u"btnPlay", 399, 1993, 1108, 411},
    {u"btnStop", 399, 2478, 1108, 411},       {u"btnadd", 399, 3337, 1108, 311},
    {u"btnInsert", 399, 3724, 1108, 311},     {u"btnDelete", 399, 4271, 1108, 311},
    {u"btnOverview", 399, 5268, 1096, 311},   {u"comboScenes", 399, 5753, 1108, 262},
    {u"btnNextScene", 399, 6090, 511, 311},   {u"btnPreviousScene", 984, 6090, 511, 311},
};

struct Column
{
    QString colour;       // Red, Green, Blue, White: part of the buttons', slider's and box's names
    QString caption;      // the colour's caption label
    QString percentLabel; // the label whose height sets the column's top
    int captionLeft;
    int buttonLeft;
};

} // namespace

void LayoutSequenceFrame(LayoutRun &run)
{
    const Exact w(run.W), h(run.H);
    const Exact grown(run.H - 600); // how far the window is taller than its least height

    run.placeFractions(SceneRows);
    // The cycle time, two lines in the room below the scene buttons, left of the time bars.
    // It has no size in the table: the page sizes it to its text whenever that changes.
    run.move(u"lblCycleTime"_s, w * Fraction(399), h * Fraction(6600));

    const Column columns[] = {{u"Red"_s, u"lblRed"_s, u"lblPercentRed"_s, 193, 216},
                              {u"Green"_s, u"lblGreen"_s, u"lblPercentGreen"_s, 305, 336},
                              {u"Blue"_s, u"lblBLue"_s, u"lblPercentBlue"_s, 441, 464},
                              {u"White"_s, u"lblWhite"_s, u"lblPercentWhite"_s, 569, 592}};

    // Colour captions: left and top only; each percentage label sits under its caption.
    run.move(u"lblRed"_s, 193, Exact(run.height(u"lblRed"_s)) * grown / 200 + 195);
    const Column *previous = nullptr;
    for (const Column &c : columns) {
        if (previous)
            run.move(c.caption, c.captionLeft, run.top(previous->caption));
        run.move(c.percentLabel, run.left(c.caption), run.top(c.caption) + run.height(c.caption));
        previous = &c;
    }

    // The four colour columns.
    const QString percents[] = {u"100"_s, u"75"_s, u"50"_s, u"25"_s, u"0"_s};
    for (const Column &c : columns) {
        const QString first = u"btn"_s + c.colour + percents[0];
        run.place(first, c.buttonLeft, Exact(run.height(c.percentLabel)) * grown / 100 + 230,
                  w * Fraction(511), h * Fraction(311));
        for (int k = 1; k < 5; ++k) {
            const QString above = u"btn"_s + c.colour + percents[k - 1];
            run.place(u"btn"_s + c.colour + percents[k], run.left(first),
                      run.top(above) + 2 * run.height(above), w * Fraction(511), h * Fraction(311));
        }
        const QString last = u"btn"_s + c.colour + percents[4];
        const QString slider = u"Slid"_s + c.colour;
        run.row(slider, [&](const QRect &before) {
            return QRect(before.left(), run.top(first), 33,
                         run.top(last) + run.height(last) - run.top(first));
        });
        run.place(u"Txt"_s + c.colour, run.left(slider), run.top(last) + run.height(last),
                  run.width(slider), Exact(run.height(last)) * Fraction(9000));
    }

    // Fade and hold controls.
    run.place(u"scrlFade"_s, run.left(u"btnRed0"_s),
              (grown / 150 + Exact(3, 2)) * run.height(u"TxtRed"_s) + run.top(u"TxtRed"_s),
              run.left(u"TxtWhite"_s) - run.left(u"btnRed0"_s), h * Fraction(212));
    run.place(u"lbl2"_s, Exact(run.width(u"lblfade"_s)) * Fraction(3000) + run.left(u"scrlFade"_s),
              Exact(run.height(u"scrlFade"_s)) * Exact(3, 2) + run.top(u"scrlFade"_s), 83, 18);
    run.place(u"lblfade"_s, Exact(run.width(u"lbl2"_s)) * Exact(3, 2) + run.left(u"lbl2"_s),
              run.top(u"lbl2"_s), 83, 18);
    run.place(u"txtfade"_s, Exact(run.width(u"TxtWhite"_s)) / 2 + run.left(u"TxtWhite"_s),
              run.top(u"scrlFade"_s), 33, run.height(u"scrlFade"_s));
    run.place(u"scrlHold"_s, run.left(u"scrlFade"_s),
              Exact(run.height(u"lbl2"_s)) * Exact(3, 2) + run.top(u"lbl2"_s),
              run.width(u"scrlFade"_s), run.height(u"scrlFade"_s));
    run.place(u"lbl1"_s, run.left(u"lbl2"_s),
              Exact(run.height(u"scrlHold"_s)) * Exact(3, 2) + run.top(u"scrlHold"_s), 83, 18);
    run.place(u"lblHold"_s, Exact(run.width(u"lbl1"_s)) * Exact(3, 2) + run.left(u"lbl1"_s),
              run.top(u"lbl1"_s), 83, 18);
    run.place(u"txtHold"_s, run.left(u"txtfade"_s), run.top(u"scrlHold"_s), 33,
              run.height(u"scrlHold"_s));

    // Assignment row: a chain of panels and labels from left to right.
    run.place(u"lblAssignment"_s, 32,
              Exact(run.top(u"lbl1"_s)) + Exact(run.height(u"lbl1"_s)) * grown / 100, 152, 18);
    run.place(u"pnlAss_Off"_s,
              Exact(run.width(u"lblAssignment"_s)) * Fraction(3000) + run.left(u"lblAssignment"_s),
              Exact(run.height(u"lblAssignment"_s)) * Fraction(13000) + run.top(u"lblAssignment"_s),
              w * Fraction(411), h * Fraction(324));
    run.row(u"lblAss_Off"_s, [&](const QRect &before) {
        return QRect(
            (Exact(run.width(u"pnlAss_Off"_s)) * Fraction(11000) + run.left(u"pnlAss_Off"_s))
                .truncated(),
            run.top(u"pnlAss_Off"_s) + run.height(u"pnlAss_Off"_s) - before.height(), 106, 16);
    });
    const QString chain[] = {u"Off"_s, u"PON"_s, u"RedLevel1"_s, u"RedLevel2"_s};
    for (size_t k = 1; k < std::size(chain); ++k) {
        const QString panel = u"pnlAss_"_s + chain[k], label = u"lblAss_"_s + chain[k];
        const QString prevPanel = u"pnlAss_"_s + chain[k - 1];
        const QString prevLabel = u"lblAss_"_s + chain[k - 1];
        run.place(panel, Exact(run.width(prevLabel)) * Fraction(12000) + run.left(prevLabel),
                  run.top(prevPanel), run.width(prevPanel), run.height(prevPanel));
        run.place(label, Exact(run.width(panel)) * Fraction(11000) + run.left(panel),
                  run.top(prevLabel), run.width(prevLabel), run.height(prevLabel));
    }
}

QStringList TFrame1::LayOut(QSize outer)
{
    return LayOutPage(*this, outer, LayoutSequenceFrame);
}
