// The luminaire picture control: its start state, painting what it shows, how often it
// repaints while its colours keep changing, and the click and double-click its creator
// listens to.

#include "core/preview/VL60Geometry.h"
#include "ui/preview/VL60_Graphics.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

namespace {

// Notes the upper colour the picture holds at each of its repaints.
class TPaintLog : public QObject
{
public:
    explicit TPaintLog(TVL60_Graphic *picture) : m_picture(picture)
    {
        picture->installEventFilter(this);
    }
    QList<QRgb> Shown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_picture && event->type() == QEvent::Paint)
            Shown.append(m_picture->Image().pixel(vl60::UpperStraight.Seed));
        return false;
    }

private:
    TVL60_Graphic *m_picture;
};

} // namespace

class TestVL60Graphics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsAsAPageShowsIt();
    void showsWhatIsPainted();
    void repaintsOncePerFrameAndShowsTheLast();
    void reportsClicksAndDoubleClicks();
};

void TestVL60Graphics::startsAsAPageShowsIt()
{
    QWidget page;
    page.resize(800, 600);
    auto *picture = new TVL60_Graphic(&page);
    QCOMPARE(picture->parentWidget(), &page);
    QCOMPARE(picture->geometry(), QRect(192, 3, 287, 188));
    QVERIFY(picture->isVisibleTo(&page));
    QCOMPARE(picture->SceneNumber(), 0);
    picture->SetSceneNumber(17);
    QCOMPARE(picture->SceneNumber(), 17);

    // Green upper bars, blue lower bars and black dots.
    for (const auto &s : vl60::UpperCurved)
        QCOMPARE(picture->Image().pixel(s.Seed), qRgb(0, 255, 0));
    QCOMPARE(picture->Image().pixel(vl60::UpperStraight.Seed), qRgb(0, 255, 0));
    for (const auto &s : vl60::LowerCurved)
        QCOMPARE(picture->Image().pixel(s.Seed), qRgb(0, 0, 255));
    for (const QPoint c : vl60::Dots)
        QCOMPARE(picture->Image().pixel(c), qRgb(0, 0, 0));

    // The creator may free it before the page goes.
    delete picture;
    QVERIFY(page.findChildren<TVL60_Graphic *>().isEmpty());
}

void TestVL60Graphics::showsWhatIsPainted()
{
    QWidget page;
    auto *picture = new TVL60_Graphic(&page);
    picture->SetUpperColour(0x0000ff); // red
    picture->SetLowerColour(0x00ffff); // yellow
    picture->SetWhiteColour(0x7f7f7f); // grey 127
    const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(287, 188));
    QCOMPARE(shown, picture->Image());
    QCOMPARE(shown.pixel(vl60::UpperCurved[0].Seed), qRgb(255, 0, 0));
    QCOMPARE(shown.pixel(vl60::LowerCurved[2].Seed), qRgb(255, 255, 0));
    QCOMPARE(shown.pixel(vl60::Dots[40]), qRgb(127, 127, 127));
}

void TestVL60Graphics::repaintsOncePerFrameAndShowsTheLast()
{
    QWidget page;
    page.resize(500, 200);
    auto *picture = new TVL60_Graphic(&page);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTest::qWait(2 * TVL60_Graphic::FrameMs);
    TPaintLog log(picture);

    // After a quiet spell a change is shown at once.
    picture->SetUpperColour(0x000001);
    QCoreApplication::processEvents();
    QCOMPARE(log.Shown, QList<QRgb>{qRgb(1, 0, 0)});

    // A playing sequence: a new colour every 5 ms, as fast as a fade can go.
    QElapsedTimer burst;
    burst.start();
    for (int red = 2; red <= 21; ++red) {
        picture->SetUpperColour(uint32_t(red));
        QTest::qWait(5);
    }
    const qint64 elapsed = burst.elapsed();
    // The last colour comes with the frame after the changes stop, and nothing after it.
    QTRY_COMPARE(log.Shown.last(), qRgb(21, 0, 0));
    const qsizetype paints = log.Shown.size();
    QTest::qWait(3 * TVL60_Graphic::FrameMs);
    QCOMPARE(log.Shown.size(), paints);
    // Twenty changes, but no more repaints than frames passed (the first, at once, and the
    // last, after the burst, included).
    QVERIFY2(paints - 1 <= elapsed / TVL60_Graphic::FrameMs + 2,
             qPrintable(QStringLiteral("%1 repaints in %2 ms").arg(paints - 1).arg(elapsed)));
}

void TestVL60Graphics::reportsClicksAndDoubleClicks()
{
    QWidget page;
    auto *picture = new TVL60_Graphic(&page);
    QSignalSpy clicks(picture, &TVL60_Graphic::clicked);
    QSignalSpy doubleClicks(picture, &TVL60_Graphic::doubleClicked);

    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(140, 90));
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(doubleClicks.size(), 0);

    // Other buttons and a press that is released off the picture are no clicks.
    QTest::mouseClick(picture, Qt::RightButton, {}, QPoint(140, 90));
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(140, 90));
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(400, 90));
    QCOMPARE(clicks.size(), 1);

    // A double-click: the first press and release click, the second press is the double-click
    // and its release adds no click.
    clicks.clear();
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(140, 90));
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(140, 90));
    QTest::mouseDClick(picture, Qt::LeftButton, {}, QPoint(140, 90));
    QCOMPARE(doubleClicks.size(), 1);
    QCOMPARE(clicks.size(), 1);
}

QTEST_MAIN(TestVL60Graphics)
#include "tst_vl60graphics.moc"
