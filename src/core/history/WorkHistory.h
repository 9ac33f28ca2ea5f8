#pragma once

#include "core/work/Work.h"
#include "core/work/WorkView.h"

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>

// The undo history of the work. Views edit the work directly and then call Record; a change
// of the work's content since the last recorded state becomes one undo step that holds the work
// before and after (cheap: the scene lists are shared until written). Steps and the saved mark
// follow the work's content alone. Which scene each list shows and what the pages show beside
// the work (TWorkView) are not content, but they travel with the steps, so an undo shows what
// it undid.
class TWorkHistory : public QObject
{
    Q_OBJECT

public:
    static constexpr int UndoLimit = 1000;
    // Changes of one control closer together than this are one step (a drag, a held key,
    // typing into an edit box).
    static constexpr qint64 DefaultMergeWindowMs = 2000;

    TWorkHistory(Work &work, TWorkView &view, QObject *parent = nullptr);
    ~TWorkHistory() override;

    // Everything but the shown scenes: device, basic settings, assignment, the scenes.
    static bool SameContent(const Work &a, const Work &b);

    // A fresh history of the work as it stands, clean. keepModified: the work stays marked as
    // unsaved if it was (a device change must not make unsaved scenes look saved).
    void Start(bool keepModified = false);

    // After an edit on `page` (-1 basic settings, 0 … 2 a sequence). A content change becomes
    // one step; consecutive changes with the same non-empty controlKey within the merge window
    // join the step before. No change only notes the shown scenes. Returns whether the content
    // had changed. Ignored while a step is being applied.
    bool Record(int page, const QString &controlKey = QString());

    bool Undo();
    bool Redo();
    bool CanUndo() const { return m_stack.canUndo(); }
    bool CanRedo() const { return m_stack.canRedo(); }
    int Steps() const { return m_stack.count(); }

    // The program itself settled values of the work (an export writes hold step 0 as 1): no
    // step of the user's, but the next step starts from here.
    void Settle();

    // The work was saved: this state is clean.
    void MarkClean();
    bool IsClean() const { return m_stack.isClean(); }
    bool Applying() const { return m_applying; }

    QUndoStack &Stack() { return m_stack; }

    // Milliseconds of a steady clock; tests replace it.
    std::function<qint64()> Clock;
    qint64 MergeWindowMs = DefaultMergeWindowMs;

Q_SIGNALS:
    // An undo or redo replaced the work; `page` is where the step was made.
    void WorkRestored(int page);
    void cleanChanged(bool clean);
    void canUndoChanged(bool can);
    void canRedoChanged(bool can);

private:
    class Step;
    struct State
    {
        Work work;
        TWorkView view;
    };
    State current() const { return {m_work, m_view}; }
    void restore(const State &state, int page);

    Work &m_work;
    TWorkView &m_view;
    State m_recorded; // the state the last step ends in, shown as at the last Record
    QUndoStack m_stack;
    int m_generation = 0; // a step merges only with one made in the same generation
    bool m_applying = false;
};
