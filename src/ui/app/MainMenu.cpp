// The main window's menus: the command table, and what each entry does and when it may.

#include "core/config/ConfigFile.h"
#include "core/history/WorkHistory.h"
#include "core/plan/KeptPlace.h"
#include "ui/app/Commands.h"
#include "ui/app/Info.h"
#include "ui/app/Lumetrytool.h"
#include "ui/app/WindowPlace.h"
#include "ui/files/CompareWindow.h"
#include "ui/help/HelpDesk.h"
#include "ui/help/ManualText.h"
#include "ui/plan/NightPlanWindow.h"
#include "ui/sequences/SceneCommands.h"
#include "ui/sequences/TabFrame.h"

#include <QCoreApplication>
#include <QPushButton>

namespace commands {

namespace {

// The kinds of rows by what they run on.

// On the shown sequence page.
THandler OnPage(void (TFrame1::*run)())
{
    return [run](TCommandContext &c) {
        if (TFrame1 *page = c.currentSequencePage())
            (page->*run)();
    };
}

// On every sequence page.
THandler OnEachPage(std::function<void(TFrame1 &)> run)
{
    return [run = std::move(run)](TCommandContext &c) {
        for (TFrame1 *page : c.sequencePages())
            run(*page);
    };
}

// One of the shown page's list buttons.
THandler ListButton(TListCommand command)
{
    return [command](TCommandContext &c) {
        if (TFrame1 *page = c.currentSequencePage())
            page->RunListCommand(command);
    };
}

// The shown sequence's scenes, read.
THandler OnScenes(void (*run)(const TSceneList &, const scenecommands::TAsk &))
{
    return [run](TCommandContext &c) {
        if (const TFrame1 *page = c.currentSequencePage())
            run(page->Scenes(), c.ask());
    };
}

// A change to the shown sequence's scenes: when it changed the list, the page shows it anew
// and it becomes one undo step.
THandler EditScenes(std::function<bool(TSceneList &, const scenecommands::TAsk &)> change)
{
    return [change](TCommandContext &c) {
        if (TFrame1 *page = c.currentSequencePage())
            page->EditScenes([&](TSceneList &list) { return change(list, c.ask()); });
    };
}

THandler EditScenes(bool (TSceneList::*change)())
{
    return EditScenes(
        [change](TSceneList &list, const scenecommands::TAsk &) { return (list.*change)(); });
}

// On the document.
THandler OnDocument(void (TDocument::*run)())
{
    return [run](TCommandContext &c) { (c.document().*run)(); };
}

} // namespace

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
         OnDocument(&TDocument::writeReport)},
        {"mnuCompare", "Datei1", Entry, &C::MenuCompare, NoKeys, FileMenus, Nothing,
         [](TCommandContext &c) {
             const scenecommands::TAsk ask = c.ask();
             CompareWithFile(c.document(), ask.Parent, ask.Captions, [&c](int sequence, int scene) {
                 return c.showScene(sequence, scene);
             });
         }},
        {"Beenden1", "Datei1", Entry, &C::MenuQuit, Key::Quit, FileMenus, Nothing,
         &W::Beenden1Click},

        // In an edit box the box itself takes Ctrl+Z, Ctrl+C and Ctrl+V first (Qt's shortcut
        // override), so they act on its text there.
        {"mnuEdit", nullptr, Menu, &C::MenuEdit},
        {"mnuUndo", "mnuEdit", Entry, &C::MenuUndo, Key::Undo, Editing, UndoStep,
         OnDocument(&TDocument::undo)},
        {"mnuRedo", "mnuEdit", Entry, &C::MenuRedo, Key::Redo, Editing, RedoStep,
         OnDocument(&TDocument::redo)},
        {"", "mnuEdit", Line},
        {"mnuCopyScenes", "mnuEdit", Entry, &C::MenuCopyScenes, Key::Copy, None, SequencePage,
         OnScenes(scenecommands::Copy)},
        {"mnuPasteScenes", "mnuEdit", Entry, &C::MenuPasteScenes, Key::Paste, Editing, SequencePage,
         EditScenes(scenecommands::Paste)},
        {"", "mnuEdit", Line},
        // The page's list buttons, all on Alt: Ins, End (at the end) and Del. Their keys are
        // none the platform gives a meaning (Ctrl+Ins, Shift+Ins and Shift+Del copy, paste and
        // cut; Ctrl+Del deletes a word in an edit box; Alt+Left is back) and none the page's
        // controls take (the arrows, Page Up, Page Down, Home and End), so they work wherever the
        // focus is on the page. Never a bare key whose Shift form the platform uses: on X11 a
        // Shift that leaves the key as it is also matches the key without it.
        {"mnuAddScene", "mnuEdit", Entry, &C::AddScene, Qt::ALT | Qt::Key_End, Editing,
         SequencePage, ListButton(TListCommand::Add)},
        {"mnuInsertScene", "mnuEdit", Entry, &C::InsertScene, Qt::ALT | Qt::Key_Insert, Editing,
         SequencePage, ListButton(TListCommand::Insert)},
        {"mnuDeleteScene", "mnuEdit", Entry, &C::DeleteScene, Qt::ALT | Qt::Key_Delete, Editing,
         SequencePage, ListButton(TListCommand::Delete)},
        {"", "mnuEdit", Line},
        {"mnuPreviousScene", "mnuEdit", Entry, &C::MenuPreviousScene, Qt::CTRL | Qt::Key_PageUp,
         Editing, SequencePage, ListButton(TListCommand::Previous)},
        {"mnuNextScene", "mnuEdit", Entry, &C::MenuNextScene, Qt::CTRL | Qt::Key_PageDown, Editing,
         SequencePage, ListButton(TListCommand::Next)},
        {"", "mnuEdit", Line},
        {"mnuSceneEarlier", "mnuEdit", Entry, &C::MenuSceneEarlier, NoKeys, Editing, SequencePage,
         EditScenes(&TSceneList::MoveCurrentEarlier)},
        {"mnuSceneLater", "mnuEdit", Entry, &C::MenuSceneLater, NoKeys, Editing, SequencePage,
         EditScenes(&TSceneList::MoveCurrentLater)},
        {"mnuApplyFadeHold", "mnuEdit", Entry, &C::MenuApplyFadeHold, NoKeys, Editing, SequencePage,
         EditScenes(&TSceneList::ApplyStepsToAll)},
        {"mnuSetFadeHold", "mnuEdit", Entry, &C::MenuSetFadeHold, NoKeys, Editing, SequencePage,
         EditScenes(scenecommands::SetFadeHold)},
        {"mnuGenerate", "mnuEdit", Entry, &C::MenuGenerate, NoKeys, Editing, SequencePage,
         EditScenes(scenecommands::Generate)},
        // Ctrl+K is the line edits' "delete to the end of the line" on X11; Ctrl+Shift+K is free.
        {"mnuPickColour", "mnuEdit", Entry, &C::MenuPickColour, Qt::CTRL | Qt::SHIFT | Qt::Key_K,
         Editing, SequencePage, OnPage(&TFrame1::PickShownColour)},

        // On the shown sequence page.
        {"mnuPlayback", nullptr, Menu, &C::MenuPlayback},
        {"mnuPlay", "mnuPlayback", Entry, &C::MenuPlay, Qt::Key_F5, None, IdlePage,
         OnPage(&TFrame1::btnPlayClick)},
        {"mnuStop", "mnuPlayback", Entry, &C::MenuStop, Qt::SHIFT | Qt::Key_F5, None, SequencePage,
         OnPage(&TFrame1::btnStopClick)},
        {"", "mnuPlayback", Line},
        {"mnuSpeed1", "mnuPlayback", Chosen, TCaption::At(&C::MenuSpeed, 0), NoKeys, None, Nothing,
         OnEachPage([](TFrame1 &page) { page.SetSpeed(1); })},
        {"mnuSpeed10", "mnuPlayback", Choice, TCaption::At(&C::MenuSpeed, 1), NoKeys, None, Nothing,
         OnEachPage([](TFrame1 &page) { page.SetSpeed(10); })},
        {"mnuSpeed60", "mnuPlayback", Choice, TCaption::At(&C::MenuSpeed, 2), NoKeys, None, Nothing,
         OnEachPage([](TFrame1 &page) { page.SetSpeed(60); })},
        {"", "mnuPlayback", Line},
        {"mnuTimeline", "mnuPlayback", Entry, &C::MenuTimeline, NoKeys, None, SequencePage,
         OnPage(&TFrame1::TimelineClick)},
        {"mnuSceneSummary", "mnuPlayback", Entry, &C::SceneSummary, NoKeys, None, SummaryFree,
         OnPage(&TFrame1::btnOverviewClick)},
        {"mnuNightPlan", "mnuPlayback", Entry, &C::MenuNightPlan, NoKeys, None, Nothing,
         [](TCommandContext &c) {
             const scenecommands::TAsk ask = c.ask();
             ShowNightPlan(c.document(), ask.Parent, ask.Captions,
                           c.windowPlace(QStringLiteral("NightPlanWindow")));
         }},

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
        {"Bedienungsanleitung1", "Hilfe1", Entry, &C::MenuUserManual, NoKeys, None, Nothing,
         &W::Bedienungsanleitung1Click},
        {"mnuManualInEditor", "Hilfe1", Entry, &C::MenuManualInEditor, Qt::Key_F1, None, Nothing,
         [](TCommandContext &c) { c.helpDesk().ShowPage(c.currentSequencePage() != nullptr); }},
    };
    return table;
}

} // namespace commands

