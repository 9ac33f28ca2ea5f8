#include "WindowFixture.h"
#include "core/files/ProjectFile.h"
#include "core/history/WorkHistory.h"
#include "ui/app/Commands.h"
#include "ui/basic/Basic_frm.h"
#include "ui/common/Keyboard.h"
#include "ui/common/Mnemonics.h"
#include "ui/preview/TimelineWindow.h"
#include "ui/preview/VL60_Graphics.h"
#include "ui/sequences/FadeHoldDialog.h"
#include "ui/sequences/SceneClipboard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSet>
#include <QShortcut>
#include <QSlider>
#include <QTest>

using namespace Qt::StringLiterals;
using commands::TCommand;
using commands::TLock;
using commands::TShape;

namespace {

const std::vector<TCommand> &table()
{
    return commands::MainMenu();
}

// A row's name for the test log: its object name, or its menu and caption.
QByteArray rowName(const TCommand &row)
{
    if (*row.Name)
        return row.Name;
    return QByteArray(row.In) + ' ' + row.Caption(captionsFor(u"English"_s)).toUtf8();
}

// The built entry of a row: named rows by name, the others by their place in their menu.
QAction *built(const TFrm_VX_Lum &window, const TCommand &row)
{
    if (*row.Name) {
        if (row.Shape == TShape::Menu)
            return windowtest::menu(window, row.Name)->menuAction();
        return windowtest::action(window, row.Name);
    }
    const QString text = row.Caption(window.Captions());
    for (QAction *a : windowtest::menu(window, row.In)->actions())
        if (windowtest::shown(a) == text)
            return a;
    qFatal("no entry %s", rowName(row).constData());
}

TScene scene(int red, int fade, int hold)
{
    TScene s = FreshScene();
    s.RedLower = s.RedUpper = red;
    s.FadeStep = fade;
    s.HoldStep = hold;
    SetDurationsFromSteps(s);
    return s;
}

} // namespace

// The command table's promises, row by row: every entry speaks both languages, every menu
// gives each entry a mnemonic of its own, and whatever changes the work is closed while a
// sequence plays, in the menu and in its handler.
class TestCommands : public SequencePageTestBase
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { windowtest::silenceOffscreenWarnings(); }
    void init() { startWindow(); }
    void cleanup() { stopWindow(); }

    void captionedInBothLanguages_data();
    void captionedInBothLanguages();
    void mnemonicsUniquePerMenu_data();
    void mnemonicsUniquePerMenu();
    void editsAreLockedDuringPlayback_data();
    void editsAreLockedDuringPlayback();
    void eachKeyHasOneMeaning();
    void pageMnemonicsUniqueAndFreeOfTheMenuBar_data();
    void pageMnemonicsUniqueAndFreeOfTheMenuBar();
    void pickColourStartsAtTheShownColour_data();
    void pickColourStartsAtTheShownColour();
    void playbackKeysInTheTimelineActOnItsPage();
    void composeASceneByKeyboard_data();
    void composeASceneByKeyboard();

private:
    // Sequence 1 shown with three different scenes, the second current; a step to undo and
    // one to redo; scenes on the clipboard; every question answered so that it changes.
    void prepareEdits();
};

void TestCommands::captionedInBothLanguages_data()
{
    QTest::addColumn<size_t>("row");
    for (size_t i = 0; i < table().size(); ++i)
        if (table()[i].Shape != TShape::Line)
            QTest::newRow(rowName(table()[i]).constData()) << i;
}

void TestCommands::captionedInBothLanguages()
{
    QFETCH(size_t, row);
    const TCommand &command = table()[row];
    const QString english = command.Caption(captionsFor(u"English"_s));
    const QString german = command.Caption(captionsFor(u"Deutsch"_s));
    QVERIFY(!english.isEmpty());
    QVERIFY(!german.isEmpty());
    // A text of the caption table differs between the languages; a name does not.
    QCOMPARE(english != german, command.Caption.translated());

    for (const QString &language : {u"Deutsch"_s, u"English"_s}) {
        m_window->mnuLanguageClick(language);
        QCOMPARE(windowtest::shown(built(*m_window, command)),
                 command.Caption(m_window->Captions()));
    }
}

