#include "FakeDialogs.h"
#include "WindowTestSupport.h"
#include "core/files/ProjectFile.h"
#include "core/history/WorkHistory.h"
#include "ui/app/Lumetrytool.h"
#include "ui/basic/Basic_frm.h"
#include "ui/common/Keyboard.h"
#include "ui/preview/Overview.h"
#include "ui/sequences/GenerateDialog.h"
#include "ui/sequences/TabFrame.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace std::string_view_literals;
using windowtest::readFile;
using windowtest::writeFile;

namespace {

void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Scenes told apart by their red values, n = 1, 2, …
QList<TScene> numberedScenes(int count, int first = 1)
{
    QList<TScene> scenes;
    for (int i = 0; i < count; ++i) {
        TScene s = FreshScene();
        s.RedLower = s.RedUpper = first + i;
        s.FadeStep = 10 + i;
        SetDurationsFromSteps(s);
        scenes.append(s);
    }
    return scenes;
}

QList<int> reds(const TSceneList &list)
{
    QList<int> r;
    for (int n = 1; n <= list.Count(); ++n)
        r.append(list.Scene(n).RedUpper);
    return r;
}

// One edit of the undo test: the page it is made on, what it needs first (before the state an
// undo returns to) and the edit itself.
struct TUndoCase
{
    enum TWhere : uint8_t
    {
        SequencePage, // sequence 2, scene 2 of three shown
        BasicPage,
    } Where = SequencePage;
    std::function<void(TFrame1 &page, TFrame2 &basic)> Setup;
    std::function<void(TFrame1 &page, TFrame2 &basic, TFrm_VX_Lum &window)> Edit;
};

} // namespace

Q_DECLARE_METATYPE(TUndoCase)

class TestEditMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { windowtest::silenceOffscreenWarnings(); }
    void init();
    void cleanup();

    void menuFollowsFileAndLanguage();
    void undoRedoOfEachEdit_data();
    void undoRedoOfEachEdit();
    void dragAndTypingAreOneStepEach();
    void textThatChangesNoValueIsNoStep();
    void undoOfDeleteShowsTheDeletedScene();
    void undoBringsItsPageToTheFront();
    void historyStartsAfresh_data();
    void historyStartsAfresh();
    void cleanMarkFollowsSaveAndUndo();
    void deviceChangeKeepsTheUnsavedMark();
    void questionBeforeLosingWork_data();
    void questionBeforeLosingWork();
    void closeByTitleBarStillWritesGeometry();
    void copyAndPasteAcrossPages();
    void pasteTextFromOtherPrograms_data();
    void pasteTextFromOtherPrograms();
    void pasteAtTheLimit_data();
    void pasteAtTheLimit();
    void moveAndApplyFadeHold_data();
    void moveAndApplyFadeHold();
    void sceneEntriesDoWhatTheButtonsDo_data();
    void sceneEntriesDoWhatTheButtonsDo();
    void sceneKeysWhereverTheFocusIs_data();
    void sceneKeysWhereverTheFocusIs();
    void editBoxesKeepTheirKeys();
    void playbackSwitchesEditingOff();
    void editingStaysOffWhileAnotherPagePlays();
    void typedFadeAndHoldIsOneStep();
    void generatedScenesAreOneStep();
    void cancelledGenerateChangesNothing();
    void newAndOpenLeaveTheShownScenes();

private:
    void showBasicPage() { m_window->pgc1->setCurrentIndex(0); }
    TFrame1 *page(int index)
    {
        m_window->pgc1->setCurrentIndex(index + 1);
        return m_window->SequenceFrames[size_t(index)];
    }
    TSceneList &list(int index) { return m_window->CurrentWork().Sequences[size_t(index)]; }
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // The page shows `scenes` as if a file had brought them, and that is the saved state.
    void givePage(int index, const QList<TScene> &scenes, int current = 1)
    {
        list(index).ReplaceScenes(scenes);
        list(index).GotoScene(current);
        page(index)->ApplyImportedSequence();
        m_window->document().history().Start();
    }
    TWorkHistory &history() { return m_window->document().history(); }
    bool titleMarked() const { return m_window->windowTitle().endsWith(u" *"_s); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::shared_ptr<FakeDialogs> m_dialogs;
    std::unique_ptr<TFrm_VX_Lum> m_window;
    int m_terminated = 0;
};

void TestEditMenu::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QByteArray ini = readFile(QStringLiteral(LUMETRY_SOURCE_DIR "/Lumetrytool_V2_05.ini"));
    ini.replace("Language=NoLanguage", "Language=English");
    writeFile(path(u"Lumetrytool_V2_05.ini"_s), ini);
    m_dialogs = std::make_shared<FakeDialogs>();
    m_window =
        std::make_unique<TFrm_VX_Lum>(QStringList(), path(u"Lumetrytool_V2_05.ini"_s), m_dialogs);
    m_terminated = 0;
    m_window->Terminate = [this] { ++m_terminated; };
    m_window->SplashTimerTimer();
    QGuiApplication::clipboard()->clear();
}

void TestEditMenu::cleanup()
{
    m_window.reset();
    m_dir.reset();
}

