#include "WindowFixture.h"
#include "core/files/ProjectFile.h"
#include "core/history/WorkHistory.h"
#include "ui/app/Commands.h"
#include "ui/sequences/SceneClipboard.h"

#include <QMenuBar>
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

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
