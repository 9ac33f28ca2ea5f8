#pragma once

#include "core/sequences/SceneGenerator.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>

class QWidget;
class TFrm_Question;
struct TCaptions;

// The typed fade and hold times of a range of scenes, as steps of the time scale.
struct TFadeHoldChoice
{
    int FadeStep = 0;
    int HoldStep = 1;
    int From = 1;
    int To = 1;
};

// The answer to the question before unsaved work would be lost.
enum class TSaveChoice
{
    Save,
    Discard,
    Cancel,
};

// The answer to the question whether to restore the work a recovery copy holds.
enum class TRecoveryChoice
{
    Restore,
    Discard,
    Unanswered, // the question went without an answer (the program is ending): keep the copy
};

// How grave a message is; it chooses the icon the user sees.
enum class TMessageKind
{
    Information, // done as asked
    Warning,     // not done, or done with a reservation; the user can mend it
    Critical,    // the work or a file may be damaged
};

// Every modal question and every hand-over to the desktop goes through here, so that the
// windows can be driven headless in tests by replacing it.
class TDialogs
{
public:
    virtual ~TDialogs() = default;
    virtual void showMessage(QWidget *parent, const QString &text, TMessageKind kind) = 0;
    virtual QString askLanguage(TFrm_Question *form, const QStringList &languages) = 0;
    // Asks the desktop to open a file, a folder or a web address; false when it could not (no
    // program for that kind of file, or the program failed to start).
    virtual bool openDocument(const QString &pathOrUrl) = 0;
    // File dialogs; an empty name means the user cancelled. The open dialog starts in folder
    // (empty: wherever the platform likes); the save dialog asks before an existing file is
    // overwritten.
    virtual QString openFileName(QWidget *parent, const QString &title, const QString &filter,
                                 const QString &folder) = 0;
    virtual QString saveFileName(QWidget *parent, const QString &defaultName,
                                 const QString &filter) = 0;
    // Yes/No question; only the answer No gives false.
    virtual bool askYesNo(QWidget *parent, const QString &text) = 0;
    // Yes/No question before something is lost, as whether to replace a file, or before the
    // desktop is asked for something: only the answer Yes gives true (Esc and the close box
    // answer No).
    virtual bool confirm(QWidget *parent, const QString &text) = 0;
    // Yes/No/Cancel question: true for Yes, false for No, nothing for Cancel.
    virtual std::optional<bool> askYesNoCancel(QWidget *parent, const QString &text) = 0;
    // The standard colour choice, starting at `initial`; nothing when the user cancels.
    virtual std::optional<QColor> pickColour(QWidget *parent, const QColor &initial) = 0;
    // Save / Discard / Cancel, with the buttons' texts in that order; closing the question
    // counts as Cancel.
    virtual TSaveChoice askSaveChanges(QWidget *parent, const QString &text,
                                       const std::array<QString, 3> &buttons) = 0;
    // Restore / Discard, with the buttons' texts in that order; Restore is the default, and the
    // question cannot be closed without an answer.
    virtual TRecoveryChoice askRecovery(QWidget *parent, const QString &text,
                                        const std::array<QString, 2> &buttons) = 0;
    // A range of scenes from … to, each 1 … count, both starting at current; nothing when the
    // user cancels.
    virtual std::optional<std::pair<int, int>>
    askSceneRange(QWidget *parent, const QString &title, const QString &fromLabel,
                  const QString &toLabel, const QString &cancelText, int count, int current) = 0;
    // Fade and hold typed as times, and the scenes from … to (1 … count, both starting at
    // current); the steps start as given. Nothing when the user cancels.
    virtual std::optional<TFadeHoldChoice> askFadeHold(QWidget *parent, const TCaptions &captions,
                                                       int count, int current, int fadeStep,
                                                       int holdStep) = 0;
    // The pattern, colours, times, bars and white of Edit › Generate scenes, starting as
    // `initial`; the From and To colours are chosen through pickColour. Nothing when the user
    // cancels.
    virtual std::optional<TGenerateSettings> askGenerate(QWidget *parent, const TCaptions &captions,
                                                         const TGenerateSettings &initial) = 0;
    // The program the desktop opens files of mimeType with (its desktop entry's name, such as
    // "org.gnome.Evince.desktop"); empty when there is none.
    virtual QString defaultApplication(const QString &mimeType) = 0;
    // A message with a button per text of buttons, the first the default and the last the one
    // Esc and the close box answer; the index of the button chosen.
    virtual int askChoice(QWidget *parent, const QString &text, const QStringList &buttons) = 0;
};
