#include "FakeDialogs.h"
#include "WindowFixture.h"
#include "WindowTestSupport.h"
#include "ui/app/ConfigKeeper.h"
#include "ui/app/Info.h"
#include "ui/app/WidgetDialogs.h"
#include "ui/app/WindowPlace.h"
#include "ui/common/Keyboard.h"
#include "ui/help/HelpTopics.h"
#include "ui/help/HelpWindow.h"
#include "ui/help/ManualText.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using windowtest::readFile;
using windowtest::writeFile;

Q_DECLARE_METATYPE(help::TTopic)

namespace {

const QString SourceManuals = QStringLiteral(LUMETRY_SOURCE_DIR "/docs/manual");
const QString ShippedManuals = QStringLiteral(LUMETRY_BIN_DIR "/manual");

QString manualText(const QString &folder, const QString &language)
{
    return QString::fromUtf8(readFile(folder + u'/' + help::LanguageCode(language) + u".md"_s));
}

// The number of the heading that carries id, or empty.
QString numberOf(const QList<help::THeading> &headings, const QString &id)
{
    for (const help::THeading &heading : headings)
        if (heading.Id == id)
            return heading.Number;
    return {};
}

QStringList languages()
{
    return {u"English"_s, u"Deutsch"_s};
}

} // namespace

class TestHelp : public WindowTestBase
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init() { prepare(); }
    void cleanup() { m_dir.reset(); }

    void anchorsInBothManuals_data();
    void anchorsInBothManuals();
    void sectionReferencesLead_data();
    void sectionReferencesLead();
    void headingIds();

    void opensAtTopic_data();
    void opensAtTopic();
    void searchLinksBackForward();
    void contentsPicturesZoom();
    void missingManualIsSaid();
    void keepsItsPlace();
    void f1InEveryWindow();
    void f1InModalDialog();
    void f1OnMemoryPage();

    void userManual_data();
    void userManual();
    void configuredManualMissing();
    void noViewerOffersEditor();
    void desktopAssociations();
};

void TestHelp::initTestCase()
{
    windowtest::silenceOffscreenWarnings();
    QVERIFY2(QFileInfo::exists(ShippedManuals + u"/en.md"_s),
             "the build writes the shipped manual beside the editor");
}

void TestHelp::anchorsInBothManuals_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("source") << SourceManuals;
    QTest::newRow("shipped") << ShippedManuals;
}

// Every anchor of the topic table names a heading in both languages, the same section in both,
// and no id stands twice.
void TestHelp::anchorsInBothManuals()
{
    QFETCH(QString, folder);
    const QList<help::THeading> english = help::Headings(manualText(folder, u"English"_s));
    const QList<help::THeading> german = help::Headings(manualText(folder, u"Deutsch"_s));
    QVERIFY(english.size() > 20);
    QCOMPARE(german.size(), english.size());
    for (const help::TTopicAnchor &row : help::TopicAnchors()) {
        const QString id = QLatin1String(row.Anchor);
        const QString number = numberOf(english, id);
        QVERIFY2(!number.isEmpty(), qPrintable(u"no English heading {#%1}"_s.arg(id)));
        QCOMPARE(numberOf(german, id), number);
    }
    for (const QList<help::THeading> &headings : {english, german}) {
        QStringList ids;
        for (const help::THeading &heading : headings)
            if (!heading.Id.isEmpty()) {
                QVERIFY2(!ids.contains(heading.Id), qPrintable(heading.Id));
                ids << heading.Id;
            }
    }
}

void TestHelp::sectionReferencesLead_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : languages())
        QTest::newRow(qPrintable(language)) << language;
}

// A reference to a section becomes a link, and it leads to a heading of that number.
void TestHelp::sectionReferencesLead()
{
    QFETCH(QString, language);
    const QString text = manualText(ShippedManuals, language);
    QStringList numbers;
    for (const help::THeading &heading : help::Headings(text))
        numbers << heading.Number;
    const QString linked = help::WithSectionLinks(text);
    static const QRegularExpression link(uR"(\]\(#section-([0-9.]+)\))"_s);
    int links = 0;
    for (auto it = link.globalMatch(linked); it.hasNext(); ++links) {
        const QString number = it.next().captured(1);
        QVERIFY2(numbers.contains(number), qPrintable(u"a link to section "_s + number));
    }
    QVERIFY(links > 10);
    QCOMPARE(help::WithSectionLinks(u"as in the list (section 4.5), or `section 2`"_s),
             u"as in the list (section [4.5](#section-4.5)), or `section 2`"_s);
}