void TestCommands::mnemonicsUniquePerMenu_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("menu"); // empty: the menu bar
    for (const QString &language : {u"English"_s, u"Deutsch"_s}) {
        QTest::addRow("%s menu bar", qPrintable(language)) << language << QByteArray();
        for (const TCommand &row : table())
            if (row.Shape == TShape::Menu)
                QTest::addRow("%s %s", qPrintable(language), row.Name)
                    << language << QByteArray(row.Name);
    }
}

void TestCommands::mnemonicsUniquePerMenu()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, menu);
    // A recent file, so that the recent files' menu has more than "Clear list".
    m_dialogs->fileAnswer = path(u"one.lmt"_s);
    m_window->Speichern1Click();
    m_window->mnuLanguageClick(language);

    QWidget *holder = menu.isEmpty() ? static_cast<QWidget *>(m_window->menuBar())
                                     : windowtest::menu(*m_window, menu.constData());
    QSet<QString> letters;
    for (const QAction *a : holder->actions()) {
        if (a->isSeparator())
            continue;
        const QString key = QKeySequence::mnemonic(a->text()).toString();
        QVERIFY2(!key.isEmpty(), qPrintable(a->text()));
        QVERIFY2(!letters.contains(key), qPrintable(a->text()));
        letters.insert(key);
    }
    QVERIFY(!letters.isEmpty());
}

void TestCommands::prepareEdits()
{
    list(0).ReplaceScenes({scene(10, 5, 6), scene(20, 7, 8), scene(30, 9, 10)});
    list(0).GotoScene(2);
    TFrame1 *p = page(0);
    p->ApplyImportedSequence();
    m_window->document().history().Start();
    p->SlidRed->setValue(40);
    page(1)->SlidRed->setValue(50);
    windowtest::run(*m_window, "mnuUndo");
    page(0);
    QVERIFY(m_window->document().history().CanUndo() && m_window->document().history().CanRedo());
    SceneClipboard::Put({scene(60, 1, 2)});
    m_dialogs->fadeHoldAnswer = TFadeHoldChoice{100, 100, 1, 3};
}

void TestCommands::editsAreLockedDuringPlayback_data()
{
    QTest::addColumn<size_t>("row");
    for (size_t i = 0; i < table().size(); ++i)
        if (table()[i].Handler)
            QTest::newRow(rowName(table()[i]).constData()) << i;
}

void TestCommands::editsAreLockedDuringPlayback()
{
    QFETCH(size_t, row);
    const TCommand &command = table()[row];
    prepareEdits();

    // On an idle page: a command that changes what a project file holds must be locked.
    {
        const QByteArray before = ProjectFileBytes(m_window->CurrentWork());
        commands::Run(command, *m_window);
        if (ProjectFileBytes(m_window->CurrentWork()) != before)
            QVERIFY2(command.Lock != TLock::None, "it edits, unlocked");
    }
    stopWindow();
    startWindow();
    prepareEdits();

    // While the shown page plays: a locked entry is closed, and an edit refuses to run.
    m_window->SequenceFrames[0]->btnPlayClick();
    QAction *entry = built(*m_window, command);
    if (command.Lock != TLock::None)
        QVERIFY(!entry->isEnabled());
    if (command.Lock != TLock::FileMenus) {
        const QByteArray before = ProjectFileBytes(m_window->CurrentWork());
        commands::Run(command, *m_window);
        QCOMPARE(ProjectFileBytes(m_window->CurrentWork()), before);
    }
}

