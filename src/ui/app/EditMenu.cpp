// The Edit menu of the main window: undo and redo of the work, the scene clipboard and the
// scene operations; and what keeps unsaved work from being lost.
#include "ui/common/Dialogs.h"
#include "ui/app/Lumetrytool.h"
#include "ui/basic/Basic_frm.h"
#include "core/files/ProjectFile.h"
#include "core/history/WorkHistory.h"
#include "ui/sequences/TabFrame.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTabBar>

namespace {

// Our own clipboard form: the same scene lines as the plain text, marked as scenes.
const QString SceneMimeType = QStringLiteral("application/x-lumetry-scenes");

QAction *editAction(QMenu *menu, const char *name, const QString &text)
{
    QAction *action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    return action;
}

} // namespace

void TFrm_VX_Lum::buildEditMenu()
{
    History = new TWorkHistory(CurrentWork, this);
    connect(History, &TWorkHistory::WorkRestored, this, &TFrm_VX_Lum::showRestoredWork);
    connect(History, &TWorkHistory::cleanChanged, this, &TFrm_VX_Lum::updateTitle);
    connect(History, &TWorkHistory::canUndoChanged, this, &TFrm_VX_Lum::updateEditActions);
    connect(History, &TWorkHistory::canRedoChanged, this, &TFrm_VX_Lum::updateEditActions);

    mnuEdit = new QMenu(menuBar());
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuUndo = editAction(mnuEdit, "mnuUndo", QStringLiteral("Undo"));
    mnuRedo = editAction(mnuEdit, "mnuRedo", QStringLiteral("Redo"));
    mnuEdit->addSeparator();
    mnuCopyScenes = editAction(mnuEdit, "mnuCopyScenes", QStringLiteral("Copy scenes"));
    mnuPasteScenes = editAction(mnuEdit, "mnuPasteScenes", QStringLiteral("Paste scenes"));
    mnuEdit->addSeparator();
    mnuSceneEarlier = editAction(mnuEdit, "mnuSceneEarlier", QStringLiteral("Move scene earlier"));
    mnuSceneLater = editAction(mnuEdit, "mnuSceneLater", QStringLiteral("Move scene later"));
    mnuApplyFadeHold = editAction(mnuEdit, "mnuApplyFadeHold",
                                  QStringLiteral("Apply fade and hold to all scenes"));

    // In an edit box the box itself takes these keys first (Qt's shortcut override), so
    // Ctrl+Z, Ctrl+C and Ctrl+V act on its text there.
    mnuUndo->setShortcuts(QKeySequence::Undo);
    mnuRedo->setShortcuts(QKeySequence::Redo);
    mnuCopyScenes->setShortcuts(QKeySequence::Copy);
    mnuPasteScenes->setShortcuts(QKeySequence::Paste);

    connect(mnuUndo, &QAction::triggered, this, &TFrm_VX_Lum::mnuUndoClick);
    connect(mnuRedo, &QAction::triggered, this, &TFrm_VX_Lum::mnuRedoClick);
    connect(mnuCopyScenes, &QAction::triggered, this, &TFrm_VX_Lum::mnuCopyScenesClick);
    connect(mnuPasteScenes, &QAction::triggered, this, &TFrm_VX_Lum::mnuPasteScenesClick);
    connect(mnuSceneEarlier, &QAction::triggered, this, &TFrm_VX_Lum::mnuSceneEarlierClick);
    connect(mnuSceneLater, &QAction::triggered, this, &TFrm_VX_Lum::mnuSceneLaterClick);
    connect(mnuApplyFadeHold, &QAction::triggered, this, &TFrm_VX_Lum::mnuApplyFadeHoldClick);
    updateEditActions();
}

void TFrm_VX_Lum::updateEditActions()
{
    if (!mnuEdit)
        return;
    mnuUndo->setEnabled(m_editingEnabled && History->CanUndo());
    mnuRedo->setEnabled(m_editingEnabled && History->CanRedo());
    const bool scenes = currentSequencePage() != nullptr;
    mnuCopyScenes->setEnabled(scenes);
    for (QAction *a : {mnuPasteScenes, mnuSceneEarlier, mnuSceneLater, mnuApplyFadeHold})
        a->setEnabled(scenes && m_editingEnabled);
}

void TFrm_VX_Lum::EnableEditing(bool on)
{
    m_editingEnabled = on;
    updateEditActions();
}

void TFrm_VX_Lum::updateTitle()
{
    const QString title = QStringLiteral("Halvor Vantix Lumetry Tool");
    setWindowTitle(History->IsClean() ? title : title + QStringLiteral(" *"));
}

