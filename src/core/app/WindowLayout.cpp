#include "core/app/WindowLayout.h"

#include <cstdint>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace {

// An exact rational number: the layout's sums and products are truncated only at the end, and
// decimal fractions such as 0.2 must not turn 800 × 0.2 into 159.
struct Exact
{
    int64_t num = 0;
    int64_t den = 1;

    Exact(int64_t n = 0, int64_t d = 1) : num(n), den(d) {}
    friend Exact operator+(Exact a, Exact b)
    {
        return {a.num * b.den + b.num * a.den, a.den * b.den};
    }
    friend Exact operator*(Exact a, Exact b) { return {a.num * b.num, a.den * b.den}; }
    friend Exact operator/(Exact a, Exact b) { return {a.num * b.den, a.den * b.num}; }
    // C++ integer division truncates toward zero.
    int truncated() const { return int(num / den); }
};

// A decimal fraction given in ten-thousandths: F(333) is 0.0333.
Exact F(int tenThousandths)
{
    return {tenThousandths, 10000};
}

// Applies rows to a copy of the bounds. Reading a control that is missing marks the row, and a
// marked row (or one whose own control is missing) leaves everything as it was.
class Rows
{
public:
    explicit Rows(const ControlBounds &current) : m_bounds(current) {}

    int left(const QString &name) { return of(name).left(); }
    int top(const QString &name) { return of(name).top(); }
    int width(const QString &name) { return of(name).width(); }
    int height(const QString &name) { return of(name).height(); }

    // compute gets the control's bounds before the row and returns them after it. Reads made
    // while the row's arguments were evaluated count for the row too.
    template <typename Compute> void row(const QString &name, Compute compute)
    {
        const auto it = m_bounds.constFind(name);
        if (it != m_bounds.cend()) {
            const QRect placed = compute(*it);
            if (!m_missing)
                m_bounds.insert(name, placed);
        }
        m_missing = false;
    }

    // A row with all four bounds.
    void place(const QString &name, Exact l, Exact t, Exact w, Exact h)
    {
        row(name, [&](const QRect &) {
            return QRect(l.truncated(), t.truncated(), w.truncated(), h.truncated());
        });
    }

    ControlBounds result() const { return m_bounds; }

private:
    QRect of(const QString &name)
    {
        const auto it = m_bounds.constFind(name);
        if (it == m_bounds.cend()) {
            m_missing = true;
            return {};
        }
        return *it;
    }

    ControlBounds m_bounds;
    bool m_missing = false;
};

// A row of the basic page's table: every bound a fraction of W or H, in ten-thousandths.
struct FractionRow
{
    const char16_t *name;
    int left, top, width, height;
};

constexpr FractionRow BasicRowsBeforeDevice[] = {
    {u"PowerOnLevel", 249, 293, 2000, 240}, {u"lblPON", 747, 573, 1000, 253},
    {u"lbl9", 1868, 293, 2000, 240},        {u"lblRed_Level_1", 2540, 573, 1000, 253},
    {u"lbl10", 3748, 293, 2000, 240},       {u"lblRed_Level_2", 4247, 573, 1000, 253},
};