void TestCommands::eachKeyHasOneMeaning()
{
    // Every key of every row, and the window's own keys (the tabs, F10): none stands for two.
    QMap<QKeySequence, QByteArray> taken;
    const auto take = [&](const QKeySequence &key, const QByteArray &by) {
        QVERIFY2(!key.isEmpty(), by.constData());
        QVERIFY2(!taken.contains(key),
                 qPrintable(key.toString() + u": "_s +
                            QString::fromUtf8(taken.value(key) + " and " + by)));
        taken.insert(key, by);
    };
    for (const TCommand &row : table())
        for (const QKeySequence &key : row.Keys.keys())
            take(key, rowName(row));
    for (const QShortcut *shortcut : m_window->findChildren<QShortcut *>())
        for (const QKeySequence &key : shortcut->keys())
            take(key, shortcut->objectName().toUtf8());
    // On X11 a key that Shift leaves unchanged (Ins, Del, F5) matches with and without Shift, so
    // such a pair is ambiguous unless its two commands are never available together.
    const QList<QByteArray> neverTogether{"mnuPlay", "mnuStop"};
    // Pairs of the platform's own bindings (undo and redo) are the platform's choice.
    QList<QKeySequence> platform;
    for (int k = QKeySequence::HelpContents; k <= QKeySequence::Cancel; ++k)
        platform += QKeySequence::keyBindings(QKeySequence::StandardKey(k));
    for (auto it = taken.cbegin(); it != taken.cend(); ++it) {
        const QKeyCombination combination = it.key()[0];
        // Shift turns Tab into Backtab, so that pair is no pair.
        if (!(combination.keyboardModifiers() & Qt::ShiftModifier) ||
            combination.key() < Qt::Key_Escape || combination.key() == Qt::Key_Tab)
            continue;
        const QKeySequence twin(QKeyCombination(
            combination.keyboardModifiers() & ~Qt::ShiftModifier, combination.key()));
        if (!taken.contains(twin) ||
            (neverTogether.contains(it.value()) && neverTogether.contains(taken.value(twin))) ||
            (platform.contains(it.key()) && platform.contains(twin)))
            continue;
        QFAIL(qPrintable(it.key().toString() + u" and "_s + twin.toString() + u": "_s +
                         QString::fromUtf8(it.value() + " and " + taken.value(twin))));
    }
    // The scene list's keys are among them.
    for (const char *name :
         {"mnuAddScene", "mnuInsertScene", "mnuDeleteScene", "mnuPreviousScene", "mnuNextScene"})
        QVERIFY2(taken.key(name).count() == 1, name);
}

namespace {

// The letter a control's shown text marks, lower case; empty when none.
QString markedLetter(const QString &text)
{
    return QKeySequence::mnemonic(text).toString().remove(u"Alt+"_s).toLower();
}

QString shownText(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    return {};
}

} // namespace

void TestCommands::pageMnemonicsUniqueAndFreeOfTheMenuBar_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("tab");
    for (const QString &language : {u"English"_s, u"Deutsch"_s})
        for (int tab = 0; tab < TFrm_VX_Lum::PageCount; ++tab)
            QTest::addRow("%s tab %d", qPrintable(language), tab) << language << tab;
}

void TestCommands::pageMnemonicsUniqueAndFreeOfTheMenuBar()
{
    // Every Alt+letter of a page, as its controls show them: one control per letter, none of
    // the menu bar's letters, and each row of the page's table marked in its control's caption.
    QFETCH(QString, language);
    QFETCH(int, tab);
    m_window->mnuLanguageClick(language);
    m_window->pgc1->setCurrentIndex(tab);
    QMap<QString, QString> taken; // letter → who holds it
    for (const QAction *a : m_window->menuBar()->actions())
        taken.insert(markedLetter(a->text()), u"menu "_s + WithoutMnemonic(a->text()));
    QCOMPARE(taken.size(), m_window->menuBar()->actions().size());

    QWidget *shownPage = tab == 0 ? static_cast<QWidget *>(m_window->BasicFrame)
                                  : m_window->SequenceFrames[size_t(tab - 1)];
    QVERIFY(shownPage->isVisible());
    int marked = 0;
    for (const QWidget *w : shownPage->findChildren<QWidget *>()) {
        const QString letter = markedLetter(shownText(w));
        if (letter.isEmpty() || !w->isVisible())
            continue;
        ++marked;
        QVERIFY2(!taken.contains(letter),
                 qPrintable(letter + u": "_s + taken.value(letter) + u" and "_s + w->objectName()));
        taken.insert(letter, w->objectName());
    }
    const std::span<const TMnemonic> table = tab == 0 ? TFrame2::Mnemonics() : TFrame1::Mnemonics();
    int rows = 0;
    for (const TMnemonic &row : table) {
        const QWidget *w = shownPage->findChild<QWidget *>(QLatin1String(row.Control));
        QVERIFY2(w, row.Control);
        const QChar letter = MnemonicLetter(row, m_window->Captions());
        QCOMPARE(markedLetter(shownText(w)), letter.isNull() ? QString() : QString(letter));
        // A label's letter reaches the control it names.
        if (const auto *label = qobject_cast<const QLabel *>(w); label && !letter.isNull())
            QVERIFY2(label->buddy(), row.Control);
        rows += letter.isNull() ? 0 : 1;
    }
    QCOMPARE(marked, rows); // no letter that the table does not give
    QVERIFY(rows >= 10);
}

