// The sequence overview window: its sizes and scrolling, the pictures and labels it builds
// from a snapshot of the scenes, and what a click, a key or a close does.

#include "WindowTestSupport.h"
#include "core/captions/Captions.h"
#include "core/preview/VL60Geometry.h"
#include "core/sequences/SceneList.h"
#include "ui/preview/Overview.h"
#include "ui/preview/VL60_Graphics.h"

#include <QAccessible>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

TScene Coloured(int k)
{
    TScene s;
    s.RedLower = k;
    s.RedUpper = 2 * k;
    s.GreenLower = 100;
    s.GreenUpper = 0;
    s.BlueLower = 254 - k;
    s.BlueUpper = 50;
    s.White = k + 10;
    s.FadeStep = 40;
    s.HoldStep = 109;
    SetDurationsFromSteps(s);
    return s;
}

TSceneList ListOf(int n)
{
    QList<TScene> scenes;
    for (int k = 1; k <= n; ++k)
        scenes.append(Coloured(k));
    TSceneList list;
    list.ReplaceScenes(scenes);
    return list;
}

// A page stand-in: owns the overview and counts what it hears from it.
struct Page
{
    QWidget widget;
    TSceneList list;
    bool playing = false;
    QList<int> gotoCalls;
    int closedCalls = 0;
    QPointer<TFrm_Overview> overview;

    explicit Page(int n, const QString &language = u"English"_s) : list(ListOf(n))
    {
        overview = new TFrm_Overview(
            &widget, captionsFor(language),
            [this](int scene) {
                gotoCalls.append(scene);
                return !playing && list.GotoScene(scene);
            },
            [this] { ++closedCalls; });
        overview->BuildOverview(list.Scenes(), list.Count());
    }
};

// The overview as a window manager frames it: the frame is whatever the test says, and it can
// arrive after the window is shown, as it does on a real desktop.
class FramedOverview : public TFrm_Overview
{
public:
    using TFrm_Overview::TFrm_Overview;
    std::optional<QMargins> frame; // none: the platform's own

protected:
    QMargins frameMargins() const override
    {
        return frame ? *frame : TFrm_Overview::frameMargins();
    }
};

QRgb Rgb(int r, int g, int b)
{
    return qRgb(r, g, b);
}

} // namespace

class TestOverview : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { windowtest::silenceOffscreenWarnings(); }
    void sizesAndScrolling_data();
    void sizesAndScrolling();
    void placedCentredBelowTheTop_data();
    void placedCentredBelowTheTop();
    void labelsAndPictures();
    void timeTextsOfOddSteps();
    void clickSelectsTheSceneAndCloses();
    void clickRefusedKeepsTheWindow();
    void clickOnASceneThePageNoLongerHas();
    void closeByTitleBar();
    void snapshotIgnoresLaterEdits();
    void accessibleNamesAndPress_data();
    void accessibleNamesAndPress();
    void keyboardSelects();
    void goesWithItsPage();
    void outerSizeWithTheFrame();
};

void TestOverview::sizesAndScrolling_data()
{
    QTest::addColumn<int>("scenes");
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<int>("scrollRange");
    QTest::addColumn<QPoint>("lastPicture");
    QTest::newRow("1") << 1 << QSize(313, 232) << 0 << QPoint(10, 10);
    QTest::newRow("2") << 2 << QSize(605, 232) << 0 << QPoint(302, 10);
    QTest::newRow("3") << 3 << QSize(897, 232) << 0 << QPoint(594, 10);
    QTest::newRow("4") << 4 << QSize(897, 425) << 0 << QPoint(10, 203);
    QTest::newRow("9") << 9 << QSize(897, 618) << 0 << QPoint(594, 396);
    QTest::newRow("10") << 10 << QSize(897, 620) << 787 << QPoint(10, 589);
    QTest::newRow("100") << 100 << QSize(897, 620) << 6577 << QPoint(10, 6379);
}

void TestOverview::sizesAndScrolling()
{
    QFETCH(int, scenes);
    QFETCH(QSize, outer);
    QFETCH(int, scrollRange);
    QFETCH(QPoint, lastPicture);

    Page page(scenes);
    TFrm_Overview *w = page.overview;
    QCOMPARE(w->EntryCount(), scenes + 1);
    QCOMPARE(w->ScenePictures().first(), nullptr);
    QCOMPARE(w->OuterSize(), outer);
    QCOMPARE(w->ScrollRange(), scrollRange);
    QCOMPARE(w->ScenePictures().at(1)->pos(), QPoint(10, 10));
    QCOMPARE(w->ScenePictures().last()->pos(), lastPicture);

    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->frameGeometry().size(), outer);
    // Fixed: the border cannot be dragged.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    const QScrollBar *bar = w->verticalScrollBar();
    if (scrollRange == 0) {
        QVERIFY(!bar->isVisible());
        QCOMPARE(bar->maximum(), 0);
    } else {
        QVERIFY(bar->isVisible());
        // Qt's range is what lies beyond the visible part.
        QCOMPARE(bar->maximum() + bar->pageStep(), scrollRange);
        // Every picture can be reached and stands wholly inside the content.
        QVERIFY(w->widget()->height() >= lastPicture.y() + TFrm_Overview::PictureHeight);
        w->verticalScrollBar()->setValue(bar->maximum());
        const QPoint inViewport = w->ScenePictures().last()->mapTo(w->viewport(), QPoint(0, 0));
        QVERIFY(w->viewport()->rect().contains(
            QRect(inViewport, QSize(TFrm_Overview::PictureWidth, TFrm_Overview::PictureHeight))));
    }
    QVERIFY(!w->horizontalScrollBar()->isVisible());
}

