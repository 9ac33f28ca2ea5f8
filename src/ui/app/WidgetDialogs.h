#pragma once

#include "ui/common/Dialogs.h"

#include <QStringList>

// The desktop entry the freedesktop MIME associations name for mimeType: the [Default
// Applications] of the mimeapps.list files in configDirs and then in the applications folder of
// each of dataDirs, most important first, then the first entry of the mimeinfo.cache files that
// lists the type. Only entries that are installed (an applications folder of dataDirs holds
// them) count; empty when none does.
QString DefaultApplicationFromFiles(const QString &mimeType, const QStringList &configDirs,
                                    const QStringList &dataDirs);

// The real thing: message boxes, the modal question window, the desktop's open action.
class WidgetDialogs : public TDialogs
{
public:
    void showMessage(QWidget *parent, const QString &text, TMessageKind kind) override;
    QString askLanguage(TFrm_Question *form, const QStringList &languages) override;
    bool openDocument(const QString &pathOrUrl) override;
    QString openFileName(QWidget *parent, const QString &title, const QString &filter,
                         const QString &folder) override;
    QString saveFileName(QWidget *parent, const QString &defaultName,
                         const QString &filter) override;
    bool askYesNo(QWidget *parent, const QString &text) override;
    bool confirm(QWidget *parent, const QString &text) override;
    std::optional<bool> askYesNoCancel(QWidget *parent, const QString &text) override;
    std::optional<QColor> pickColour(QWidget *parent, const QColor &initial) override;
    TSaveChoice askSaveChanges(QWidget *parent, const QString &text,
                               const std::array<QString, 3> &buttons) override;
    TRecoveryChoice askRecovery(QWidget *parent, const QString &text,
                                const std::array<QString, 2> &buttons) override;
    std::optional<std::pair<int, int>> askSceneRange(QWidget *parent, const QString &title,
                                                     const QString &fromLabel,
                                                     const QString &toLabel,
                                                     const QString &cancelText, int count,
                                                     int current) override;
    std::optional<TFadeHoldChoice> askFadeHold(QWidget *parent, const TCaptions &captions,
                                               int count, int current, int fadeStep,
                                               int holdStep) override;
    std::optional<TGenerateSettings> askGenerate(QWidget *parent, const TCaptions &captions,
                                                 const TGenerateSettings &initial) override;
    QString defaultApplication(const QString &mimeType) override;
    int askChoice(QWidget *parent, const QString &text, const QStringList &buttons) override;
};
