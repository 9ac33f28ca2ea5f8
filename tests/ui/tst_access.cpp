#include "FakeDialogs.h"
#include "WindowFixture.h"
#include "core/captions/Captions.h"
#include "core/files/SettingsFileWriter.h"
#include "core/sequences/SceneList.h"
#include "ui/basic/Basic_frm.h"
#include "ui/common/FocusStyle.h"
#include "ui/common/Keyboard.h"
#include "ui/preview/Overview.h"
#include "ui/preview/TimelineWindow.h"
#include "ui/preview/VL60_Graphics.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The name Tab reports for a focused widget: a radio item by its group, a combo box's edit
// line by its box.
QString focusName(QWidget *w)
{
    if (!w)
        return u"<none>"_s;
    if (qobject_cast<QRadioButton *>(w) || qobject_cast<QComboBox *>(w->parentWidget()))
        return w->parentWidget()->objectName();
    return w->objectName();
}

QAccessibleActionInterface *actions(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->actionInterface() : nullptr;
}

void toggleByAssistiveTechnology(QAbstractButton *button)
{
    QAccessibleActionInterface *a = actions(button);
    QVERIFY(a);
    QVERIFY2(a->actionNames().contains(QAccessibleActionInterface::toggleAction()),
             qPrintable(a->actionNames().join(u", "_s)));
    a->doAction(QAccessibleActionInterface::toggleAction());
}

// Every entry of menu and the menus below it: the letters of their mnemonics, each once.
void checkMnemonics(QWidget *menu, const QString &language)
{
    QSet<int> keys;
    for (QAction *a : menu->actions()) {
        if (a->isSeparator())
            continue;
        const QKeySequence key = QKeySequence::mnemonic(a->text());
        QVERIFY2(!key.isEmpty(), qPrintable(language + u": «"_s + a->text() + u"» has none"_s));
        QVERIFY2(!keys.contains(key[0].toCombined()),
                 qPrintable(language + u": «"_s + a->text() + u"» repeats a letter"_s));
        keys.insert(key[0].toCombined());
        if (QMenu *sub = a->menu())
            checkMnemonics(sub, language);
    }
}

} // namespace

class TestAccess : public SequencePageTestBase
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        windowtest::silenceOffscreenWarnings();
        MarkKeyboardFocus(); // as the program's start does
    }
    void init()
    {
        startWindow();
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    void cleanup() { stopWindow(); }

    void tabChainInReadingOrder_data();
    void tabChainInReadingOrder();
    void keyboardFocusIsVisible_data();
    void keyboardFocusIsVisible();
    void overviewPictureShowsTheFocus();
    void menusHaveMnemonicsInBothLanguages();
    void f10OpensTheFirstMenu();
    void escapeGivesTheFocusBack_data();
    void escapeGivesTheFocusBack();
    void altAloneShowsTheMenuBarHasTheKeys();
    void glyphControlsHaveTipsAsTheirNames();
    void arrowKeysSelectInRadioGroups();
    void assistiveToggleActsAsAClick();
    void namesForAssistiveTechnology();
    void keysCloseTheWindowsBesideThePage_data();
    void keysCloseTheWindowsBesideThePage();
    void timelineIsAWindowBesideTheMainWindow();
    void addAndInsertCloseAtTheMostScenes();
    void timerDiagramInTheUsersLanguage();
    void foreignFilesGetOneSentence();
    void unknownDeviceNamesTheGtinAndTheKnownDevices();
};