// The offscreen screen is 800 pixels wide, so these windows fit on it (the platform keeps a
// wider one on the screen).
void TestOverview::placedCentredBelowTheTop_data()
{
    QTest::addColumn<int>("scenes");
    QTest::addColumn<int>("outerWidth");
    QTest::newRow("1") << 1 << 313;
    QTest::newRow("2") << 2 << 605;
}

void TestOverview::placedCentredBelowTheTop()
{
    QFETCH(int, scenes);
    QFETCH(int, outerWidth);
    Page page(scenes);
    page.overview->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.overview));
    const QRect screen = page.overview->screen()->geometry();
    QCOMPARE(page.overview->frameGeometry().topLeft(),
             QPoint(screen.x() + screen.width() / 2 - outerWidth / 2, screen.y() + 100));
}

void TestOverview::labelsAndPictures()
{
    Page page(10);
    const TFrm_Overview *w = page.overview;
    for (const int k : {9, 10}) {
        const TVL60_Graphic *picture = w->ScenePictures().at(k);
        QCOMPARE(picture->SceneNumber(), k);
        const QLabel *number = w->NumberLabels().at(k);
        QCOMPARE(number->text(), QString::number(k));
        const int fromRight = k < 10 ? 30 : 35;
        QCOMPARE(number->pos(), picture->pos() + QPoint(287 - fromRight, 10));
        QCOMPARE(w->FadeLabels().at(k)->text(), u"FadeTime\n1s 0ms"_s);
        QCOMPARE(w->HoldLabels().at(k)->text(), u"HoldTime\n1min 10s"_s);
        QCOMPARE(w->FadeLabels().at(k)->pos(), picture->pos() + QPoint(10, 154));
        QCOMPARE(w->HoldLabels().at(k)->pos(), picture->pos() + QPoint(287 - 65, 154));
        // Labels lie over their picture.
        QVERIFY(picture->geometry().contains(w->FadeLabels().at(k)->geometry().topLeft()));
        QVERIFY(w->FadeLabels().at(k)->isVisibleTo(w->widget()));

        // Painted in the scene's own colours: lower and upper bars apart, white as a grey.
        const QImage &image = picture->Image();
        QCOMPARE(image.pixel(vl60::UpperCurved[0].Seed), Rgb(2 * k, 0, 50));
        QCOMPARE(image.pixel(vl60::LowerCurved[1].Seed), Rgb(k, 100, 254 - k));
        QCOMPARE(image.pixel(vl60::Dots[0]), Rgb(k + 10, k + 10, k + 10));
    }
}

void TestOverview::timeTextsOfOddSteps()
{
    TScene s;
    s.FadeStep = 300; // from a file: no text
    s.HoldStep = 0;
    s.RedUpper = 0x1ff; // only the low 8 bits are painted
    QWidget owner;
    auto *w = new TFrm_Overview(&owner, captionsFor(u"English"_s), {}, {});
    w->BuildOverview({TScene{}, s}, 1);
    QCOMPARE(w->FadeLabels().at(1)->text(), u"FadeTime\n"_s);
    QCOMPARE(w->HoldLabels().at(1)->text(), u"HoldTime\n0h 0min 0s"_s);
    QCOMPARE(w->ScenePictures().at(1)->Image().pixel(vl60::UpperStraight.Seed), Rgb(255, 0, 0));
    // A count beyond the scenes given is held to them.
    w->BuildOverview({TScene{}, s}, 5);
    QCOMPARE(w->EntryCount(), 2);
}

void TestOverview::clickSelectsTheSceneAndCloses()
{
    Page page(10);
    page.overview->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.overview));
    QTest::mouseClick(page.overview->ScenePictures().at(7), Qt::LeftButton);
    QCOMPARE(page.gotoCalls, QList<int>{7});
    QCOMPARE(page.list.Current(), 7);
    QCOMPARE(page.closedCalls, 1);
    QTRY_VERIFY(page.overview.isNull());
    QCOMPARE(page.closedCalls, 1);
}

void TestOverview::clickRefusedKeepsTheWindow()
{
    Page page(10);
    page.list.GotoScene(3);
    page.playing = true;
    page.overview->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.overview));
    QTest::mouseClick(page.overview->ScenePictures().at(7), Qt::LeftButton);
    QCOMPARE(page.gotoCalls, QList<int>{7});
    QCOMPARE(page.list.Current(), 3);
    QCOMPARE(page.closedCalls, 0);
    QVERIFY(page.overview->isVisible());
    // After Stop the same click works.
    page.playing = false;
    QTest::mouseClick(page.overview->ScenePictures().at(7), Qt::LeftButton);
    QCOMPARE(page.list.Current(), 7);
    QCOMPARE(page.closedCalls, 1);
}

