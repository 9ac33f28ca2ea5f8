#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

#include "ui/common/Dialogs.h"

namespace manual {

// Answers every question as a technician who cancels would, and keeps what would have been
// shown: making the pictures must not need anybody at the screen.
class SilentDialogs : public TDialogs
{
public:
    explicit SilentDialogs(QString language) : m_language(std::move(language)) {}

    QStringList Shown;

    void showMessage(QWidget *, const QString &text, TMessageKind) override { Shown << text; }
    QString askLanguage(TFrm_Question *, const QStringList &) override { return m_language; }
    bool openDocument(const QString &) override { return true; }
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        return {};
    }
    QString saveFileName(QWidget *, const QString &, const QString &) override { return {}; }
    bool askYesNo(QWidget *, const QString &) override { return false; }
    bool confirm(QWidget *, const QString &) override { return false; }
    std::optional<bool> askYesNoCancel(QWidget *, const QString &) override { return {}; }
    std::optional<QColor> pickColour(QWidget *, const QColor &) override { return {}; }
    TSaveChoice askSaveChanges(QWidget *, const QString &, const std::array<QString, 3> &) override
    {
        return TSaveChoice::Discard;
    }
    TRecoveryChoice askRecovery(QWidget *, const QString &, const std::array<QString, 2> &) override
    {
        return TRecoveryChoice::Unanswered;
    }
    std::optional<std::pair<int, int>> askSceneRange(QWidget *, const QString &, const QString &,
                                                     const QString &, const QString &, int,
                                                     int) override
    {
        return {};
    }
    std::optional<TFadeHoldChoice> askFadeHold(QWidget *, const TCaptions &, int, int, int,
                                               int) override
    {
        return {};
    }
    std::optional<TGenerateSettings> askGenerate(QWidget *, const TCaptions &,
                                                 const TGenerateSettings &) override
    {
        return {};
    }
    QString defaultApplication(const QString &) override { return {}; }
    int askChoice(QWidget *, const QString &, const QStringList &buttons) override
    {
        return int(buttons.size()) - 1;
    }

private:
    QString m_language;
};

// Pictures of the editor as the technician sees it, made from the program's own windows on a
// copy of `config` (the shipped configuration file) with `language` set, and a sample work of a
// few scenes. Keyed by the names the manual's Markdown uses for them:
//   page:basic     the main window on the basic settings page
//   page:memory    the main window on the first "Memory" page, several scenes
//   page:summary   the scene summary of that sequence
//   page:generate  the dialog of Edit › Generate scenes, a colour wheel of 12 scenes
//   page:report    page 1 of the commissioning report of that work
//   page:question  the language question of the first start
//   page:nightplan the night plan window, Munich on the longest night of 2026
// Messages the windows would have shown are added to errors.
QHash<QString, QImage> RenderPagePictures(const QString &config, const QString &language,
                                          QStringList *errors);

} // namespace manual
