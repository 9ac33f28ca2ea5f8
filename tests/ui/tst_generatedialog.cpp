// The dialogs of Edit › Generate scenes and Edit › Set fade and hold, driven headless: typed
// times with what they give shown before OK, the dialogs' width, colours through the dialog
// seam, the live preview, and names for assistive technology.

#include "FakeDialogs.h"
#include "WindowTestSupport.h"
#include "core/captions/Captions.h"
#include "core/preview/VL60Geometry.h"
#include "core/sequences/TimeScale.h"
#include "core/sequences/Timeline.h"
#include "ui/common/Dialogs.h"
#include "ui/preview/VL60_Graphics.h"
#include "ui/sequences/FadeHoldDialog.h"
#include "ui/sequences/GenerateDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

bool okEnabled(const TGenerateDialog &dialog)
{
    return dialog.Buttons->button(QDialogButtonBox::Ok)->isEnabled();
}

// The colour the luminaire picture paints on an upper bar.
QColor upperBarColour(const TGenerateDialog &dialog)
{
    return dialog.Picture->Image().pixelColor(vl60::UpperStraight.Seed);
}

} // namespace

class TestGenerateDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { windowtest::silenceOffscreenWarnings(); }
    void typedTimes_data();
    void typedTimes();
    void fadeHoldShowsWhatATimeGives_data();
    void fadeHoldShowsWhatATimeGives();
    void dialogsKeepTheirWidthAndTitle_data();
    void dialogsKeepTheirWidthAndTitle();
    void coloursComeFromTheColourDialog();
    void previewFollowsTheFields();
    void whiteTakesAPercentage_data();
    void whiteTakesAPercentage();
    void everyControlIsNamedAndReachable_data();
    void everyControlIsNamedAndReachable();
};

void TestGenerateDialog::typedTimes_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fade");
    QTest::addColumn<QString>("hold");
    QTest::addColumn<int>("fadeStep"); // -1: refused
    QTest::addColumn<int>("holdStep");
    QTest::addColumn<QString>("shown"); // beside the refused one, or the fade's step

    const TCaptions en = captionsFor(u"English"_s);
    const TCaptions de = captionsFor(u"Deutsch"_s);
    QTest::newRow("seconds") << u"English"_s << u"2 s"_s << u"5 s"_s << 42 << 48
                             << u"= 2 s, step 42"_s;
    QTest::newRow("German words, comma")
        << u"Deutsch"_s << u"1,5 Sek."_s << u"1 min"_s << 41 << 108 << u"= 1,5 s, Stufe 41"_s;
    // Hold has no step 0: nothing gives its shortest step.
    QTest::newRow("hold of nothing")
        << u"English"_s << u"0"_s << u"0 s"_s << 0 << 1 << u"= 0 s, step 0"_s;
    QTest::newRow("unknown unit") << u"English"_s << u"2 x"_s << u"5 s"_s << -1 << 48
                                  << en.TimeUnknownUnit.arg(u"x"_s);
    QTest::newRow("no time, German")
        << u"Deutsch"_s << u"2 s"_s << u"bald"_s << 42 << -1 << de.TimeNotATime.arg(u"bald"_s);
    QTest::newRow("beyond 8 h") << u"English"_s << u"9 h"_s << u"5 s"_s << -1 << 48
                                << en.TimeTooLong;
    QTest::newRow("empty") << u"English"_s << u"2 s"_s << QString() << 42 << -1 << en.TimeEmpty;
}

void TestGenerateDialog::typedTimes()
{
    QFETCH(QString, language);
    QFETCH(QString, fade);
    QFETCH(QString, hold);
    QFETCH(int, fadeStep);
    QFETCH(int, holdStep);
    QFETCH(QString, shown);

    FakeDialogs dialogs;
    const TCaptions captions = captionsFor(language);
    TGenerateDialog dialog(nullptr, captions, dialogs, TGenerateSettings{});
    typeInto(dialog.edtTime[0], fade);
    typeInto(dialog.edtTime[1], hold);

    const bool read = fadeStep >= 0 && holdStep >= 0;
    QCOMPARE(okEnabled(dialog), read);
    QCOMPARE(dialog.Settings().has_value(), read);
    const size_t refused = fadeStep < 0 ? 1 : holdStep < 0 ? 2 : 0;
    QCOMPARE(dialog.lblTime[refused ? refused - 1 : 0]->text(), shown);
    if (read) {
        QCOMPARE(dialog.Settings()->FadeStep, fadeStep);
        QCOMPARE(dialog.Settings()->HoldStep, holdStep);
        QCOMPARE(dialog.PreviewScenes().Scene(1).FadeMs, StepDuration(fadeStep));
        QCOMPARE(dialog.PreviewScenes().Scene(1).HoldMs, StepDuration(holdStep));
    } else {
        // The preview keeps the times last read, and mending the text lets OK go again.
        QVERIFY(dialog.PreviewScenes().Count() > 0);
        typeInto(dialog.edtTime[refused - 1], u"10 s"_s);
        QVERIFY(okEnabled(dialog));
        QCOMPARE(refused == 1 ? dialog.Settings()->FadeStep : dialog.Settings()->HoldStep, 58);
    }
}