void TestHelp::headingIds()
{
    const QString text = u"# Title\n\n## 4 The \"Memory\" pages {#memory-pages}\n\n```\n## 9 not "
                         u"{#code}\n```\n### 4.10 More\n"_s;
    const QList<help::THeading> headings = help::Headings(text);
    QCOMPARE(headings.size(), 3);
    QCOMPARE(headings[1].Number, u"4"_s);
    QCOMPARE(headings[1].Id, u"memory-pages"_s);
    QCOMPARE(headings[1].Title, u"4 The \"Memory\" pages"_s);
    QCOMPARE(headings[2].Number, u"4.10"_s);
    QVERIFY(headings[2].Id.isEmpty());
    QCOMPARE(help::WithoutHeadingIds(text),
             u"# Title\n\n## 4 The \"Memory\" pages\n\n```\n## 9 not {#code}\n```\n### 4.10 "
             u"More\n"_s);
}

void TestHelp::opensAtTopic_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<help::TTopic>("topic");
    for (const QString &language : languages())
        for (const help::TTopicAnchor &row : help::TopicAnchors())
            QTest::addRow("%s %s", qPrintable(language), row.Anchor) << language << row.Topic;
}

void TestHelp::opensAtTopic()
{
    QFETCH(QString, language);
    QFETCH(help::TTopic, topic);
    FakeDialogs dialogs;
    help::THelpWindow window(dialogs, {ShippedManuals}, {}, {});
    QVERIFY(window.ShowTopic(captionsFor(language), language, topic));
    QVERIFY(window.isVisible());
    QVERIFY2(window.CurrentSectionNames().contains(help::AnchorOf(topic)),
             qPrintable(window.CurrentSectionNames().join(u' ')));
    QCOMPARE(WithoutMnemonic(window.btnOpenPdf->text()), captionsFor(language).HelpOpenPdf);
    QVERIFY(window.windowTitle().contains(u"Lumetry"_s));
    QVERIFY(dialogs.messages.isEmpty());
}