void TestCommands::pickColourStartsAtTheShownColour_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<QColor>("start");
    QTest::newRow("all bars") << 0 << QColor(10, 20, 30);
    QTest::newRow("upper bars") << 1 << QColor(10, 20, 30);
    QTest::newRow("lower bars") << 2 << QColor(40, 50, 60);
}

void TestCommands::pickColourStartsAtTheShownColour()
{
    QFETCH(int, range);
    QFETCH(QColor, start);
    TScene s = FreshScene();
    std::tie(s.RedUpper, s.GreenUpper, s.BlueUpper) = std::tuple(10, 20, 30);
    std::tie(s.RedLower, s.GreenLower, s.BlueLower) = std::tuple(40, 50, 60);
    s.White = 70;
    s.ColourRange = uint8_t(range);
    list(0).ReplaceScenes({s});
    TFrame1 *p = page(0);
    p->ApplyImportedSequence();
    m_window->document().history().Start();
    const QByteArray before = ProjectFileBytes(m_window->CurrentWork());

    // Cancel: the dialog started at the shown colour, and nothing changed.
    m_dialogs->colourAnswer.reset();
    windowtest::run(*m_window, "mnuPickColour");
    QCOMPARE(m_dialogs->colourQuestions, QList<QColor>{start});
    QCOMPARE(ProjectFileBytes(m_window->CurrentWork()), before);
    QVERIFY(!m_window->document().history().CanUndo());

    // A colour: the selected bars take it (255 gives 254), white stays; one step to undo.
    m_dialogs->colourAnswer = QColor(255, 128, 0);
    windowtest::run(*m_window, "mnuPickColour");
    const TScene &now = list(0).Scene(1);
    const std::array<int, 3> shownBars =
        range == 2 ? std::array{now.RedLower, now.GreenLower, now.BlueLower}
                   : std::array{now.RedUpper, now.GreenUpper, now.BlueUpper};
    QCOMPARE(shownBars, (std::array{254, 128, 0}));
    QCOMPARE(now.White, 70);
    QVERIFY(m_window->document().history().CanUndo());

    // The picture's double-click starts at black.
    Q_EMIT p->Graphic->doubleClicked();
    QCOMPARE(m_dialogs->colourQuestions.last(), QColor(Qt::black));
}

void TestCommands::playbackKeysInTheTimelineActOnItsPage()
{
    // The main window shows Memory 1; the timeline of Memory 2 has the keys.
    TFrame1 *first = page(0);
    first->TxtRed->setFocus();
    TFrame1 *second = m_window->SequenceFrames[1];
    second->TimelineClick();
    QPointer<TTimelineWindow> timeline = second->Timeline.data();
    QVERIFY(timeline);
    QApplication::setActiveWindow(timeline);
    QVERIFY(QTest::qWaitForWindowActive(timeline));
    QVERIFY(!second->isVisible());

    QTest::keyClick(timeline, Qt::Key_F5);
    QVERIFY(second->Playing());
    QVERIFY(!first->Playing());
    QTest::keyClick(timeline, Qt::Key_F5, Qt::ShiftModifier);
    QVERIFY(!second->Playing());

    // Ctrl+W closes it, and the focus goes back to where it was.
    QTest::keyClick(timeline, Qt::Key_W, Qt::ControlModifier);
    QTRY_VERIFY(!timeline);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(first->TxtRed));

    // Undo there undoes in the work (and shows the page it changed).
    m_window->document().history().Start();
    second->SlidRed->setValue(90);
    QCOMPARE(list(1).CurrentScene().RedUpper, 90);
    second->TimelineClick();
    timeline = second->Timeline.data();
    QApplication::setActiveWindow(timeline);
    QVERIFY(QTest::qWaitForWindowActive(timeline));
    QTest::keySequence(timeline, QKeySequence::Undo);
    QCOMPARE(list(1).CurrentScene().RedUpper, 0);
}

