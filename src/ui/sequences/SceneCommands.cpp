#include "ui/sequences/SceneCommands.h"

#include "core/captions/Captions.h"
#include "core/sequences/SceneList.h"
#include "ui/common/Dialogs.h"
#include "ui/sequences/GenerateDialog.h"
#include "ui/sequences/SceneClipboard.h"

namespace scenecommands {

void Copy(const TSceneList &list, const TAsk &ask)
{
    const TCaptions &c = ask.Captions;
    const auto range =
        ask.Dialogs.askSceneRange(ask.Parent, c.CopyScenesTitle, c.CopyFromLabel, c.CopyToLabel,
                                  c.CancelButton, list.Count(), list.Current());
    if (range)
        SceneClipboard::Put(list.Range(range->first, range->second));
}

bool Paste(TSceneList &list, const TAsk &ask)
{
    const ReadResult<QList<TScene>> read = SceneClipboard::Take();
    if (!read.ok()) {
        ask.Dialogs.showMessage(
            ask.Parent,
            ask.Captions.PasteNoScenes.arg(read.problems.first().toString(ask.Captions)),
            TMessageKind::Warning);
        return false;
    }
    if (!list.InsertAfterCurrent(*read.value)) {
        ask.Dialogs.showMessage(ask.Parent,
                                ask.Captions.PasteTooMany.arg(list.Count()).arg(read.value->size()),
                                TMessageKind::Warning);
        return false;
    }
    return true;
}

bool SetFadeHold(TSceneList &list, const TAsk &ask)
{
    const TScene &shown = list.CurrentScene();
    const auto choice = ask.Dialogs.askFadeHold(ask.Parent, ask.Captions, list.Count(),
                                                list.Current(), shown.FadeStep, shown.HoldStep);
    return choice &&
           list.SetStepsOfRange(choice->From, choice->To, choice->FadeStep, choice->HoldStep);
}

bool Generate(TSceneList &list, const TAsk &ask)
{
    return GenerateScenesInto(list, ask.Dialogs, ask.Parent, ask.Captions);
}

} // namespace scenecommands