void TestHelp::searchLinksBackForward()
{
    FakeDialogs dialogs;
    int pdfs = 0;
    help::THelpWindow window(dialogs, {ShippedManuals}, [&pdfs] { ++pdfs; }, {});
    const TCaptions captions = captionsFor(u"English"_s);
    QVERIFY(window.ShowTopic(captions, u"English"_s, help::TTopic::SequencePage));
    QVERIFY(!window.btnBack->isEnabled());
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // Ctrl+F reaches the field; each Enter finds the next place, Shift+Enter the one before.
    QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), window.edFind);
    QTest::keyClicks(window.edFind, u"timeline"_s);
    QTest::keyClick(window.edFind, Qt::Key_Return);
    const QTextCursor first = window.txtManual->textCursor();
    QCOMPARE(first.selectedText().toLower(), u"timeline"_s);
    QTest::keyClick(window.edFind, Qt::Key_Return);
    const QTextCursor second = window.txtManual->textCursor();
    QCOMPARE(second.selectedText().toLower(), u"timeline"_s);
    QVERIFY(second.position() > first.position());
    QTest::keyClick(window.edFind, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(window.txtManual->textCursor().position(), first.position());
    QVERIFY(window.lblNotFound->isHidden());
    window.edFind->setText(u"xyzzy-nowhere"_s);
    QVERIFY(!window.FindNext());
    QVERIFY(!window.lblNotFound->isHidden());

    // A reference leads to its section; Back returns, Forward goes again.
    QVERIFY(window.ShowTopic(captions, u"English"_s, help::TTopic::SequencePage));
    const QStringList memory = window.CurrentSectionNames();
    QVERIFY(memory.contains(u"memory-pages"_s));
    Q_EMIT window.txtManual->anchorClicked(QUrl(u"#section-4.7"_s));
    QCOMPARE(window.CurrentSection(), u"section-4.7"_s);
    QVERIFY(window.btnBack->isEnabled());
    window.btnBack->click();
    QCOMPARE(window.CurrentSectionNames(), memory);
    QVERIFY(window.btnForward->isEnabled());
    QTest::keyClick(&window, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(window.CurrentSection(), u"section-4.7"_s);

    // Links out of the manual go to the desktop; "Open as PDF" to the PDF.
    Q_EMIT window.txtManual->anchorClicked(QUrl(u"https://example.org/"_s));
    QCOMPARE(dialogs.opened, QStringList{u"https://example.org/"_s});
    window.btnOpenPdf->click();
    QCOMPARE(pdfs, 1);
}

void TestHelp::contentsPicturesZoom()
{
    FakeDialogs dialogs;
    help::THelpWindow window(dialogs, {ShippedManuals}, {}, {});
    QVERIFY(window.ShowTopic(captionsFor(u"Deutsch"_s), u"Deutsch"_s, help::TTopic::BasicPage));
    int chapters = 0;
    for (const help::THeading &heading : help::Headings(manualText(ShippedManuals, u"Deutsch"_s)))
        chapters += heading.Level == 2;
    QCOMPARE(window.tvContents->topLevelItemCount(), chapters);
    QTreeWidgetItem *help = window.tvContents->topLevelItem(4)->child(5);
    QVERIFY(help->text(0).startsWith(u"5.6 Hilfe"_s));
    window.tvContents->setCurrentItem(help);
    window.tvContents->setFocus();
    QTest::keyClick(window.tvContents, Qt::Key_Return);
    QVERIFY(window.CurrentSectionNames().contains(u"help-menu"_s));

    for (const char *name : {"basic", "memory", "summary", "generate", "report", "question"}) {
        const QVariant picture = window.txtManual->loadResource(
            QTextDocument::ImageResource, QUrl(u"page:"_s + QLatin1String(name)));
        QVERIFY2(!picture.value<QImage>().isNull(), name);
    }
    const qreal before = window.txtManual->font().pointSizeF();
    window.btnLarger->click();
    QVERIFY(window.txtManual->font().pointSizeF() > before);
    window.btnSmaller->click();
    QCOMPARE(window.txtManual->font().pointSizeF(), before);

    // Every control has a name for assistive technology and a place in the Tab order.
    for (QWidget *w : window.findChildren<QWidget *>()) {
        if (w->focusPolicy() & Qt::TabFocus && w->isVisibleTo(&window) &&
            !w->inherits("QScrollBar") && !w->inherits("QToolButton"))
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    }
}

void TestHelp::missingManualIsSaid()
{
    QTemporaryDir empty;
    FakeDialogs dialogs;
    const QString folder = empty.filePath(u"manual"_s);
    help::THelpWindow window(dialogs, {folder}, {}, {});
    const TCaptions captions = captionsFor(u"English"_s);
    QVERIFY(!window.ShowTopic(captions, u"English"_s, help::TTopic::BasicPage));
    QVERIFY(!window.isVisible());
    QCOMPARE(dialogs.messages,
             QStringList{fillIn(captions.HelpManualMissing, {QDir::toNativeSeparators(folder)})});
}

// The window comes back where it was, through the configuration file.
void TestHelp::keepsItsPlace()
{
    TConfigKeeper config(m_config);
    config.read([](const QStringList &) { return u"English"_s; });
    FakeDialogs dialogs;
    const QRect saved(40, 50, 700, 500);
    {
        help::THelpWindow window(dialogs, {ShippedManuals}, {},
                                 ConfigurationPlace(config, u"HelpWindow"_s));
        QVERIFY(window.ShowTopic(captionsFor(u"English"_s), u"English"_s, help::TTopic::BasicPage));
        window.setGeometry(saved);
        window.close();
    }
    QVERIFY(readFile(m_config).contains("[HelpWindow]"));
    help::THelpWindow again(dialogs, {ShippedManuals}, {},
                            ConfigurationPlace(config, u"HelpWindow"_s));
    QVERIFY(again.ShowTopic(captionsFor(u"English"_s), u"English"_s, help::TTopic::BasicPage));
    QCOMPARE(again.geometry(), saved);
}

void TestHelp::f1InEveryWindow()
{
    QList<help::TTopic> shown;
    help::THelpKey key([&shown](help::TTopic topic) { shown << topic; }, nullptr);
    for (const help::TTopicAnchor &row : help::TopicAnchors()) {
        if (!row.Window)
            continue;
        QWidget window;
        window.setObjectName(QLatin1String(row.Window));
        auto *field = new QLineEdit(&window);
        window.show();
        field->setFocus();
        QTest::keyClick(field, Qt::Key_F1);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.takeFirst(), row.Topic);
    }
    QWidget other;
    other.show();
    QTest::keyClick(&other, Qt::Key_F1);
    QVERIFY(shown.isEmpty());
}

