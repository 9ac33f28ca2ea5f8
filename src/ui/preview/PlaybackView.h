#pragma once

struct TCaptions;
struct TPlaybackView;
class QLabel;
class TVL60_Graphic;

// Shows what Play or a playback tick gives on a page: repaints the picture only when its
// colours changed and sets the playing-scene label only when it changed, so a hold costs
// nothing but the tick itself. A speed other than 1 ends the label, e.g. "… ×10".
void ShowPlaybackView(const TPlaybackView &view, TVL60_Graphic *picture, QLabel *label,
                      const TCaptions &captions, int speed = 1);