void TestGenerateDialog::fadeHoldShowsWhatATimeGives_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fade");
    QTest::addColumn<QString>("fadeShown");
    QTest::addColumn<QString>("hold");
    QTest::addColumn<QString>("holdShown");
    QTest::addColumn<int>("fadeStep"); // -1: OK stays closed
    QTest::addColumn<int>("holdStep");

    QTest::newRow("German, bare number and words")
        << u"Deutsch"_s << u"1,5"_s << u"= 1,5 s, Stufe 41"_s << u"1 min 30"_s
        << u"= 1 min 30 s, Stufe 111"_s << 41 << 111;
    QTest::newRow("English, point and clock")
        << u"English"_s << u"1.5 s"_s << u"= 1.5 s, step 41"_s << u"1:30"_s
        << u"= 1 min 30 s, step 111"_s << 41 << 111;
    QTest::newRow("German, the page's own text and hours")
        << u"Deutsch"_s << u"0h 1min 30s 0ms"_s << u"= 1 min 30 s, Stufe 111"_s << u"1 Std."_s
        << u"= 1 h, Stufe 212"_s << 111 << 212;
    QTest::newRow("English, refused")
        << u"English"_s << u"2 s"_s << u"= 2 s, step 42"_s << u"3 days"_s
        << captionsFor(u"English"_s).TimeUnknownUnit.arg(u"days"_s) << 42 << -1;
    QTest::newRow("German, refused")
        << u"Deutsch"_s << u"bald"_s << captionsFor(u"Deutsch"_s).TimeNotATime.arg(u"bald"_s)
        << u"2 Sek."_s << u"= 2 s, Stufe 42"_s << -1 << 42;
}

void TestGenerateDialog::fadeHoldShowsWhatATimeGives()
{
    QFETCH(QString, language);
    QFETCH(QString, fade);
    QFETCH(QString, fadeShown);
    QFETCH(QString, hold);
    QFETCH(QString, holdShown);
    QFETCH(int, fadeStep);
    QFETCH(int, holdStep);

    TFadeHoldDialog dialog(nullptr, captionsFor(language), 5, 3, 40, 40);
    // It starts at the steps it was given, read back from the page's text.
    QCOMPARE(dialog.Times[0].Result->text(), captionsFor(language).DecimalPoint == u"."_s
                                                 ? u"= 1 s, step 40"_s
                                                 : u"= 1 s, Stufe 40"_s);
    typeInto(dialog.Times[0].Edit, fade);
    typeInto(dialog.Times[1].Edit, hold);
    QCOMPARE(dialog.Times[0].Result->text(), fadeShown);
    QCOMPARE(dialog.Times[1].Result->text(), holdShown);
    QCOMPARE(dialog.Times[1].Edit->accessibleDescription(), holdShown);
    const bool read = fadeStep >= 0 && holdStep >= 0;
    QCOMPARE(dialog.Buttons->button(QDialogButtonBox::Ok)->isEnabled(), read);
    QCOMPARE(dialog.Choice().has_value(), read);
    if (read) {
        QCOMPARE(dialog.Choice()->FadeStep, fadeStep);
        QCOMPARE(dialog.Choice()->HoldStep, holdStep);
        QCOMPARE(dialog.Choice()->From, 3);
        QCOMPARE(dialog.Choice()->To, 3);
    }
}

void TestGenerateDialog::dialogsKeepTheirWidthAndTitle_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("generate"); // else Set fade and hold
    QTest::newRow("fade and hold, German") << u"Deutsch"_s << false;
    QTest::newRow("fade and hold, English") << u"English"_s << false;
    QTest::newRow("generate, German") << u"Deutsch"_s << true;
}

