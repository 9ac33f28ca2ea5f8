#include "ui/preview/PlaybackView.h"

#include "core/sequences/Playback.h"
#include "ui/preview/VL60_Graphics.h"

#include <QLabel>

void ShowPlaybackView(const TPlaybackView &view, TVL60_Graphic *picture, QLabel *label,
                      const TCaptions &captions, int speed)
{
    if (view.ColoursChanged && picture) {
        picture->SetUpperColour(view.Upper);
        picture->SetLowerColour(view.Lower);
        picture->SetWhiteColour(view.White);
    }
    if (view.LabelChanged && label) {
        if (view.LabelVisible) {
            QString text = PlayingSceneText(captions, view.LabelScene, view.LabelCount);
            if (speed != 1)
                text += QStringLiteral(" \u00d7") + QString::number(speed);
            label->setText(text);
            label->adjustSize();
        }
        label->setVisible(view.LabelVisible);
    }
}
