#include "ui/basic/BasicLayout.h"

#include "core/app/ProportionalLayout.h"
#include "ui/basic/Basic_frm.h"
#include "ui/common/PageLayout.h"

using namespace Qt::StringLiterals;

namespace {

constexpr FractionRow RowsBeforeDevice[] = {
    {u"PowerOnLevel", 249, 293, 2000, 240}, {u"lblPON", 747, 573, 1000, 253},
    {u"lbl9", 1868, 293, 2000, 240},        {u"lblRed_Level_1", 2540, 573, 1000, 253},
    {u"lbl10", 3748, 293, 2000, 240},       {u"lblRed_Level_2", 4247, 573, 1000, 253},
};

constexpr FractionRow RowsAfterLogo[] = {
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

} // namespace

void LayoutBasicFrame(LayoutRun &run)
{
    const int W = run.W, H = run.H;
    run.placeFractions(RowsBeforeDevice);
    run.row(u"lblDevice"_s, [&](const QRect &before) {
        return QRect((W * Fraction(5878)).truncated(), (H * Fraction(293)).truncated(),
                     W - before.left(), (H * Fraction(340)).truncated());
    });
    // The logo keeps the size of its picture.
    run.move(u"img1"_s, W * Fraction(5766), H * Fraction(773));
    run.placeFractions(RowsAfterLogo);
}

QStringList TFrame2::LayOut(QSize outer)
{
    return LayOutPage(*this, outer, LayoutBasicFrame);
}
