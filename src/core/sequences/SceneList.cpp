#include "core/sequences/SceneList.h"

#include "core/sequences/TimeScale.h"

#include <QtGlobal>
#include <algorithm>

TScene FreshScene()
{
    TScene scene;
    scene.HoldStep = 1;
    scene.HoldMs = StepDuration(1);
    return scene;
}

void SetDurationsFromSteps(TScene &scene)
{
    scene.FadeMs = StepDuration(scene.FadeStep & 0xFF);
    scene.HoldMs = HoldDuration(scene.HoldStep & 0xFF);
}

TSceneList::TSceneList()
{
    Reset();
}

// A wrong number is a programming error; even then the start record stays untouched.
const TScene &TSceneList::Scene(int n) const
{
    Q_ASSERT(n >= 1 && n <= Count());
    return m_scenes[std::clamp(n, 1, Count())];
}

TScene &TSceneList::Scene(int n)
{
    Q_ASSERT(n >= 1 && n <= Count());
    return m_scenes[std::clamp(n, 1, Count())];
}

QStringList TSceneList::SelectorItems() const
{
    QStringList items;
    items.reserve(Count());
    for (int n = 1; n <= Count(); ++n)
        items.append(QString::number(n));
    return items;
}

bool TSceneList::Add()
{
    if (!CanAdd())
        return false;
    const TScene &last = m_scenes.constLast();
    TScene scene;
    scene.FadeStep = last.FadeStep;
    scene.HoldStep = last.HoldStep;
    scene.ColourRange = last.ColourRange;
    SetDurationsFromSteps(scene);
    m_scenes.append(scene);
    m_current = Count();
    return true;
}

bool TSceneList::Insert()
{
    if (!CanAdd())
        return false;
    const TScene copy = m_scenes[m_current];
    m_scenes.insert(m_current + 1, copy);
    return false;
}

bool TSceneList::Delete()
{
    m_scenes.removeAt(m_current);
    // The only scene gives way to one of all zeros, hold step 0 included: the page, which
    // shows the new scene at once, shows that step as 1 and gives it the 25 ms of step 1, and
    // the export writes it as 1.
    if (Count() == 0)
        m_scenes.append(TScene{});
    m_current = Count();
    return true;
}

bool TSceneList::SceneUp()
{
    if (m_current >= Count())
        return false;
    ++m_current;
    return true;
}

bool TSceneList::SceneDown()
{
    if (m_current <= 1)
        return false;
    --m_current;
    return true;
}

bool TSceneList::GotoScene(int n)
{
    if (n < 1 || n > Count())
        return false;
    m_current = n;
    return true;
}

bool TSceneList::MoveCurrentEarlier()
{
    if (m_current <= 1)
        return false;
    m_scenes.swapItemsAt(m_current, m_current - 1);
    --m_current;
    return true;
}

bool TSceneList::MoveCurrentLater()
{
    if (m_current >= Count())
        return false;
    m_scenes.swapItemsAt(m_current, m_current + 1);
    ++m_current;
    return true;
}

bool TSceneList::SetStepsOfRange(int from, int to, int32_t fadeStep, int32_t holdStep)
{
    const int first = std::clamp(std::min(from, to), 1, Count());
    const int last = std::clamp(std::max(from, to), 1, Count());
    const int32_t hold = holdStep == 0 ? 1 : holdStep;
    bool changed = false;
    for (int n = first; n <= last; ++n) {
        TScene &s = m_scenes[n];
        const TScene before = s;
        s.FadeStep = fadeStep;
        s.HoldStep = hold;
        s.FadeMs = StepDuration(fadeStep);
        s.HoldMs = StepDuration(hold);
        changed = changed || !(s == before);
    }
    return changed;
}

bool TSceneList::ApplyStepsToAll()
{
    TScene steps = CurrentScene();
    if (steps.HoldStep == 0) {
        steps.HoldStep = 1;
        steps.HoldMs = HoldDuration(1);
    }
    bool changed = false;
    for (int n = 1; n <= Count(); ++n) {
        const TScene &s = m_scenes.at(n);
        if (s.FadeStep == steps.FadeStep && s.HoldStep == steps.HoldStep &&
            s.FadeMs == steps.FadeMs && s.HoldMs == steps.HoldMs)
            continue;
        TScene &target = m_scenes[n];
        target.FadeStep = steps.FadeStep;
        target.HoldStep = steps.HoldStep;
        target.FadeMs = steps.FadeMs;
        target.HoldMs = steps.HoldMs;
        changed = true;
    }
    return changed;
}

bool TSceneList::InsertAfterCurrent(const QList<TScene> &scenes)
{
    if (scenes.isEmpty() || Count() + scenes.size() > MaxScenes)
        return false;
    // Built aside and swapped in, so the list never holds a half-done insertion.
    QList<TScene> result;
    result.reserve(m_scenes.size() + scenes.size());
    result.append(m_scenes.first(m_current + 1));
    result.append(scenes);
    result.append(m_scenes.sliced(m_current + 1));
    m_scenes.swap(result);
    ++m_current;
    return true;
}

QList<TScene> TSceneList::Range(int from, int to) const
{
    from = std::clamp(from, 1, Count());
    to = std::clamp(to, 1, Count());
    if (from > to)
        std::swap(from, to);
    return m_scenes.sliced(from, to - from + 1);
}

bool TSceneList::SelectByText(const QString &text)
{
    if (text.isEmpty())
        return GotoScene(1);
    const int index = int(SelectorItems().indexOf(text));
    return index >= 0 && GotoScene(index + 1);
}

bool TSceneList::ReplaceScenes(const QList<TScene> &scenes)
{
    const bool all = scenes.size() <= MaxScenes;
    m_scenes.clear();
    m_scenes.append(TScene{});
    m_scenes.append(scenes.first(qMin(scenes.size(), qsizetype(MaxScenes))));
    if (Count() == 0)
        m_scenes.append(FreshScene());
    m_current = 1;
    return all;
}

void TSceneList::Reset()
{
    m_scenes = {TScene{}, FreshScene()};
    m_current = 1;
}

QString TSceneList::StepTime(TPhase phase, uint8_t step)
{
    TScene &scene = CurrentScene();
    if (phase == TPhase::Fade)
        scene.FadeMs = StepDuration(step);
    else
        scene.HoldMs = HoldDuration(step);
    return StepTimeText(step);
}
