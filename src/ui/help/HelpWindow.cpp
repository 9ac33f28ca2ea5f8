#include "ui/help/HelpWindow.h"

#include "ui/common/Dialogs.h"
#include "ui/common/Keyboard.h"
#include "ui/help/ManualText.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QTreeWidget>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <cmath>

using namespace Qt::StringLiterals;

namespace help {

namespace {

constexpr int AnchorsRole = Qt::UserRole;

// Where the manual of the language belongs when it is nowhere: the installed place when the
// program is installed, else beside the program.
QString expectedFolder(const QStringList &folders)
{
    QString folder = folders.value(0);
    for (const QString &place : folders)
        if (QFileInfo(place).absoluteDir().exists())
            folder = place;
    return folder;
}

} // namespace

TManualBrowser::TManualBrowser(QWidget *parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

QVariant TManualBrowser::loadResource(int type, const QUrl &name)
{
    if (type == QTextDocument::ImageResource && name.scheme() == u"page"_s) {
        QImage picture(QDir(m_pictures).filePath(name.path() + u".png"_s));
        if (picture.isNull())
            return {};
        // As in the PDF, ?width=N keeps a picture to at most N % of the text's width.
        const int percent = QUrlQuery(name).queryItemValue(u"width"_s).toInt();
        const int room = viewport()->width() - 2 * int(document()->documentMargin()) - 8;
        const int widest = percent > 0 ? room * percent / 100 : room;
        if (widest > 100 && picture.width() > widest)
            picture = picture.scaledToWidth(widest, Qt::SmoothTransformation);
        return picture;
    }
    return QTextBrowser::loadResource(type, name);
}

THelpWindow::THelpWindow(TDialogs &dialogs, QStringList folders, std::function<void()> openPdf,
                         TPlace place, QWidget *parent)
    : QWidget(parent, Qt::Window), m_dialogs(dialogs), m_folders(std::move(folders)),
      m_openPdf(std::move(openPdf))
{
    setObjectName(u"HelpWindow"_s);
    resize(960, 720);

    auto button = [this](const char *name) {
        auto *b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    btnBack = button("btnBack");
    btnForward = button("btnForward");
    btnSmaller = button("btnSmaller");
    btnLarger = button("btnLarger");
    btnOpenPdf = button("btnOpenPdf");
    btnFindPrevious = button("btnFindPrevious");
    btnFindNext = button("btnFindNext");
    lblFind = new QLabel(this);
    edFind = new QLineEdit(this);
    edFind->setObjectName(u"edFind"_s);
    edFind->setMinimumWidth(160);
    lblFind->setBuddy(edFind);
    lblNotFound = new QLabel(this);
    lblNotFound->setObjectName(u"lblNotFound"_s);
    lblNotFound->hide();

    tvContents = new QTreeWidget(this);
    tvContents->setObjectName(u"tvContents"_s);
    tvContents->setColumnCount(1);
    tvContents->header()->hide();
    tvContents->setUniformRowHeights(true);
    // A heading is never shortened: a narrow contents pane scrolls sideways instead.
    tvContents->setTextElideMode(Qt::ElideNone);
    tvContents->header()->setStretchLastSection(false);
    tvContents->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tvContents->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    txtManual = new TManualBrowser(this);
    txtManual->setObjectName(u"txtManual"_s);

    auto *bar = new QHBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(btnBack), static_cast<QWidget *>(btnForward),
                       static_cast<QWidget *>(btnSmaller), static_cast<QWidget *>(btnLarger),
                       static_cast<QWidget *>(btnOpenPdf)})
        bar->addWidget(w);
    bar->addStretch(1);
    auto *findBar = new QHBoxLayout;
    findBar->addWidget(lblFind);
    findBar->addWidget(edFind, 1);
    findBar->addWidget(btnFindPrevious);
    findBar->addWidget(btnFindNext);
    findBar->addWidget(lblNotFound);
    auto *split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName(u"splContents"_s);
    split->addWidget(tvContents);
    split->addWidget(txtManual);
    split->setStretchFactor(1, 1);
    split->setSizes({260, 700});
    split->setChildrenCollapsible(false);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addLayout(findBar);
    layout->addWidget(split, 1);

    ChainTabs({edFind, btnFindPrevious, btnFindNext, btnBack, btnForward, btnSmaller, btnLarger,
               btnOpenPdf, tvContents, txtManual});

    btnBack->setEnabled(false);
    btnForward->setEnabled(false);
    connect(txtManual, &QTextBrowser::backwardAvailable, btnBack, &QWidget::setEnabled);
    connect(txtManual, &QTextBrowser::forwardAvailable, btnForward, &QWidget::setEnabled);
    connect(btnBack, &QPushButton::clicked, txtManual, &QTextBrowser::backward);
    connect(btnForward, &QPushButton::clicked, txtManual, &QTextBrowser::forward);
    connect(btnSmaller, &QPushButton::clicked, this, [this] { zoom(-1); });
    connect(btnLarger, &QPushButton::clicked, this, [this] { zoom(1); });
    connect(btnOpenPdf, &QPushButton::clicked, this, [this] {
        if (m_openPdf)
            m_openPdf();
    });
    connect(btnFindNext, &QPushButton::clicked, this, &THelpWindow::FindNext);
    connect(btnFindPrevious, &QPushButton::clicked, this, &THelpWindow::FindPrevious);
    connect(edFind, &QLineEdit::returnPressed, this, &THelpWindow::FindNext);
    connect(edFind, &QLineEdit::textEdited, lblNotFound, &QWidget::hide);
    connect(txtManual, &QTextBrowser::anchorClicked, this, &THelpWindow::linkClicked);
    connect(tvContents, &QTreeWidget::itemActivated, this, &THelpWindow::contentsChosen);
    connect(tvContents, &QTreeWidget::itemClicked, this, &THelpWindow::contentsChosen);
    connect(txtManual->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &THelpWindow::followView);

    // The keys of every help viewer: Ctrl+F to search, F3 and Shift+F3 (Enter and Shift+Enter
    // in the field) for the next and previous place, Alt+Left and Alt+Right back and forward,
    // Ctrl++ and Ctrl+- to zoom, Esc to close.
    auto key = [this](const QKeySequence &sequence, auto &&action,
                      Qt::ShortcutContext context = Qt::WindowShortcut) {
        auto *shortcut = new QShortcut(sequence, this);
        shortcut->setContext(context);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    key(QKeySequence::Find, [this] {
        edFind->setFocus(Qt::ShortcutFocusReason);
        edFind->selectAll();
    });
    key(QKeySequence::FindNext, [this] { FindNext(); });
    key(QKeySequence::FindPrevious, [this] { FindPrevious(); });
    key(QKeySequence::Back, [this] { txtManual->backward(); });
    key(QKeySequence::Forward, [this] { txtManual->forward(); });
    key(QKeySequence::ZoomIn, [this] { zoom(1); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { zoom(1); });
    key(QKeySequence::ZoomOut, [this] { zoom(-1); });
    key(QKeySequence(Qt::Key_Escape), [this] { close(); });
    auto *previous = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Return), edFind);
    previous->setContext(Qt::WidgetShortcut);
    connect(previous, &QShortcut::activated, this, &THelpWindow::FindPrevious);

    m_placeKeeper = new TPlaceKeeper(*this, std::move(place));
}

void THelpWindow::ApplyCaptions(const TCaptions &captions, const QString &language)
{
    m_captions = captions;
    const QList<std::pair<QPushButton *, QString>> texts{
        {btnBack, captions.HelpBack},        {btnForward, captions.HelpForward},
        {btnSmaller, captions.HelpSmaller},  {btnLarger, captions.HelpLarger},
        {btnOpenPdf, captions.HelpOpenPdf},  {btnFindPrevious, captions.HelpFindPrevious},
        {btnFindNext, captions.HelpFindNext}};
    QList<QAbstractButton *> buttons;
    for (const auto &[b, text] : texts) {
        b->setText(text);
        b->setAccessibleName(text);
        buttons << b;
    }
    GiveMnemonics(buttons);
    lblFind->setText(captions.HelpFind);
    edFind->setAccessibleName(WithoutMnemonic(captions.HelpFind).remove(u':').trimmed());
    lblNotFound->setText(captions.HelpNotFound);
    tvContents->setAccessibleName(captions.HelpContents);
    txtManual->setAccessibleName(captions.HelpTextName);
    if (!m_loadedLanguage.isEmpty() && m_loadedLanguage != language && isVisible()) {
        const QString section = CurrentSection();
        if (load(language) && !section.isEmpty())
            go(section);
    }
}

bool THelpWindow::load(const QString &language)
{
    const QString folder = FindManualFolder(m_folders, language);
    if (folder.isEmpty()) {
        m_dialogs.showMessage(this->isVisible() ? this : parentWidget(),
                              fillIn(m_captions.HelpManualMissing,
                                     {QDir::toNativeSeparators(expectedFolder(m_folders))}),
                              TMessageKind::Warning);
        return false;
    }
    if (folder == m_loadedFolder && language == m_loadedLanguage)
        return true;
    const QString code = LanguageCode(language);
    QFile file(QDir(folder).filePath(code + u".md"_s));
    if (!file.open(QIODevice::ReadOnly)) {
        m_dialogs.showMessage(
            parentWidget(),
            fillIn(m_captions.HelpManualMissing, {QDir::toNativeSeparators(file.fileName())}),
            TMessageKind::Warning);
        return false;
    }
    const QString markdown = QString::fromUtf8(file.readAll());
    const QList<THeading> headings = Headings(markdown);

    txtManual->clearHistory();
    txtManual->setPictureFolder(QDir(folder).filePath(code));
    txtManual->document()->clear();
    txtManual->setMarkdown(WithSectionLinks(WithoutHeadingIds(markdown)));

    // Qt gives headings no anchors: each gets its number's and its id's.
    m_anchors.clear();
    tvContents->clear();
    QTreeWidgetItem *chapter = nullptr;
    qsizetype next = 0;
    for (QTextBlock block = txtManual->document()->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 0 || next >= headings.size())
            continue;
        const THeading &heading = headings.at(next++);
        QStringList names;
        if (!heading.Number.isEmpty())
            names << SectionAnchor(heading.Number);
        if (!heading.Id.isEmpty())
            names << heading.Id;
        if (level == 1) {
            setWindowTitle(block.text());
            if (names.isEmpty())
                names << u"top"_s;
        }
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat anchor;
        anchor.setAnchor(true);
        anchor.setAnchorNames(names);
        cursor.mergeCharFormat(anchor);
        m_anchors << names;
        if (level == 1)
            continue;
        auto *item = (level == 2 || !chapter) ? new QTreeWidgetItem(tvContents)
                                              : new QTreeWidgetItem(chapter);
        if (level == 2)
            chapter = item;
        item->setText(0, block.text());
        item->setData(0, AnchorsRole, names);
    }
    tvContents->expandAll();
    m_loadedFolder = folder;
    m_loadedLanguage = language;
    return true;
}