void TestAccess::tabChainInReadingOrder_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("order");
    // The percent buttons and the scene steps stay out: the sliders take the percent buttons'
    // keys, the selector and Ctrl+Page Up/Down step through the scenes.
    QTest::newRow("basic settings")
        << 0 << QStringList{u"PON_Level"_s,   u"edtPON"_s,    u"Red_Level_1"_s, u"edtRed1"_s,
                            u"Red_Level_2"_s, u"edtRed2"_s,   u"rgRedMode"_s,   u"scrlTimeA"_s,
                            u"scrlTimeB"_s,   u"scrlTimeC"_s, u"scrlTimeD"_s};
    // As one composes a scene: bars, colours, times, playback, the scene list, the assignment.
    QStringList memory{u"RG_ColorRange"_s};
    for (const QString &colour : {u"Red"_s, u"Green"_s, u"Blue"_s, u"White"_s})
        memory << u"Slid"_s + colour << u"Txt"_s + colour;
    memory << u"scrlFade"_s << u"scrlHold"_s << u"btnPlay"_s << u"btnStop"_s << u"btnadd"_s
           << u"btnInsert"_s << u"btnDelete"_s << u"btnOverview"_s << u"comboScenes"_s
           << u"pnlAss_Off"_s << u"pnlAss_PON"_s << u"pnlAss_RedLevel1"_s << u"pnlAss_RedLevel2"_s
           << u"pnlincludeWhite"_s;
    QVERIFY(memory.size() <= 24);
    QTest::newRow("memory 1") << 1 << memory;
    QTest::newRow("memory 3") << 3 << memory;
}

// Tab visits every enabled control of the page once, in reading order, the scroll bars too.
void TestAccess::tabChainInReadingOrder()
{
    QFETCH(int, tab);
    QFETCH(QStringList, order);
    m_window->pgc1->setCurrentIndex(tab);
    QWidget *pageWidget = tab == 0 ? static_cast<QWidget *>(m_window->BasicFrame)
                                   : m_window->SequenceFrames[size_t(tab - 1)];
    // Only what can be used now takes the focus.
    QStringList expected;
    for (const QString &name : order) {
        auto *w = pageWidget->findChild<QWidget *>(name);
        QVERIFY2(w, qPrintable(name));
        if (w->isEnabled())
            expected << name;
    }
    QVERIFY(expected.contains(tab == 0 ? u"scrlTimeA"_s : u"scrlFade"_s));

    QWidget *first = pageWidget->findChild<QWidget *>(expected.first());
    if (auto *group = qobject_cast<QGroupBox *>(first))
        first = group->findChildren<QRadioButton *>().first();
    first->setFocus(Qt::TabFocusReason);
    QStringList visited{focusName(QApplication::focusWidget())};
    while (visited.size() < expected.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << focusName(QApplication::focusWidget());
    }
    QCOMPARE(visited, expected);
}

namespace {

// How widget looks without and with the keyboard focus, after a Tab as far as the style knows.
std::pair<QImage, QImage> withoutAndWithFocus(QWidget *widget)
{
    widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    widget->clearFocus();
    const QImage without = widget->grab().toImage();
    widget->setFocus(Qt::TabFocusReason);
    return {without, widget->grab().toImage()};
}

} // namespace

void TestAccess::keyboardFocusIsVisible_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("name");
    for (const char *name : {"PON_Level", "edtRed1", "rgRedMode_3", "scrlTimeA"})
        QTest::addRow("basic settings, %s", name) << 0 << QString::fromLatin1(name);
    for (const char *name :
         {"SlidRed", "SlidWhite", "TxtBlue", "scrlFade", "scrlHold", "pnlincludeWhite",
          "pnlAss_Off", "pnlAss_RedLevel2", "btnadd", "comboScenes"})
        QTest::addRow("Memory 2, %s", name) << 2 << QString::fromLatin1(name);
}

void TestAccess::keyboardFocusIsVisible()
{
    // Every kind of control on both pages shows where the keys go: the picture of the focused
    // control differs from the one without the focus.
    QFETCH(int, tab);
    QFETCH(QString, name);
    m_window->pgc1->setCurrentIndex(tab);
    QWidget *page = tab == 0 ? static_cast<QWidget *>(m_window->BasicFrame)
                             : m_window->SequenceFrames[size_t(tab - 1)];
    auto *widget = page->findChild<QWidget *>(name);
    QVERIFY(widget);
    QVERIFY(widget->isVisible() && widget->isEnabled());
    QVERIFY(widget->focusPolicy() & Qt::TabFocus);
    const auto [without, with] = withoutAndWithFocus(widget);
    QVERIFY(widget->hasFocus());
    QVERIFY2(with != without, qPrintable(name + u" looks the same with the focus"_s));
}

