// The main window's menus: the command table, and what each entry does and when it may.

#include "core/config/ConfigFile.h"
#include "core/history/WorkHistory.h"
#include "core/plan/KeptPlace.h"
#include "ui/app/Commands.h"
#include "ui/app/Info.h"
#include "ui/app/Lumetrytool.h"
#include "ui/files/CompareWindow.h"
#include "ui/plan/NightPlanWindow.h"
#include "ui/sequences/GenerateDialog.h"
#include "ui/sequences/SceneCommands.h"
#include "ui/sequences/TabFrame.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTabBar>

namespace commands {

const std::vector<TCommand> &MainMenu()
{
    using C = TCaptions;
    using W = TFrm_VX_Lum;
    using enum TShape;
    using enum TLock;
    using enum TNeed;
    using Key = QKeySequence;
    // Name, menu, shape, caption, shortcut, lock, need, handler.
    static const std::vector<TCommand> table{
        {"Datei1", nullptr, Menu, &C::MenuFile, NoKeys, FileMenus},
        {"mnuNeu", "Datei1", Entry, &C::MenuNew, Key::New, FileMenus, Nothing, &W::mnuNeuClick},
        {"ffnen2", "Datei1", Entry, &C::MenuOpen, Key::Open, FileMenus, Nothing, &W::oeffnen2Click},
        {"mnuRecent", "Datei1", Menu, &C::MenuRecentFiles},
        {"Speichern1", "Datei1", Entry, &C::MenuSave, Key::Save, FileMenus, Nothing,
         &W::Speichern1Click},
        {"mnuReport", "Datei1", Entry, &C::MenuReport, NoKeys, FileMenus, Nothing,
         &W::mnuReportClick},
        {"mnuCompare", "Datei1", Entry, &C::MenuCompare, NoKeys, FileMenus, Nothing,
         &W::mnuCompareClick},
        {"Beenden1", "Datei1", Entry, &C::MenuQuit, Key::Quit, FileMenus, Nothing,
         &W::Beenden1Click},

        // In an edit box the box itself takes Ctrl+Z, Ctrl+C and Ctrl+V first (Qt's shortcut
        // override), so they act on its text there.
        {"mnuEdit", nullptr, Menu, &C::MenuEdit},
        {"mnuUndo", "mnuEdit", Entry, &C::MenuUndo, Key::Undo, Editing, UndoStep, &W::mnuUndoClick},
        {"mnuRedo", "mnuEdit", Entry, &C::MenuRedo, Key::Redo, Editing, RedoStep, &W::mnuRedoClick},
        {"", "mnuEdit", Line},
        {"mnuCopyScenes", "mnuEdit", Entry, &C::MenuCopyScenes, Key::Copy, None, SequencePage,
         &W::mnuCopyScenesClick},
        {"mnuPasteScenes", "mnuEdit", Entry, &C::MenuPasteScenes, Key::Paste, Editing, SequencePage,
         &W::mnuPasteScenesClick},
        {"", "mnuEdit", Line},
        // The page's list buttons, all on Alt: Ins, End (at the end) and Del. Their keys are
        // none the platform gives a meaning (Ctrl+Ins, Shift+Ins and Shift+Del copy, paste and
        // cut; Ctrl+Del deletes a word in an edit box; Alt+Left is back) and none the page's
        // controls take (the arrows, Page Up, Page Down, Home and End), so they work wherever the
        // focus is on the page. Never a bare key whose Shift form the platform uses: on X11 a
        // Shift that leaves the key as it is also matches the key without it.
        {"mnuAddScene", "mnuEdit", Entry, &C::AddScene, Qt::ALT | Qt::Key_End, Editing,
         SequencePage, [](W &w) { w.mnuSceneListClick(TListCommand::Add); }},
        {"mnuInsertScene", "mnuEdit", Entry, &C::InsertScene, Qt::ALT | Qt::Key_Insert, Editing,
         SequencePage, [](W &w) { w.mnuSceneListClick(TListCommand::Insert); }},
        {"mnuDeleteScene", "mnuEdit", Entry, &C::DeleteScene, Qt::ALT | Qt::Key_Delete, Editing,
         SequencePage, [](W &w) { w.mnuSceneListClick(TListCommand::Delete); }},
        {"", "mnuEdit", Line},
        {"mnuPreviousScene", "mnuEdit", Entry, &C::MenuPreviousScene, Qt::CTRL | Qt::Key_PageUp,
         Editing, SequencePage, [](W &w) { w.mnuSceneListClick(TListCommand::Previous); }},
        {"mnuNextScene", "mnuEdit", Entry, &C::MenuNextScene, Qt::CTRL | Qt::Key_PageDown, Editing,
         SequencePage, [](W &w) { w.mnuSceneListClick(TListCommand::Next); }},
        {"", "mnuEdit", Line},
        {"mnuSceneEarlier", "mnuEdit", Entry, &C::MenuSceneEarlier, NoKeys, Editing, SequencePage,
         &W::mnuSceneEarlierClick},
        {"mnuSceneLater", "mnuEdit", Entry, &C::MenuSceneLater, NoKeys, Editing, SequencePage,
         &W::mnuSceneLaterClick},
        {"mnuApplyFadeHold", "mnuEdit", Entry, &C::MenuApplyFadeHold, NoKeys, Editing, SequencePage,
         &W::mnuApplyFadeHoldClick},
        {"mnuSetFadeHold", "mnuEdit", Entry, &C::MenuSetFadeHold, NoKeys, Editing, SequencePage,
         &W::mnuSetFadeHoldClick},
        {"mnuGenerate", "mnuEdit", Entry, &C::MenuGenerate, NoKeys, Editing, SequencePage,
         &W::mnuGenerateClick},

        // On the shown sequence page.
        {"mnuPlayback", nullptr, Menu, &C::MenuPlayback},
        {"mnuPlay", "mnuPlayback", Entry, &C::MenuPlay, Qt::Key_F5, None, IdlePage,
         &W::mnuPlayClick},
        {"mnuStop", "mnuPlayback", Entry, &C::MenuStop, Qt::SHIFT | Qt::Key_F5, None, SequencePage,
         &W::mnuStopClick},
        {"", "mnuPlayback", Line},
        {"mnuSpeed1", "mnuPlayback", Chosen, TCaption::At(&C::MenuSpeed, 0), NoKeys, None, Nothing,
         [](W &w) { w.mnuSpeedClick(1); }},
        {"mnuSpeed10", "mnuPlayback", Choice, TCaption::At(&C::MenuSpeed, 1), NoKeys, None, Nothing,
         [](W &w) { w.mnuSpeedClick(10); }},
        {"mnuSpeed60", "mnuPlayback", Choice, TCaption::At(&C::MenuSpeed, 2), NoKeys, None, Nothing,
         [](W &w) { w.mnuSpeedClick(60); }},
        {"", "mnuPlayback", Line},
        {"mnuTimeline", "mnuPlayback", Entry, &C::MenuTimeline, NoKeys, None, SequencePage,
         &W::mnuTimelineClick},
        {"mnuSceneSummary", "mnuPlayback", Entry, &C::SceneSummary, NoKeys, None, SummaryFree,
         &W::mnuSceneSummaryClick},
        {"mnuNightPlan", "mnuPlayback", Entry, &C::MenuNightPlan, NoKeys, None, Nothing,
         &W::mnuNightPlanClick},

        {"mniDevice", nullptr, Menu, &C::MenuDevice},

        // The further programming devices are listed but not offered.
        {"ImportExport1", nullptr, Menu, &C::MenuImportExport, NoKeys, FileMenus},
        {"Importfrom1", "ImportExport1", Menu, &C::MenuImportFrom},
        {"Vantix1", "Importfrom1", Entry, u"Vantix", NoKeys, FileMenus, Nothing, &W::Vantix1Click},
        {"", "Importfrom1", Entry, u"Vantix Lite", NoKeys, None, Never},
        {"", "Importfrom1", Entry, u"Vantix Net", NoKeys, None, Never},
        {"Exportierennach1", "ImportExport1", Menu, &C::MenuExportTo},
        {"Vantix2", "Exportierennach1", Entry, u"Vantix", NoKeys, FileMenus, Nothing,
         &W::Vantix2Click},
        {"", "Exportierennach1", Entry, u"Vantix Lite", NoKeys, None, Never},
        {"", "Exportierennach1", Entry, u"Vantix Net", NoKeys, None, Never},

        {"mnuLanguage", nullptr, Menu, &C::MenuLanguage},

        {"Hilfe1", nullptr, Menu, &C::MenuHelp},
        {"About1", "Hilfe1", Entry, &C::MenuInfo, NoKeys, None, Nothing, &W::About1Click},
        {"Bedienungsanleitung1", "Hilfe1", Entry, &C::MenuUserManual, Qt::Key_F1, None, Nothing,
         &W::Bedienungsanleitung1Click},
    };
    return table;
}

} // namespace commands

