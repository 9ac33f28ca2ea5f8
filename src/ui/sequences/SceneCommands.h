#pragma once

class QWidget;
class TDialogs;
class TSceneList;
struct TCaptions;

// The Edit menu's operations on a sequence's scenes that ask the user first. They return true
// when the list changed; the caller then shows the list anew and records the step.
namespace scenecommands {

// Where the questions appear and in which language.
struct TAsk
{
    QWidget *Parent;
    TDialogs &Dialogs;
    const TCaptions &Captions;
};

// A range of scenes onto the clipboard.
void Copy(const TSceneList &list, const TAsk &ask);
// The clipboard's scenes behind the current one; says why when there are none or too many.
bool Paste(TSceneList &list, const TAsk &ask);
// Fade and hold typed as times, for a range of scenes.
bool SetFadeHold(TSceneList &list, const TAsk &ask);
// Scenes made by the generate dialog in place of the list.
bool Generate(TSceneList &list, const TAsk &ask);

} // namespace scenecommands