void TestAccess::overviewPictureShowsTheFocus()
{
    TFrame1 *p = page(0);
    QTest::mouseClick(p->btnadd, Qt::LeftButton);
    p->btnOverview->click();
    auto *overview = p->findChild<TFrm_Overview *>();
    QVERIFY(overview);
    QApplication::setActiveWindow(overview);
    QVERIFY(QTest::qWaitForWindowActive(overview));
    for (int k = 1; k <= 2; ++k) {
        TVL60_Graphic *picture = overview->ScenePictures().at(k);
        const auto [without, with] = withoutAndWithFocus(picture);
        QVERIFY(picture->hasFocus());
        QVERIFY2(with != without, qPrintable(u"scene %1"_s.arg(k)));
        // At its edge only: the scene's colours stay as they are.
        const QRect inside = picture->rect().adjusted(3, 3, -3, -3);
        QCOMPARE(with.copy(inside), without.copy(inside));
    }
    overview->close();
}

void TestAccess::menusHaveMnemonicsInBothLanguages()
{
    for (const QString &language : {u"English"_s, u"Deutsch"_s}) {
        m_window->mnuLanguageClick(language);
        checkMnemonics(m_window->menuBar(), language);
        // The texts stay the caption table's.
        QCOMPARE(WithoutMnemonic(m_window->mnuNeu()->text()), m_window->Captions().MenuNew);
    }
}

void TestAccess::f10OpensTheFirstMenu()
{
    QTest::keyClick(m_window.get(), Qt::Key_F10);
    QCOMPARE(m_window->menuBar()->activeAction(), m_window->Datei1()->menuAction());
    QVERIFY(m_window->Datei1()->isVisible());
    m_window->Datei1()->close();
}

void TestAccess::escapeGivesTheFocusBack_data()
{
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("control");
    for (const QString &opened : {u"F10"_s, u"Alt+letter"_s, u"Alt, Down"_s})
        for (const QString &control : {u"scrlFade"_s, u"TxtGreen"_s})
            QTest::addRow("%s, %s", qPrintable(opened), qPrintable(control)) << opened << control;
}

void TestAccess::escapeGivesTheFocusBack()
{
    // One Esc closes the menu, however it was opened, and the keys go to the page again: Tab
    // goes on from the control that had the focus.
    QFETCH(QString, opened);
    QFETCH(QString, control);
    TFrame1 *p = page(0);
    auto *focus = p->findChild<QWidget *>(control);
    focus->setFocus(Qt::TabFocusReason);
    QMenu *edit = windowtest::menu(*m_window, "mnuEdit");
    if (opened == u"F10"_s) {
        QTest::keyClick(focus, Qt::Key_F10);
    } else if (opened == u"Alt+letter"_s) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(edit->title());
        QCOMPARE(mnemonic.count(), 1);
        QTest::keyClick(focus, mnemonic[0].key(), mnemonic[0].keyboardModifiers());
    } else {
        QTest::keyPress(focus, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(focus, Qt::Key_Alt);
        QVERIFY(m_window->menuBar()->hasFocus());
        QTest::keyClick(m_window->menuBar(), Qt::Key_Down);
    }
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu, opened == u"Alt+letter"_s ? edit : m_window->Datei1());

    QTest::keyClick(menu, Qt::Key_Escape);
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(QApplication::focusWidget(), focus);
    QVERIFY(!m_window->menuBar()->hasFocus());
    QCOMPARE(m_window->menuBar()->activeAction(), nullptr);
    QWidget *next = focus->nextInFocusChain();
    while (!next->isEnabled() || !next->isVisible() || !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    QTest::keyClick(focus, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), next);
}

void TestAccess::altAloneShowsTheMenuBarHasTheKeys()
{
    QWidget *focus = page(0)->SlidRed;
    focus->setFocus(Qt::TabFocusReason);
    QMenuBar *bar = m_window->menuBar();
    const QImage idle = bar->grab().toImage();
    QTest::keyPress(focus, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(focus, Qt::Key_Alt);
    QVERIFY(bar->hasFocus());
    QVERIFY2(bar->grab().toImage() != idle, "the bar has the keys and looks as it did");
    QTest::keyClick(bar, Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), focus);
    QCOMPARE(bar->grab().toImage(), idle);
}