void TestEditMenu::menuFollowsFileAndLanguage()
{
    const QList<QAction *> bar = m_window->menuBar()->actions();
    QVERIFY(bar.size() > 2);
    QCOMPARE(bar.at(0)->menu(), m_window->Datei1());
    QCOMPARE(bar.at(1)->menu(), windowtest::menu(*m_window, "mnuEdit"));
    // The menu holds the table's Edit rows in their order, each with its caption.
    QList<QAction *> shownEntries, tableEntries;
    for (QAction *a : windowtest::menu(*m_window, "mnuEdit")->actions())
        if (!a->isSeparator())
            shownEntries << a;
    for (const commands::TCommand &row : commands::MainMenu())
        if (row.In && row.In == "mnuEdit"sv && row.Shape != commands::TShape::Line) {
            QAction *entry = windowtest::action(*m_window, row.Name);
            QCOMPARE(windowtest::shown(entry), row.Caption(m_window->Captions()));
            tableEntries << entry;
        }
    QCOMPARE(shownEntries, tableEntries);
    QCOMPARE(windowtest::shown(tableEntries.first()), u"Undo"_s);
    QCOMPARE(windowtest::action(*m_window, "mnuUndo")->shortcut(),
             QKeySequence(QKeySequence::Undo));
    QCOMPARE(windowtest::action(*m_window, "mnuCopyScenes")->shortcut(),
             QKeySequence(QKeySequence::Copy));
    QCOMPARE(windowtest::action(*m_window, "mnuPasteScenes")->shortcut(),
             QKeySequence(QKeySequence::Paste));
    QVERIFY(!windowtest::action(*m_window, "mnuRedo")->shortcuts().isEmpty());

    m_window->mnuLanguageClick(u"Deutsch"_s);
    QCOMPARE(windowtest::shown(windowtest::menu(*m_window, "mnuEdit")), u"Bearbeiten"_s);
    QCOMPARE(windowtest::shown(windowtest::action(*m_window, "mnuUndo")), u"Rückgängig"_s);
    QCOMPARE(windowtest::shown(windowtest::action(*m_window, "mnuGenerate")),
             u"Szenen erzeugen\u2026"_s);
    // The list entries read as the page's buttons do.
    QCOMPARE(windowtest::shown(windowtest::action(*m_window, "mnuDeleteScene")),
             WithoutMnemonic(page(0)->btnDelete->text()));
    QCOMPARE(windowtest::shown(windowtest::action(*m_window, "mnuNextScene")), u"Nächste Szene"_s);
    QVERIFY(windowtest::action(*m_window, "mnuPasteScenes")->text() !=
            m_window->Captions().InsertScene);

    // The scene entries need a sequence page; undo needs a step.
    showBasicPage();
    for (const char *name : {"mnuCopyScenes", "mnuPasteScenes", "mnuAddScene", "mnuInsertScene",
                             "mnuDeleteScene", "mnuPreviousScene", "mnuNextScene"})
        QVERIFY2(!windowtest::action(*m_window, name)->isEnabled(), name);
    QVERIFY(!windowtest::action(*m_window, "mnuUndo")->isEnabled());
    page(0);
    QVERIFY(windowtest::action(*m_window, "mnuCopyScenes")->isEnabled());
    QVERIFY(windowtest::action(*m_window, "mnuSceneLater")->isEnabled());
}

void TestEditMenu::undoRedoOfEachEdit_data()
{
    using Page = TFrame1 &;
    using Basic = TFrame2 &;
    using Window = TFrm_VX_Lum &;
    const auto none = [](Page, Basic) {};
    const auto assignmentToTakeAway = [](Page p, Basic) { click(p.pnlAss_RedLevel1); };
    const auto scenesOnTheClipboard = [](Page, Basic) {
        QGuiApplication::clipboard()->setText(SceneLinesText(numberedScenes(2, 50)));
    };
    const auto entry = [](const char *name) {
        return [name](Page, Basic, Window w) { windowtest::action(w, name)->trigger(); };
    };
    constexpr auto Sequence = TUndoCase::SequencePage;
    constexpr auto BasicPage = TUndoCase::BasicPage;

    QTest::addColumn<TUndoCase>("edit");
    const std::pair<const char *, TUndoCase> rows[] = {
        {"colour slider",
         {Sequence, none, [](Page p, Basic, Window) { p.SlidGreen->setValue(90); }}},
        {"colour edit box",
         {Sequence, none, [](Page p, Basic, Window) { typeInto(p.TxtBlue, u"77"_s); }}},
        {"percent button",
         {Sequence, none, [](Page p, Basic, Window) { click(p.btnPercent[TFrame1::White][1]); }}},
        {"colour range",
         {Sequence, none, [](Page p, Basic, Window) { click(p.RG_ColorRangeButtons[2]); }}},
        {"fade bar", {Sequence, none, [](Page p, Basic, Window) { p.scrlFade->setValue(120); }}},
        {"hold bar", {Sequence, none, [](Page p, Basic, Window) { p.scrlHold->setValue(30); }}},
        {"add scene", {Sequence, none, [](Page p, Basic, Window) { click(p.btnadd); }}},
        {"insert scene", {Sequence, none, [](Page p, Basic, Window) { click(p.btnInsert); }}},
        {"delete scene", {Sequence, none, [](Page p, Basic, Window) { click(p.btnDelete); }}},
        {"power-on panel", {Sequence, none, [](Page p, Basic, Window) { click(p.pnlAss_PON); }}},
        {"no-assignment",
         {Sequence, assignmentToTakeAway, [](Page p, Basic, Window) { click(p.pnlAss_Off); }}},
        {"include white",
         {Sequence, none, [](Page p, Basic, Window) { click(p.pnlincludeWhite); }}},
        {"paste scenes", {Sequence, scenesOnTheClipboard, entry("mnuPasteScenes")}},
        {"move scene earlier", {Sequence, none, entry("mnuSceneEarlier")}},
        {"move scene later", {Sequence, none, entry("mnuSceneLater")}},
        {"apply fade and hold", {Sequence, none, entry("mnuApplyFadeHold")}},
        {"basic level bar",
         {BasicPage, none, [](Page, Basic b, Window) { b.PON_Level->setValue(100); }}},
        {"basic edit box",
         {BasicPage, none, [](Page, Basic b, Window) { typeInto(b.edtRed1, u"55"_s); }}},
        {"basic percent", {BasicPage, none, [](Page, Basic b, Window) { click(b.btnPON25); }}},
        // Reduction off drops the assignment.
        {"reduction mode",
         {BasicPage, assignmentToTakeAway,
          [](Page, Basic b, Window) { click(b.rgRedModeItems->button(0)); }}},
        {"timer time", {BasicPage, none, [](Page, Basic b, Window) { b.scrlTimeB->setValue(50); }}},
    };
    for (const auto &[name, row] : rows)
        QTest::newRow(name) << row;
}

