// The frame keeper on a plain window whose frame the test hands out, as a window manager would:
// unknown at first, known later, changed later still.
#include "WindowTestSupport.h"
#include "ui/app/FrameKeeper.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtTest>

class TestFrameKeeper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { windowtest::silenceOffscreenWarnings(); }
    void savedGeometryWaitsForTheFrame();
    void laterFrameKeepsThePlace();
    void sizeRuleHolds_data();
    void sizeRuleHolds();
};

void TestFrameKeeper::savedGeometryWaitsForTheFrame()
{
    QWidget window;
    QMargins frame;
    TFrameKeeper keeper(window, [&] { return frame; });
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect saved(screen.left(), screen.top() + 30, 800, 700);

    keeper.placeSaved(saved);
    window.show();
    keeper.watchAfterShow();
    // Frame still unknown: the client stands where the outer window should.
    QCOMPARE(keeper.outerGeometry(), window.geometry());

    frame = QMargins(4, 22, 4, 4);
    keeper.frameMaybeChanged();
    QCOMPARE(window.geometry(), saved.marginsRemoved(frame));
    QCOMPARE(keeper.outerGeometry(), saved);
    QCOMPARE(window.maximumSize(), QSize(800 - 8, 768 - 26));
}

void TestFrameKeeper::laterFrameKeepsThePlace()
{
    QWidget window;
    QMargins frame(2, 20, 2, 2);
    TFrameKeeper keeper(window, [&] { return frame; });
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect saved(screen.left(), screen.top() + 10, 800, 650);
    keeper.placeSaved(saved);
    window.show();
    keeper.watchAfterShow();
    QCOMPARE(keeper.outerGeometry(), saved);

    // A thicker frame (another theme): the outer window keeps its corner and its size.
    frame = QMargins(6, 30, 6, 6);
    keeper.frameMaybeChanged();
    QCOMPARE(keeper.outerGeometry(), saved);
    QCOMPARE(window.geometry(), saved.marginsRemoved(frame));
}

void TestFrameKeeper::sizeRuleHolds_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<bool>("resized");
    QTest::addColumn<QSize>("after");

    // The frame adds 8 × 28 to the client.
    QTest::newRow("within") << QSize(792, 672) << false << QSize(792, 672);
    QTest::newRow("too low") << QSize(792, 400) << true << QSize(792, 572);
    QTest::newRow("too high") << QSize(792, 900) << true << QSize(792, 740);
    QTest::newRow("too narrow") << QSize(500, 672) << true << QSize(792, 672);
}

void TestFrameKeeper::sizeRuleHolds()
{
    QFETCH(QSize, client);
    QFETCH(bool, resized);
    QFETCH(QSize, after);

    QWidget window;
    TFrameKeeper keeper(window, [] { return QMargins(4, 24, 4, 4); });
    window.resize(client);
    QCOMPARE(keeper.keepSizeRule(), resized);
    QCOMPARE(window.size(), after);
}

QTEST_MAIN(TestFrameKeeper)
#include "tst_framekeeper.moc"
