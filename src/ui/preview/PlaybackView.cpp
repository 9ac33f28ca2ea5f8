#include "ui/preview/PlaybackView.h"

#include "ui/preview/VL60_Graphics.h"
#include "core/sequences/Playback.h"

#include <QLabel>

void ShowPlaybackView(const TPlaybackView &view, TVL60_Graphic *picture, QLabel *label,
                      const TCaptions &captions)
{
    if (view.ColoursChanged && picture) {
        picture->SetUpperColour(view.Upper);
        picture->SetLowerColour(view.Lower);
        picture->SetWhiteColour(view.White);
    }
    if (view.LabelChanged && label) {
        if (view.LabelVisible) {
            label->setText(PlayingSceneText(captions, view.LabelScene, view.LabelCount));
            label->adjustSize();
        }
        label->setVisible(view.LabelVisible);
    }
}