// Scenes deleted on the page after the window opened: the number reaches the page, whose list
// refuses it, so nothing outside 1 … N is ever selected.
void TestOverview::clickOnASceneThePageNoLongerHas()
{
    Page page(10);
    while (page.list.Count() > 3)
        page.list.Delete();
    page.list.GotoScene(2);
    page.overview->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.overview));
    QTest::mouseClick(page.overview->ScenePictures().at(7), Qt::LeftButton);
    QCOMPARE(page.list.Current(), 2);
    QCOMPARE(page.closedCalls, 0);
    QVERIFY(page.overview->isVisible());
    QTest::mouseClick(page.overview->ScenePictures().at(3), Qt::LeftButton);
    QCOMPARE(page.list.Current(), 3);
    QCOMPARE(page.closedCalls, 1);
}

void TestOverview::closeByTitleBar()
{
    Page page(5);
    page.list.GotoScene(4);
    page.overview->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.overview));
    QVERIFY(page.overview->close());
    QCOMPARE(page.closedCalls, 1);
    QVERIFY(page.gotoCalls.isEmpty());
    QCOMPARE(page.list.Current(), 4);
    QTRY_VERIFY(page.overview.isNull());
    QCOMPARE(page.closedCalls, 1);
}

void TestOverview::snapshotIgnoresLaterEdits()
{
    Page page(4);
    const TFrm_Overview *w = page.overview;
    const QImage before = w->ScenePictures().at(2)->Image();
    TScene &scene = page.list.Scene(2);
    scene.RedUpper = 254;
    scene.White = 0;
    scene.FadeStep = 0;
    page.list.Add();
    page.list.Scene(5) = Coloured(200);

    QCOMPARE(w->EntryCount(), 5);
    QCOMPARE(w->ScenePictures().at(2)->Image(), before);
    QCOMPARE(w->FadeLabels().at(2)->text(), u"FadeTime\n1s 0ms"_s);
    // A page that repaints its picture does not repaint the overview's.
    QCOMPARE(w->ScenePictures().at(2)->Image().pixel(vl60::UpperCurved[1].Seed), Rgb(4, 0, 50));
}

void TestOverview::accessibleNamesAndPress_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("English") << u"English"_s << u"Scene 7"_s;
    QTest::newRow("German") << u"Deutsch"_s << u"Szene 7"_s;
}

void TestOverview::accessibleNamesAndPress()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    Page page(8, language);
    page.overview->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.overview));
    QAccessibleInterface *iface =
        QAccessible::queryAccessibleInterface(page.overview->ScenePictures().at(7));
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->role(), QAccessible::Button);
    QAccessibleActionInterface *actions = iface->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(page.gotoCalls, QList<int>{7});
    QCOMPARE(page.closedCalls, 1);
}

void TestOverview::keyboardSelects()
{
    Page page(12);
    page.overview->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.overview));
    TVL60_Graphic *picture = page.overview->ScenePictures().at(11);
    QCOMPARE(picture->focusPolicy(), Qt::StrongFocus);
    QTest::keyClick(picture, Qt::Key_A); // other keys do nothing
    QVERIFY(page.gotoCalls.isEmpty());
    QTest::keyClick(picture, Qt::Key_Space);
    QCOMPARE(page.gotoCalls, QList<int>{11});
    QCOMPARE(page.list.Current(), 11);
}

void TestOverview::goesWithItsPage()
{
    int closed = 0;
    auto *owner = new QWidget;
    QPointer<TFrm_Overview> overview = new TFrm_Overview(
        owner, captionsFor(u"English"_s), [](int) { return true; }, [&closed] { ++closed; });
    overview->BuildOverview(ListOf(3).Scenes(), 3);
    overview->show();
    QVERIFY(overview->isWindow());
    QCOMPARE(overview->parentWidget(), owner);
    delete owner;
    QVERIFY(overview.isNull());
    // No callback into a page that is going.
    QCOMPARE(closed, 0);
}

void TestOverview::outerSizeWithTheFrame()
{
    // Two scenes: the outer window is 605 x 232 with whatever frame the window manager draws,
    // also when the frame is known only after the window is shown.
    QWidget owner;
    TSceneList list = ListOf(2);
    auto *w = new FramedOverview(
        &owner, captionsFor(u"English"_s), [](int) { return false; }, [] {});
    w->BuildOverview(list.Scenes(), list.Count());
    const QSize outer = w->OuterSize();
    QCOMPARE(outer, QSize(605, 232));
    w->frame = QMargins();
    w->show();
    QCOMPARE(w->size(), outer); // no frame yet: the client is the whole window

    w->frame = QMargins(1, 20, 1, 1);
    QEvent activation(QEvent::ActivationChange);
    QCoreApplication::sendEvent(w, &activation);
    QCOMPARE(w->size(), outer - QSize(2, 21));
    w->close();
}

QTEST_MAIN(TestOverview)
#include "tst_overview.moc"
