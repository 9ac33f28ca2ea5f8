#pragma once

#include "core/io/FileProblem.h"
#include "core/sequences/Scene.h"

#include <QList>

// Scenes on the desktop's clipboard: plain text, one line per scene with the 13 scene values
// of the project file, so any text editor can read and change them; and the same lines under
// a type of our own, so that a copy of ours is recognised as scenes.
namespace SceneClipboard {

void Put(const QList<TScene> &scenes);
// The scenes on the clipboard (ours first, else any text), or why there are none.
ReadResult<QList<TScene>> Take();

} // namespace SceneClipboard