namespace commands {

void THandler::operator()(TFrm_VX_Lum &window) const
{
    (*this)(window, window);
}

void THandler::operator()(TFrm_VX_Lum &window, TCommandContext &context) const
{
    if (m_own)
        (window.*m_own)();
    else if (m_feature)
        m_feature(context);
}

bool Open(const TCommand &command, TCommandContext &context)
{
    if ((command.Lock == TLock::Editing && context.AnyPagePlays()) ||
        (command.Lock == TLock::FileMenus && context.fileMenusClosed()))
        return false;
    const TFrame1 *page = context.currentSequencePage();
    switch (command.Need) {
    case TNeed::Nothing:
        return true;
    case TNeed::SequencePage:
        return page;
    case TNeed::UndoStep:
        return context.document().history().CanUndo();
    case TNeed::RedoStep:
        return context.document().history().CanRedo();
    case TNeed::IdlePage:
        return page && !page->Playing();
    case TNeed::SummaryFree:
        return page && page->btnOverview->isEnabled();
    case TNeed::Never:
        return false;
    }
    return false;
}

void Run(const TCommand &command, TFrm_VX_Lum &window)
{
    // The same rule as the entry's enabling: a shortcut or a caller may come while it is closed.
    if (command.Handler && Open(command, window))
        command.Handler(window);
}

namespace {

// The main window's context with another page as the shown one.
class TPageContext final : public TCommandContext
{
public:
    TPageContext(TCommandContext &base, TFrame1 *page) : m_base(base), m_page(page) {}