void TestCommands::composeASceneByKeyboard_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << u"English"_s;
    QTest::newRow("German") << u"Deutsch"_s;
}

void TestCommands::composeASceneByKeyboard()
{
    // On a fresh Memory 1 page: red 100 % on the upper bars, blue 50 % on the lower bars,
    // white 75 %, fade 2 s, hold 5 s; every key counted, a chord (Alt+U, Shift+5 for "%") once.
    QFETCH(QString, language);
    m_window->mnuLanguageClick(language);
    m_window->pgc1->setCurrentIndex(0);
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    TFrame1 *p = m_window->SequenceFrames[0];
    int keys = 0;
    QStringList pressed;
    const auto press = [&](QKeyCombination key, const QString &text = {}) {
        QWidget *to = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                        : QApplication::focusWidget();
        if (!to)
            to = QApplication::activeWindow();
        QTest::keyClick(to, key.key(), key.keyboardModifiers());
        Q_UNUSED(text);
        ++keys;
        pressed << QKeySequence(key).toString();
        QTest::qWait(120); // a button's mnemonic clicks after 100 ms
    };
    const auto type = [&](const QString &text) {
        for (const QChar c : text) {
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
            ++keys;
            pressed << QString(c);
        }
    };
    const auto altOf = [&](QWidget *w) {
        return QKeyCombination(Qt::AltModifier, QKeySequence::mnemonic(shownText(w))[0].key());
    };
    // The real dialog of "Set fade and hold…", typed into.
    m_dialogs->fadeHoldDialog = [&](QWidget *parent, const TCaptions &captions, int count,
                                    int current, int fade, int hold) {
        TFadeHoldDialog dialog(parent, captions, count, current, fade, hold);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        [&] { QVERIFY(QTest::qWaitForWindowActive(&dialog)); }();
        type(u"2"_s);
        press(Qt::Key_Tab);
        type(u"5"_s);
        press(Qt::Key_Return);
        return dialog.result() == QDialog::Accepted ? dialog.Choice()
                                                    : std::optional<TFadeHoldChoice>();
    };

    press(Qt::CTRL | Qt::Key_Tab); // to Memory 1
    QVERIFY(p->isVisible());
    press(altOf(p->RG_ColorRangeButtons[1]));
    press(altOf(p->lblChannel[TFrame1::Red]));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(p->TxtRed));
    QVERIFY(p->TxtRed->hasSelectedText());
    type(u"254"_s);
    press(altOf(p->RG_ColorRangeButtons[2]));
    press(altOf(p->lblChannel[TFrame1::Blue]));
    type(u"50%"_s);
    press(altOf(p->lblChannel[TFrame1::White]));
    type(u"75%"_s);
    QAction *edit = windowtest::menu(*m_window, "mnuEdit")->menuAction();
    press(QKeyCombination(Qt::AltModifier, QKeySequence::mnemonic(edit->text())[0].key()));
    QTRY_VERIFY(QApplication::activePopupWidget());
    QAction *setFadeHold = windowtest::action(*m_window, "mnuSetFadeHold");
    press(QKeyCombination(QKeySequence::mnemonic(setFadeHold->text())[0].key()));

    const TScene &scene = list(0).Scene(1);
    QCOMPARE(scene.RedUpper, 254);
    QCOMPARE(scene.BlueUpper, 0);
    QCOMPARE(scene.RedLower, 0);
    QCOMPARE(scene.BlueLower, 127);
    QCOMPARE(scene.White, 191);
    QCOMPARE(StepDuration(scene.FadeStep), 2000);
    QCOMPARE(StepDuration(scene.HoldStep), 5000);
    qInfo("%d keys: %s", keys, qPrintable(pressed.join(u' ')));
    QVERIFY(keys <= 25);
}

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
