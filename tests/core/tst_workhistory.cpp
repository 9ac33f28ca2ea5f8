#include "core/history/WorkHistory.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// A work with five scenes in sequence 1 (told apart by RedLower) and scene 3 shown.
Work fiveScenes()
{
    Work work;
    QList<TScene> scenes;
    for (int n = 1; n <= 5; ++n) {
        TScene s = FreshScene();
        s.RedLower = n;
        scenes.append(s);
    }
    work.Sequences[0].ReplaceScenes(scenes);
    work.Sequences[0].GotoScene(3);
    return work;
}

} // namespace

class TestWorkHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void contentExcludesShownScenes();
    void undoRestoresTheShownSceneOfTheStep();
    void viewTravelsWithTheStepsButIsNoStep();
    void merging_data();
    void merging();
    void cleanState();
    void startKeepsAnUnsavedMark();
    void limitKeepsTheNewestSteps();
    void noRecordingWhileAStepIsApplied();
    void settledValuesAreNoStep();

private:
    void advance(qint64 ms) { m_now += ms; }

    Work m_work;
    TWorkView m_view;
    std::unique_ptr<TWorkHistory> m_history;
    qint64 m_now = 0;
};

void TestWorkHistory::init()
{
    m_work = fiveScenes();
    m_view = TWorkView{};
    m_history = std::make_unique<TWorkHistory>(m_work, m_view);
    m_now = 0;
    m_history->Clock = [this] { return m_now; };
    m_history->Start();
}

void TestWorkHistory::cleanup()
{
    m_history.reset();
}

void TestWorkHistory::contentExcludesShownScenes()
{
    Work other = m_work;
    other.Sequences[0].GotoScene(1);
    QVERIFY(TWorkHistory::SameContent(m_work, other));
    QVERIFY(!(m_work.Sequences[0] == other.Sequences[0]));

    const std::function<void(Work &)> changes[] = {
        [](Work &w) { w.Sequences[2].CurrentScene().White = 1; },
        [](Work &w) { w.Sequences[1].Add(); },
        [](Work &w) { w.Assign = 2; },
        [](Work &w) { w.Basic.RedLevel1 = 10; },
        [](Work &w) { w.DeviceName = QStringLiteral("other"); },
    };
    for (const auto &change : changes) {
        Work changed = m_work;
        change(changed);
        QVERIFY(!TWorkHistory::SameContent(m_work, changed));
    }
}

void TestWorkHistory::undoRestoresTheShownSceneOfTheStep()
{
    QSignalSpy restored(m_history.get(), &TWorkHistory::WorkRestored);
    // Going to scene 2 is no step, but it is where the next step starts.
    m_work.Sequences[0].GotoScene(2);
    QVERIFY(!m_history->Record(0));
    QCOMPARE(m_history->Steps(), 0);

    const Work before = m_work;
    m_work.Sequences[0].Delete(); // the last scene becomes current
    QVERIFY(m_history->Record(0));
    const Work after = m_work;
    QCOMPARE(m_work.Sequences[0].Current(), 4);

    QVERIFY(m_history->Undo());
    QCOMPARE(m_work.Sequences[0], before.Sequences[0]); // scene 2 is back and shown
    QCOMPARE(restored.size(), 1);
    QCOMPARE(restored.at(0).at(0).toInt(), 0);

    QVERIFY(m_history->Redo());
    QCOMPARE(m_work.Sequences[0], after.Sequences[0]);
    QVERIFY(!m_history->Redo());
}

void TestWorkHistory::viewTravelsWithTheStepsButIsNoStep()
{
    m_work.Basic.FeatureWord = 1; // the timer mode
    m_history->Start();
    // What the pages show beside the work changes no content: no step, the work stays clean.
    m_view.Mode = basic::ChosenModeControls(3);
    m_view.OlderFormWhite = true;
    QVERIFY(!m_history->Record(-1));
    QCOMPARE(m_history->Steps(), 0);
    QVERIFY(m_history->IsClean());
    const TWorkView before = m_view;

    // A mode choice changes both; an undo brings back the view as it was shown.
    ChooseReductionMode(m_work, m_view, 0);
    QVERIFY(m_history->Record(-1));
    const TWorkView after = m_view;
    QVERIFY(after != before);
    QVERIFY(m_history->Undo());
    QCOMPARE(m_view, before);
    QVERIFY(m_history->Redo());
    QCOMPARE(m_view, after);
}

void TestWorkHistory::merging_data()
{
    QTest::addColumn<QString>("firstKey");
    QTest::addColumn<QString>("secondKey");
    QTest::addColumn<int>("secondPage");
    QTest::addColumn<qint64>("pause");
    QTest::addColumn<bool>("undoBetween");
    QTest::addColumn<int>("steps");

    const QString slider = QStringLiteral("SlidRed");
    QTest::newRow("same control") << slider << slider << 0 << qint64(100) << false << 1;
    QTest::newRow("other control")
        << slider << QStringLiteral("SlidBlue") << 0 << qint64(100) << false << 2;
    QTest::newRow("same control, other page") << slider << slider << 1 << qint64(100) << false << 2;
    QTest::newRow("after a pause") << slider << slider << 0 << qint64(5000) << false << 2;
    // Each recorded move of the twenty is a step of its own, and so is the last edit.
    QTest::newRow("clicks never merge") << QString() << QString() << 0 << qint64(10) << false << 21;
    QTest::newRow("not with a step before an undo")
        << slider << slider << 0 << qint64(10) << true << 2;
}

