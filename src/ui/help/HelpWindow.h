#pragma once

#include "ui/common/PlaceKeeper.h"

#include "core/captions/Captions.h"
#include "ui/help/HelpTopics.h"

#include <QPointer>
#include <QRect>
#include <QTextBrowser>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class TDialogs;

namespace help {

// The manual's text: pictures named page:NAME come from the shipped folder of the language.
class TManualBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    explicit TManualBrowser(QWidget *parent = nullptr);
    void setPictureFolder(const QString &folder) { m_pictures = folder; }
    QVariant loadResource(int type, const QUrl &name) override;

private:
    QString m_pictures;
};

// Help › Manual in the editor: the user manual of the current language, read from the shipped
// Markdown, with its contents, a search, links between sections, Back and Forward, zoom and
// the PDF. It opens at the section of what is in front.
class THelpWindow : public QWidget
{
    Q_OBJECT

public:
    using TPlace = TWindowPlace;

    // folders: where the shipped manual is looked for (ManualFolderPlaces). openPdf opens the
    // PDF of the language as Help › User manual does.
    THelpWindow(TDialogs &dialogs, QStringList folders, std::function<void()> openPdf, TPlace place,
                QWidget *parent = nullptr);

    // Shows the manual of the language at the section of topic. When the shipped manual is
    // missing, says where it belongs and shows nothing; false then.
    bool ShowTopic(const TCaptions &captions, const QString &language, TTopic topic);
    // The same at any anchor of the manual (an id after a heading, or SectionAnchor).
    bool ShowAnchor(const TCaptions &captions, const QString &language, const QString &anchor);
    void ApplyCaptions(const TCaptions &captions, const QString &language);

    // Search: the next or the previous place of the search field's text, from the cursor on,
    // round the end. False when the text is nowhere.
    bool FindNext();
    bool FindPrevious();

    // The anchors of the loaded manual, in document order.
    QStringList Anchors() const { return m_anchors; }
    // The anchors of the heading at the top of the view, or above it: its number's first.
    QStringList CurrentSectionNames() const;
    QString CurrentSection() const { return CurrentSectionNames().value(0); }

    TManualBrowser *txtManual = nullptr;
    QTreeWidget *tvContents = nullptr;
    QLineEdit *edFind = nullptr;
    QLabel *lblFind = nullptr;
    QLabel *lblNotFound = nullptr;
    QPushButton *btnFindPrevious = nullptr;
    QPushButton *btnFindNext = nullptr;
    QPushButton *btnBack = nullptr;
    QPushButton *btnForward = nullptr;
    QPushButton *btnSmaller = nullptr;
    QPushButton *btnLarger = nullptr;
    QPushButton *btnOpenPdf = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool load(const QString &language);
    void go(const QString &anchor);
    void zoom(int steps);
    bool find(bool backward);
    void linkClicked(const QUrl &url);
    void contentsChosen(QTreeWidgetItem *item);
    void followView();

    TDialogs &m_dialogs;
    QStringList m_folders;
    std::function<void()> m_openPdf;
    TCaptions m_captions;
    QString m_loadedLanguage;
    QString m_loadedFolder;
    QStringList m_anchors;
    TPlaceKeeper *m_placeKeeper = nullptr;
    QPointer<QWidget> m_owner; // while a modal dialog holds the window: whose it is
};

} // namespace help

namespace help {

// F1 in a window of the topic table that has no menu of its own (the timeline, the scene
// summary, the compare window, the dialogs, the help window): shows the manual at its section.
// The main window's F1 is its menu entry.
class THelpKey : public QObject
{
    Q_OBJECT

public:
    THelpKey(std::function<void(TTopic)> show, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void(TTopic)> m_show;
};

} // namespace help