constexpr FractionRow BasicRowsAfterLogo[] = {
    {u"PON_Level", 560, 927, 411, 2893},     {u"edtPON", 560, 3820, 411, 267},
    {u"btnPON100", 1021, 980, 511, 333},     {u"btnPON75", 1021, 1513, 511, 333},
    {u"btnPON50", 1021, 2127, 511, 333},     {u"btnPON25", 1021, 2740, 511, 333},
    {u"btnPON0", 1021, 3327, 511, 333},      {u"Red_Level_1", 2254, 927, 411, 2893},
    {u"edtRed1", 2254, 3820, 411, 267},      {u"btnRed1_100", 2715, 980, 511, 333},
    {u"btnRed1_75", 2715, 1513, 511, 333},   {u"btnRed1_50", 2715, 2127, 511, 333},
    {u"btnRed1_25", 2715, 2740, 511, 333},   {u"btnRed1_0", 2715, 3327, 511, 333},
    {u"Red_Level_2", 4060, 927, 411, 2893},  {u"edtRed2", 4060, 3820, 411, 267},
    {u"btnRed2_100", 4521, 980, 511, 333},   {u"btnRed2_75", 4521, 1513, 511, 333},
    {u"btnRed2_50", 4521, 2127, 511, 333},   {u"btnRed2_25", 4521, 2740, 511, 333},
    {u"btnRed2_0", 4521, 3327, 511, 333},    {u"rgRedMode", 610, 4260, 2204, 1293},
    {u"scrlTimeA", 585, 5687, 3001, 227},    {u"lblTimeA", 635, 5980, 1109, 340},
    {u"lblTimeA_H", 1993, 5980, 212, 340},   {u"lbl1", 2167, 5980, 386, 340},
    {u"lblTimeA_min", 2603, 5980, 212, 340}, {u"lbl2", 2877, 5980, 449, 340},
    {u"scrlTimeB", 585, 6433, 3001, 227},    {u"lblTimeB", 635, 6727, 1109, 340},
    {u"lblTimeB_h", 1993, 6727, 212, 340},   {u"lbl3", 2167, 6727, 386, 340},
    {u"lblTimeB_min", 2603, 6727, 212, 340}, {u"lbl4", 2877, 6727, 449, 340},
    {u"scrlTimeC", 585, 7220, 3001, 227},    {u"lblTimeC", 623, 7513, 1109, 340},
    {u"lblTimeC_h", 1993, 7513, 212, 340},   {u"lbl5", 2167, 7513, 386, 340},
    {u"lblTimeC_min", 2603, 7513, 212, 340}, {u"lbl6", 2877, 7513, 449, 340},
    {u"scrlTimeD", 585, 7940, 3001, 227},    {u"lblTimeD", 635, 8233, 1109, 340},
    {u"lblTimeD_h", 1993, 8233, 212, 340},   {u"lbl7", 2167, 8233, 386, 340},
    {u"lblTimeD_min", 2603, 8233, 212, 340}, {u"lbl8", 2877, 8233, 449, 340},
    {u"img2", 3674, 4220, 5691, 4493},
};

template <std::size_t N>
void placeFractionRows(Rows &rows, int W, int H, const FractionRow (&table)[N])
{
    for (const FractionRow &r : table)
        rows.place(QString::fromUtf16(r.name), W * F(r.left), H * F(r.top), W * F(r.width),
                   H * F(r.height));
}

struct Column
{
    QString colour;       // Red, Green, Blue, White: part of the buttons', slider's and box's names
    QString percentLabel; // the label whose height sets the column's top
    int left;
};

} // namespace

ControlBounds LayoutBasicFrame(int W, int H, const ControlBounds &current)
{
    Rows rows(current);
    rows.place(u"pgc1"_s, 0, 0, W, H * F(333));
    placeFractionRows(rows, W, H, BasicRowsBeforeDevice);
    rows.row(u"lblDevice"_s, [&](const QRect &before) {
        return QRect((W * F(5878)).truncated(), (H * F(293)).truncated(), W - before.left(),
                     (H * F(340)).truncated());
    });
    // The logo keeps the size of its picture.
    rows.row(u"img1"_s, [&](const QRect &before) {
        return QRect(QPoint((W * F(5766)).truncated(), (H * F(773)).truncated()), before.size());
    });
    placeFractionRows(rows, W, H, BasicRowsAfterLogo);
    return rows.result();
}