bool TFrm_VX_Lum::commandOpen(const commands::TCommand &command) const
{
    using namespace commands;
    if ((command.Lock == TLock::Editing && AnyPagePlays()) ||
        (command.Lock == TLock::FileMenus && m_fileMenusClosed))
        return false;
    const TFrame1 *page = currentSequencePage();
    switch (command.Need) {
    case TNeed::Nothing:
        return true;
    case TNeed::SequencePage:
        return page;
    case TNeed::UndoStep:
        return m_document->history().CanUndo();
    case TNeed::RedoStep:
        return m_document->history().CanRedo();
    case TNeed::IdlePage:
        return page && !page->Playing();
    case TNeed::SummaryFree:
        return page && page->btnOverview->isEnabled();
    case TNeed::Never:
        return false;
    }
    return false;
}

void TFrm_VX_Lum::updateCommands()
{
    if (m_menus)
        m_menus->update();
}

// ---- File and Import/Export menus: the document does the work.

void TFrm_VX_Lum::mnuNeuClick()
{
    m_document->newWork();
}

void TFrm_VX_Lum::oeffnen2Click()
{
    m_document->open();
}

void TFrm_VX_Lum::Speichern1Click()
{
    m_document->save();
}

void TFrm_VX_Lum::mnuReportClick()
{
    m_document->writeReport();
}