void TestAccess::glyphControlsHaveTipsAsTheirNames()
{
    // Every button that shows a glyph only (no letter, no digit) tells what it is on the
    // screen, in the current language, as it tells assistive technology.
    static const QRegularExpression letterOrDigit(u"[\\p{L}\\p{N}]"_s);
    for (const QString &language : {u"Deutsch"_s, u"English"_s}) {
        m_window->mnuLanguageClick(language);
        QSet<QString> found;
        for (QAbstractButton *b : m_window->findChildren<QAbstractButton *>()) {
            if (b->text().isEmpty() || b->text().contains(letterOrDigit))
                continue;
            found.insert(b->parentWidget()->objectName() + u'.' + b->objectName());
            QVERIFY2(!b->accessibleName().isEmpty(), qPrintable(b->objectName()));
            QCOMPARE(b->toolTip(), b->accessibleName());
        }
        for (int i = 0; i < 3; ++i)
            for (const char *name :
                 {"btnPlay", "btnStop", "btnNextScene", "btnPreviousScene", "pnlincludeWhite",
                  "pnlAss_Off", "pnlAss_PON", "pnlAss_RedLevel1", "pnlAss_RedLevel2"})
                QVERIFY2(found.contains(u"Tessel_%1.%2"_s.arg(i).arg(QLatin1String(name))), name);
        const TFrame1 *p = m_window->SequenceFrames[0];
        QCOMPARE(p->btnPlay->toolTip(), m_window->Captions().PlayButton);
        QCOMPARE(p->btnNextScene->toolTip(), m_window->Captions().SceneDownButton);
        QCOMPARE(p->pnlAss_PON->toolTip(), m_window->Captions().AssignPowerOn.trimmed());
    }
}

void TestAccess::arrowKeysSelectInRadioGroups()
{
    TFrame1 *p = page(0);
    p->RG_ColorRangeButtons[0]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(p->RG_ColorRangeButtons[0], Qt::Key_Down);
    QVERIFY(p->RG_ColorRangeButtons[1]->isChecked());
    QCOMPARE(list(0).CurrentScene().ColourRange, 1);
    QCOMPARE(QApplication::focusWidget(), p->RG_ColorRangeButtons[1]);
    // Tab comes back to the item now selected.
    QCOMPARE(p->RG_ColorRangeButtons[1]->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(p->RG_ColorRangeButtons[0]->focusPolicy(), Qt::ClickFocus);

    m_window->pgc1->setCurrentIndex(0);
    TFrame2 *basic = m_window->BasicFrame;
    QRadioButton *selected = qobject_cast<QRadioButton *>(basic->rgRedModeItems->checkedButton());
    QVERIFY(selected);
    const int before = basic->rgRedModeItems->id(selected);
    selected->setFocus(Qt::TabFocusReason);
    QTest::keyClick(selected, before + 1 < basic->rgRedModeItems->buttons().size() ? Qt::Key_Down
                                                                                   : Qt::Key_Up);
    QVERIFY(basic->rgRedModeItems->checkedId() != before);
    QCOMPARE(m_window->CurrentWork().Settings().FeatureWord,
             basic::ReductionModes[size_t(basic->rgRedModeItems->checkedId())].Code);
}

void TestAccess::assistiveToggleActsAsAClick()
{
    // "Upper bars" chosen by assistive technology: the next edit goes to the upper bars only.
    TFrame1 *p = page(0);
    toggleByAssistiveTechnology(p->RG_ColorRangeButtons[1]);
    QVERIFY(p->RG_ColorRangeButtons[1]->isChecked());
    QCOMPARE(list(0).CurrentScene().ColourRange, 1);
    p->SlidRed->setValue(200);
    QCOMPARE(list(0).CurrentScene().RedUpper, 200);
    QCOMPARE(list(0).CurrentScene().RedLower, 0);

    // The reduction mode.
    m_window->pgc1->setCurrentIndex(0);
    TFrame2 *basic = m_window->BasicFrame;
    for (QAbstractButton *item : basic->rgRedModeItems->buttons()) {
        if (!item->isEnabled() || item->isChecked())
            continue;
        toggleByAssistiveTechnology(item);
        QCOMPARE(m_window->CurrentWork().Settings().FeatureWord,
                 basic::ReductionModes[size_t(basic->rgRedModeItems->id(item))].Code);
    }

    // An assignment panel.
    const uint8_t assignment = m_window->CurrentWork().Assignment();
    toggleByAssistiveTechnology(page(1)->pnlAss_PON);
    QVERIFY(m_window->CurrentWork().Assignment() != assignment);
}

void TestAccess::namesForAssistiveTechnology()
{
    const TCaptions &captions = m_window->Captions();
    TFrame1 *p = page(0);
    QCOMPARE(QAccessible::queryAccessibleInterface(p)->text(QAccessible::Name),
             m_window->pgc1->tabText(1));
    QCOMPARE(QAccessible::queryAccessibleInterface(m_window->BasicFrame)->text(QAccessible::Name),
             captions.BasicSettingsTab);

    QAccessibleInterface *selector = QAccessible::queryAccessibleInterface(p->comboScenes);
    QCOMPARE(selector->text(QAccessible::Name), u"Scene"_s);
    QCOMPARE(selector->text(QAccessible::Value), u"1"_s);

    p->SlidRed->setValue(254);
    const QString described =
        QAccessible::queryAccessibleInterface(p->Graphic)->text(QAccessible::Description);
    QCOMPARE(described, fillIn(captions.PictureDescription,
                               {u"100"_s, u"0"_s, u"0"_s, u"100"_s, u"0"_s, u"0"_s, u"0"_s}));

    // A time reads as one text, on its scroll bar.
    m_window->pgc1->setCurrentIndex(0);
    TFrame2 *basic = m_window->BasicFrame;
    QCOMPARE(
        QAccessible::queryAccessibleInterface(basic->scrlTimeA)->text(QAccessible::Description),
        basic->lblTimeA_H->text() + u' ' + basic->lbl1->text() + u' ' +
            basic->lblTimeA_min->text() + u' ' + basic->lbl2->text());
    QCOMPARE(QAccessible::queryAccessibleInterface(p->scrlFade)->text(QAccessible::Description),
             p->lblfade->text());

    page(0)->btnOverview->click();
    auto *overview = p->findChild<TFrm_Overview *>();
    QVERIFY(overview);
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(overview);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), captions.SceneSummary);
    overview->close();
}

