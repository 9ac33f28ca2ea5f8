#include "core/app/WindowPlacement.h"

#include <QTest>

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepTitleBarOnScreen_data();
    void keepTitleBarOnScreen();
};

void TestWindowPlacement::keepTitleBarOnScreen_data()
{
    QTest::addColumn<QRect>("outer");
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QPoint>("placed");

    const QList<QRect> one{QRect(0, 0, 1280, 1024)};
    // Left screen 1280 × 1024, right one 1920 × 1080 beside it, its top 0.
    const QList<QRect> two{QRect(0, 0, 1280, 1024), QRect(1280, 0, 1920, 1080)};
    QTest::newRow("on screen") << QRect(360, 0, 800, 768) << one << QPoint(360, 0);
    QTest::newRow("bottom hangs out") << QRect(100, 900, 800, 768) << one << QPoint(100, 900);
    QTest::newRow("title bar above the top") << QRect(360, -20, 800, 768) << one << QPoint(360, 0);
    QTest::newRow("title bar below the bottom")
        << QRect(360, 1010, 800, 768) << one << QPoint(360, 1004);
    QTest::newRow("partly left of the screen") << QRect(-50, 10, 800, 600) << one << QPoint(0, 10);
    QTest::newRow("far right") << QRect(5000, 300, 800, 600) << one << QPoint(480, 300);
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

void TestWindowPlacement::keepTitleBarOnScreen()
{
    QFETCH(QRect, outer);
    QFETCH(QList<QRect>, screens);
    QFETCH(QPoint, placed);
    const QRect result = KeepTitleBarOnScreen(outer, 20, screens);
    QCOMPARE(result.topLeft(), placed);
    QCOMPARE(result.size(), outer.size());
}

QTEST_APPLESS_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