void TFrm_VX_Lum::mnuCompareClick()
{
    const auto compared = m_document->compareWithFile();
    if (!compared)
        return;
    auto showScene = [this](int sequence, int scene) {
        TFrame1 *page = SequenceFrames[size_t(sequence - 1)];
        if (page->Playing() || !pgc1->isVisibleTo(this))
            return false;
        pgc1->setCurrentIndex(sequence);
        page->GotoScene(std::min(scene, page->Scenes().Count()));
        activateWindow();
        return true;
    };
    ShowComparison(this, m_captions, showScene, compared->FileName, compared->Comparison);
}

void TFrm_VX_Lum::Vantix1Click()
{
    m_document->importSettings();
}

void TFrm_VX_Lum::Vantix2Click()
{
    m_document->exportSettings(Device().Header + QStringLiteral("Seq1.SET"));
}

void TFrm_VX_Lum::Beenden1Click()
{
    if (!m_document->askSaveChanges())
        return;
    m_quitting = true;
    Terminate();
}

// ---- Edit menu: the history, and the shown sequence's scene list.

void TFrm_VX_Lum::mnuUndoClick()
{
    if (!AnyPagePlays())
        m_document->history().Undo();
}

void TFrm_VX_Lum::mnuRedoClick()
{
    if (!AnyPagePlays())
        m_document->history().Redo();
}

void TFrm_VX_Lum::mnuCopyScenesClick()
{
    if (const TFrame1 *page = currentSequencePage())
        scenecommands::Copy(page->Scenes(), {this, *m_dialogs, m_captions});
}

void TFrm_VX_Lum::mnuPasteScenesClick()
{
    editScenes([this](TSceneList &list) {
        return scenecommands::Paste(list, {this, *m_dialogs, m_captions});
    });
}