bool THelpWindow::ShowTopic(const TCaptions &captions, const QString &language, TTopic topic)
{
    return ShowAnchor(captions, language, AnchorOf(topic));
}

bool THelpWindow::ShowAnchor(const TCaptions &captions, const QString &language,
                             const QString &anchor)
{
    m_captions = captions;
    ApplyCaptions(captions, language);
    if (!load(language))
        return false;
    m_placeKeeper->PlaceOnce();

    // A modal dialog blocks every other window but its own: while one is open, the help window
    // belongs to it, and goes back to its owner when the dialog closes.
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != this && !isAncestorOf(modal) && parentWidget() != modal) {
        const QRect place = geometry();
        if (!m_owner)
            m_owner = parentWidget();
        setParent(modal, Qt::Window);
        setGeometry(place);
        modal->installEventFilter(this);
    }
    show();
    raise();
    activateWindow();
    go(anchor);
    txtManual->setFocus(Qt::OtherFocusReason);
    return true;
}

bool THelpWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Hide && parentWidget()->isModal()) {
        watched->removeEventFilter(this);
        const bool shown = isVisible();
        const QRect place = geometry();
        setParent(m_owner, Qt::Window);
        setGeometry(place);
        if (shown)
            show();
    }
    return QWidget::eventFilter(watched, event);
}