// A modal dialog blocks other windows: the help window belongs to it while it is open, and
// stays open after it.
void TestHelp::f1InModalDialog()
{
    FakeDialogs dialogs;
    QWidget owner;
    auto *window = new help::THelpWindow(dialogs, {ShippedManuals}, {}, {}, &owner);
    const TCaptions captions = captionsFor(u"English"_s);
    help::THelpKey key(
        [&](help::TTopic topic) { window->ShowTopic(captions, u"English"_s, topic); }, nullptr);
    owner.show();
    QDialog dialog(&owner);
    dialog.setObjectName(u"FadeHoldDialog"_s);
    bool heldByDialog = false;
    QTimer::singleShot(0, &dialog, [&] {
        QTest::keyClick(&dialog, Qt::Key_F1);
        heldByDialog = window->parentWidget() == &dialog && window->isVisible();
        dialog.reject();
    });
    dialog.exec();
    QVERIFY(heldByDialog);
    QCOMPARE(window->parentWidget(), &owner);
    QVERIFY(window->isVisible());
    QVERIFY(window->CurrentSectionNames().contains(u"edit-menu"_s));
}

// F1 on Memory 1 shows the section on the sequence pages; the basic page its own.
void TestHelp::f1OnMemoryPage()
{
    auto window = start();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    window->pgc1->setCurrentIndex(1);
    QTest::keyClick(window.get(), Qt::Key_F1);
    QVERIFY(window->HelpForm() && window->HelpForm()->isVisible());
    QVERIFY(window->HelpForm()->CurrentSectionNames().contains(u"memory-pages"_s));
    QCOMPARE(WithoutMnemonic(window->HelpForm()->btnOpenPdf->text()), u"Open as PDF"_s);
    window->mnuLanguageClick(u"Deutsch"_s);
    QCOMPARE(WithoutMnemonic(window->HelpForm()->btnOpenPdf->text()), u"Als PDF öffnen"_s);
    QVERIFY(window->HelpForm()->CurrentSectionNames().contains(u"memory-pages"_s));
    window->pgc1->setCurrentIndex(0);
    window->mnuManualInEditor()->trigger();
    QVERIFY(window->HelpForm()->CurrentSectionNames().contains(u"basic-settings"_s));
    QVERIFY(m_dialogs->messages.isEmpty());
}

void TestHelp::userManual_data()
{
    QTest::addColumn<bool>("present");      // the manual lies in the installed place
    QTest::addColumn<bool>("installed");    // share/lumetrytool holds the program's files
    QTest::addColumn<QString>("handler");   // the desktop's program for PDF files
    QTest::addColumn<QList<bool>>("opens"); // what the desktop answers, request by request
    QTest::addColumn<int>("choice");        // the button chosen; -1 Close
    QTest::addColumn<QString>("said");      // the caption of the message, empty: none
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<bool>("inEditor"); // the manual in the editor was opened

    const QString viewer = u"viewer.desktop"_s;
    QTest::newRow("viewer opens it") << true << true << viewer << QList<bool>{true} << -1
                                     << QString() << QStringList{u"PDF"_s} << false;
    QTest::newRow("no viewer, closed") << true << true << QString() << QList<bool>{} << -1
                                       << u"UserManualNoViewer"_s << QStringList{} << false;
    QTest::newRow("no viewer, in the editor") << true << true << QString() << QList<bool>{} << 0
                                              << u"UserManualNoViewer"_s << QStringList{} << true;
    QTest::newRow("no viewer, folder")
        << true << true << QString() << QList<bool>{true} << 1 << u"UserManualNoViewer"_s
        << QStringList{u"share"_s} << false;
    QTest::newRow("viewer fails, folder fails")
        << true << true << viewer << QList<bool>{false, false} << 1 << u"UserManualNotOpened"_s
        << QStringList{u"PDF"_s, u"share"_s} << false;
    QTest::newRow("missing, installed")
        << false << true << viewer << QList<bool>{true} << 1 << u"UserManualMissing"_s
        << QStringList{u"share"_s} << false;
    QTest::newRow("missing, uninstalled") << false << false << viewer << QList<bool>{} << 0
                                          << u"UserManualMissing"_s << QStringList{} << true;
}