void TFrm_VX_Lum::mnuSceneListClick(TListCommand command)
{
    if (TFrame1 *page = currentSequencePage(); page && !AnyPagePlays())
        page->RunListCommand(command);
}

void TFrm_VX_Lum::mnuSceneEarlierClick()
{
    editScenes(&TSceneList::MoveCurrentEarlier);
}

void TFrm_VX_Lum::mnuSceneLaterClick()
{
    editScenes(&TSceneList::MoveCurrentLater);
}

void TFrm_VX_Lum::mnuApplyFadeHoldClick()
{
    editScenes(&TSceneList::ApplyStepsToAll);
}

void TFrm_VX_Lum::mnuSetFadeHoldClick()
{
    editScenes([this](TSceneList &list) {
        return scenecommands::SetFadeHold(list, {this, *m_dialogs, m_captions});
    });
}

void TFrm_VX_Lum::mnuGenerateClick()
{
    editScenes([this](TSceneList &list) {
        return GenerateScenesInto(list, *m_dialogs, this, m_captions);
    });
}

void TFrm_VX_Lum::editScenes(const std::function<bool(TSceneList &)> &change)
{
    TFrame1 *page = currentSequencePage();
    if (!page || AnyPagePlays() || !change(page->Scenes()))
        return;
    page->ApplyImportedSequence(); // the list anew, its current scene shown
    m_document->record(page->Index());
}

// ---- Playback menu: the shown page does the work.

void TFrm_VX_Lum::mnuPlayClick()
{
    if (TFrame1 *page = currentSequencePage(); page && !page->Playing())
        page->btnPlayClick();
}

void TFrm_VX_Lum::mnuStopClick()
{
    if (TFrame1 *page = currentSequencePage())
        page->btnStopClick();
}

void TFrm_VX_Lum::mnuSpeedClick(int speed)
{
    for (TFrame1 *page : SequenceFrames)
        page->SetSpeed(speed);
}

void TFrm_VX_Lum::mnuTimelineClick()
{
    if (TFrame1 *page = currentSequencePage())
        page->TimelineClick();
}

void TFrm_VX_Lum::mnuSceneSummaryClick()
{
    if (TFrame1 *page = currentSequencePage(); page && page->btnOverview->isEnabled())
        page->btnOverviewClick();
}

std::optional<plan::TSunSwitch> TFrm_VX_Lum::keptPlace() const
{
    IniFile ini;
    if (!ini.load(configPath()))
        return std::nullopt;
    return plan::ReadKeptPlace(ini);
}

void TFrm_VX_Lum::mnuNightPlanClick()
{
    // One window, kept while the program runs, so its place, size and source stay.
    auto *window = findChild<TNightPlanWindow *>(QString(), Qt::FindDirectChildrenOnly);
    if (!window) {
        window = new TNightPlanWindow(this);
        const auto follow = [this, window] { window->SetWork(CurrentWork()); };
        connect(m_document, &TDocument::workChanged, window, follow);
        connect(m_document, &TDocument::workReplaced, window, follow);
        connect(m_document, &TDocument::workRestored, window, follow);
        // The place last used comes back, and the one chosen now is kept for the next time.
        if (const auto place = keptPlace())
            window->ShowPlace(*place);
        window->PlaceChosen = [this](const plan::TSunSwitch &place) {
            changeConfiguration(configPath(), m_config.state(),
                                [&place](IniFile &file) { plan::WriteKeptPlace(file, place); });
        };
    }
    window->SetCaptions(m_captions);
    window->SetWork(CurrentWork());
    window->show();
    window->raise();
    window->activateWindow();
}

// ---- Help menu

void TFrm_VX_Lum::About1Click()
{
    InfoForm->ShowInfo(UserGuideFile(), Device().Built);
}

void TFrm_VX_Lum::Bedienungsanleitung1Click()
{
    OpenUserManual(*m_dialogs, this, m_captions,
                   UserManualPlaces(QCoreApplication::applicationDirPath(), UserGuideFile()));
}
