#pragma once

#include "ui/common/Dialogs.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// Stands in for every message box, question and file dialog: records what the window asked
// and answers from a script.
class FakeDialogs : public TDialogs
{
public:
    QStringList messages;
    QList<TMessageKind> messageKinds; // one per message, in the same order
    QList<QStringList> questions;
    QStringList opened;
    QString answer = QStringLiteral("Deutsch");

    struct FileQuestion
    {
        QString title; // open dialogs
        QString name;  // save dialogs: the proposed name
        QString filter;
        QString folder; // open dialogs: where they start
    };
    QList<FileQuestion> fileQuestions;
    QString fileAnswer;      // empty: cancelled
    QStringList fileAnswers; // answered first, one per dialog, before fileAnswer

    QStringList yesNoQuestions;
    bool yesNoAnswer = true;

    void showMessage(QWidget *, const QString &text, TMessageKind kind) override
    {
        messages << text;
        messageKinds << kind;
    }
    QString askLanguage(TFrm_Question *, const QStringList &languages) override
    {
        questions << languages;
        return answer;
    }
    // What the desktop answers, one per request in turn; when none are left, it opens.
    QList<bool> openAnswers;
    bool openDocument(const QString &pathOrUrl) override
    {
        opened << pathOrUrl;
        return openAnswers.isEmpty() || openAnswers.takeFirst();
    }
    QString openFileName(QWidget *, const QString &title, const QString &filter,
                         const QString &folder) override
    {
        fileQuestions.append({title, QString(), filter, folder});
        return fileAnswer;
    }
    QString saveFileName(QWidget *, const QString &defaultName, const QString &filter) override
    {
        fileQuestions.append({QString(), defaultName, filter, QString()});
        return fileAnswers.isEmpty() ? fileAnswer : fileAnswers.takeFirst();
    }
    bool askYesNo(QWidget *, const QString &text) override
    {
        yesNoQuestions << text;
        return yesNoAnswer;
    }

    QStringList confirmQuestions;
    bool confirmAnswer = true;
    bool confirm(QWidget *, const QString &text) override
    {
        confirmQuestions << text;
        return confirmAnswer;
    }

    QStringList yesNoCancelQuestions;
    std::optional<bool> yesNoCancelAnswer = true; // nothing: Cancel
    std::optional<bool> askYesNoCancel(QWidget *, const QString &text) override
    {
        yesNoCancelQuestions << text;
        return yesNoCancelAnswer;
    }

    QList<QColor> colourQuestions;      // the colour each dialog started at
    std::optional<QColor> colourAnswer; // nothing: cancelled
    std::optional<QColor> pickColour(QWidget *, const QColor &initial) override
    {
        colourQuestions << initial;
        return colourAnswer;
    }

    QStringList saveQuestions;
    TSaveChoice saveAnswer = TSaveChoice::Discard; // older tests go on as before
    TSaveChoice askSaveChanges(QWidget *, const QString &text,
                               const std::array<QString, 3> &) override
    {
        saveQuestions << text;
        return saveAnswer;
    }

    QStringList recoveryQuestions;
    TRecoveryChoice recoveryAnswer = TRecoveryChoice::Restore;
    TRecoveryChoice askRecovery(QWidget *, const QString &text,
                                const std::array<QString, 2> &) override
    {
        recoveryQuestions << text;
        return recoveryAnswer;
    }

    struct RangeQuestion
    {
        int count;
        int current;
    };
    QList<RangeQuestion> rangeQuestions;
    // Nothing: cancelled; a range of 0 … 0 stands for "as offered" (the current scene).
    std::optional<std::pair<int, int>> rangeAnswer = std::pair{0, 0};
    std::optional<std::pair<int, int>> askSceneRange(QWidget *, const QString &, const QString &,
                                                     const QString &, const QString &, int count,
                                                     int current) override
    {
        rangeQuestions.append({count, current});
        if (rangeAnswer && rangeAnswer->first == 0)
            return std::pair{current, current};
        return rangeAnswer;
    }

    // The fade and hold question: what it was asked with, and the answer (nothing: cancelled;
    // From and To of 0 stand for the current scene).
    struct FadeHoldQuestion
    {
        int count, current, fadeStep, holdStep;
    };
    QList<FadeHoldQuestion> fadeHoldQuestions;
    std::optional<TFadeHoldChoice> fadeHoldAnswer;
    // When set, answers in place of fadeHoldAnswer: a test that plays the real dialog.
    std::function<std::optional<TFadeHoldChoice>(QWidget *, const TCaptions &, int, int, int, int)>
        fadeHoldDialog;
    std::optional<TFadeHoldChoice> askFadeHold(QWidget *parent, const TCaptions &captions,
                                               int count, int current, int fadeStep,
                                               int holdStep) override
    {
        fadeHoldQuestions.append({count, current, fadeStep, holdStep});
        if (fadeHoldDialog)
            return fadeHoldDialog(parent, captions, count, current, fadeStep, holdStep);
        std::optional<TFadeHoldChoice> given = fadeHoldAnswer;
        if (given && given->From == 0)
            given->From = given->To = current;
        return given;
    }

    // The generate question: what it started with, and the answer made from that (unset:
    // cancelled).
    QList<TGenerateSettings> generateQuestions;
    std::function<std::optional<TGenerateSettings>(const TGenerateSettings &)> generateAnswer;
    std::optional<TGenerateSettings> askGenerate(QWidget *, const TCaptions &,
                                                 const TGenerateSettings &initial) override
    {
        generateQuestions << initial;
        if (!generateAnswer)
            return std::nullopt;
        return generateAnswer(initial);
    }

    // The desktop's program for each MIME type asked for; unset types have a program.
    QHash<QString, QString> applications;
    QStringList applicationsAsked;
    QString defaultApplication(const QString &mimeType) override
    {
        applicationsAsked << mimeType;
        return applications.value(mimeType, u"viewer.desktop"_qs);
    }
    struct Choice
    {
        QString text;
        QStringList buttons;
    };
    QList<Choice> choices;
    int choiceAnswer = -1; // -1: the last button, as Esc answers
    int askChoice(QWidget *, const QString &text, const QStringList &buttons) override
    {
        choices.append({text, buttons});
        return choiceAnswer < 0 ? int(buttons.size()) - 1 : choiceAnswer;
    }
};