// Help › User manual with an installed layout (bin/ and share/lumetrytool/) and a fake desktop.
void TestHelp::userManual()
{
    QFETCH(bool, present);
    QFETCH(bool, installed);
    QFETCH(QString, handler);
    QFETCH(QList<bool>, opens);
    QFETCH(int, choice);
    QFETCH(QString, said);
    QFETCH(QStringList, opened);
    QFETCH(bool, inEditor);

    QTemporaryDir root;
    const QString bin = root.filePath(u"bin"_s);
    const QString share = root.filePath(u"share/lumetrytool"_s);
    QVERIFY(QDir().mkpath(bin));
    if (installed)
        QVERIFY(QDir().mkpath(share + u"/manual"_s));
    const QString pdf = share + u"/VX_LumS_V2_00_eng.pdf"_s;
    if (present)
        writeFile(pdf, "%PDF-1.4\n");

    FakeDialogs dialogs;
    dialogs.applications.insert(u"application/pdf"_s, handler);
    dialogs.openAnswers = opens;
    dialogs.choiceAnswer = choice;
    const TCaptions captions = captionsFor(u"English"_s);
    bool editor = false;
    TUserManual manual;
    manual.Places = UserManualPlaces(bin, u"VX_LumS_V2_00_eng.pdf"_s);
    QCOMPARE(manual.Places, (QStringList{bin + u"/VX_LumS_V2_00_eng.pdf"_s, pdf}));
    manual.OpenInEditor = [&editor] { editor = true; };
    OpenUserManual(dialogs, nullptr, captions, manual);

    QStringList expectedOpened;
    for (const QString &what : opened)
        expectedOpened << (what == u"PDF"_s ? pdf : share);
    QCOMPARE(dialogs.opened, expectedOpened);
    QCOMPARE(editor, inEditor);
    if (said.isEmpty()) {
        QVERIFY(dialogs.choices.isEmpty());
        QVERIFY(dialogs.messages.isEmpty());
        return;
    }
    // One message, naming the file's full path, offering the editor's manual and, where it is
    // the manual's own, its folder; never a folder such as /usr/bin.
    QCOMPARE(dialogs.choices.size(), 1);
    const QString where = present || installed ? pdf : bin + u"/VX_LumS_V2_00_eng.pdf"_s;
    const QString pattern = said == u"UserManualNoViewer"_s    ? captions.UserManualNoViewer
                            : said == u"UserManualNotOpened"_s ? captions.UserManualNotOpened
                                                               : captions.UserManualMissing;
    QCOMPARE(dialogs.choices.first().text, fillIn(pattern, {QDir::toNativeSeparators(where)}));
    QStringList buttons{captions.MenuManualInEditor};
    if (installed)
        buttons << captions.OpenFolderButton;
    buttons << captions.CloseButton;
    QCOMPARE(dialogs.choices.first().buttons, buttons);
    const bool folderFailed = opens.size() == 2 && !opens.last();
    QCOMPARE(dialogs.messages, folderFailed ? QStringList{fillIn(captions.FolderNotOpened,
                                                                 {QDir::toNativeSeparators(share)})}
                                            : QStringList{});
}

