// Every text of every page and window shows whole: each label, button, radio item, check box,
// group title and tab holds its text in its own font, and lies inside what shows of its window.

#include "WindowFixture.h"
#include "core/captions/Captions.h"
#include "core/compare/Comparison.h"
#include "core/sequences/SceneGenerator.h"
#include "core/sequences/TimeScale.h"
#include "ui/app/Info.h"
#include "ui/app/Question.h"
#include "ui/app/Splashsceen.h"
#include "ui/common/Keyboard.h"
#include "ui/common/Widgets.h"
#include "ui/files/CompareWindow.h"
#include "ui/help/HelpWindow.h"
#include "ui/preview/Overview.h"
#include "ui/sequences/FadeHoldDialog.h"
#include "ui/sequences/GenerateDialog.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOption>
#include <QTabBar>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Controls whose text is cut on purpose, by object name, with why. None so far: a row here
// needs a reason a user would accept.
const QHash<QString, QString> IntendedCuts = {};

QString plain(QString text)
{
    // A mnemonic's '&' is not shown; "&&" shows one.
    text.replace(u"&&"_s, u"\x01"_s).remove(u'&').replace(u'\x01', u'&');
    return text;
}

// The ink of a one-glyph text, the line height of any other: a glyph button's check mark
// may fill its button, letters need the line's room for their accents and descenders.
int neededHeight(const QFontMetrics &fm, const QString &text)
{
    return text.size() == 1 ? fm.tightBoundingRect(text).height() : fm.height();
}

int neededWidth(const QFontMetrics &fm, const QString &text)
{
    return text.size() == 1 ? fm.tightBoundingRect(text).width() : fm.horizontalAdvance(text);
}

QString describe(const QWidget *w, const QString &text, QSize need, QRect room)
{
    return u"%1 (%2) \"%3\": needs %4 x %5, has %6 x %7"_s
        .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()), text)
        .arg(need.width())
        .arg(need.height())
        .arg(room.width())
        .arg(room.height());
}

bool insideScrolledContent(const QWidget *w, const QWidget *root)
{
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(p))
            return true;
        if (p == root)
            break;
    }
    return false;
}

// What the window shows of `room` (in w's coordinates): cut by every parent up to the window,
// except inside a scrolled area, whose content may lie out of view on purpose.
QString clippedByParents(const QWidget *w, const QRect &room, const QWidget *root)
{
    if (insideScrolledContent(w, root))
        return {};
    QRect r = room.translated(w->pos());
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        if (!p->rect().contains(r))
            return u"%1 (%2) lies partly outside %3: %4,%5 %6 x %7 in %8 x %9"_s
                .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()),
                     p->objectName())
                .arg(r.left())
                .arg(r.top())
                .arg(r.width())
                .arg(r.height())
                .arg(p->width())
                .arg(p->height());
        if (p->isWindow())
            break;
        r.translate(p->pos());
    }
    return {};
}