void TestWorkHistory::merging()
{
    QFETCH(QString, firstKey);
    QFETCH(QString, secondKey);
    QFETCH(int, secondPage);
    QFETCH(qint64, pause);
    QFETCH(bool, undoBetween);
    QFETCH(int, steps);

    const Work start = m_work;
    // A drag: twenty small moves, each recorded.
    for (int v = 1; v <= 20; ++v) {
        m_work.Sequences[0].CurrentScene().RedUpper = v;
        m_history->Record(0, firstKey);
        advance(30);
    }
    if (undoBetween) {
        m_work.Sequences[0].CurrentScene().White = 9;
        m_history->Record(0);
        m_history->Undo();
    }
    advance(pause);
    m_work.Sequences[size_t(secondPage)].CurrentScene().GreenUpper = 77;
    m_history->Record(secondPage, secondKey);

    QCOMPARE(m_history->Steps(), steps);
    while (m_history->Undo()) {
    }
    QVERIFY(TWorkHistory::SameContent(m_work, start));
}

void TestWorkHistory::cleanState()
{
    QSignalSpy clean(m_history.get(), &TWorkHistory::cleanChanged);
    QVERIFY(m_history->IsClean());
    m_work.Sequences[0].CurrentScene().White = 1;
    m_history->Record(0);
    QVERIFY(!m_history->IsClean());
    m_history->MarkClean(); // saved
    QVERIFY(m_history->IsClean());

    m_work.Sequences[0].CurrentScene().White = 2;
    m_history->Record(0);
    QVERIFY(!m_history->IsClean());
    m_history->Undo(); // back to what was saved
    QVERIFY(m_history->IsClean());
    m_history->Undo();
    QVERIFY(!m_history->IsClean());
    m_history->Redo();
    QVERIFY(m_history->IsClean());
    QVERIFY(clean.size() >= 5);
    QCOMPARE(clean.last().at(0).toBool(), true);

    // An edit that the merge takes back to the saved state leaves the work clean: the saved
    // step itself is never merged into.
    m_work.Sequences[0].CurrentScene().White = 3;
    m_history->Record(0, QStringLiteral("SlidWhite"));
    m_work.Sequences[0].CurrentScene().White = 1;
    m_history->Record(0, QStringLiteral("SlidWhite"));
    QVERIFY(m_history->IsClean());
    QCOMPARE(m_history->Steps(), 1);
}

void TestWorkHistory::startKeepsAnUnsavedMark()
{
    m_work.Sequences[0].CurrentScene().White = 1;
    m_history->Record(0);
    m_history->Start(true);
    QCOMPARE(m_history->Steps(), 0);
    QVERIFY(!m_history->IsClean());
    m_history->Start(false);
    QVERIFY(m_history->IsClean());
    m_history->Start(true); // clean stays clean
    QVERIFY(m_history->IsClean());
}

void TestWorkHistory::limitKeepsTheNewestSteps()
{
    const int total = TWorkHistory::UndoLimit + 5;
    for (int i = 1; i <= total; ++i) {
        m_work.Sequences[1].CurrentScene().FadeStep = i % 250;
        m_work.Sequences[1].CurrentScene().FadeMs = i;
        m_history->Record(1);
    }
    QCOMPARE(m_history->Steps(), TWorkHistory::UndoLimit);
    int undone = 0;
    while (m_history->Undo())
        ++undone;
    QCOMPARE(undone, TWorkHistory::UndoLimit);
    QCOMPARE(m_work.Sequences[1].CurrentScene().FadeMs, 5);
    QVERIFY(!m_history->IsClean()); // the saved state has fallen off the end
}

void TestWorkHistory::noRecordingWhileAStepIsApplied()
{
    m_work.Sequences[0].CurrentScene().White = 1;
    m_history->Record(0);
    // A view that re-shows the work may write into it; that is no new step.
    connect(m_history.get(), &TWorkHistory::WorkRestored, this, [this] {
        QVERIFY(m_history->Applying());
        m_work.Sequences[0].CurrentScene().HoldMs = 25;
        QVERIFY(!m_history->Record(0));
    });
    QVERIFY(m_history->Undo());
    QCOMPARE(m_history->Steps(), 1);
    QVERIFY(m_history->CanRedo());
    QVERIFY(!m_history->Record(0)); // the settled value is where the next step begins
}

void TestWorkHistory::settledValuesAreNoStep()
{
    m_work.Sequences[0].Scene(1).HoldStep = 0;
    m_history->Start();
    m_work.Sequences[0].Scene(1).HoldStep = 1; // as an export settles it
    m_history->Settle();
    QVERIFY(!m_history->Record(0));
    QVERIFY(m_history->IsClean());

    m_work.Sequences[0].Scene(2).White = 5;
    QVERIFY(m_history->Record(0));
    m_history->Undo();
    QCOMPARE(m_work.Sequences[0].Scene(2).White, 0);
    QCOMPARE(m_work.Sequences[0].Scene(1).HoldStep, 1);
}

QTEST_GUILESS_MAIN(TestWorkHistory)
#include "tst_workhistory.moc"