// The dialog opens wide enough for its whole title, and typing (a long refusal above all) only
// changes what the label below the field says, never the dialog's width; the label shows all
// of it.
void TestGenerateDialog::dialogsKeepTheirWidthAndTitle()
{
    QFETCH(QString, language);
    QFETCH(bool, generate);
    FakeDialogs dialogs;
    const TCaptions captions = captionsFor(language);
    std::unique_ptr<QDialog> dialog;
    TTypedTimeField field;
    if (generate) {
        auto *d = new TGenerateDialog(nullptr, captions, dialogs, TGenerateSettings{});
        field = {d->edtTime[1], d->lblTime[1], 1};
        dialog.reset(d);
    } else {
        auto *d = new TFadeHoldDialog(nullptr, captions, 5, 1, 40, 40);
        field = d->Times[1];
        dialog.reset(d);
    }
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const int width = dialog->width();
    QVERIFY(width > QFontMetrics(dialog->font()).horizontalAdvance(dialog->windowTitle()));
    for (const QString &text : {u"1 min 30 s 20 ms 7"_s, u"this is certainly no time at all"_s,
                                QString(), u"0h 0min 1s 500ms"_s}) {
        typeInto(field.Edit, text);
        QCoreApplication::processEvents();
        QCOMPARE(dialog->width(), width);
        QVERIFY2(field.Result->heightForWidth(field.Result->width()) <= field.Result->height(),
                 qPrintable(field.Result->text()));
    }
}

void TestGenerateDialog::coloursComeFromTheColourDialog()
{
    FakeDialogs dialogs;
    TGenerateSettings initial;
    initial.From = {10, 20, 30};
    TGenerateDialog dialog(nullptr, captionsFor(u"English"_s), dialogs, initial);
    // The wheel needs no colours.
    QVERIFY(!dialog.btnColour[0]->isEnabled());
    QVERIFY(!dialog.btnColour[1]->isEnabled());
    dialog.cbbPattern->setCurrentIndex(int(TScenePattern::Gradient));
    QVERIFY(dialog.btnColour[0]->isEnabled());
    QVERIFY(dialog.btnColour[1]->isEnabled());

    // Cancelled: the colour stays.
    dialogs.colourAnswer.reset();
    QTest::mouseClick(dialog.btnColour[0], Qt::LeftButton);
    QCOMPARE(dialogs.colourQuestions, (QList<QColor>{QColor(10, 20, 30)}));
    QCOMPARE(dialog.Settings()->From, (TBarColour{10, 20, 30}));

    // A part of 255 gives 254; the button shows the colour.
    dialogs.colourAnswer = QColor(255, 128, 0);
    QTest::mouseClick(dialog.btnColour[1], Qt::LeftButton);
    QCOMPARE(dialogs.colourQuestions.last(), QColor(0, 0, 254));
    QCOMPARE(dialog.Settings()->To, (TBarColour{254, 128, 0}));
    QCOMPARE(dialog.btnColour[1]->text(), u"254, 128, 0"_s);
    QCOMPARE(dialog.PreviewScenes().Scene(dialog.PreviewScenes().Count()).RedUpper, 254);
    QCOMPARE(dialog.PreviewScenes().Scene(dialog.PreviewScenes().Count()).GreenUpper, 128);
    QCOMPARE(dialog.PreviewScenes().Scene(1).BlueUpper, 30);
}

void TestGenerateDialog::whiteTakesAPercentage_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("white");
    QTest::newRow("75%") << u"75%"_s << 191;
    QTest::newRow("80 %") << u"80 %"_s << 204;
    QTest::newRow("0%") << u"0%"_s << 0;
    QTest::newRow("101%") << u"101%"_s << 254;
    QTest::newRow("a number") << u"203"_s << 203;
}

