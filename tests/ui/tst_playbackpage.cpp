#include "WindowFixture.h"
#include "core/sequences/SceneEditing.h"
#include "ui/preview/Overview.h"
#include "ui/preview/VL60_Graphics.h"
#include "ui/sequences/TabFrame.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using windowtest::readFile;
using windowtest::writeFile;

namespace {

TScene scene(int red, int fadeStep, int holdStep)
{
    TScene s = FreshScene();
    s.RedLower = s.RedUpper = red;
    s.FadeStep = fadeStep;
    s.HoldStep = holdStep;
    SetDurationsFromSteps(s);
    return s;
}

// The picture a page shows for the upper and lower red value r.
QImage redPicture(int r)
{
    TVL60_Graphic expected(nullptr);
    expected.SetUpperColour(sceneedit::Pack(r, 0, 0));
    expected.SetLowerColour(sceneedit::Pack(r, 0, 0));
    expected.SetWhiteColour(0);
    return expected.Image();
}

} // namespace

// The sequence page's Play and Stop and its overview button, driven through the real page; the
// ticks are run by hand, so no test waits for the clock.
class TestPlaybackPage : public SequencePageTestBase
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { windowtest::silenceOffscreenWarnings(); }
    void init() { startWindow(); }
    void cleanup() { stopWindow(); }

    void playFadesFromBlackAndHolds();
    void stopDuringAFadeRestoresScene1AndTheControls();
    void menusFollowEveryPage();
    void newStopsTheTimerOnly();
    void overviewOnePerPageAndClickSelects();
};

void TestPlaybackPage::playFadesFromBlackAndHolds()
{
    TFrame1 *p = page(0);
    list(0).ReplaceScenes({scene(200, 40, 40), scene(100, 4, 1)});
    p->ApplyImportedSequence();
    const TSceneList before = list(0);

    QTest::mouseClick(p->btnPlay, Qt::LeftButton);
    QVERIFY(p->tmr1->isActive());
    QCOMPARE(p->tmr1->interval(), 25);
    QCOMPARE(p->tmr1->timerType(), Qt::PreciseTimer);
    QCOMPARE(p->Graphic->Image(), redPicture(0));
    QVERIFY(!p->lblPlayingScene->isVisible());

    p->tmr1Timer();
    QVERIFY(p->lblPlayingScene->isVisible());
    QCOMPARE(p->lblPlayingScene->text(), u"playing scene 1 of 2 ..."_s);
    QCOMPARE(p->Graphic->Image(), redPicture(5)); // 200 * 25 / 1000
    for (int tick = 2; tick <= 40; ++tick)
        p->tmr1Timer();
    QCOMPARE(p->Graphic->Image(), redPicture(200));
    for (int tick = 1; tick <= 40; ++tick)
        p->tmr1Timer(); // the hold of 1,000 ms
    QCOMPARE(p->Graphic->Image(), redPicture(200));
    p->tmr1Timer();
    QCOMPARE(p->lblPlayingScene->text(), u"playing scene 2 of 2 ..."_s);
    QCOMPARE(p->Graphic->Image(), redPicture(200 - 25));

    // Nothing on the page reaches the scenes while it plays.
    QCOMPARE(list(0).Scenes(), before.Scenes());
    QVERIFY(p->Playing());
}

void TestPlaybackPage::stopDuringAFadeRestoresScene1AndTheControls()
{
    TFrame1 *p = page(1);
    list(1).ReplaceScenes({scene(200, 40, 40), scene(100, 4, 1), scene(50, 0, 1)});
    p->ApplyImportedSequence();
    p->GotoScene(3);

    QTest::mouseClick(p->btnPlay, Qt::LeftButton);
    const QList<QWidget *> editing{
        p->TxtRed,    p->SlidWhite,   p->comboScenes,  p->RG_ColorRange,    p->btnPercent[2][3],
        p->scrlFade,  p->scrlHold,    p->btnPlay,      p->btnadd,           p->btnDelete,
        p->btnInsert, p->btnOverview, p->btnNextScene, p->btnPreviousScene, p->pnlincludeWhite};
    for (QWidget *w : editing)
        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    // Stop, the tabs and the assignment panels stay usable.
    QVERIFY(p->btnStop->isEnabled());
    QVERIFY(p->pnlAss_PON->isEnabled());
    QTest::mouseClick(p->pnlAss_PON, Qt::LeftButton);
    QCOMPARE(m_window->CurrentWork().Assignment(), 2);
    // The include-white panel stays closed even when the panels are painted anew.
    QVERIFY(!p->pnlincludeWhite->isEnabled());

    for (int tick = 0; tick < 10; ++tick)
        p->tmr1Timer();
    QTest::mouseClick(p->btnStop, Qt::LeftButton);
    QVERIFY(!p->tmr1->isActive());
    QVERIFY(!p->lblPlayingScene->isVisible());
    for (QWidget *w : editing)
        QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
    QVERIFY(!p->txtfade->isEnabled());
    QVERIFY(!p->txtHold->isEnabled());
    QVERIFY(!p->Playing());
    QCOMPARE(list(1).Current(), 1);
    QCOMPARE(p->comboScenes->currentText(), u"1"_s);
    QCOMPARE(p->TxtRed->text(), u"200"_s);
    QCOMPARE(p->scrlFade->value(), 40);
    QCOMPARE(p->Graphic->Image(), redPicture(200));
}