void TestEditMenu::undoRedoOfEachEdit()
{
    QFETCH(TUndoCase, edit);
    TFrame1 *p = page(1);
    givePage(1, numberedScenes(3), 2);
    TFrame2 *basic = m_window->BasicFrame;
    edit.Setup(*p, *basic);
    const Work before = m_window->CurrentWork();
    const int stepsBefore = history().Steps();
    // What the basic page shows before the edit: an undo shows it so again.
    const struct
    {
        int mode;
        bool level1;
        bool level2;
    } shownBefore{basic->rgRedModeItems->checkedId(), basic->Red_Level_1->isEnabled(),
                  basic->Red_Level_2->isEnabled()};
    const bool onBasicPage = edit.Where == TUndoCase::BasicPage;
    if (onBasicPage)
        showBasicPage();
    edit.Edit(*p, *basic, *m_window);
    const Work after = m_window->CurrentWork();
    QVERIFY(!TWorkHistory::SameContent(before, after));
    QCOMPARE(history().Steps(), stepsBefore + 1);
    QVERIFY(windowtest::action(*m_window, "mnuUndo")->isEnabled());

    if (onBasicPage)
        page(0); // undo brings the page of the edit back
    windowtest::action(*m_window, "mnuUndo")->trigger();
    QVERIFY(TWorkHistory::SameContent(m_window->CurrentWork(), before));
    QCOMPARE(m_window->pgc1->currentIndex(), onBasicPage ? 0 : 2);
    // The basic page shows the restored values, and the mode and levels as they were shown.
    const TBasicSettings &settings = m_window->CurrentWork().Settings();
    QCOMPARE(basic->PON_Level->value(), settings.PONLevel);
    QCOMPARE(basic->edtRed1->text(), QString::number(settings.RedLevel1));
    QCOMPARE(basic->Red_Level_2->value(), settings.RedLevel2);
    QCOMPARE(basic->scrlTimeB->value(), settings.TimeB);
    QCOMPARE(basic->rgRedModeItems->checkedId(), shownBefore.mode);
    QCOMPARE(basic->Red_Level_1->isEnabled(), shownBefore.level1);
    QCOMPARE(basic->Red_Level_2->isEnabled(), shownBefore.level2);
    QCOMPARE(p->pnlAss_RedLevel1->isChecked(),
             assignment::Holder(m_window->CurrentWork().Assign, TAssignKind::RED_1) == 2);
    QCOMPARE(list(1).Current(), before.Sequences[1].Current());
    // The page shows the restored scene and the panels the restored assignment.
    QCOMPARE(p->comboScenes->currentText(), QString::number(list(1).Current()));
    QCOMPARE(p->Txt[TFrame1::Red]->text(), QString::number(list(1).CurrentScene().RedUpper));
    QCOMPARE(p->scrlFade->value(), list(1).CurrentScene().FadeStep);
    QCOMPARE(p->pnlAss_PON->isChecked(),
             assignment::Holder(m_window->CurrentWork().Assign, TAssignKind::PON) == 2);
    QVERIFY(windowtest::action(*m_window, "mnuRedo")->isEnabled());

    windowtest::action(*m_window, "mnuRedo")->trigger();
    QVERIFY(TWorkHistory::SameContent(m_window->CurrentWork(), after));
    QCOMPARE(list(1).Current(), after.Sequences[1].Current());
    QCOMPARE(p->comboScenes->count(), list(1).Count());
    QCOMPARE(p->pnlincludeWhite->isChecked(), m_window->IncludeWhite() == 1);
}

void TestEditMenu::dragAndTypingAreOneStepEach()
{
    TFrame1 *p = page(0);
    // A held arrow key moves the slider step by step.
    p->SlidRed->setFocus();
    for (int i = 0; i < 25; ++i)
        QTest::keyClick(p->SlidRed, Qt::Key_Up);
    QCOMPARE(list(0).CurrentScene().RedUpper, 25);
    typeInto(p->TxtWhite, u"123"_s);
    QCOMPARE(list(0).CurrentScene().White, 123);
    QCOMPARE(history().Steps(), 2);

    windowtest::action(*m_window, "mnuUndo")->trigger();
    QCOMPARE(list(0).CurrentScene().White, 0);
    QCOMPARE(p->TxtWhite->text(), u"0"_s);
    QCOMPARE(list(0).CurrentScene().RedUpper, 25);
    windowtest::action(*m_window, "mnuUndo")->trigger();
    QCOMPARE(list(0).CurrentScene(), FreshScene());
    QCOMPARE(p->SlidRed->value(), 0);

    // The same slider on another scene is another step, even right after.
    givePage(0, numberedScenes(2), 1);
    p->SlidRed->setValue(10);
    click(p->btnPreviousScene); // up to scene 2: no step
    QCOMPARE(history().Steps(), 1);
    p->SlidRed->setValue(20);
    QCOMPARE(history().Steps(), 2);
    windowtest::action(*m_window, "mnuUndo")->trigger();
    QCOMPARE(reds(list(0)), (QList<int>{10, 2}));
    QCOMPARE(p->comboScenes->currentText(), u"2"_s);
}

void TestEditMenu::textThatChangesNoValueIsNoStep()
{
    // The level stays 254 and the box keeps what was typed: the work has not changed.
    TFrame2 *basic = m_window->BasicFrame;
    QCOMPARE(m_window->CurrentWork().Settings().PONLevel, 254);
    basic->edtPON->setText(u"300"_s);
    basic->edtPON->setText(u"0254"_s);
    QCOMPARE(basic->edtPON->text(), u"0254"_s);
    QCOMPARE(m_window->CurrentWork().Settings().PONLevel, 254);
    QCOMPARE(history().Steps(), 0);
    QVERIFY(!titleMarked());

    basic->edtPON->setText(u"12"_s);
    QCOMPARE(history().Steps(), 1);
    QVERIFY(titleMarked());
    windowtest::action(*m_window, "mnuUndo")->trigger();
    QCOMPARE(m_window->CurrentWork().Settings().PONLevel, 254);
    QCOMPARE(basic->edtPON->text(), u"254"_s);
    QVERIFY(!titleMarked());
}