// Every control of root's window that shows a text and does not show all of it.
QStringList cutTexts(QWidget *root)
{
    QStringList cuts;
    // need: the text's size; room: where the control shows it (in its own coordinates),
    // which must lie inside what shows of its parents.
    auto check = [&](QWidget *w, const QString &text, QSize need, QRect room) {
        if (IntendedCuts.contains(w->objectName()))
            return;
        if (need.width() > room.width() || need.height() > room.height()) {
            cuts << describe(w, text, need, room);
            return;
        }
        // Where the text stands in its room, by the control's alignment.
        Qt::Alignment align = Qt::AlignCenter;
        if (auto *l = qobject_cast<QLabel *>(w))
            align = l->alignment();
        else if (qobject_cast<QRadioButton *>(w) || qobject_cast<QCheckBox *>(w) ||
                 qobject_cast<QGroupBox *>(w))
            align = Qt::AlignLeft | Qt::AlignVCenter;
        const QRect shown = QStyle::alignedRect(w->layoutDirection(), align, need, room);
        if (const QString clip = clippedByParents(w, shown, root); !clip.isEmpty())
            cuts << clip;
    };
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : widgets) {
        if (!w->isVisibleTo(root) || (w != root && !w->isVisible()))
            continue;
        const QFontMetrics fm(w->font());
        if (auto *l = qobject_cast<QLabel *>(w)) {
            if (!l->pixmap().isNull() || l->text().isEmpty() || l->textFormat() == Qt::RichText)
                continue;
            QRect room =
                l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
            const QString text = l->buddy() ? plain(l->text()) : l->text();
            const QRect need =
                l->wordWrap()
                    ? fm.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text)
                    : fm.boundingRect(QRect(0, 0, 100000, 100000), 0, text);
            check(l, text, need.size(), room);
        } else if (auto *b = qobject_cast<QPushButton *>(w)) {
            if (b->text().isEmpty())
                continue;
            QStyleOptionButton option;
            option.initFrom(b);
            const QRect room =
                b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
            const QString text = plain(b->text());
            check(b, text, {neededWidth(fm, text), neededHeight(fm, text)}, room);
        } else if (qobject_cast<QRadioButton *>(w) || qobject_cast<QCheckBox *>(w)) {
            auto *item = static_cast<QAbstractButton *>(w);
            QStyleOptionButton option;
            option.initFrom(item);
            const bool radio = qobject_cast<QRadioButton *>(w);
            const QRect room = item->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents
                                                                   : QStyle::SE_CheckBoxContents,
                                                             &option, item);
            const QString text = plain(item->text());
            check(item, text, {fm.horizontalAdvance(text), fm.height()}, room);
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            if (g->title().isEmpty())
                continue;
            QStyleOptionGroupBox option;
            option.initFrom(g);
            option.text = g->title();
            option.textAlignment = g->alignment();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            option.lineWidth = 1;
            const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, g);
            const QString text = plain(g->title());
            // The style gives the label the title's width; the box must hold that label.
            check(g, text, {fm.horizontalAdvance(text), fm.height()}, label.intersected(g->rect()));
        } else if (auto *t = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < t->count(); ++i) {
                // What shows of the tab: a bar lower than its tabs cuts them at the bottom.
                const QRect tab = t->tabRect(i).intersected(t->rect());
                const QString text = plain(t->tabText(i));
                const int space = t->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, t);
                const QSize need(fm.horizontalAdvance(text) + space, fm.height());
                if (tab.width() < need.width() || tab.height() < need.height())
                    cuts << describe(t, text, need, tab);
            }
        }
    }
    return cuts;
}

// The step whose time reads `text` on the page.
int stepReading(const QString &text)
{
    for (int step = 0; step <= 254; ++step)
        if (StepTimeText(step) == text)
            return step;
    return -1;
}

} // namespace

class TestTextFit : public WindowTestBase
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        windowtest::silenceOffscreenWarnings();
        UseLayoutFonts(); // as the program's start does
    }
    void init() { prepare(); }
    void cleanup() { m_dir.reset(); }

    void layoutFontsAreTheTwins_data();
    void layoutFontsAreTheTwins();
    void pageFonts_data();
    void pageFonts();
    void longValuesAreThere();
    void everyTextShowsWhole_data();
    void everyTextShowsWhole();
    void fadeAndHoldShowTheWholeTime_data();
    void fadeAndHoldShowTheWholeTime();

private:
    std::unique_ptr<TFrm_VX_Lum> startAt(const QString &language, int height);
};

std::unique_ptr<TFrm_VX_Lum> TestTextFit::startAt(const QString &language, int height)
{
    auto window = start();
    window->mnuLanguageClick(language);
    window->show();
    const QRect outer = window->outerGeometry();
    window->resize(window->width(), window->height() + height - outer.height());
    QCoreApplication::processEvents();
    return window;
}

void TestTextFit::layoutFontsAreTheTwins_data()
{
    // The sizes of the pages were drawn for these fonts; the package brings the fonts of the
    // same widths, and the program asks for them by the names the pages use.
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("given");
    QTest::newRow("Arial") << u"Arial"_s << false << u"Liberation Sans"_s;
    QTest::newRow("Arial bold") << u"Arial"_s << true << u"Liberation Sans"_s;
    QTest::newRow("Tahoma") << u"Tahoma"_s << false << u"Tahoma"_s;
    QTest::newRow("Tahoma bold") << u"Tahoma"_s << true << u"Tahoma"_s;
}

