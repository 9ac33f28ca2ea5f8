#pragma once

#include "core/captions/Captions.h"
#include "ui/common/PlaceKeeper.h"
#include "ui/sequences/SceneCommands.h"

#include <QKeySequence>
#include <QList>
#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class TDocument;
class TFrame1;
class TFrm_VX_Lum;
namespace help {
class THelpDesk;
}

// The main window's menus as one table: a row per menu and per entry, in the order the menu bar
// shows them. The menus, their captions in either language, their mnemonics and their enabling
// are all made from it, so a new command is one row, its captions and what it runs in the
// feature it belongs to (the scene commands, the page, the document).
namespace commands {

// How a row shows.
enum class TShape : uint8_t
{
    Entry,
    Line, // a separator line
    Menu,
    Choice, // one of a group of entries of which one is chosen
    Chosen, // the group's choice at start-up
};

// What closes an entry while a sequence plays.
enum class TLock : uint8_t
{
    None,
    Editing, // it changes the work: closed while any page plays
    // The File and Import/Export menus and their entries: closed by Play on a page and opened
    // again by Stop on any page, as all pages share these menus.
    FileMenus,
};

// What else an entry needs to be open.
enum class TNeed : uint8_t
{
    Nothing,
    SequencePage, // a sequence page is shown
    UndoStep,
    RedoStep,
    IdlePage,    // the shown sequence page does not play
    SummaryFree, // the shown sequence page can open its scene summary
    Never,       // listed, but not offered
};

// A row's caption: an entry of the caption table, or a text the same in both languages.
class TCaption
{
public:
    TCaption(QString TCaptions::*entry);
    TCaption(const char16_t *sameInBothLanguages);
    // One of a caption entry's texts.
    template <size_t N> static TCaption At(std::array<QString, N> TCaptions::*entries, size_t index)
    {
        TCaption caption(u"");
        caption.m_text = [entries, index](const TCaptions &c) { return (c.*entries).at(index); };
        caption.m_translated = true;
        return caption;
    }

    QString operator()(const TCaptions &captions) const { return m_text(captions); }
    // False for a text that is the same in both languages.
    bool translated() const { return m_translated; }

private:
    std::function<QString(const TCaptions &)> m_text;
    bool m_translated = true;
};

// A row's shortcut: a standard key (with every binding the platform gives it) or one key.
class TKeys
{
public:
    TKeys() = default;
    TKeys(QKeySequence::StandardKey standard) : m_standard(standard) {}
    TKeys(QKeyCombination key) : m_keys{QKeySequence(key)} {}
    TKeys(Qt::Key key) : m_keys{QKeySequence(key)} {}

    QList<QKeySequence> keys() const;

private:
    std::optional<QKeySequence::StandardKey> m_standard;
    QList<QKeySequence> m_keys;
};

inline const TKeys NoKeys;

// What the commands act on, as the main window gives it.
class TCommandContext
{
public:
    // The sequence page shown now; null on the basic page and while the tab bar is hidden.
    virtual TFrame1 *currentSequencePage() const = 0;
    virtual std::span<TFrame1 *const> sequencePages() const = 0;
    // Whether any page plays: nothing that changes the work runs while one does.
    virtual bool AnyPagePlays() const = 0;
    // Play on a page closes the File and Import/Export menus, Stop on any page opens them.
    virtual bool fileMenusClosed() const = 0;
    virtual TDocument &document() = 0;
    // Where a command's questions appear and in which language.
    virtual scenecommands::TAsk ask() = 0;
    // Shows scene `scene` of sequence `sequence` (from 1) on its page; false when it cannot.
    virtual bool showScene(int sequence, int scene) = 0;
    // The manual inside the editor.
    virtual help::THelpDesk &helpDesk() = 0;
    // Where the window of a feature is kept in the configuration, in its section.
    virtual TWindowPlace windowPlace(const QString &section) = 0;

protected:
    ~TCommandContext() = default;
};

// What an entry runs: one of the handlers the main window's design names, or a command of the
// feature the entry belongs to, given what commands act on.
class THandler
{
public:
    THandler() = default;
    THandler(void (TFrm_VX_Lum::*own)()) : m_own(own) {}
    template <class F>
    requires std::invocable<F &, TCommandContext &> THandler(F feature)
        : m_feature(std::move(feature))
    {
    }

    explicit operator bool() const { return m_own || m_feature; }
    void operator()(TFrm_VX_Lum &window) const;
    // A feature's command on what `context` gives (the window's own handlers run on the window).
    void operator()(TFrm_VX_Lum &window, TCommandContext &context) const;

private:
    void (TFrm_VX_Lum::*m_own)() = nullptr;
    std::function<void(TCommandContext &)> m_feature;
};

struct TCommand
{
    // The object name: tests and the accessibility scripts find entries by it. Empty for the
    // entries that only stand in the menu.
    const char *Name;
    const char *In; // the menu the row belongs to; nullptr: the menu bar
    TShape Shape;
    TCaption Caption = u"";
    TKeys Keys = NoKeys;
    TLock Lock = TLock::None;
    TNeed Need = TNeed::Nothing;
    THandler Handler = {}; // empty: a menu, or an entry without action
};

// Whether a row may run now, by what locks it and what it needs.
bool Open(const TCommand &command, TCommandContext &context);
// Runs a row's handler if it may run now.
void Run(const TCommand &command, TFrm_VX_Lum &window);
// Runs a row as from a window that belongs to `page` (null: to none): what acts on the shown
// sequence page acts on that page, shown or not; with no page, on the shown one.
void RunOnPage(const TCommand &command, TFrm_VX_Lum &window, TFrame1 *page);

// The windows the pages and the menus open beside the main window (the timeline, the scene
// summary, the compare window) take the main window's playback keys and Undo and Redo, for the
// page each belongs to; when one closes, the focus goes back to where it was in the main window.
void LendKeysToOtherWindows(TFrm_VX_Lum &window);
// Whether a row's keys work in those windows as well.
bool LentToOtherWindows(const TCommand &command);

// The main window's menus: File, Edit, Playback, Device, Import/Export, Language and Help.
// Device and Language list what the configuration offers and Recent files what was used
// lately; their entries are made where they are read.
const std::vector<TCommand> &MainMenu();

// The menus and entries of a table, built into a menu bar.
class TCommandMenus
{
public:
    // Builds every row into `bar` and connects each entry to `run`. `open` says whether a row
    // may run now; update() enables the rows by it.
    TCommandMenus(QMenuBar *bar, const std::vector<TCommand> &table,
                  std::function<bool(const TCommand &)> open,
                  const std::function<void(const TCommand &)> &run);

    QMenu *menu(std::string_view name) const;
    QAction *action(std::string_view name) const;
    // The entries of a menu row, separators left out, in table order.
    QList<QAction *> entriesOf(std::string_view menuName) const;

    // Every row's caption in the language of `captions`, then the mnemonics of the whole bar.
    void applyCaptions(const TCaptions &captions);
    // Every row enabled as `open` says now.
    void update() const;

private:
    struct TBuilt
    {
        const TCommand *Command;
        QAction *Action; // the entry, or the menu's own action
        QMenu *Menu;     // a menu row's menu
    };
    const TBuilt *find(std::string_view name) const;

    QMenuBar *m_bar;
    std::vector<TBuilt> m_built;
    std::function<bool(const TCommand &)> m_open;
};

} // namespace commands