void TestEditMenu::undoOfDeleteShowsTheDeletedScene()
{
    TFrame1 *p = page(2);
    givePage(2, numberedScenes(5), 5);
    for (int i = 0; i < 3; ++i)
        click(p->btnNextScene); // down to scene 2
    QCOMPARE(p->comboScenes->currentText(), u"2"_s);
    click(p->btnDelete);
    QCOMPARE(reds(list(2)), (QList<int>{1, 3, 4, 5}));
    QCOMPARE(p->comboScenes->currentText(), u"4"_s);

    page(0); // the user looks elsewhere before undoing
    windowtest::action(*m_window, "mnuUndo")->trigger();
    QCOMPARE(m_window->pgc1->currentIndex(), 3);
    QVERIFY(p->isVisible());
    QCOMPARE(reds(list(2)), (QList<int>{1, 2, 3, 4, 5}));
    QCOMPARE(p->comboScenes->currentText(), u"2"_s);
    QCOMPARE(p->TxtRed->text(), u"2"_s);

    windowtest::action(*m_window, "mnuRedo")->trigger();
    QCOMPARE(reds(list(2)), (QList<int>{1, 3, 4, 5}));
    QCOMPARE(p->comboScenes->currentText(), u"4"_s);
    QCOMPARE(p->TxtRed->text(), u"5"_s);
}

void TestEditMenu::undoBringsItsPageToTheFront()
{
    click(page(2)->pnlAss_PON);
    page(0)->SlidBlue->setValue(40);
    showBasicPage();
    windowtest::action(*m_window, "mnuUndo")->trigger();
    QCOMPARE(m_window->pgc1->currentIndex(), 1);
    windowtest::action(*m_window, "mnuUndo")->trigger();
    QCOMPARE(m_window->pgc1->currentIndex(), 3);
    QVERIFY(m_window->SequenceFrames[2]->pnlAss_Off->isChecked());
    // Panels on the other pages are available again.
    QVERIFY(m_window->SequenceFrames[0]->pnlAss_PON->isEnabled());
}

void TestEditMenu::historyStartsAfresh_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("open") << 0;
    QTest::newRow("new") << 1;
    QTest::newRow("import") << 2;
}

void TestEditMenu::historyStartsAfresh()
{
    QFETCH(int, how);
    // A file to open or import, written before the edits.
    m_dialogs->fileAnswer = path(how == 2 ? u"work.SET"_s : u"work.lmt"_s);
    if (how == 2)
        m_window->Vantix2Click();
    else
        m_window->Speichern1Click();
    page(0)->SlidRed->setValue(10);
    click(page(0)->btnadd);
    QCOMPARE(history().Steps(), 2);
    QVERIFY(titleMarked());

    m_dialogs->saveAnswer = TSaveChoice::Discard;
    switch (how) {
    case 0:
        m_window->ffnen2()->trigger();
        break;
    case 1:
        m_window->mnuNeu()->trigger();
        break;
    case 2:
        m_window->Vantix1()->trigger();
        break;
    }
    QCOMPARE(m_dialogs->saveQuestions.size(), 1);
    QCOMPARE(history().Steps(), 0);
    QVERIFY(history().IsClean());
    QVERIFY(!titleMarked());
    QVERIFY(!windowtest::action(*m_window, "mnuUndo")->isEnabled());
    QCOMPARE(list(0).Count(), 1);
    QCOMPARE(list(0).Scene(1).RedUpper, 0);
}

void TestEditMenu::cleanMarkFollowsSaveAndUndo()
{
    QCOMPARE(m_window->windowTitle(), u"Halvor Vantix Lumetry Tool"_s);
    page(1)->SlidWhite->setValue(5);
    QCOMPARE(m_window->windowTitle(), u"Halvor Vantix Lumetry Tool *"_s);

    m_dialogs->fileAnswer = path(u"saved.lmt"_s);
    m_window->Speichern1()->trigger();
    QVERIFY(!titleMarked());
    QCOMPARE(readFile(path(u"saved.lmt"_s)), ProjectFileBytes(m_window->CurrentWork()));

    click(page(1)->btnadd);
    QVERIFY(titleMarked());
    windowtest::action(*m_window, "mnuUndo")->trigger(); // back to what was saved
    QVERIFY(!titleMarked());
    windowtest::action(*m_window, "mnuUndo")->trigger(); // before the save
    QVERIFY(titleMarked());
    windowtest::action(*m_window, "mnuRedo")->trigger();
    QVERIFY(!titleMarked());

    // A save that fails leaves the mark.
    click(page(1)->btnadd);
    m_dialogs->fileAnswer = path(u"no-folder/x.lmt"_s);
    m_window->Speichern1()->trigger();
    QVERIFY(titleMarked());
}

void TestEditMenu::deviceChangeKeepsTheUnsavedMark()
{
    m_window->mniDeviceClick(u"VL60_RGBW"_s); // clean work stays clean
    QVERIFY(!titleMarked());
    page(0)->SlidRed->setValue(10);
    m_window->mniDeviceClick(u"VL60_RGBW"_s);
    QCOMPARE(history().Steps(), 0);
    QVERIFY(titleMarked());
    QCOMPARE(list(0).CurrentScene().RedUpper, 10);
    // Still protected on the way out.
    m_dialogs->saveAnswer = TSaveChoice::Cancel;
    m_window->Beenden1()->trigger();
    QCOMPARE(m_dialogs->saveQuestions.size(), 1);
    QCOMPARE(m_terminated, 0);
}

void TestEditMenu::questionBeforeLosingWork_data()
{
    QTest::addColumn<int>("how"); // 0 close, 1 quit, 2 new
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveAs"); // the save dialog's answer
    QTest::addColumn<bool>("goesOn");

    for (int how = 0; how < 3; ++how) {
        const char *name = how == 0 ? "close" : how == 1 ? "quit" : "new";
        QTest::addRow("%s, cancel", name) << how << int(TSaveChoice::Cancel) << QString() << false;
        QTest::addRow("%s, discard", name) << how << int(TSaveChoice::Discard) << QString() << true;
        QTest::addRow("%s, save", name) << how << int(TSaveChoice::Save) << u"kept.lmt"_s << true;
        QTest::addRow("%s, save cancelled", name)
            << how << int(TSaveChoice::Save) << QString() << false;
        QTest::addRow("%s, save fails", name)
            << how << int(TSaveChoice::Save) << u"no-folder/kept.lmt"_s << false;
    }
}