void TestTextFit::layoutFontsAreTheTwins()
{
    QFETCH(QString, asked);
    QFETCH(bool, bold);
    QFETCH(QString, given);
    const QFontInfo info(pixelFont(asked, 16, bold));
    QCOMPARE(info.family(), given);
    QCOMPARE(info.bold(), bold);
}

void TestTextFit::pageFonts_data()
{
    QTest::addColumn<int>("height");
    QTest::newRow("600") << 600;
    QTest::newRow("768") << 768;
}

void TestTextFit::pageFonts()
{
    QFETCH(int, height);
    auto window = startAt(u"English"_s, height);
    window->pgc1->setCurrentIndex(1);
    TFrame1 *page = window->SequenceFrames[0];
    for (QLabel *label : {page->lblDevice, page->lblPlayingScene}) {
        QCOMPARE(label->font().family(), u"Arial"_s);
        QCOMPARE(label->font().pixelSize(), 16);
        QVERIFY(label->font().bold() && label->font().italic());
    }
    // The panels' glyphs: 27 pixels where the panel holds them, else as large as it does.
    QCOMPARE(page->pnlincludeWhite->font().pixelSize(), 27);
    for (QPushButton *panel : {page->pnlAss_Off, page->pnlAss_RedLevel2}) {
        const int px = panel->font().pixelSize();
        QVERIFY2(px > 8 && px <= 27, qPrintable(QString::number(px)));
        QVERIFY(panel->font().bold() && panel->font().italic());
        QFont larger = panel->font();
        larger.setPixelSize(px + 1);
        QStyleOptionButton option;
        option.initFrom(panel);
        const QRect room =
            panel->style()->subElementRect(QStyle::SE_PushButtonContents, &option, panel);
        QVERIFY(px == 27 ||
                !room.contains(QRect(
                    room.topLeft(), QFontMetrics(larger).tightBoundingRect(panel->text()).size())));
    }
}

void TestTextFit::longValuesAreThere()
{
    // The walk below shows these; a scale that no longer has them would make it pass on less.
    QVERIFY(stepReading(u"0h 0min 9s 500ms"_s) > 0);
    QCOMPARE(StepTimeText(254), u"8h 0min 0s"_s);
}

void TestTextFit::everyTextShowsWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("surface");
    const QStringList surfaces{
        u"basic page"_s,    u"memory page"_s,         u"memory page playing"_s,
        u"about box"_s,     u"language question"_s,   u"splash screen"_s,
        u"scene summary"_s, u"generate dialog"_s,     u"fade and hold dialog"_s,
        u"comparison"_s,    u"manual in the editor"_s};
    for (const char *language : {"English", "Deutsch"})
        for (int height : {600, 768})
            for (const QString &surface : surfaces)
                QTest::addRow("%s %d %s", language, height, qPrintable(surface))
                    << QString::fromLatin1(language) << height << surface;
}

