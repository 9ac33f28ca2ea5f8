#include "PagePictures.h"

#include "core/config/IniFile.h"
#include "core/report/Report.h"
#include "core/report/ReportPdf.h"
#include "core/sequences/SceneList.h"
#include "ui/app/Lumetrytool.h"
#include "ui/app/Question.h"
#include "ui/basic/Basic_frm.h"
#include "ui/plan/NightPlanWindow.h"
#include "ui/preview/Overview.h"
#include "ui/sequences/GenerateDialog.h"
#include "ui/sequences/TabFrame.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace manual {

namespace {

TScene scene(int redUpper, int greenUpper, int blueUpper, int redLower, int greenLower,
             int blueLower, int white, int fadeStep, int holdStep)
{
    TScene s;
    s.RedUpper = redUpper;
    s.GreenUpper = greenUpper;
    s.BlueUpper = blueUpper;
    s.RedLower = redLower;
    s.GreenLower = greenLower;
    s.BlueLower = blueLower;
    s.White = white;
    s.WhiteAux = white;
    s.FadeStep = fadeStep;
    s.HoldStep = holdStep;
    // Lower and upper bars that differ were set with "Upper bars" last.
    s.ColourRange =
        (redUpper == redLower && greenUpper == greenLower && blueUpper == blueLower) ? 0 : 1;
    SetDurationsFromSteps(s);
    return s;
}

// A lobby's evening sequence: warm white into amber, red, violet and blue, and back.
QList<TScene> eveningScenes()
{
    return {
        scene(254, 150, 40, 254, 150, 40, 200, 40, 108),  // 1 s, 1 min
        scene(254, 110, 0, 254, 110, 0, 90, 58, 108),     // 10 s, 1 min
        scene(254, 0, 20, 200, 40, 0, 0, 58, 120),        // upper red, lower amber
        scene(150, 0, 230, 150, 0, 230, 0, 108, 120),     // 1 min, 3 min
        scene(0, 60, 254, 0, 120, 254, 30, 108, 162),     // 1 min, 10 min
        scene(254, 191, 127, 254, 191, 127, 254, 58, 59), // 10 s, 11 s
    };
}

// A calm sequence for the night: dimmed blue and a little white.
QList<TScene> nightScenes()
{
    return {
        scene(0, 0, 127, 0, 0, 127, 64, 108, 212),
        scene(0, 40, 90, 0, 40, 90, 32, 162, 212),
    };
}

QImage grabbed(QWidget *widget)
{
    QApplication::processEvents();
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

QHash<QString, QImage> RenderPagePictures(const QString &config, const QString &language,
                                          QStringList *errors)
{
    QHash<QString, QImage> pictures;
    QTemporaryDir folder;
    IniFile ini;
    QString why;
    if (!folder.isValid() || !ini.load(config, &why)) {
        *errors << u"cannot read %1: %2"_s.arg(config, why);
        return pictures;
    }
    // The language is set, so the question of the first start is not asked.
    ini.writeString(u"General"_s, u"Language"_s, language);
    const QString copy = folder.filePath(u"Lumetrytool_V2_05.ini"_s);
    if (!ini.save(copy, &why)) {
        *errors << u"cannot write %1: %2"_s.arg(copy, why);
        return pictures;
    }

    auto dialogs = std::make_shared<SilentDialogs>(language);
    {
        TFrm_VX_Lum window({}, copy, dialogs);
        window.Terminate = [] {};
        window.SplashTimerTimer();

        // The basic settings page with the device's standard values, as after start-up.
        window.pgc1->setCurrentIndex(0);
        pictures.insert(u"page:basic"_s, grabbed(&window));

        // Sequence 1 serves the power-on level with the white LEDs, sequence 2 reduction
        // level 1.
        TFrame1 *evening = window.SequenceFrames[0];
        TFrame1 *night = window.SequenceFrames[1];
        window.CurrentWork().Sequences[0].ReplaceScenes(eveningScenes());
        window.CurrentWork().Sequences[1].ReplaceScenes(nightScenes());
        evening->ApplyImportedSequence();
        night->ApplyImportedSequence();
        evening->pnlAss_PONClick();
        evening->pnlIncludeWhiteClick();
        night->pnlAss_RedLevel1Click();

        window.pgc1->setCurrentIndex(1);
        evening->GotoScene(3);
        pictures.insert(u"page:memory"_s, grabbed(&window));

        evening->btnOverviewClick();
        if (evening->Overview) {
            pictures.insert(u"page:summary"_s, grabbed(evening->Overview));
            evening->Overview->close();
        } else {
            *errors << u"the scene summary did not open"_s;
        }

        // Edit › Generate scenes as it opens, with the times of a slow colour wheel typed in.
        {
            TGenerateSettings wheel;
            wheel.FadeStep = 42; // 2 s
            wheel.HoldStep = 48; // 5 s
            TGenerateDialog generate(&window, window.Captions(), *dialogs, wheel);
            generate.show();
            pictures.insert(u"page:generate"_s, grabbed(&generate));
        }

        const TCommissioningReport report =
            BuildReport(window.CurrentWork(), window.Device(), language, u"lobby.lmt"_s,
                        QDateTime(QDate(2025, 3, 14), QTime(10, 30)));
        pictures.insert(u"page:report"_s, RenderReportPage(report, 0, 110));

        TFrm_Question *question = window.QuestionForm;
        question->cbb1->addItems(window.Device().Available_Languages);
        question->cbb1->setCurrentIndex(0);
        question->show();
        pictures.insert(u"page:question"_s, grabbed(question));
        question->hide();

        // Playback › Night plan in the timer mode, for Munich on the longest night of 2026.
        window.CurrentWork().Basic = {254, 127, 64, 24, 12, 18, 6, 1};
        if (auto *plan = ShowNightPlan(window.document(), &window, window.Captions())) {
            plan->findChild<QRadioButton *>(u"planSun"_s)->setChecked(true);
            plan->findChild<QLineEdit *>(u"planLatitude"_s)->setText(u"48.137"_s);
            plan->findChild<QLineEdit *>(u"planLongitude"_s)->setText(u"11.575"_s);
            plan->findChild<QComboBox *>(u"planZone"_s)->setCurrentText(u"Europe/Berlin"_s);
            plan->findChild<QDateEdit *>(u"planDate"_s)->setDate(QDate(2026, 12, 21));
            pictures.insert(u"page:nightplan"_s, grabbed(plan));
            plan->close();
        } else {
            *errors << u"the night plan did not open"_s;
        }
    }
    for (const QString &message : std::as_const(dialogs->Shown))
        *errors << u"the editor said: "_s + message;
    for (auto it = pictures.cbegin(); it != pictures.cend(); ++it)
        if (it.value().isNull())
            *errors << u"no picture %1"_s.arg(it.key());
    return pictures;
}

} // namespace manual