void TestEditMenu::questionBeforeLosingWork()
{
    QFETCH(int, how);
    QFETCH(int, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, goesOn);

    const auto act = [&] {
        if (how == 0)
            m_window->close();
        else if (how == 1)
            m_window->Beenden1()->trigger();
        else
            m_window->mnuNeu()->trigger();
    };
    // Clean work is not asked about.
    if (how == 2) {
        act();
        QVERIFY(m_dialogs->saveQuestions.isEmpty());
    }

    m_window->show();
    page(0)->SlidGreen->setValue(33);
    const Work edited = m_window->CurrentWork();
    m_dialogs->saveAnswer = TSaveChoice(answer);
    m_dialogs->fileAnswer = saveAs.isEmpty() ? QString() : path(saveAs);
    act();

    QCOMPARE(m_dialogs->saveQuestions, QStringList{u"Save changes?"_s});
    const bool saved = answer == int(TSaveChoice::Save) && goesOn;
    QCOMPARE(QFileInfo::exists(path(u"kept.lmt"_s)), saved);
    if (saved)
        QCOMPARE(readFile(path(u"kept.lmt"_s)), ProjectFileBytes(edited));
    if (how == 2) {
        QCOMPARE(TWorkHistory::SameContent(m_window->CurrentWork(), edited), !goesOn);
        QCOMPARE(titleMarked(), !goesOn);
    } else {
        QCOMPARE(m_terminated, goesOn ? 1 : 0);
        QVERIFY(TWorkHistory::SameContent(m_window->CurrentWork(), edited));
    }
    if (how == 0)
        QCOMPARE(m_window->isVisible(), !goesOn);
}

void TestEditMenu::closeByTitleBarStillWritesGeometry()
{
    m_window->show();
    page(0)->SlidGreen->setValue(33);
    const QByteArray before = readFile(path(u"Lumetrytool_V2_05.ini"_s));
    m_window->move(123, 45);
    m_dialogs->saveAnswer = TSaveChoice::Cancel;
    m_window->close();
    QCOMPARE(readFile(path(u"Lumetrytool_V2_05.ini"_s)), before); // nothing closed, nothing written
    m_dialogs->saveAnswer = TSaveChoice::Discard;
    m_window->close();
    QCOMPARE(m_terminated, 1);
    QVERIFY(readFile(path(u"Lumetrytool_V2_05.ini"_s)).contains("PosX=123"));
}

void TestEditMenu::copyAndPasteAcrossPages()
{
    givePage(0, numberedScenes(5), 1);
    page(0);
    m_dialogs->rangeAnswer = std::pair{2, 4};
    windowtest::action(*m_window, "mnuCopyScenes")->trigger();
    QCOMPARE(m_dialogs->rangeQuestions.size(), 1);
    QCOMPARE(m_dialogs->rangeQuestions.first().count, 5);
    QCOMPARE(m_dialogs->rangeQuestions.first().current, 1);

    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    QVERIFY(mime);
    QVERIFY(mime->hasFormat(u"application/x-lumetry-scenes"_s));
    // Readable as text, and the text reads back to the three scenes.
    QCOMPARE(mime->text().count(u"\r\n"_s), 3);
    QCOMPARE(ReadSceneLines(mime->text()).value, list(0).Range(2, 4));

    TFrame1 *target = page(1);
    windowtest::action(*m_window, "mnuPasteScenes")->trigger();
    QVERIFY(m_dialogs->messages.isEmpty());
    QCOMPARE(reds(list(1)), (QList<int>{0, 2, 3, 4}));
    QCOMPARE(list(1).Range(2, 4), list(0).Range(2, 4));
    QCOMPARE(target->comboScenes->count(), 4);
    QCOMPARE(target->comboScenes->currentText(), u"2"_s); // the first pasted scene
    QCOMPARE(target->TxtRed->text(), u"2"_s);
    QCOMPARE(history().Steps(), 1);

    // Cancelling the range copies nothing.
    QGuiApplication::clipboard()->setText(u"before"_s);
    m_dialogs->rangeAnswer.reset();
    windowtest::action(*m_window, "mnuCopyScenes")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), u"before"_s);
}

void TestEditMenu::pasteTextFromOtherPrograms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pasted"); // 0: refused

    QTest::newRow("lines of the older project form")
        << u"10,10,0,0,0,0,0,0,5,3,250,75,0\n20,20,0,0,0,0,0,0,5,3,250,75,0\n"_s << 2;
    QTest::newRow("lines of a project file") << u"2,30,30,0,0,0,0,0,0,5,3,250,75,0"_s << 1;
    QTest::newRow("prose") << u"Dear colleague, here are the scenes."_s << 0;
    QTest::newRow("value out of range") << u"300,10,0,0,0,0,0,0,5,3,250,75,0"_s << 0;
    QTest::newRow("empty clipboard") << QString() << 0;
}

void TestEditMenu::pasteTextFromOtherPrograms()
{
    QFETCH(QString, text);
    QFETCH(int, pasted);
    page(2);
    QGuiApplication::clipboard()->setText(text);
    const Work before = m_window->CurrentWork();
    windowtest::action(*m_window, "mnuPasteScenes")->trigger();
    QCOMPARE(list(2).Count(), 1 + pasted);
    QCOMPARE(m_dialogs->messages.size(), pasted ? 0 : 1);
    QCOMPARE(history().Steps(), pasted ? 1 : 0);
    if (pasted)
        QCOMPARE(list(2).Scene(2).RedUpper, text.startsWith(u"2,"_s) ? 30 : 10);
    else
        QVERIFY(m_dialogs->messages.first().startsWith(
            m_window->Captions().PasteNoScenes.section(u"\r\n"_s, 0, 0)));
    QCOMPARE(TWorkHistory::SameContent(m_window->CurrentWork(), before), !pasted);
}

void TestEditMenu::pasteAtTheLimit_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("copied");
    QTest::addColumn<bool>("done");
    QTest::newRow("one at 99") << 99 << 1 << true;
    QTest::newRow("two at 99") << 99 << 2 << false;
    QTest::newRow("one at 100") << 100 << 1 << false;
}