void TestTextFit::everyTextShowsWhole()
{
    QFETCH(QString, language);
    QFETCH(int, height);
    QFETCH(QString, surface);
    auto window = startAt(language, height);
    QCOMPARE(window->outerGeometry().height(), height);
    const TCaptions captions = captionsFor(language);

    // The longest device name of the shipped configuration, the longest times, a full list.
    window->mniDeviceClick(u"VL60_RGBW"_s);
    TFrame1 *page = window->SequenceFrames[0];
    TSceneList &scenes = window->CurrentWork().Sequences[0];
    while (scenes.Add()) {
    }
    page->ApplyImportedSequence();
    page->scrlFade->setValue(254);
    page->scrlHold->setValue(stepReading(u"0h 0min 9s 500ms"_s));
    QCOMPARE(page->lblfade->text(), u"8h 0min 0s"_s);

    std::unique_ptr<QWidget> own; // a window this test makes
    QWidget *root = window.get();
    if (surface == u"basic page"_s) {
        window->pgc1->setCurrentIndex(0);
    } else if (surface.startsWith(u"memory page"_s)) {
        window->pgc1->setCurrentIndex(1);
        if (surface.endsWith(u"playing"_s)) {
            page->btnPlayClick();
            for (int tick = 0; tick < 3; ++tick)
                page->tmr1Timer();
            QVERIFY(page->lblPlayingScene->isVisible());
        }
    } else if (surface == u"about box"_s) {
        own = std::make_unique<TFrm_Info>(*m_dialogs, window.get());
    } else if (surface == u"language question"_s) {
        auto question = std::make_unique<TFrm_Question>(window.get());
        question->cbb1->addItems({u"Deutsch"_s, u"English"_s});
        own = std::move(question);
    } else if (surface == u"splash screen"_s) {
        own = std::make_unique<TSplashscreen>(nullptr);
    } else if (surface == u"scene summary"_s) {
        auto overview = std::make_unique<TFrm_Overview>(
            page, captions, [](int) { return true; }, [] {});
        overview->BuildOverview(scenes.Scenes(), scenes.Count());
        own = std::move(overview);
    } else if (surface == u"generate dialog"_s) {
        own = std::make_unique<TGenerateDialog>(window.get(), captions, *m_dialogs,
                                                TGenerateSettings{});
    } else if (surface == u"fade and hold dialog"_s) {
        own = std::make_unique<TFadeHoldDialog>(window.get(), captions, scenes.Count(), 1, 254,
                                                stepReading(u"0h 0min 9s 500ms"_s));
    } else if (surface == u"manual in the editor"_s) {
        window->mnuManualInEditor()->trigger();
        QVERIFY(window->HelpForm());
        root = window->HelpForm();
    } else if (surface == u"comparison"_s) {
        TCompareWindow *compare =
            ShowComparison(window.get(), captions, {}, u"Foyer Nord.lmt"_s, TComparison{});
        root = compare;
    }
    if (own) {
        root = own.get();
        root->show();
    }
    QCoreApplication::processEvents();
    QVERIFY(root->isVisible());

    const QStringList cuts = cutTexts(root);
    QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(u"\n"_s)));
}

void TestTextFit::fadeAndHoldShowTheWholeTime_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("fadeStep");
    QTest::addColumn<QString>("fade");
    QTest::addColumn<int>("holdStep");
    QTest::addColumn<QString>("hold");
    for (int height : {600, 768}) {
        QTest::addRow("%d, 1.5 s and a fresh hold", height)
            << height << 41 << u"0h 0min 1s 500ms"_s << 1 << u"0h 0min 0s 25ms"_s;
        QTest::addRow("%d, 1 h 10 min and 8 h", height)
            << height << 213 << u"1h 10min 0s"_s << 254 << u"8h 0min 0s"_s;
    }
}

void TestTextFit::fadeAndHoldShowTheWholeTime()
{
    // Set while the page shows and while it is hidden: either way the label holds the time.
    QFETCH(int, height);
    QFETCH(int, fadeStep);
    QFETCH(QString, fade);
    QFETCH(int, holdStep);
    QFETCH(QString, hold);
    auto window = startAt(u"English"_s, height);
    for (int tab : {1, 0}) {
        window->pgc1->setCurrentIndex(tab);
        TFrame1 *page = window->SequenceFrames[0];
        page->scrlFade->setValue(0);
        page->scrlHold->setValue(2);
        page->scrlFade->setValue(fadeStep);
        page->scrlHold->setValue(holdStep);
        QCoreApplication::processEvents();
        for (QLabel *label : {page->lblfade, page->lblHold}) {
            const QString text = label == page->lblfade ? fade : hold;
            QCOMPARE(label->text(), text);
            const QFontMetrics fm(label->font());
            QVERIFY2(fm.horizontalAdvance(text) <= label->contentsRect().width(),
                     qPrintable(u"%1 is %2 wide"_s.arg(text).arg(label->width())));
            // The row's size stays the least.
            QVERIFY(label->width() >= 83 && label->height() >= 18);
        }
    }
    // The assignment labels too.
    TFrame1 *page = window->SequenceFrames[0];
    // As shown: a caption's mnemonic mark takes no room.
    for (QLabel *label : {page->lblAss_RedLevel1, page->lblAss_RedLevel2})
        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(WithoutMnemonic(label->text())) <=
                     label->contentsRect().width(),
                 qPrintable(label->text()));
}

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
