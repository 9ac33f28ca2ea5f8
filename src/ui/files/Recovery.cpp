#include "ui/files/Recovery.h"

#include "core/captions/Captions.h"
#include "ui/common/Dialogs.h"
#include "ui/files/Document.h"

#include <QCoreApplication>
#include <QDir>

#include <utility>

TRecovery::TRecovery(TDocument &document, TDocumentHost &host, TDialogs &dialogs,
                     const QString &folder, QObject *parent)
    : QObject(parent), m_document(document), m_host(host), m_dialogs(dialogs),
      m_store(folder, QCoreApplication::applicationPid())
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(DelayMs);
    connect(&m_timer, &QTimer::timeout, this, &TRecovery::writeDue);
    // One thread: writes and removals happen in the order they were asked for.
    m_worker.setMaxThreadCount(1);
    connect(&m_document, &TDocument::workChanged, this, &TRecovery::changed);
    connect(&m_document, &TDocument::cleanChanged, this, &TRecovery::cleanChanged);
}

TRecovery::~TRecovery()
{
    m_worker.waitForDone();
    if (!m_keep) {
        m_store.remove();
        if (m_adopted)
            RecoveryStore::discard(*m_adopted);
    }
}

void TRecovery::run(std::function<void()> task)
{
    m_worker.start(std::move(task));
}

void TRecovery::flush()
{
    m_worker.waitForDone();
    // What the writes came to is said now, not at some later turn of the event loop.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void TRecovery::changed()
{
    if (!m_document.isClean() && !m_timer.isActive())
        m_timer.start();
}

void TRecovery::cleanChanged(bool clean)
{
    if (!clean) {
        changed();
        return;
    }
    // Saved, or replaced by a fresh or opened work: nothing is left to recover, also of a
    // restored copy whose first write here failed.
    m_timer.stop();
    run([store = m_store, adopted = std::exchange(m_adopted, std::nullopt)] {
        store.remove();
        if (adopted)
            RecoveryStore::discard(*adopted);
    });
    setUnprotected(false);
}

void TRecovery::writeDue()
{
    m_timer.stop();
    if (!m_document.isClean())
        writeCopy();
}

void TRecovery::writeCopy(const std::optional<RecoveryCopy> &adopted)
{
    // The work is copied here, on the interface's thread; the worker only reads its copy.
    if (adopted)
        m_adopted = adopted;
    run([this, store = m_store, work = m_document.work(), file = m_document.fileName(),
         when = QDateTime::currentDateTime(), adopted = m_adopted] {
        const auto problem = store.write(work, file, when);
        if (!problem && adopted)
            RecoveryStore::discard(*adopted);
        // The answer goes to the interface's thread; after the editor has gone, nowhere.
        QMetaObject::invokeMethod(
            this, [this, problem, gone = !problem && adopted] { written(problem, gone); },
            Qt::QueuedConnection);
    });
}

void TRecovery::written(const std::optional<FileProblem> &problem, bool adoptedGone)
{
    if (adoptedGone)
        m_adopted.reset();
    // A write that was already on its way when the work was saved says nothing any more.
    if (m_document.isClean())
        return;
    const TCaptions &captions = m_host.captions();
    const QString folder = QDir::toNativeSeparators(m_store.folder());
    if (problem && !m_unprotected) {
        setUnprotected(true);
        m_dialogs.showMessage(
            m_host.dialogParent(),
            fillIn(captions.RecoveryCannotWrite, {folder, problem->messageIn(captions)}),
            TMessageKind::Warning);
    } else if (!problem && m_unprotected) {
        setUnprotected(false);
        m_dialogs.showMessage(m_host.dialogParent(), fillIn(captions.RecoveryWorksAgain, {folder}),
                              TMessageKind::Information);
    }
}

void TRecovery::setUnprotected(bool unprotected)
{
    if (m_unprotected == unprotected)
        return;
    m_unprotected = unprotected;
    Q_EMIT unprotectedChanged(unprotected);
}

void TRecovery::writeNow()
{
    writeDue();
    flush();
}

void TRecovery::endKeepingCopy()
{
    m_keep = true;
    writeNow();
}

void TRecovery::offer()
{
    const TCaptions &captions = m_host.captions();
    QWidget *parent = m_host.dialogParent();
    m_store.removeStaleTemporaries();
    const QList<RecoveryCopy> copies = m_store.leftBehind();
    for (const RecoveryCopy &copy : copies) {
        ReadResult<Work> read = RecoveryStore::read(copy, m_host.devices());
        if (!read.ok()) {
            m_dialogs.showMessage(
                parent,
                fillIn(captions.RecoveryDamaged,
                       {QDir::toNativeSeparators(RecoveryStore::damagedPath(copy.WorkPath))}),
                TMessageKind::Warning);
            continue;
        }
        const QString from = copy.Note.FileName.isEmpty()
                                 ? captions.RecoveryNewWork
                                 : QDir::toNativeSeparators(copy.Note.FileName);
        const QString when = copy.Note.Written.toLocalTime().toString(captions.ReportDateFormat);
        switch (m_dialogs.askRecovery(parent, fillIn(captions.RecoveryQuestion, {from, when}),
                                      {captions.RestoreButton, captions.DiscardButton})) {
        case TRecoveryChoice::Restore:
            if (m_document.restoreWork(std::move(*read.value), copy.Note.FileName)) {
                m_timer.stop();
                writeCopy(copy);
            }
            return;
        case TRecoveryChoice::Discard:
            RecoveryStore::discard(copy);
            break;
        case TRecoveryChoice::Unanswered:
            return;
        }
    }
}