void TFrm_VX_Lum::startHistory(bool keepModified)
{
    History->Start(keepModified);
    updateTitle();
    updateEditActions();
}

void TFrm_VX_Lum::RecordEdit(int page, const QString &controlKey)
{
    // A control's changes continue one another only on the same scene.
    QString key = controlKey;
    if (!key.isEmpty() && page >= 0)
        key += u'@' + QString::number(CurrentWork.Sequences[size_t(page)].Current());
    History->Record(page, key);
}

void TFrm_VX_Lum::showRestoredWork(int page)
{
    BasicFrame->ShowWork();
    for (TFrame1 *frame : SequenceFrames)
        frame->ApplyImportedSequence();
    ShowAssignmentPanels();
    const int tab = page + 1;
    if (tab >= 0 && tab < pgc1->count() && (pgc1->isVisibleTo(this) || tab == 0)) {
        if (pgc1->currentIndex() != tab)
            pgc1->setCurrentIndex(tab); // runs pgc1Change
        else
            pgc1Change(tab);
    }
}

TFrame1 *TFrm_VX_Lum::currentSequencePage() const
{
    if (!pgc1 || SequenceIndex < 0 || SequenceIndex > 2 || !pgc1->isVisibleTo(this))
        return nullptr;
    return SequenceFrames[size_t(SequenceIndex)];
}

void TFrm_VX_Lum::mnuUndoClick()
{
    if (m_editingEnabled)
        History->Undo();
}

void TFrm_VX_Lum::mnuRedoClick()
{
    if (m_editingEnabled)
        History->Redo();
}

void TFrm_VX_Lum::mnuCopyScenesClick()
{
    TFrame1 *page = currentSequencePage();
    if (!page)
        return;
    const TSceneList &list = page->Scenes();
    const auto range = m_dialogs->askSceneRange(
        this, Captions.CopyScenesTitle, Captions.CopyFromLabel, Captions.CopyToLabel,
        Captions.CancelButton, list.Count(), list.Current());
    if (!range)
        return;
    const QString text = SceneLinesText(list.Range(range->first, range->second));
    auto *mime = new QMimeData;
    mime->setText(text);
    mime->setData(SceneMimeType, text.toLatin1());
    QGuiApplication::clipboard()->setMimeData(mime);
}

void TFrm_VX_Lum::mnuPasteScenesClick()
{
    TFrame1 *page = currentSequencePage();
    if (!page || !m_editingEnabled)
        return;
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    QString text;
    if (mime && mime->hasFormat(SceneMimeType))
        text = QString::fromLatin1(mime->data(SceneMimeType));
    else if (mime && mime->hasText())
        text = mime->text();
    const ReadResult<QList<TScene>> read = ReadSceneLines(text);
    if (!read.ok()) {
        m_dialogs->showMessage(
            this, Captions.PasteNoScenes.arg(read.problems.first().toString(Captions)));
        return;
    }
    TSceneList &list = page->Scenes();
    if (!list.InsertAfterCurrent(*read.value)) {
        m_dialogs->showMessage(this,
                               Captions.PasteTooMany.arg(list.Count()).arg(read.value->size()));
        return;
    }
    sceneOperationDone(page);
}

void TFrm_VX_Lum::mnuSceneEarlierClick()
{
    TFrame1 *page = currentSequencePage();
    if (page && m_editingEnabled && page->Scenes().MoveCurrentEarlier())
        sceneOperationDone(page);
}

void TFrm_VX_Lum::mnuSceneLaterClick()
{
    TFrame1 *page = currentSequencePage();
    if (page && m_editingEnabled && page->Scenes().MoveCurrentLater())
        sceneOperationDone(page);
}

void TFrm_VX_Lum::mnuApplyFadeHoldClick()
{
    TFrame1 *page = currentSequencePage();
    if (page && m_editingEnabled && page->Scenes().ApplyStepsToAll())
        sceneOperationDone(page);
}

void TFrm_VX_Lum::sceneOperationDone(TFrame1 *page)
{
    page->ApplyImportedSequence(); // the list anew, its current scene shown
    RecordEdit(page->Index());
}

bool TFrm_VX_Lum::AskSaveChanges()
{
    if (History->IsClean())
        return true;
    switch (m_dialogs->askSaveChanges(
        this, Captions.SaveChanges,
        {Captions.SaveButton, Captions.DiscardButton, Captions.CancelButton})) {
    case TSaveChoice::Save:
        return SaveWork(); // a cancelled or failed save loses nothing either
    case TSaveChoice::Discard:
        return true;
    case TSaveChoice::Cancel:
        break;
    }
    return false;
}