void THelpWindow::zoom(int steps)
{
    // What is in view stays in view as the text grows or shrinks.
    QScrollBar *bar = txtManual->verticalScrollBar();
    const double at = bar->maximum() > 0 ? double(bar->value()) / bar->maximum() : 0.0;
    txtManual->zoomIn(steps);
    bar->setValue(int(std::lround(at * bar->maximum())));
    followView();
}

void THelpWindow::go(const QString &anchor)
{
    if (anchor.isEmpty())
        return;
    txtManual->setSource(QUrl(u"#"_s + anchor));
    followView();
}

bool THelpWindow::FindNext()
{
    return find(false);
}

bool THelpWindow::FindPrevious()
{
    return find(true);
}

bool THelpWindow::find(bool backward)
{
    const QString text = edFind->text();
    if (text.isEmpty())
        return false;
    const QTextDocument::FindFlags flags =
        backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    bool found = txtManual->find(text, flags);
    if (!found) {
        // Round the end, as the user expects of a search in one text.
        QTextCursor cursor = txtManual->textCursor();
        cursor.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
        txtManual->setTextCursor(cursor);
        found = txtManual->find(text, flags);
    }
    lblNotFound->setVisible(!found);
    if (found) {
        // The place found stands mid-view, with the text around it, not at the lower edge.
        QScrollBar *bar = txtManual->verticalScrollBar();
        bar->setValue(bar->value() + txtManual->cursorRect().center().y() -
                      txtManual->viewport()->height() / 2);
    }
    return found;
}

