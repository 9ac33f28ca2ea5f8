#pragma once

#include "core/recovery/RecoveryStore.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <functional>
#include <optional>

class TDialogs;
class TDocument;
class TDocumentHost;

// The recovery copy of the document's unsaved work. While the work differs from what was last
// opened or saved, a copy is written at most DelayMs after a change: the timer starts at the
// first change and is not restarted by the ones that follow, so a stream of slider ticks is
// one write, and a steady stream still gets written. The writing runs on a worker thread, one
// write or removal after another in the order asked, so a slow disk never holds up the
// interface. The copy goes when the work is saved or replaced, and when the program ends on
// the user's command (the user was asked about unsaved work then). At start-up, the copies of
// editors that have gone are offered back.
//
// A copy that cannot be written is said once through the dialogs, with the folder and why, and
// the work counts as unprotected (the window's title shows it) until a copy is written again,
// which is said too, or until the work is saved or given up. Every change tries again.
class TRecovery : public QObject
{
    Q_OBJECT

public:
    static constexpr int DelayMs = 2000;

    TRecovery(TDocument &document, TDocumentHost &host, TDialogs &dialogs, const QString &folder,
              QObject *parent = nullptr);
    // Waits for the writes asked for; removes the copy unless endKeepingCopy was called.
    ~TRecovery() override;

    const RecoveryStore &store() const { return m_store; }
    // Whether the last copy of unsaved work could not be written.
    bool unprotected() const { return m_unprotected; }

    // After start-up, with the main window shown: each copy left behind, newest first, is read
    // whole and offered. Restore makes its work the document's (and it becomes this editor's
    // copy); Discard deletes it and the next one is offered. A damaged copy is said so and put
    // aside. Copies not offered after a Restore wait for the next start.
    void offer();

    // Writes the copy of unsaved work now and returns when it is on the disk (the session
    // ends, or the program is about to end).
    void writeNow();
    // The program ends without asking: the copy of unsaved work is written and kept for the
    // next start.
    void endKeepingCopy();

    // Whether a change waits for its write, and that write, as the timer runs it.
    bool writePending() const { return m_timer.isActive(); }
    void writeDue();
    // Returns when every write and removal asked for so far is done.
    void flush();

Q_SIGNALS:
    void unprotectedChanged(bool unprotected);

private:
    void changed();
    // On the interface's thread, after each write: what it came to.
    void written(const std::optional<FileProblem> &problem, bool adoptedGone);
    void setUnprotected(bool unprotected);
    void cleanChanged(bool clean);
    // Writes the copy of the work as it stands; a copy adopted from another editor goes once
    // this one is on the disk.
    void writeCopy(const std::optional<RecoveryCopy> &adopted = std::nullopt);
    void run(std::function<void()> task);

    TDocument &m_document;
    TDocumentHost &m_host;
    TDialogs &m_dialogs;
    RecoveryStore m_store;
    QTimer m_timer;
    QThreadPool m_worker;
    bool m_keep = false;
    bool m_unprotected = false;
    // The copy of another editor whose work this one restored; it goes once this editor's own
    // copy is written, or when the work is saved or given up, whatever came first.
    std::optional<RecoveryCopy> m_adopted;
};