ControlBounds LayoutSequenceFrames(int W, int H, const ControlBounds &current)
{
    Rows rows(current);
    const Exact w(W), h(H);
    const Exact grown = Exact(H - 600); // how far the window is taller than its least height

    // Scene controls.
    rows.place(u"RG_ColorRange"_s, w * F(399), h * F(399), w * F(1507), h * F(1009));
    rows.place(u"btnPlay"_s, w * F(399), h * F(1993), w * F(1108), h * F(411));
    rows.place(u"btnStop"_s, w * F(399), h * F(2478), w * F(1108), h * F(411));
    rows.place(u"btnadd"_s, w * F(399), h * F(3337), w * F(1108), h * F(311));
    rows.place(u"btnInsert"_s, w * F(399), h * F(3724), w * F(1108), h * F(311));
    rows.place(u"btnDelete"_s, w * F(399), h * F(4271), w * F(1108), h * F(311));
    rows.place(u"btnOverview"_s, w * F(399), h * F(5268), w * F(1096), h * F(311));
    rows.place(u"comboScenes"_s, w * F(399), h * F(5753), w * F(1108), h * F(262));
    rows.place(u"btnNextScene"_s, w * F(399), h * F(6090), w * F(511), h * F(311));
    rows.place(u"btnPreviousScene"_s, w * F(984), h * F(6090), w * F(511), h * F(311));
    // The cycle time, two lines in the room below the scene buttons, left of the time bars.
    rows.place(u"lblCycleTime"_s, w * F(399), h * F(6600), w * F(2200), h * F(360));

    // Colour captions: left and top only; each percentage label sits under its caption.
    auto moveTo = [&](const QString &name, auto left, auto top) {
        rows.row(name,
                 [&](const QRect &before) { return QRect(QPoint(left(), top()), before.size()); });
    };
    moveTo(
        u"lblRed"_s, [] { return 193; },
        [&] { return (Exact(rows.height(u"lblRed"_s)) * grown / 200 + 195).truncated(); });
    const std::initializer_list<std::pair<QString, QString>> captions{
        {u"lblRed"_s, u"lblPercentRed"_s},
        {u"lblGreen"_s, u"lblPercentGreen"_s},
        {u"lblBLue"_s, u"lblPercentBlue"_s},
        {u"lblWhite"_s, u"lblPercentWhite"_s}};
    const int captionLefts[] = {193, 305, 441, 569};
    QString previous;
    int i = 0;
    for (const auto &pair : captions) {
        // Named copies: lambdas cannot capture structured bindings with every compiler.
        const QString caption = pair.first;
        const QString percent = pair.second;
        if (!previous.isEmpty())
            moveTo(
                caption, [&, i] { return captionLefts[i]; },
                [&, previous] { return rows.top(previous); });
        moveTo(
            percent, [&, caption] { return rows.left(caption); },
            [&, caption] { return rows.top(caption) + rows.height(caption); });
        previous = caption;
        ++i;
    }

    // The four colour columns.
    const Column columns[] = {{u"Red"_s, u"lblPercentRed"_s, 216},
                              {u"Green"_s, u"lblPercentGreen"_s, 336},
                              {u"Blue"_s, u"lblPercentBlue"_s, 464},
                              {u"White"_s, u"lblPercentWhite"_s, 592}};
    const QString percents[] = {u"100"_s, u"75"_s, u"50"_s, u"25"_s, u"0"_s};
    for (const Column &c : columns) {
        const QString first = u"btn"_s + c.colour + percents[0];
        rows.place(first, c.left, Exact(rows.height(c.percentLabel)) * grown / 100 + 230,
                   w * F(511), h * F(311));
        for (int k = 1; k < 5; ++k) {
            const QString above = u"btn"_s + c.colour + percents[k - 1];
            rows.place(u"btn"_s + c.colour + percents[k], rows.left(first),
                       rows.top(above) + 2 * rows.height(above), w * F(511), h * F(311));
        }
        const QString last = u"btn"_s + c.colour + percents[4];
        const QString slider = u"Slid"_s + c.colour;
        rows.row(slider, [&](const QRect &before) {
            return QRect(before.left(), rows.top(first), 33,
                         rows.top(last) + rows.height(last) - rows.top(first));
        });
        rows.place(u"Txt"_s + c.colour, rows.left(slider), rows.top(last) + rows.height(last),
                   rows.width(slider), Exact(rows.height(last)) * F(9000));
    }

    // Fade and hold controls.
    rows.place(u"scrlFade"_s, rows.left(u"btnRed0"_s),
               (grown / 150 + Exact(3, 2)) * rows.height(u"TxtRed"_s) + rows.top(u"TxtRed"_s),
               rows.left(u"TxtWhite"_s) - rows.left(u"btnRed0"_s), h * F(212));
    rows.place(u"lbl2"_s, Exact(rows.width(u"lblfade"_s)) * F(3000) + rows.left(u"scrlFade"_s),
               Exact(rows.height(u"scrlFade"_s)) * Exact(3, 2) + rows.top(u"scrlFade"_s), 83, 18);
    rows.place(u"lblfade"_s, Exact(rows.width(u"lbl2"_s)) * Exact(3, 2) + rows.left(u"lbl2"_s),
               rows.top(u"lbl2"_s), 83, 18);
    rows.place(u"txtfade"_s, Exact(rows.width(u"TxtWhite"_s)) / 2 + rows.left(u"TxtWhite"_s),
               rows.top(u"scrlFade"_s), 33, rows.height(u"scrlFade"_s));
    rows.place(u"scrlHold"_s, rows.left(u"scrlFade"_s),
               Exact(rows.height(u"lbl2"_s)) * Exact(3, 2) + rows.top(u"lbl2"_s),
               rows.width(u"scrlFade"_s), rows.height(u"scrlFade"_s));
    rows.place(u"lbl1"_s, rows.left(u"lbl2"_s),
               Exact(rows.height(u"scrlHold"_s)) * Exact(3, 2) + rows.top(u"scrlHold"_s), 83, 18);
    rows.place(u"lblHold"_s, Exact(rows.width(u"lbl1"_s)) * Exact(3, 2) + rows.left(u"lbl1"_s),
               rows.top(u"lbl1"_s), 83, 18);
    rows.place(u"txtHold"_s, rows.left(u"txtfade"_s), rows.top(u"scrlHold"_s), 33,
               rows.height(u"scrlHold"_s));

    // Assignment row: a chain of panels and labels from left to right.
    rows.place(u"lblAssignment"_s, 32,
               Exact(rows.top(u"lbl1"_s)) + Exact(rows.height(u"lbl1"_s)) * grown / 100, 152, 18);
    rows.place(u"pnlAss_Off"_s,
               Exact(rows.width(u"lblAssignment"_s)) * F(3000) + rows.left(u"lblAssignment"_s),
               Exact(rows.height(u"lblAssignment"_s)) * F(13000) + rows.top(u"lblAssignment"_s),
               w * F(411), h * F(324));
    rows.row(u"lblAss_Off"_s, [&](const QRect &before) {
        return QRect((Exact(rows.width(u"pnlAss_Off"_s)) * F(11000) + rows.left(u"pnlAss_Off"_s))
                         .truncated(),
                     rows.top(u"pnlAss_Off"_s) + rows.height(u"pnlAss_Off"_s) - before.height(),
                     106, 16);
    });
    const QString chain[] = {u"Off"_s, u"PON"_s, u"RedLevel1"_s, u"RedLevel2"_s};
    for (int k = 1; k < 4; ++k) {
        const QString panel = u"pnlAss_"_s + chain[k], label = u"lblAss_"_s + chain[k];
        const QString prevPanel = u"pnlAss_"_s + chain[k - 1];
        const QString prevLabel = u"lblAss_"_s + chain[k - 1];
        rows.place(panel, Exact(rows.width(prevLabel)) * F(12000) + rows.left(prevLabel),
                   rows.top(prevPanel), rows.width(prevPanel), rows.height(prevPanel));
        rows.place(label, Exact(rows.width(panel)) * F(11000) + rows.left(panel),
                   rows.top(prevLabel), rows.width(prevLabel), rows.height(prevLabel));
    }
    return rows.result();
}
