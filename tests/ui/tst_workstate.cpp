// What the window shows of the work's state: the title, the overview's button after a
// playback ends, the list buttons at the most scenes, and looking at scenes as no edit.

#include "WindowFixture.h"
#include "core/files/ProjectFile.h"
#include "core/sequences/TimeScale.h"
#include "ui/preview/Overview.h"

#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString Product = u"Halvor Vantix Lumetry Tool"_s;

} // namespace

class TestWorkState : public SequencePageTestBase
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { windowtest::silenceOffscreenWarnings(); }
    void init() { startWindow(); }
    void cleanup() { stopWindow(); }

    void title();
    void overviewButtonAfterPlaybackEnds_data();
    void overviewButtonAfterPlaybackEnds();
    void listButtonsAtTheMostScenes_data();
    void listButtonsAtTheMostScenes();
    void lookingAtScenesIsNoEdit();

private:
    QString writeWork(const QString &name, const Work &work)
    {
        const QString file = path(name);
        const auto problem = WriteProjectFile(file, work);
        return problem ? QString() : file;
    }
};

void TestWorkState::title()
{
    // New work: the product alone; an opened file by its name, not its path; " *" while
    // unsaved; Save as takes the new name.
    QCOMPARE(m_window->windowTitle(), Product);
    const QString foyer = writeWork(u"Foyer Nord.lmt"_s, m_window->CurrentWork());
    QVERIFY(!foyer.isEmpty());
    m_window->OpenProjectFile(foyer);
    QCOMPARE(m_window->windowTitle(), Product + u" \u2013 Foyer Nord.lmt"_s);

    page(0)->btnPercent[0][0]->click();
    QCOMPARE(m_window->windowTitle(), Product + u" \u2013 Foyer Nord.lmt *"_s);

    m_dialogs->fileAnswer = path(u"Halle Süd.lmt"_s);
    m_window->Speichern1Click();
    QCOMPARE(m_window->windowTitle(), Product + u" \u2013 Halle Süd.lmt"_s);

    m_window->mnuNeuClick();
    QCOMPARE(m_window->windowTitle(), Product);
}

void TestWorkState::overviewButtonAfterPlaybackEnds_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("Stop") << u"Stop"_s;
    QTest::newRow("device change") << u"device"_s;
    QTest::newRow("Open") << u"Open"_s;
}

void TestWorkState::overviewButtonAfterPlaybackEnds()
{
    QFETCH(QString, end);
    const QString file = writeWork(u"other.lmt"_s, m_window->CurrentWork());
    TFrame1 *p = page(0);
    p->btnOverviewClick();
    QVERIFY(!p->btnOverview->isEnabled());
    p->btnPlayClick();
    QVERIFY(p->Playing());

    if (end == u"Stop"_s) {
        p->btnOverviewClick(); // refused: one overview per page, and it is open
        p->CloseOverview();
        p->btnStopClick();
    } else if (end == u"device"_s) {
        m_window->mniDeviceClick(u"VL60_W"_s);
        m_window->mniDeviceClick(u"VL60_RGBW"_s);
    } else {
        m_window->OpenProjectFile(file); // as Open, a recent file or a dropped one
    }
    QCoreApplication::processEvents(); // the closed overview goes
    QVERIFY(!p->Playing());
    QVERIFY(p->findChildren<TFrm_Overview *>().isEmpty() ||
            !p->findChild<TFrm_Overview *>()->isVisible());
    QVERIFY(p->btnOverview->isEnabled());
}

void TestWorkState::listButtonsAtTheMostScenes_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("full");
    QTest::newRow("Add to the most") << u"Add"_s << true;
    QTest::newRow("Insert to the most") << u"Insert"_s << true;
    QTest::newRow("Delete from the most") << u"Delete"_s << false;
    QTest::newRow("Open a full list") << u"Open full"_s << true;
    QTest::newRow("Open a short list") << u"Open short"_s << false;
}

void TestWorkState::listButtonsAtTheMostScenes()
{
    QFETCH(QString, operation);
    QFETCH(bool, full);
    TFrame1 *p = page(0);
    TSceneList &scenes = list(0);
    if (operation.startsWith(u"Open"_s)) {
        Work work = m_window->CurrentWork();
        while (work.Sequences[0].Count() < TSceneList::MaxScenes - (full ? 0 : 1))
            work.Sequences[0].Add();
        m_window->OpenProjectFile(writeWork(u"list.lmt"_s, work));
    } else {
        // One below the most, or at it for Delete; then the button.
        const int before = TSceneList::MaxScenes - (operation == u"Delete"_s ? 0 : 1);
        while (scenes.Count() < before)
            p->RunListCommand(TListCommand::Add);
        QPushButton *button = operation == u"Add"_s      ? p->btnadd
                              : operation == u"Insert"_s ? p->btnInsert
                                                         : p->btnDelete;
        QVERIFY(button->isEnabled());
        button->click();
    }
    QCOMPARE(scenes.Count() == TSceneList::MaxScenes, full);
    for (QPushButton *b : {p->btnadd, p->btnInsert}) {
        QCOMPARE(b->isEnabled(), !full);
        QCOMPARE(b->toolTip().isEmpty(), !full);
    }
}

void TestWorkState::lookingAtScenesIsNoEdit()
{
    // A file whose scenes store other times than their steps give: showing them puts the
    // steps' times in, and that is not an edit.
    Work work = m_window->CurrentWork();
    TSceneList &scenes = work.Sequences[1];
    scenes.Add();
    scenes.Add();
    for (int n = 1; n <= 3; ++n) {
        scenes.Scene(n).FadeStep = 40 + n;
        scenes.Scene(n).FadeMs = 7;
        scenes.Scene(n).HoldMs = 9;
    }
    m_window->OpenProjectFile(writeWork(u"odd times.lmt"_s, work));
    QVERIFY(m_window->document().isClean());

    TFrame1 *p = page(1);
    p->RunListCommand(TListCommand::Next);
    p->RunListCommand(TListCommand::Next);
    QVERIFY(p->GotoScene(1));
    QCOMPARE(list(1).Scene(3).FadeMs, StepDuration(43));
    QVERIFY(m_window->document().isClean());
    QVERIFY(!m_window->windowTitle().endsWith(u" *"_s));
    m_window->document().undo(); // nothing to undo
    QCOMPARE(list(1).Scene(3).FadeMs, StepDuration(43));

    // An edit after looking is one step, and its undo keeps the times looking gave.
    p->btnPercent[0][0]->click();
    QVERIFY(!m_window->document().isClean());
    m_window->document().undo();
    QVERIFY(m_window->document().isClean());
    QCOMPARE(list(1).Scene(2).FadeMs, StepDuration(42));
}

QTEST_MAIN(TestWorkState)
#include "tst_workstate.moc"