void TestAccess::keysCloseTheWindowsBesideThePage_data()
{
    QTest::addColumn<bool>("timeline"); // else the scene summary
    QTest::addColumn<QKeySequence>("key");
    QTest::newRow("timeline, Esc") << true << QKeySequence(Qt::Key_Escape);
    QTest::newRow("timeline, Ctrl+W") << true << QKeySequence(Qt::CTRL | Qt::Key_W);
    QTest::newRow("summary, Esc") << false << QKeySequence(Qt::Key_Escape);
    QTest::newRow("summary, Ctrl+W") << false << QKeySequence(Qt::CTRL | Qt::Key_W);
}

void TestAccess::keysCloseTheWindowsBesideThePage()
{
    QFETCH(bool, timeline);
    QFETCH(QKeySequence, key);
    TFrame1 *p = page(0);
    QPointer<QWidget> window;
    if (timeline) {
        p->TimelineClick();
        window = p->Timeline.data();
    } else {
        p->btnOverview->click();
        window = p->findChild<TFrm_Overview *>();
    }
    QVERIFY(window);
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Sent to what has the focus in it, as the keyboard would.
    QWidget *focused = QApplication::focusWidget() ? QApplication::focusWidget() : window.data();
    QTest::keySequence(focused, key);
    QTRY_VERIFY(!window);
    // The summary's button works again.
    QVERIFY(timeline || p->btnOverview->isEnabled());
}