void TestEditMenu::pasteAtTheLimit()
{
    QFETCH(int, count);
    QFETCH(int, copied);
    QFETCH(bool, done);
    givePage(1, numberedScenes(count), 50);
    QGuiApplication::clipboard()->setText(SceneLinesText(numberedScenes(copied, 200)));
    page(1);
    windowtest::action(*m_window, "mnuPasteScenes")->trigger();
    QCOMPARE(list(1).Count(), done ? count + copied : count);
    QCOMPARE(list(1).Current(), done ? 51 : 50);
    if (done) {
        QVERIFY(m_dialogs->messages.isEmpty());
    } else {
        QCOMPARE(m_dialogs->messages.size(), 1);
        QCOMPARE(m_dialogs->messages.first(),
                 m_window->Captions().PasteTooMany.arg(count).arg(copied));
        QCOMPARE(history().Steps(), 0);
    }
}

void TestEditMenu::moveAndApplyFadeHold_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("earlier");
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<int>("shown");
    QTest::newRow("earlier at the first") << 1 << true << QList<int>{1, 2, 3} << 1;
    QTest::newRow("later at the last") << 3 << false << QList<int>{1, 2, 3} << 3;
    QTest::newRow("earlier at the last") << 3 << true << QList<int>{1, 3, 2} << 2;
    QTest::newRow("later at the first") << 1 << false << QList<int>{2, 1, 3} << 2;
}

void TestEditMenu::moveAndApplyFadeHold()
{
    QFETCH(int, current);
    QFETCH(bool, earlier);
    QFETCH(QList<int>, order);
    QFETCH(int, shown);
    givePage(0, numberedScenes(3), current);
    TFrame1 *p = page(0);
    (earlier ? windowtest::action(*m_window, "mnuSceneEarlier")
             : windowtest::action(*m_window, "mnuSceneLater"))
        ->trigger();
    QCOMPARE(reds(list(0)), order);
    QCOMPARE(p->comboScenes->currentText(), QString::number(shown));
    QCOMPARE(p->TxtRed->text(), QString::number(current));
    const bool moved = shown != current;
    QCOMPARE(history().Steps(), moved ? 1 : 0);
    QCOMPARE(titleMarked(), moved);

    // The shown scene's times go to every scene, as one step.
    const TSceneList beforeApply = list(0);
    const TScene times = list(0).CurrentScene();
    windowtest::action(*m_window, "mnuApplyFadeHold")->trigger();
    for (int n = 1; n <= 3; ++n) {
        QCOMPARE(list(0).Scene(n).FadeStep, times.FadeStep);
        QCOMPARE(list(0).Scene(n).FadeMs, times.FadeMs);
        QCOMPARE(list(0).Scene(n).HoldStep, times.HoldStep);
    }
    QCOMPARE(history().Steps(), moved ? 2 : 1);
    windowtest::action(*m_window, "mnuUndo")->trigger();
    QCOMPARE(list(0), beforeApply);
}

void TestEditMenu::sceneEntriesDoWhatTheButtonsDo_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("after"); // the scenes by their red values
    QTest::addColumn<int>("shown");
    // Three scenes, the second shown.
    QTest::newRow("Add scene") << "mnuAddScene"_ba << u"btnadd"_s << QList<int>{1, 2, 3, 0} << 4;
    QTest::newRow("Insert scene") << "mnuInsertScene"_ba << u"btnInsert"_s << QList<int>{1, 2, 2, 3}
                                  << 2;
    QTest::newRow("Delete Scene") << "mnuDeleteScene"_ba << u"btnDelete"_s << QList<int>{1, 3} << 2;
    QTest::newRow("Previous scene")
        << "mnuPreviousScene"_ba << u"btnNextScene"_s << QList<int>{1, 2, 3} << 1;
    QTest::newRow("Next scene") << "mnuNextScene"_ba << u"btnPreviousScene"_s << QList<int>{1, 2, 3}
                                << 3;
}

void TestEditMenu::sceneEntriesDoWhatTheButtonsDo()
{
    QFETCH(QByteArray, entry);
    QFETCH(QString, button);
    QFETCH(QList<int>, after);
    QFETCH(int, shown);
    TFrame1 *p = page(1);

    // The button, then the entry on the same start: the same list, scene, page and history.
    struct Outcome
    {
        QList<int> reds;
        int current;
        QString selector;
        QString red;
        int steps;
        bool operator==(const Outcome &) const = default;
    };
    const auto outcome = [&] {
        return Outcome{reds(list(1)), list(1).Current(), p->comboScenes->currentText(),
                       p->TxtRed->text(), history().Steps()};
    };
    givePage(1, numberedScenes(3), 2);
    click(p->findChild<QPushButton *>(button));
    const Outcome byButton = outcome();
    QCOMPARE(byButton.reds, after);
    QCOMPARE(byButton.current, shown);
    QCOMPARE(byButton.selector, QString::number(shown));
    QCOMPARE(byButton.red, QString::number(after.at(shown - 1)));

    givePage(1, numberedScenes(3), 2);
    QVERIFY(windowtest::action(*m_window, entry.constData())->isEnabled());
    windowtest::action(*m_window, entry.constData())->trigger();
    QVERIFY(outcome() == byButton);
    if (after.size() != 3) {
        windowtest::action(*m_window, "mnuUndo")->trigger();
        QCOMPARE(reds(list(1)), (QList<int>{1, 2, 3}));
    }
}

