#pragma once

#include "core/sequences/Scene.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// Which millisecond field StepTime writes.
enum class TPhase : uint8_t
{
    Fade = 0,
    Hold = 1,
};

// The scene of a fresh page: black, fade step 0, hold step 1 (25 ms), all bars.
TScene FreshScene();

// Sets FadeMs and HoldMs from the scene's steps, as the import does (low byte of each step).
void SetDurationsFromSteps(TScene &scene);

// The scene list of one sequence: element 0 is the all-zero start record, elements 1 … N are
// the scenes, 1 ≤ N ≤ MaxScenes, and one scene k is current. The selector of the page lists
// "1" … "N" (SelectorItems) and shows the current number (SelectorText).
class TSceneList
{
public:
    static constexpr int MaxScenes = 100;

    // A fresh list: start record and FreshScene() as scene 1, which is current.
    TSceneList();

    int Count() const { return int(m_scenes.size()) - 1; }
    int Current() const { return m_current; }

    // Start record included; index n is scene n.
    const QList<TScene> &Scenes() const { return m_scenes; }

    // Scene n, 1 ≤ n ≤ Count(). The start record is never handed out for writing.
    const TScene &Scene(int n) const;
    TScene &Scene(int n);
    const TScene &CurrentScene() const { return Scene(m_current); }
    TScene &CurrentScene() { return Scene(m_current); }

    QStringList SelectorItems() const;
    QString SelectorText() const { return QString::number(m_current); }

    // The list operations of the page's buttons. Each returns whether the page must refresh
    // (show the current scene anew).
    bool Add();    // appends a black scene with the last scene's steps and range; makes it current
    bool Insert(); // duplicates the current scene behind it; current stays, returns false
    // Removes the current scene (the only one gives way to a scene of all zeros); the last
    // scene becomes current; always true.
    bool Delete();
    bool SceneUp();        // to scene k+1, nothing at the last scene
    bool SceneDown();      // to scene k−1, nothing at scene 1
    bool GotoScene(int n); // n outside 1 … N changes nothing and returns false

    // What the selector's edit text selects: empty text counts as "1"; any text that is not
    // one of the listed numbers changes nothing and returns false.
    bool SelectByText(const QString &text);

    // Inserted scenes and Add are refused at MaxScenes.
    bool CanAdd() const { return Count() < MaxScenes; }

    // --- operations of the Edit menu; each returns whether the list changed
    // The current scene swaps places with its neighbour and stays current; nothing happens at
    // the first (earlier) or last (later) scene.
    bool MoveCurrentEarlier();
    bool MoveCurrentLater();
    // Every scene takes the current scene's fade and hold steps and their durations. A hold
    // step of 0 (no valid hold time) is given out as step 1, as the page shows it.
    bool ApplyStepsToAll();
    // Scenes from … to (both included, either order, clamped to 1 … N) take the fade and hold
    // steps and their durations; a hold step of 0 is given out as step 1.
    bool SetStepsOfRange(int from, int to, int32_t fadeStep, int32_t holdStep);
    // The scenes go in behind the current scene, and the first of them becomes current.
    // Nothing is inserted when there are none or when the list would exceed MaxScenes.
    bool InsertAfterCurrent(const QList<TScene> &scenes);
    // Scenes from … to (both included, either order); numbers are clamped to 1 … N.
    QList<TScene> Range(int from, int to) const;

    // Builds the list anew: start record, then the given scenes; scene 1 becomes current.
    // No scenes gives one FreshScene(); scenes beyond MaxScenes are dropped, and the result
    // is false then. The scenes are taken as they are (FadeMs/HoldMs untouched).
    bool ReplaceScenes(const QList<TScene> &scenes);

    // Back to the fresh list.
    void Reset();

    // Writes the duration of step into FadeMs or HoldMs of the current scene and returns the
    // page's text of the step. A hold step of 0 writes the duration of step 1.
    QString StepTime(TPhase phase, uint8_t step);

    bool operator==(const TSceneList &) const = default;

private:
    QList<TScene> m_scenes;
    int m_current = 1;
};
