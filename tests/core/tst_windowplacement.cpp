#include "core/app/WindowPlacement.h"

#include <QTest>

#include <algorithm>

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepOnScreen_data();
    void keepOnScreen();
    void besideTheMainWindow_data();
    void besideTheMainWindow();
    void clientBesideTheMainWindow_data();
    void clientBesideTheMainWindow();
};

void TestWindowPlacement::keepOnScreen_data()
{
    QTest::addColumn<QRect>("outer");
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QPoint>("placed");

    const QList<QRect> one{QRect(0, 0, 1280, 1024)};
    const QList<QRect> small{QRect(0, 0, 1024, 768)};
    // Left screen 1280 × 1024, right one 1920 × 1080 beside it, its top 0.
    const QList<QRect> two{QRect(0, 0, 1280, 1024), QRect(1280, 0, 1920, 1080)};
    QTest::newRow("on screen") << QRect(360, 0, 800, 768) << one << QPoint(360, 0);
    QTest::newRow("bottom hangs out") << QRect(100, 900, 800, 768) << one << QPoint(100, 256);
    QTest::newRow("bottom frame one row out")
        << QRect(360, 257, 800, 768) << one << QPoint(360, 256);
    QTest::newRow("title bar above the top") << QRect(360, -20, 800, 768) << one << QPoint(360, 0);
    QTest::newRow("title bar below the bottom")
        << QRect(360, 1010, 800, 768) << one << QPoint(360, 256);
    QTest::newRow("partly left of the screen") << QRect(-50, 10, 800, 600) << one << QPoint(0, 10);
    QTest::newRow("far right") << QRect(5000, 300, 800, 600) << one << QPoint(480, 300);
    QTest::newRow("1024 x 768, full height") << QRect(300, 40, 800, 768) << small << QPoint(224, 0);
    QTest::newRow("taller than the screen: its top inside")
        << QRect(10, 50, 800, 900) << small << QPoint(10, 0);
    QTest::newRow("whole on the second screen")
        << QRect(2000, 100, 800, 768) << two << QPoint(2000, 100);
    QTest::newRow("across both: onto the one holding most")
        << QRect(1000, 100, 800, 600) << two << QPoint(1280, 100);
    QTest::newRow("above the second screen")
        << QRect(2000, -300, 800, 600) << two << QPoint(2000, 0);
    QTest::newRow("nowhere: the first screen")
        << QRect(-3000, -3000, 800, 600) << two << QPoint(0, 0);
    QTest::newRow("no screens") << QRect(-3000, 5, 800, 600) << QList<QRect>() << QPoint(-3000, 5);
}

void TestWindowPlacement::keepOnScreen()
{
    QFETCH(QRect, outer);
    QFETCH(QList<QRect>, screens);
    QFETCH(QPoint, placed);
    const QRect result = KeepOnScreen(outer, screens);
    QCOMPARE(result.topLeft(), placed);
    QCOMPARE(result.size(), outer.size());
    for (const QRect &screen : screens)
        if (screen.intersects(result) && result.height() <= screen.height())
            QVERIFY(screen.contains(result));
}

void TestWindowPlacement::besideTheMainWindow_data()
{
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("placed");

    const QRect screen(0, 0, 1280, 1024);
    const QSize timeline(900, 360);
    const QSize narrow(460, 360);
    QTest::newRow("below, room for all")
        << QRect(0, 0, 1280, 600) << timeline << screen << QRect(0, 600, 900, 360);
    // The main window 700 high on 1024: below it is room for the smallest timeline only.
    QTest::newRow("below, cut to the room")
        << QRect(0, 0, 1280, 700) << timeline << screen << QRect(0, 700, 900, 324);
    QTest::newRow("below, pushed inside from the right")
        << QRect(600, 0, 680, 500) << timeline << screen << QRect(380, 500, 900, 360);
    QTest::newRow("right of a tall main window")
        << QRect(0, 0, 800, 1000) << narrow << screen << QRect(800, 0, 460, 360);
    QTest::newRow("left of a tall main window")
        << QRect(480, 0, 800, 1000) << narrow << screen << QRect(20, 0, 460, 360);
    QTest::newRow("above a main window hanging out below")
        << QRect(100, 500, 1000, 700) << timeline << screen << QRect(100, 140, 900, 360);
    QTest::newRow("no room: over the main window's lower part")
        << QRect(0, 0, 1280, 1024) << timeline << screen << QRect(0, 664, 900, 360);
    QTest::newRow("larger than the screen")
        << QRect(0, 0, 1280, 700) << QSize(2000, 1500) << screen << QRect(0, 700, 1280, 324);
    QTest::newRow("second screen") << QRect(1300, 50, 1280, 600) << timeline
                                   << QRect(1280, 0, 1920, 1080) << QRect(1300, 650, 900, 360);
}

void TestWindowPlacement::besideTheMainWindow()
{
    QFETCH(QRect, main);
    QFETCH(QSize, size);
    QFETCH(QRect, screen);
    QFETCH(QRect, placed);
    const QRect result = PlaceBesideMainWindow(main, size, QSize(420, 250), screen);
    QCOMPARE(result, placed);
    QVERIFY(screen.contains(result));
}

void TestWindowPlacement::clientBesideTheMainWindow_data()
{
    // The timeline's client size and least size, and the frames a window manager puts round
    // windows (openbox here: a 1-pixel border, a 22-pixel title, a 5-pixel handle below).
    QTest::addColumn<QRect>("mainOuter");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("client");

    const QRect large(0, 0, 1280, 1024);
    const QRect small(0, 0, 1024, 768);
    const QMargins openbox(1, 22, 1, 5);
    const QMargins none;
    QTest::newRow("1280x1024, main at the top: below it, whole")
        << QRect(360, 0, 800, 768) << openbox << large << QRect(361, 790, 900, 229);
    QTest::newRow("1280x1024, main 100 lower: below it, shorter")
        << QRect(360, 100, 800, 768) << openbox << large << QRect(361, 890, 900, 129);
    QTest::newRow("1280x1024, main at the bottom: above it")
        << QRect(360, 256, 800, 768) << openbox << large << QRect(361, 22, 900, 229);
    QTest::newRow("1280x1024, no frame")
        << QRect(0, 0, 800, 600) << none << large << QRect(0, 600, 900, 360);
    QTest::newRow("1280x1024, main in the middle: no strip holds it, over its lower part")
        << QRect(360, 130, 800, 768) << openbox << large << QRect(361, 533, 900, 360);
    QTest::newRow("1024x768: no room, over the main window, inside the screen")
        << QRect(0, 0, 800, 768) << openbox << small << QRect(1, 403, 900, 360);
}

void TestWindowPlacement::clientBesideTheMainWindow()
{
    QFETCH(QRect, mainOuter);
    QFETCH(QMargins, frame);
    QFETCH(QRect, screen);
    QFETCH(QRect, client);
    const QRect placed =
        PlaceClientBesideMainWindow(mainOuter, QSize(900, 360), QSize(400, 120), frame, screen);
    QCOMPARE(placed, client);
    const QRect outer = placed.marginsAdded(frame);
    QVERIFY(screen.contains(outer)); // the frame too
    // Wherever a strip beside the main window holds the window at its least size, the two do
    // not overlap.
    const int below = screen.bottom() - mainOuter.bottom(), above = mainOuter.top() - screen.top();
    if (std::max(below, above) >= 120 + frame.top() + frame.bottom())
        QVERIFY(!outer.intersects(mainOuter));
}

QTEST_APPLESS_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