// The configuration names a manual that is not there: the shipped one of the language opens,
// and the user hears once which file was used instead.
void TestHelp::configuredManualMissing()
{
    QTemporaryDir root;
    const QString bin = root.filePath(u"bin"_s);
    QVERIFY(QDir().mkpath(bin));
    const QString shipped = bin + u"/VX_LumS_V2_00_ger.pdf"_s;
    writeFile(shipped, "%PDF-1.4\n");
    const TCaptions captions = captionsFor(u"Deutsch"_s);
    QCOMPARE(userGuideName(QLatin1String(ShippedUserGuide), u"Deutsch"_s),
             u"VX_LumS_V2_00_ger.pdf"_s);
    QVERIFY(readFile(QStringLiteral(LUMETRY_SOURCE_DIR "/Lumetrytool_V2_05.ini"))
                .contains(QByteArray("UserGuide=") + ShippedUserGuide));

    FakeDialogs dialogs;
    bool said = false;
    TUserManual manual;
    manual.Places = UserManualPlaces(bin, u"Manual_V1_ger.pdf"_s);
    manual.ShippedPlaces = UserManualPlaces(bin, u"VX_LumS_V2_00_ger.pdf"_s);
    manual.InsteadSaid = &said;
    OpenUserManual(dialogs, nullptr, captions, manual);
    OpenUserManual(dialogs, nullptr, captions, manual);
    QCOMPARE(dialogs.opened, (QStringList{shipped, shipped}));
    QCOMPARE(dialogs.messages,
             QStringList{fillIn(captions.UserManualInstead,
                                {u"Manual_V1_ger.pdf"_s, QDir::toNativeSeparators(shipped)})});
    QCOMPARE(dialogs.messageKinds, QList<TMessageKind>{TMessageKind::Information});

    // With no viewer the same news stands in the one message.
    FakeDialogs bare;
    bare.applications.insert(u"application/pdf"_s, QString());
    said = false;
    OpenUserManual(bare, nullptr, captions, manual);
    QCOMPARE(bare.choices.size(), 1);
    QVERIFY(bare.choices.first().text.startsWith(captions.UserManualInstead.left(20)));
    QVERIFY(bare.choices.first().text.endsWith(QDir::toNativeSeparators(shipped)));
    QVERIFY(bare.messages.isEmpty());
}

// The done-when of a machine without a PDF viewer: Help › User manual names the PDF and offers
// the manual in the editor, which opens.
void TestHelp::noViewerOffersEditor()
{
    m_dialogs->applications.insert(u"application/pdf"_s, QString());
    m_dialogs->choiceAnswer = 0;
    auto window = start();
    window->pgc1->setCurrentIndex(1);
    window->Bedienungsanleitung1()->trigger();
    QCOMPARE(m_dialogs->choices.size(), 1);
    QVERIFY(m_dialogs->choices.first().text.contains(u"VX_LumS_V2_00_eng.pdf"_s));
    QCOMPARE(m_dialogs->choices.first().buttons.first(), u"Manual in the editor"_s);
    QVERIFY(m_dialogs->opened.isEmpty());
    QVERIFY(window->HelpForm() && window->HelpForm()->isVisible());
    QVERIFY(window->HelpForm()->CurrentSectionNames().contains(u"memory-pages"_s));
}

// What the freedesktop association files say opens PDF files.
void TestHelp::desktopAssociations()
{
    QTemporaryDir root;
    const QString config = root.filePath(u"config"_s);
    const QString local = root.filePath(u"local"_s);
    const QString system = root.filePath(u"system"_s);
    for (const QString &dir : {config, local + u"/applications"_s, system + u"/applications"_s})
        QVERIFY(QDir().mkpath(dir));
    const QString pdf = u"application/pdf"_s;
    const QStringList data{local, system};
    QCOMPARE(DefaultApplicationFromFiles(pdf, {config}, data), QString());

    writeFile(system + u"/applications/mimeinfo.cache"_s,
              "[MIME Cache]\napplication/pdf=gone.desktop;reader.desktop;\n");
    QCOMPARE(DefaultApplicationFromFiles(pdf, {config}, data), QString());
    writeFile(system + u"/applications/reader.desktop"_s, "[Desktop Entry]\n");
    QCOMPARE(DefaultApplicationFromFiles(pdf, {config}, data), u"reader.desktop"_s);

    // The user's default wins, but only when it is installed.
    writeFile(config + u"/mimeapps.list"_s,
              "[Added Associations]\napplication/pdf=other.desktop;\n"
              "[Default Applications]\napplication/pdf=viewer.desktop\n");
    QCOMPARE(DefaultApplicationFromFiles(pdf, {config}, data), u"reader.desktop"_s);
    writeFile(local + u"/applications/viewer.desktop"_s, "[Desktop Entry]\n");
    QCOMPARE(DefaultApplicationFromFiles(pdf, {config}, data), u"viewer.desktop"_s);
    QCOMPARE(DefaultApplicationFromFiles(u"text/plain"_s, {config}, data), QString());
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
