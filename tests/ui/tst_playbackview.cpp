// What a page shows of a playback: the picture and the playing-scene label, changed only when
// the playback says they changed.

#include "core/captions/Captions.h"
#include "core/preview/VL60Geometry.h"
#include "core/sequences/Playback.h"
#include "ui/preview/PlaybackView.h"
#include "ui/preview/VL60_Graphics.h"

#include <QLabel>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestPlaybackView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsAPlaybackOnPictureAndLabel();
};

void TestPlaybackView::showsAPlaybackOnPictureAndLabel()
{
    QWidget page;
    auto *picture = new TVL60_Graphic(&page);
    auto *label = new QLabel(&page);
    label->hide();
    const TCaptions captions = captionsFor(u"Deutsch"_s);

    TScene scene;
    scene.RedUpper = 254;
    scene.BlueLower = 127;
    scene.White = 60;
    scene.FadeMs = 0;
    scene.HoldMs = 50;
    TSceneList list;
    list.ReplaceScenes({scene, scene});

    TPlayback playback;
    ShowPlaybackView(playback.Play(list), picture, label, captions);
    QCOMPARE(picture->Image().pixel(vl60::UpperCurved[0].Seed), qRgb(0, 0, 0));
    QCOMPARE(picture->Image().pixel(vl60::LowerCurved[0].Seed), qRgb(0, 0, 0));
    QVERIFY(label->isHidden());

    ShowPlaybackView(playback.Tick(), picture, label, captions);
    QCOMPARE(picture->Image().pixel(vl60::UpperCurved[0].Seed), qRgb(254, 0, 0));
    QCOMPARE(picture->Image().pixel(vl60::LowerCurved[2].Seed), qRgb(0, 0, 127));
    QCOMPARE(picture->Image().pixel(vl60::Dots[3]), qRgb(60, 60, 60));
    QVERIFY(!label->isHidden());
    QCOMPARE(label->text(), u"Es läuft Szene 1 von 2 ..."_s);
    QVERIFY(label->width() >= label->sizeHint().width());

    // A hold tick touches neither: what someone else put there stays.
    picture->SetUpperColour(0x00ff00);
    label->setText(u"x"_s);
    ShowPlaybackView(playback.Tick(), picture, label, captions);
    QCOMPARE(picture->Image().pixel(vl60::UpperCurved[0].Seed), qRgb(0, 255, 0));
    QCOMPARE(label->text(), u"x"_s);

    // The hold ends; the fade into scene 2 sets the label anew.
    ShowPlaybackView(playback.Tick(), picture, label, captions);
    ShowPlaybackView(playback.Tick(), picture, label, captions);
    QCOMPARE(label->text(), u"Es läuft Szene 2 von 2 ..."_s);
}

QTEST_MAIN(TestPlaybackView)
#include "tst_playbackview.moc"