void TestEditMenu::sceneKeysWhereverTheFocusIs_data()
{
    QTest::addColumn<QString>("control");
    // The time bars and sliders take the arrows, Page Up, Page Down, Home and End, the scene
    // selector and the edit boxes the keys of editing text.
    for (const char *name : {"scrlFade", "scrlHold", "SlidRed", "comboScenes", "TxtRed", "btnadd"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestEditMenu::sceneKeysWhereverTheFocusIs()
{
    QFETCH(QString, control);
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    givePage(0, numberedScenes(3), 2);
    TFrame1 *p = page(0);
    QWidget *focus = p->findChild<QWidget *>(control);
    focus->setFocus(Qt::TabFocusReason);

    const struct
    {
        QKeyCombination key;
        QList<int> reds;
        int shown;
    } steps[] = {
        {Qt::CTRL | Qt::Key_PageUp, {1, 2, 3}, 1},   {Qt::CTRL | Qt::Key_PageDown, {1, 2, 3}, 2},
        {Qt::ALT | Qt::Key_Insert, {1, 2, 2, 3}, 2}, {Qt::ALT | Qt::Key_End, {1, 2, 2, 3, 0}, 5},
        {Qt::ALT | Qt::Key_Delete, {1, 2, 2, 3}, 4},
    };
    for (const auto &step : steps) {
        const QKeySequence key(step.key);
        // No key that an edit box, the selector or a dialog knows by another meaning.
        for (int k = QKeySequence::HelpContents; k <= QKeySequence::Cancel; ++k)
            QVERIFY2(!QKeySequence::keyBindings(QKeySequence::StandardKey(k)).contains(key),
                     qPrintable(key.toString()));
        QTest::keyClick(focus, step.key.key(), step.key.keyboardModifiers());
        QCOMPARE(reds(list(0)), step.reds);
        QCOMPARE(list(0).Current(), step.shown);
        // The control took no key of its own: it shows the new scene as it is.
        QCOMPARE(QApplication::focusWidget(), focus);
        QCOMPARE(p->scrlFade->value(), list(0).CurrentScene().FadeStep);
        QCOMPARE(p->SlidRed->value(), list(0).CurrentScene().RedUpper);
        QCOMPARE(p->comboScenes->currentText(), QString::number(step.shown));
        QCOMPARE(p->TxtRed->text(), QString::number(list(0).CurrentScene().RedUpper));
    }
    QCOMPARE(history().Steps(), 3);

    // While the page plays, the keys change nothing.
    p->btnPlayClick();
    const TSceneList playing = list(0);
    for (const auto &step : steps) {
        QTest::keyClick(m_window.get(), step.key.key(), step.key.keyboardModifiers());
        QCOMPARE(list(0), playing);
    }
    p->btnStopClick();
}

void TestEditMenu::editBoxesKeepTheirKeys()
{
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    TFrame1 *p = page(0);
    typeInto(p->TxtRed, u"42"_s);
    click(p->btnadd);
    QCOMPARE(history().Steps(), 2);
    QCOMPARE(list(0).Count(), 2);

    // Outside an edit box the keys act on the work.
    p->btnadd->setFocus();
    QTest::keyClick(p->btnadd, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(list(0).Count(), 1);
    QCOMPARE(history().Stack().index(), 1);

    // In an edit box they belong to its text: Ctrl+Z there undoes the typing and the scene
    // follows the box; no step of the work is undone (the red value stays).
    typeInto(p->TxtGreen, u"71"_s);
    QCOMPARE(list(0).CurrentScene().GreenUpper, 71);
    QTest::keyClick(p->TxtGreen, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(p->TxtGreen->text(), u"0"_s);
    QCOMPARE(list(0).CurrentScene().GreenUpper, 0);
    QCOMPARE(list(0).Count(), 1);
    QCOMPARE(list(0).CurrentScene().RedUpper, 42);

    QGuiApplication::clipboard()->setText(u"text"_s);
    p->TxtGreen->selectAll();
    QTest::keyClick(p->TxtGreen, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), p->TxtGreen->text());
    QVERIFY(m_dialogs->rangeQuestions.isEmpty());
}

void TestEditMenu::playbackSwitchesEditingOff()
{
    TFrame1 *p = page(0);
    p->SlidRed->setValue(9);
    QVERIFY(windowtest::action(*m_window, "mnuUndo")->isEnabled());

    // Playback switches them off like the File menu, and Stop back on; copying stays.
    click(p->btnPlay);
    QVERIFY(!windowtest::action(*m_window, "mnuUndo")->isEnabled());
    QVERIFY(!windowtest::action(*m_window, "mnuPasteScenes")->isEnabled());
    QVERIFY(!windowtest::action(*m_window, "mnuSceneLater")->isEnabled());
    QVERIFY(windowtest::action(*m_window, "mnuCopyScenes")->isEnabled());
    windowtest::run(*m_window, "mnuUndo");
    QCOMPARE(list(0).CurrentScene().RedUpper, 9);
    click(p->btnStop);
    QVERIFY(windowtest::action(*m_window, "mnuUndo")->isEnabled());
    windowtest::action(*m_window, "mnuUndo")->trigger();
    QCOMPARE(list(0).CurrentScene().RedUpper, 0);
}

void TestEditMenu::editingStaysOffWhileAnotherPagePlays()
{
    givePage(0, {TScene(), TScene(), TScene()});
    TFrame1 *first = page(0);
    click(first->btnPlay);
    TFrame1 *second = page(1);
    click(second->btnPlay);
    click(second->btnStop);
    // Page 2 is shown and idle, but page 1 still plays: nothing may change a scene list.
    for (const char *name : {"mnuUndo", "mnuPasteScenes", "mnuSceneLater", "mnuApplyFadeHold",
                             "mnuSetFadeHold", "mnuGenerate"})
        QVERIFY2(!windowtest::action(*m_window, name)->isEnabled(), name);
    windowtest::run(*m_window, "mnuSceneLater");
    m_dialogs->generateAnswer = [](const TGenerateSettings &s) { return s; };
    windowtest::run(*m_window, "mnuGenerate");
    QVERIFY(m_dialogs->generateQuestions.isEmpty());
    QCOMPARE(list(1).Count(), 1);
    QVERIFY(first->Playing());

    page(0);
    windowtest::run(*m_window, "mnuStop");
    QVERIFY(!first->Playing());
    page(1);
    QVERIFY(windowtest::action(*m_window, "mnuSetFadeHold")->isEnabled());
}

void TestEditMenu::typedFadeAndHoldIsOneStep()
{
    TScene s;
    s.FadeStep = 40;
    s.HoldStep = 4;
    givePage(0, {s, s, s}, 2);
    m_dialogs->fadeHoldAnswer = TFadeHoldChoice{111, 59, 1, 2};
    windowtest::run(*m_window, "mnuSetFadeHold");
    QCOMPARE(m_dialogs->fadeHoldQuestions.size(), 1);
    QCOMPARE(m_dialogs->fadeHoldQuestions.at(0).current, 2);
    QCOMPARE(m_dialogs->fadeHoldQuestions.at(0).fadeStep, 40);
    for (int n : {1, 2}) {
        QCOMPARE(list(0).Scene(n).FadeStep, 111);
        QCOMPARE(list(0).Scene(n).FadeMs, 90'000);
        QCOMPARE(list(0).Scene(n).HoldStep, 59);
        QCOMPARE(list(0).Scene(n).HoldMs, 11'000);
    }
    QCOMPARE(list(0).Scene(3).FadeStep, 40);
    // The page's label follows: 2 · (90 s + 11 s) + 1 s + 100 ms.
    QVERIFY2(page(0)->lblCycleTime->text().endsWith(u"0h 3min 23s 100ms"_s),
             qPrintable(page(0)->lblCycleTime->text()));
    windowtest::run(*m_window, "mnuUndo");
    QCOMPARE(list(0).Scene(1).FadeStep, 40);
    QCOMPARE(list(0).Scene(2).HoldStep, 4);

    m_dialogs->fadeHoldAnswer.reset(); // cancelled: nothing changes
    windowtest::run(*m_window, "mnuSetFadeHold");
    QCOMPARE(list(0).Scene(1).FadeStep, 40);
}

void TestEditMenu::generatedScenesAreOneStep()
{
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    givePage(0, numberedScenes(3), 2);
    const int stepsBefore = history().Steps();
    // The user keeps the defaults but for the times, typed into the real dialog, and clicks OK.
    m_dialogs->generateAnswer = [this](const TGenerateSettings &initial) {
        TGenerateDialog dialog(m_window.get(), m_window->Captions(), *m_dialogs, initial);
        typeInto(dialog.edtTime[0], u"2 s"_s);
        typeInto(dialog.edtTime[1], u"5 s"_s);
        return dialog.Settings();
    };
    windowtest::action(*m_window, "mnuGenerate")->trigger();
    // It starts from the shown scene's times.
    QCOMPARE(m_dialogs->generateQuestions.size(), 1);
    QCOMPARE(m_dialogs->generateQuestions.at(0).FadeStep, 11);
    QCOMPARE(m_dialogs->generateQuestions.at(0).Count, 12);

    QCOMPARE(history().Steps(), stepsBefore + 1);
    QVERIFY(titleMarked());
    QCOMPARE(list(0).Current(), 1);
    QCOMPARE(page(0)->comboScenes->currentText(), u"1"_s);
    QCOMPARE(page(0)->comboScenes->count(), 12);

    m_dialogs->fileAnswer = path(u"wheel.lmt"_s);
    m_window->Speichern1()->trigger();
    const QStringList lines = QString::fromLatin1(readFile(path(u"wheel.lmt"_s))).split(u"\r\n"_s);
    QStringList memory1;
    for (const QString &line : lines.mid(2))
        if (line.startsWith(u"0,"_s))
            memory1 << line;
    const ReadResult<QList<TScene>> saved = ReadSceneLines(memory1.join(u"\r\n"_s));
    QVERIFY(saved.ok());
    QCOMPARE(saved.value->size(), 12);
    for (int i = 0; i < 12; ++i) {
        const TScene &s = saved.value->at(i);
        const QColor upper(s.RedUpper, s.GreenUpper, s.BlueUpper);
        QCOMPARE(upper.hue(), 30 * i);
        QCOMPARE(std::max({s.RedUpper, s.GreenUpper, s.BlueUpper}), 254);
        QCOMPARE(std::min({s.RedUpper, s.GreenUpper, s.BlueUpper}), 0);
        QCOMPARE(QColor(s.RedLower, s.GreenLower, s.BlueLower), upper);
        QCOMPARE(s.FadeMs, 2000);
        QCOMPARE(s.HoldMs, 5000);
    }

    // One Ctrl+Z brings the old sequence back, with the scene it showed.
    page(0)->btnadd->setFocus();
    QTest::keyClick(page(0)->btnadd, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(reds(list(0)), (QList<int>{1, 2, 3}));
    QCOMPARE(list(0).Current(), 2);
    QCOMPARE(page(0)->comboScenes->currentText(), u"2"_s);
}

void TestEditMenu::cancelledGenerateChangesNothing()
{
    givePage(0, numberedScenes(3), 2);
    m_dialogs->generateAnswer = nullptr; // Cancel
    windowtest::run(*m_window, "mnuGenerate");
    QCOMPARE(m_dialogs->generateQuestions.size(), 1);
    QCOMPARE(reds(list(0)), (QList<int>{1, 2, 3}));
    QCOMPARE(list(0).Current(), 2);
    QCOMPARE(history().Steps(), 0);
    QVERIFY(!titleMarked());
}

void TestEditMenu::newAndOpenLeaveTheShownScenes()
{
    givePage(0, {TScene(), TScene()});
    m_dialogs->fileAnswer = path(u"shown.lmt"_s);
    m_window->Speichern1Click();
    QVERIFY(QFileInfo::exists(path(u"shown.lmt"_s)));

    auto overviewGone = [](TFrame1 *p) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return p->Overview.isNull();
    };
    TFrame1 *playing = page(0);
    TFrame1 *summary = page(1);
    summary->btnOverviewClick();
    QVERIFY(summary->Overview);
    click(playing->btnPlay);
    m_window->OpenProjectFile(path(u"shown.lmt"_s));
    QVERIFY(!playing->Playing());
    QVERIFY(!playing->tmr1->isActive());
    QVERIFY(playing->btnadd->isEnabled());
    QVERIFY(overviewGone(summary));
    QVERIFY(summary->btnOverview->isEnabled());
    page(1);
    QVERIFY(windowtest::action(*m_window, "mnuPasteScenes")->isEnabled());

    summary->btnOverviewClick();
    QVERIFY(summary->Overview);
    m_window->mnuNeuClick();
    QVERIFY(overviewGone(summary));
}

QTEST_MAIN(TestEditMenu)
#include "tst_editmenu.moc"