void TestPlaybackPage::menusFollowEveryPage()
{
    TFrame1 *p1 = page(0);
    TFrame1 *p2 = page(1);
    const auto menusOpen = [this] {
        return m_window->Datei1()->menuAction()->isEnabled() &&
               m_window->ImportExport1()->menuAction()->isEnabled() &&
               m_window->Speichern1()->isEnabled() && m_window->mnuNeu()->isEnabled();
    };
    QVERIFY(menusOpen());
    QTest::mouseClick(p1->btnPlay, Qt::LeftButton);
    QVERIFY(!m_window->Datei1()->menuAction()->isEnabled());
    QVERIFY(!m_window->ImportExport1()->menuAction()->isEnabled());
    QVERIFY(!m_window->Speichern1()->isEnabled()); // and so its shortcut
    QTest::mouseClick(p2->btnPlay, Qt::LeftButton);
    QVERIFY(p1->tmr1->isActive() && p2->tmr1->isActive());

    // Stop on one page opens the menus while the other still plays.
    QTest::mouseClick(p2->btnStop, Qt::LeftButton);
    QVERIFY(menusOpen());
    QVERIFY(p1->tmr1->isActive());
    QVERIFY(!p1->btnPlay->isEnabled());
    // The extra entries of the Import/Export menu stay closed as ever.
    for (QAction *a : m_window->Importfrom1()->actions())
        QVERIFY(a == m_window->Vantix1() || !a->isEnabled());
}

void TestPlaybackPage::newStopsTheTimerOnly()
{
    TFrame1 *p1 = page(0);
    TFrame1 *p2 = page(1);
    QTest::mouseClick(p1->btnPlay, Qt::LeftButton);
    p1->tmr1Timer();
    QTest::mouseClick(p2->btnPlay, Qt::LeftButton);
    QTest::mouseClick(p2->btnStop, Qt::LeftButton);
    m_window->mnuNeu()->trigger();
    // The playing page's timer stops; its own Stop opens its controls again.
    QVERIFY(!p1->tmr1->isActive());
    QCOMPARE(p1->tmr1->interval(), 25);
    QVERIFY(!p1->btnPlay->isEnabled());
    QVERIFY(p1->lblPlayingScene->isVisibleTo(p1));
    QVERIFY(p1->Playing()); // its controls still edit nothing
    p1->SlidRed->setValue(9);
    QCOMPARE(list(0).CurrentScene().RedUpper, 0);
    QTest::mouseClick(p1->btnStop, Qt::LeftButton);
    QVERIFY(p1->btnPlay->isEnabled());
    QVERIFY(!p1->lblPlayingScene->isVisibleTo(p1));
    QVERIFY(!p1->Playing());
}

void TestPlaybackPage::overviewOnePerPageAndClickSelects()
{
    TFrame1 *p = page(2);
    QList<TScene> scenes;
    for (int n = 1; n <= 10; ++n)
        scenes << scene(20 * n, n, n);
    list(2).ReplaceScenes(scenes);
    p->ApplyImportedSequence();

    QTest::mouseClick(p->btnOverview, Qt::LeftButton);
    QPointer<TFrm_Overview> overview = p->Overview;
    QVERIFY(overview);
    QVERIFY(!p->btnOverview->isEnabled());
    QCOMPARE(overview->windowTitle(), p->btnOverview->text());
    QCOMPARE(overview->EntryCount(), 11);

    // An edit on the page does not reach the open overview.
    const QImage scene1 = overview->ScenePictures()[1]->Image();
    QTest::mouseClick(p->btnPercent[TFrame1::Blue][0], Qt::LeftButton);
    QCOMPARE(overview->ScenePictures()[1]->Image(), scene1);

    // During playback a click selects nothing and the window stays.
    QTest::mouseClick(p->btnPlay, Qt::LeftButton);
    overview->PictureClick(overview->ScenePictures()[7]);
    QVERIFY(overview);
    QCOMPARE(list(2).Current(), 1);
    QTest::mouseClick(p->btnStop, Qt::LeftButton);
    QVERIFY(!p->btnOverview->isEnabled()); // still one window open

    overview->PictureClick(overview->ScenePictures()[7]);
    QCOMPARE(list(2).Current(), 7);
    QCOMPARE(p->TxtRed->text(), u"140"_s);
    QTRY_VERIFY(!overview);
    QVERIFY(p->btnOverview->isEnabled());
}

QTEST_MAIN(TestPlaybackPage)
#include "tst_playbackpage.moc"