void THelpWindow::linkClicked(const QUrl &url)
{
    if (url.isRelative() && url.path().isEmpty() && !url.fragment().isEmpty())
        go(url.fragment());
    else
        m_dialogs.openDocument(url.toString());
}

void THelpWindow::contentsChosen(QTreeWidgetItem *item)
{
    if (item)
        go(item->data(0, AnchorsRole).toStringList().value(0));
}

QStringList THelpWindow::CurrentSectionNames() const
{
    const int top = txtManual->verticalScrollBar()->value();
    QAbstractTextDocumentLayout *layout = txtManual->document()->documentLayout();
    QStringList current;
    for (QTextBlock block = txtManual->document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0)
            continue;
        if (layout->blockBoundingRect(block).top() > top + 4)
            break;
        const QTextCharFormat format = block.begin().fragment().charFormat();
        current = format.anchorNames();
    }
    return current;
}

void THelpWindow::followView()
{
    const QString section = CurrentSection();
    for (QTreeWidgetItemIterator it(tvContents); *it; ++it) {
        if ((*it)->data(0, AnchorsRole).toStringList().value(0) == section) {
            const QSignalBlocker quiet(tvContents);
            tvContents->setCurrentItem(*it);
            tvContents->scrollToItem(*it);
            break;
        }
    }
}

} // namespace help

namespace help {

THelpKey::THelpKey(std::function<void(TTopic)> show, QObject *parent)
    : QObject(parent), m_show(std::move(show))
{
    qApp->installEventFilter(this);
}

bool THelpKey::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            if (const TTopicAnchor *row = TopicOfWindow(static_cast<QWidget *>(watched))) {
                m_show(row->Topic);
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace help