void TestAccess::timelineIsAWindowBesideTheMainWindow()
{
    TFrame1 *p = page(0);
    QTest::mouseClick(p->btnadd, Qt::LeftButton);
    p->TimelineClick();
    TTimelineWindow *timeline = p->Timeline;
    QVERIFY(timeline);
    QVERIFY(QTest::qWaitForWindowExposed(timeline));

    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(timeline);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), timeline->windowTitle());
    QVERIFY(window->text(QAccessible::Name).startsWith(m_window->Captions().TimelineTitle));

    // Wholly on the screen the main window is on.
    QVERIFY2(m_window->screen()->availableGeometry().contains(timeline->frameGeometry()),
             qPrintable(u"%1,%2 %3x%4"_s.arg(timeline->frameGeometry().x())
                            .arg(timeline->frameGeometry().y())
                            .arg(timeline->frameGeometry().width())
                            .arg(timeline->frameGeometry().height())));

    // The playhead follows the playback, tick by tick, and goes with Stop.
    QVERIFY(!timeline->Playhead());
    p->btnPlay->click();
    for (int tick = 0; tick < 50; ++tick)
        p->tmr1Timer();
    QCOMPARE(timeline->Playhead(), timeline->Timeline().PlaybackMs(p->Playback));
    QVERIFY(*timeline->Playhead() > 0);
    p->btnStop->click();
    QVERIFY(!timeline->Playhead());
    timeline->close();
}

void TestAccess::timerDiagramInTheUsersLanguage()
{
    TFrame2 *basic = m_window->BasicFrame;
    for (const auto &[language, picture] : {std::pair{u"Deutsch"_s, u":/TimerDiagram_de.png"_s},
                                            std::pair{u"English"_s, u":/TimerDiagram.png"_s}}) {
        m_window->mnuLanguageClick(language);
        QVERIFY(!QImage(picture).isNull());
        QCOMPARE(basic->img2->pixmap().toImage(),
                 QImage(picture).convertToFormat(basic->img2->pixmap().toImage().format()));
        QCOMPARE(basic->img2->accessibleName(), m_window->Captions().ReductionByTimer);
    }
}

void TestAccess::addAndInsertCloseAtTheMostScenes()
{
    TFrame1 *p = page(0);
    while (list(0).Count() < TSceneList::MaxScenes)
        QTest::mouseClick(p->btnadd, Qt::LeftButton);
    for (QPushButton *b : {p->btnadd, p->btnInsert}) {
        QVERIFY(!b->isEnabled());
        QCOMPARE(b->toolTip(), m_window->Captions().SceneListFull);
    }
    QTest::mouseClick(p->btnDelete, Qt::LeftButton);
    QCOMPARE(list(0).Count(), TSceneList::MaxScenes - 1);
    for (QPushButton *b : {p->btnadd, p->btnInsert}) {
        QVERIFY(b->isEnabled());
        QVERIFY(b->toolTip().isEmpty());
    }
}

void TestAccess::foreignFilesGetOneSentence()
{
    const QString picture = path(u"picture.lmt"_s);
    windowtest::writeFile(picture, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) +
                                       QByteArray(4000, '\x01') + "\r\n,,,\r\n");
    for (const QString &language : {u"English"_s, u"Deutsch"_s}) {
        m_window->mnuLanguageClick(language);
        m_dialogs->messages.clear();
        m_dialogs->messageKinds.clear();
        QVERIFY(!m_window->document().openFile(picture));
        QCOMPARE(m_dialogs->messages,
                 QStringList{picture + u": "_s + m_window->Captions().ProblemNotAProjectFile});
        QCOMPARE(m_dialogs->messageKinds, QList<TMessageKind>{TMessageKind::Warning});
    }
}

void TestAccess::unknownDeviceNamesTheGtinAndTheKnownDevices()
{
    tDevices profile = m_window->Device();
    profile.GTIN[5] = u"99"_s;
    const QString file = path(u"OTHER.SET"_s);
    windowtest::writeFile(file, BuildSettingsFile(m_window->CurrentWork(), profile).Bytes);
    QString gtin;
    for (const QString &part : profile.GTIN)
        gtin += part;

    m_window->mnuLanguageClick(u"Deutsch"_s);
    QVERIFY(!m_window->document().openStartFile(file));
    QCOMPARE(m_dialogs->messages.size(), 1);
    const QString message = m_dialogs->messages.first();
    QVERIFY2(message.startsWith(m_window->Captions().FileNotCompatible), qPrintable(message));
    QVERIFY2(message.contains(gtin), qPrintable(message));
    QVERIFY2(message.contains(u"VL60_RGBW"_s) && message.contains(u"VL60_W"_s),
             qPrintable(message));
    QCOMPARE(m_dialogs->messageKinds, QList<TMessageKind>{TMessageKind::Warning});
}

QTEST_MAIN(TestAccess)
#include "tst_access.moc"