    TFrame1 *currentSequencePage() const override { return m_page; }
    std::span<TFrame1 *const> sequencePages() const override { return m_base.sequencePages(); }
    bool AnyPagePlays() const override { return m_base.AnyPagePlays(); }
    bool fileMenusClosed() const override { return m_base.fileMenusClosed(); }
    TDocument &document() override { return m_base.document(); }
    scenecommands::TAsk ask() override { return m_base.ask(); }
    bool showScene(int sequence, int scene) override { return m_base.showScene(sequence, scene); }
    help::THelpDesk &helpDesk() override { return m_base.helpDesk(); }
    TWindowPlace windowPlace(const QString &section) override
    {
        return m_base.windowPlace(section);
    }

private:
    TCommandContext &m_base;
    TFrame1 *m_page;
};

} // namespace

void RunOnPage(const TCommand &command, TFrm_VX_Lum &window, TFrame1 *page)
{
    if (!page) {
        Run(command, window);
        return;
    }
    TPageContext context(window, page);
    if (command.Handler && Open(command, context))
        command.Handler(window, context);
}

} // namespace commands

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

std::optional<plan::TSunSwitch> TFrm_VX_Lum::keptPlace() const
{
    IniFile ini;
    if (!ini.load(configPath()))
        return std::nullopt;
    return plan::ReadKeptPlace(ini);
}

void TFrm_VX_Lum::keepPlace(const plan::TSunSwitch &place)
{
    changeConfiguration(configPath(), m_config.state(),
                        [&place](IniFile &file) { plan::WriteKeptPlace(file, place); });
}

// ---- Help menu

void TFrm_VX_Lum::About1Click()
{
    InfoForm->ShowInfo(UserGuideFile(), Device().Built);
}

void TFrm_VX_Lum::Bedienungsanleitung1Click()
{
    const QString programDir = QCoreApplication::applicationDirPath();
    TUserManual manual;
    manual.Places = UserManualPlaces(programDir, UserGuideFile());
    const QString shipped = userGuideName(QLatin1String(ShippedUserGuide), Language());
    if (shipped != UserGuideFile())
        manual.ShippedPlaces = UserManualPlaces(programDir, shipped);
    if (!help::FindManualFolder(help::ManualFolderPlaces(programDir), Language()).isEmpty())
        manual.OpenInEditor = [this] { helpDesk().ShowPage(currentSequencePage() != nullptr); };
    manual.InsteadSaid = &m_manualInsteadSaid;
    OpenUserManual(*m_dialogs,
                   HelpForm() && HelpForm()->isActiveWindow() ? static_cast<QWidget *>(HelpForm())
                                                              : this,
                   m_captions, manual);
}
