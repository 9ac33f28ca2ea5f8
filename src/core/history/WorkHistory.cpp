#include "core/history/WorkHistory.h"

#include <QElapsedTimer>
#include <QUndoCommand>

#include <algorithm>

class TWorkHistory::Step : public QUndoCommand
{
public:
    Step(TWorkHistory &history, State before, State after, int page, QString key, qint64 at)
        : m_history(history), m_before(std::move(before)), m_after(std::move(after)), m_page(page),
          m_key(std::move(key)), m_at(at), m_generation(history.m_generation)
    {
    }

    int id() const override { return m_key.isEmpty() ? -1 : 1; }

    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = static_cast<const Step *>(other);
        if (next->m_key != m_key || next->m_page != m_page || next->m_generation != m_generation ||
            next->m_at - m_at > m_history.MergeWindowMs)
            return false;
        m_after = next->m_after;
        m_at = next->m_at;
        // A drag back to where it began leaves no step.
        setObsolete(SameContent(m_before.work, m_after.work));
        return true;
    }

    void undo() override { m_history.restore(m_before, m_page); }

    void redo() override
    {
        // Pushing runs redo once; the work is in that state already.
        if (m_pushed)
            m_history.restore(m_after, m_page);
        m_pushed = true;
    }

private:
    TWorkHistory &m_history;
    State m_before;
    State m_after;
    int m_page;
    QString m_key;
    qint64 m_at;
    int m_generation;
    bool m_pushed = false;
};

TWorkHistory::TWorkHistory(Work &work, TWorkView &view, QObject *parent)
    : QObject(parent), m_work(work), m_view(view), m_recorded{work, view}
{
    m_stack.setUndoLimit(UndoLimit);
    Clock = [] {
        static QElapsedTimer timer;
        if (!timer.isValid())
            timer.start();
        return timer.elapsed();
    };
    connect(&m_stack, &QUndoStack::cleanChanged, this, &TWorkHistory::cleanChanged);
    connect(&m_stack, &QUndoStack::canUndoChanged, this, &TWorkHistory::canUndoChanged);
    connect(&m_stack, &QUndoStack::canRedoChanged, this, &TWorkHistory::canRedoChanged);
}

TWorkHistory::~TWorkHistory()
{
    // The steps refer to this object; they go before it does.
    m_stack.disconnect(this);
    m_stack.clear();
}

bool TWorkHistory::SameContent(const Work &a, const Work &b)
{
    if (a.DeviceName != b.DeviceName || !(a.Basic == b.Basic) || a.Assign != b.Assign)
        return false;
    for (size_t k = 0; k < a.Sequences.size(); ++k)
        if (a.Sequences[k].Scenes() != b.Sequences[k].Scenes())
            return false;
    return true;
}

void TWorkHistory::Start(bool keepModified)
{
    const bool modified = keepModified && !m_stack.isClean();
    ++m_generation;
    m_stack.clear();
    // clear() leaves an empty stack as it is, unsaved mark included.
    if (modified)
        m_stack.resetClean();
    else
        m_stack.setClean();
    m_recorded = current();
}

namespace {

// Showing a scene writes the durations of its steps over stored ones that do not match (a
// file's): that is the program's doing, not an edit. Such a rewrite of a scene whose steps
// and everything else stay as they were is taken into `recorded` as it stands.
void TakeRewrittenDurations(Work &recorded, const Work &now)
{
    for (size_t k = 0; k < recorded.Sequences.size(); ++k) {
        const QList<TScene> &was = recorded.Sequences[k].Scenes();
        const QList<TScene> &is = now.Sequences[k].Scenes();
        for (qsizetype i = 1; i < std::min(was.size(), is.size()); ++i) {
            if (was[i] == is[i])
                continue;
            TScene rewritten = was[i];
            rewritten.FadeMs = is[i].FadeMs;
            rewritten.HoldMs = is[i].HoldMs;
            if (rewritten == is[i])
                recorded.Sequences[k].Scene(int(i)) = rewritten;
        }
    }
}

} // namespace

bool TWorkHistory::Record(int page, const QString &controlKey)
{
    if (m_applying)
        return false;
    TakeRewrittenDurations(m_recorded.work, m_work);
    if (SameContent(m_work, m_recorded.work)) {
        m_recorded = current(); // what an undo of the next step goes back to
        return false;
    }
    m_stack.push(new Step(*this, m_recorded, current(), page, controlKey, Clock()));
    m_recorded = current();
    return true;
}

bool TWorkHistory::Undo()
{
    if (!m_stack.canUndo())
        return false;
    ++m_generation;
    m_stack.undo();
    return true;
}

bool TWorkHistory::Redo()
{
    if (!m_stack.canRedo())
        return false;
    ++m_generation;
    m_stack.redo();
    return true;
}

void TWorkHistory::Settle()
{
    if (!m_applying)
        m_recorded = current();
}

void TWorkHistory::MarkClean()
{
    ++m_generation;
    m_stack.setClean();
}

void TWorkHistory::restore(const State &state, int page)
{
    m_applying = true;
    m_work = state.work;
    m_view = state.view;
    Q_EMIT WorkRestored(page);
    m_applying = false;
    // Showing the work may settle a value (a hold step 0 gets its 25 ms); that is the state
    // the next step starts from.
    m_recorded = current();
}