void TestGenerateDialog::whiteTakesAPercentage()
{
    QFETCH(QString, typed);
    QFETCH(int, white);
    FakeDialogs dialogs;
    TGenerateDialog dialog(nullptr, captionsFor(u"English"_s), dialogs, TGenerateSettings{});
    dialog.spnWhite->setValue(17);
    QLineEdit *edit = dialog.spnWhite->findChild<QLineEdit *>();
    QVERIFY(edit);
    typeInto(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(dialog.spnWhite->value(), white);
    QCOMPARE(dialog.PreviewScenes().Scene(1).White, white);
}

void TestGenerateDialog::previewFollowsTheFields()
{
    FakeDialogs dialogs;
    TGenerateSettings initial;
    initial.FadeStep = 40; // 1 s
    initial.HoldStep = 40;
    TGenerateDialog dialog(nullptr, captionsFor(u"English"_s), dialogs, initial);
    QCOMPARE(dialog.PreviewScenes().Count(), 12);
    QCOMPARE(dialog.Preview->Timeline().CycleMs(), 12 * 2000);
    QCOMPARE(upperBarColour(dialog), QColor(254, 0, 0));

    // A click on the timeline shows that scene on the luminaire: scene 5 of 12 is green.
    const QRectF plot = TTimelinePicture::PlotRect(dialog.Preview->rect());
    const int x = int(plot.left() + plot.width() * 4.5 / 12);
    QTest::mouseClick(dialog.Preview, Qt::LeftButton, {}, QPoint(x, int(plot.center().y())));
    QCOMPARE(dialog.Preview->Shown(), 5);
    QCOMPARE(upperBarColour(dialog), QColor(0, 254, 0));
    QTest::keyClick(dialog.Preview, Qt::Key_Right);
    QCOMPARE(dialog.Preview->Shown(), 6);
    QTest::keyClick(dialog.Preview, Qt::Key_Home);
    QCOMPARE(dialog.Preview->Shown(), 1);

    // Fewer scenes: the shown one stays within them.
    QTest::keyClick(dialog.Preview, Qt::Key_End);
    dialog.spnCount->setValue(3);
    QCOMPARE(dialog.PreviewScenes().Count(), 3);
    QCOMPARE(dialog.Preview->Shown(), 3);
    QCOMPARE(dialog.Preview->Timeline().CycleMs(), 3 * 2000);
    QCOMPARE(upperBarColour(dialog), QColor(0, 0, 254)); // 240°

    // Lower bars only: the upper bars go black; white follows its box.
    dialog.cbbBars->setCurrentIndex(2);
    dialog.spnWhite->setValue(100);
    QCOMPARE(upperBarColour(dialog), QColor(0, 0, 0));
    QCOMPARE(dialog.PreviewScenes().Scene(3).BlueLower, 254);
    QCOMPARE(dialog.PreviewScenes().Scene(3).White, 100);
    const TGenerateSettings chosen = *dialog.Settings();
    QCOMPARE(chosen.Count, 3);
    QCOMPARE(chosen.Bars, 2);
    QCOMPARE(chosen.White, 100);

    // Pulse between two colours.
    dialog.cbbPattern->setCurrentIndex(int(TScenePattern::Pulse));
    QCOMPARE(dialog.PreviewScenes().Scene(2).BlueLower, 254); // To, blue by default
    QCOMPARE(dialog.PreviewScenes().Scene(3).RedLower, 254);  // From, red by default
}

void TestGenerateDialog::everyControlIsNamedAndReachable_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << u"English"_s;
    QTest::newRow("German") << u"Deutsch"_s;
}

void TestGenerateDialog::everyControlIsNamedAndReachable()
{
    QFETCH(QString, language);
    FakeDialogs dialogs;
    const TCaptions captions = captionsFor(language);
    TGenerateDialog dialog(nullptr, captions, dialogs, TGenerateSettings{});
    QCOMPARE(dialog.windowTitle(), captions.GenerateTitle);
    const QList<QWidget *> controls{dialog.cbbPattern,   dialog.spnCount,   dialog.btnColour[0],
                                    dialog.btnColour[1], dialog.edtTime[0], dialog.edtTime[1],
                                    dialog.cbbBars,      dialog.spnWhite};
    const QStringList names{captions.GeneratePattern, captions.GenerateCount, captions.GenerateFrom,
                            captions.GenerateTo,      captions.GenerateFade,  captions.GenerateHold,
                            captions.GenerateBars,    captions.WhiteLabel};
    auto *form = dialog.findChild<QFormLayout *>();
    QVERIFY(form);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        QCOMPARE(controls.at(i)->accessibleName(), names.at(i));
        auto *label = qobject_cast<QLabel *>(form->labelForField(controls.at(i)));
        QVERIFY2(label, qPrintable(names.at(i)));
        QCOMPARE(label->text(), names.at(i) + u':');
    }
    QStringList patterns;
    for (int i = 0; i < dialog.cbbPattern->count(); ++i)
        patterns << dialog.cbbPattern->itemText(i);
    QCOMPARE(patterns,
             QStringList(captions.GeneratePatterns.begin(), captions.GeneratePatterns.end()));
    QCOMPARE(dialog.Picture->accessibleName(), captions.LuminairePicture);
    QCOMPARE(dialog.Preview->accessibleName(), captions.TimelineTitle);

    // The Tab key reaches every control, the colour buttons once the pattern needs them, and
    // the timeline.
    dialog.cbbPattern->setCurrentIndex(int(TScenePattern::Gradient));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QList<QWidget *> reached;
    QWidget *w = dialog.cbbPattern;
    for (int i = 0; i < 40 && !reached.contains(w); ++i) {
        reached << w;
        w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisible())
            w = w->nextInFocusChain();
    }
    for (QWidget *control : controls)
        QVERIFY2(reached.contains(control), qPrintable(control->objectName()));
    QVERIFY(reached.contains(dialog.Preview));
}

QTEST_MAIN(TestGenerateDialog)
#include "tst_generatedialog.moc"
