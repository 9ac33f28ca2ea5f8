#include "FakeDialogs.h"
#include "WindowTestSupport.h"
#include "ui/app/Info.h"
#include "ui/app/Lumetrytool.h"
#include "ui/app/Question.h"
#include "ui/app/WindowLayout.h"
#include "ui/basic/Basic_frm.h"
#include "ui/common/PageLayout.h"
#include "ui/help/HelpWindow.h"
#include "ui/sequences/TabFrame.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMoveEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <optional>

using namespace Qt::StringLiterals;
using windowtest::readFile;
using windowtest::writeFile;

namespace {

// The frame openbox puts around the editor: 1 pixel left and right, a title bar 20 high, a
// bottom edge 5 high.
const QMargins Frame(1, 20, 1, 5);

// The main window as a window manager frames it: the frame is whatever the test says, and it
// can arrive after the window is shown, as it does on a real desktop.
class FramedWindow : public TFrm_VX_Lum
{
public:
    using TFrm_VX_Lum::TFrm_VX_Lum;
    // None: the platform's own frame.
    std::optional<QMargins> frame;

    // The frame becomes known; like a real window manager, nothing moves the client.
    void frameArrives(const QMargins &margins) { frame = margins; }
    QMargins margins() const { return windowFrameMargins(); }

protected:
    QMargins windowFrameMargins() const override
    {
        return frame ? *frame : TFrm_VX_Lum::windowFrameMargins();
    }
};

enum class FrameArrival
{
    Never,
    BeforeShow,
    AfterShowUnannounced,
    AfterShowWithMove
};

QRect savedGeometry(const QByteArray &ini)
{
    auto number = [&](const QByteArray &key) {
        const qsizetype at = ini.indexOf("\r\n" + key + "=");
        if (at < 0)
            return -1;
        const qsizetype start = at + key.size() + 3;
        return ini.mid(start, ini.indexOf("\r\n", start) - start).toInt();
    };
    return {number("PosX"), number("PosY"), number("Width"), number("Height")};
}

QByteArray withGeometry(QByteArray ini, const QRect &outer)
{
    const QRect old = savedGeometry(ini);
    auto put = [&](const QByteArray &key, int from, int to) {
        ini.replace("\r\n" + key + "=" + QByteArray::number(from) + "\r\n",
                    "\r\n" + key + "=" + QByteArray::number(to) + "\r\n");
    };
    put("PosX", old.x(), outer.x());
    put("PosY", old.y(), outer.y());
    put("Width", old.width(), outer.width());
    put("Height", old.height(), outer.height());
    return ini;
}

QRect screenArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

class TestGeometry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { windowtest::silenceOffscreenWarnings(); }
    void init();
    void cleanup() { m_dir.reset(); }

    void roundTrip_data();
    void roundTrip();
    void titleBarStaysOnScreen();
    void laterFrameChangeKeepsTheOuterWindow();
    void resizeRuleActsOnOuterSize();
    void layoutPlacesNamedControls_data();
    void layoutPlacesNamedControls();
    void labelsGrowFromTheirTableSizes_data();
    void labelsGrowFromTheirTableSizes();
    void everyControlATableNamesExists();
    void hiddenTabBarMovesNoPage();
    void shortcuts();
    void qtTextsFollowTheLanguage();
    void dialogFrames();

private:
    std::unique_ptr<FramedWindow> start(FrameArrival arrival);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_config;
    std::shared_ptr<FakeDialogs> m_dialogs;
};

void TestGeometry::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_config = m_dir->filePath(u"Lumetrytool_V2_05.ini"_s);
    QVERIFY(QFile::copy(QStringLiteral(LUMETRY_SOURCE_DIR "/Lumetrytool_V2_05.ini"), m_config));
    QFile::setPermissions(m_config, QFile::ReadOwner | QFile::WriteOwner);
    m_dialogs = std::make_shared<FakeDialogs>();
}

std::unique_ptr<FramedWindow> TestGeometry::start(FrameArrival arrival)
{
    auto window = std::make_unique<FramedWindow>(QStringList(), m_config, m_dialogs);
    window->Terminate = [] {};
    // The platform's own frame (the offscreen platform has one) would add to the simulated one.
    if (arrival != FrameArrival::Never)
        window->setWindowFlag(Qt::FramelessWindowHint);
    if (arrival == FrameArrival::BeforeShow)
        window->frame = Frame;
    else if (arrival != FrameArrival::Never)
        window->frame = QMargins();
    window->SplashTimerTimer();
    switch (arrival) {
    case FrameArrival::AfterShowUnannounced:
        // Only the window's own watch can notice this frame: the events of showing the
        // window are over when it arrives.
        QCoreApplication::processEvents();
        window->frameArrives(Frame);
        break;
    case FrameArrival::AfterShowWithMove: {
        window->frameArrives(Frame);
        QMoveEvent move(window->pos(), window->pos());
        QCoreApplication::sendEvent(window.get(), &move);
        break;
    }
    default:
        break;
    }
    return window;
}

void TestGeometry::roundTrip_data()
{
    QTest::addColumn<FrameArrival>("arrival");
    QTest::addColumn<QRect>("saved");
    QTest::addColumn<QRect>("outer");

    const QRect in(0, 10, 800, 700);
    QTest::newRow("no frame") << FrameArrival::Never << in << in;
    QTest::newRow("frame known at show") << FrameArrival::BeforeShow << in << in;
    QTest::newRow("frame after show, unannounced")
        << FrameArrival::AfterShowUnannounced << in << in;
    QTest::newRow("frame after show, with a move") << FrameArrival::AfterShowWithMove << in << in;
    QTest::newRow("shipped size") << FrameArrival::AfterShowWithMove << QRect(0, 0, 803, 893)
                                  << QRect(0, 0, 800, 768);
    QTest::newRow("too low") << FrameArrival::BeforeShow << QRect(0, 5, 790, 500)
                             << QRect(0, 5, 800, 600);
}

void TestGeometry::roundTrip()
{
    QFETCH(FrameArrival, arrival);
    QFETCH(QRect, saved);
    QFETCH(QRect, outer);
    writeFile(m_config, withGeometry(readFile(m_config), saved));
    // Session after session: start, close by the title bar, start again.
    for (int session = 0; session < 3; ++session) {
        auto window = start(arrival);
        QTRY_COMPARE(window->outerGeometry(), outer);
        QCOMPARE(window->geometry(), outer.marginsRemoved(window->margins()));
        window->close();
        QCOMPARE(savedGeometry(readFile(m_config)), outer);
    }
}

void TestGeometry::titleBarStaysOnScreen()
{
    const QRect screen = screenArea();
    writeFile(m_config,
              withGeometry(readFile(m_config), QRect(screen.left(), screen.top() - 300, 800, 700)));
    auto window = start(FrameArrival::AfterShowWithMove);
    QCOMPARE(window->outerGeometry().top(), screen.top());
    QCOMPARE(window->geometry().top(), screen.top() + Frame.top());
}

void TestGeometry::laterFrameChangeKeepsTheOuterWindow()
{
    writeFile(m_config, withGeometry(readFile(m_config), QRect(0, 10, 800, 700)));
    auto window = start(FrameArrival::BeforeShow);
    QCOMPARE(window->outerGeometry(), QRect(0, 10, 800, 700));
    // Another theme: a wider frame and a taller title bar.
    window->frameArrives(QMargins(4, 30, 4, 6));
    QMoveEvent move(window->pos(), window->pos());
    QCoreApplication::sendEvent(window.get(), &move);
    QCOMPARE(window->outerGeometry(), QRect(0, 10, 800, 700));
    QCOMPARE(window->size(), QSize(792, 664));
}

void TestGeometry::resizeRuleActsOnOuterSize()
{
    auto window = start(FrameArrival::BeforeShow);
    window->resize(900, 300);
    QCOMPARE(window->outerGeometry().size(), QSize(800, 600));
    window->resize(798, 2000);
    QCOMPARE(window->outerGeometry().size(), QSize(800, 768));
    QCOMPARE(window->size(), QSize(798, 743));
    // The limits the window manager is told about are inner sizes.
    QCOMPARE(window->minimumSize(), QSize(798, 575));
    QCOMPARE(window->maximumSize(), QSize(798, 743));
}

void TestGeometry::layoutPlacesNamedControls_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("tabBar");
    QTest::addColumn<QRect>("ponLevel");
    QTest::addColumn<QRect>("colorRange");
    QTest::newRow("600") << 600 << 19 << QRect(44, 55, 32, 173) << QRect(31, 23, 120, 60);
    QTest::newRow("768") << 768 << 25 << QRect(44, 71, 32, 222) << QRect(31, 30, 120, 77);
}

void TestGeometry::layoutPlacesNamedControls()
{
    QFETCH(int, height);
    QFETCH(int, tabBar);
    QFETCH(QRect, ponLevel);
    QFETCH(QRect, colorRange);
    auto window = start(FrameArrival::BeforeShow);
    // Controls are found by name alone; one nested in a container is not a page's control.
    auto *pon =
        window->BasicFrame->findChild<QWidget *>(u"PON_Level"_s, Qt::FindDirectChildrenOnly);
    QVERIFY(pon);
    auto *nested = new QWidget(new QWidget(window->BasicFrame));
    nested->setObjectName(u"edtPON"_s);
    nested->setGeometry(1, 2, 3, 4);
    std::array<QWidget *, 3> ranges{};
    for (size_t i = 0; i < 3; ++i)
        ranges[i] = window->SequenceFrames[i]->RG_ColorRange;
    // Any other height first, so that the wanted one is a change.
    window->resize(798, 1500 - height - Frame.top() - Frame.bottom());
    window->resize(798, height - Frame.top() - Frame.bottom());
    QCOMPARE(window->outerGeometry().height(), height);
    QCOMPARE(window->pgc1->height(), tabBar);
    QCOMPARE(pon->geometry(), ponLevel);
    QCOMPARE(nested->geometry(), QRect(1, 2, 3, 4));
    for (QWidget *range : ranges)
        QCOMPARE(range->geometry(), colorRange);
    // Every item of the two radio groups stays inside its group, also at the smallest height.
    window->pgc1->setCurrentIndex(1);
    for (QGroupBox *group : {window->SequenceFrames[0]->RG_ColorRange,
                             window->BasicFrame->findChild<QGroupBox *>(u"rgRedMode"_s)}) {
        const QRect inner = group->contentsRect();
        for (QRadioButton *item : group->findChildren<QRadioButton *>()) {
            QVERIFY2(item->geometry().top() >= inner.top() &&
                         item->geometry().bottom() <= inner.bottom(),
                     qPrintable(item->objectName()));
            QVERIFY(item->height() >= 12);
        }
    }
}

void TestGeometry::labelsGrowFromTheirTableSizes_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("sequencePage");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("expected");

    struct Row
    {
        const char *language; // null: both
        bool sequencePage;
        const char *name;
        QRect at600, at768;
    };
    // Bounds as the pages' tables give them, each label grown to its text where the table's
    // size is too small (the fade and hold times with milliseconds, "FadeTime: ", "Reduction
    // Level 1", "Assign Sequence to..."), and the rows that read a label's size reading the
    // grown one (lbl2's left reads lblfade's width, lblfade's lbl2's, the assignment chain each
    // label's width). Above 600 the sequence page's tops follow the heights the fonts give the
    // colour labels; a top of -1 is not compared.
    const Row rows[] = {
        {nullptr, true, "lbl2", {257, 434, 85, 18}, {257, -1, 85, 18}},
        {nullptr, true, "lblfade", {384, 434, 128, 18}, {384, -1, 128, 18}},
        {nullptr, true, "lbl1", {257, 479, 83, 18}, {257, -1, 83, 18}},
        {nullptr, true, "lblHold", {381, 479, 128, 18}, {381, -1, 128, 18}},
        {"English", true, "lblAssignment", {32, 479, 167, 18}, {32, -1, 167, 18}},
        {"English", true, "lblAss_Off", {117, 505, 106, 16}, {117, -1, 106, 16}},
        {"English", true, "pnlAss_PON", {244, 502, 32, 19}, {244, -1, 32, 24}},
        {"English", true, "lblAss_RedLevel1", {441, 505, 112, 16}, {441, -1, 112, 16}},
        {"English", true, "lblAss_RedLevel2", {610, 505, 113, 16}, {610, -1, 113, 16}},
        {"Deutsch", true, "lblAssignment", {32, 479, 155, 18}, {32, -1, 155, 18}},
        {"Deutsch", true, "lblAss_Off", {113, 505, 106, 16}, {113, -1, 106, 16}},
        {"Deutsch", true, "pnlAss_PON", {240, 502, 32, 19}, {240, -1, 32, 24}},
        {"Deutsch", true, "lblAss_RedLevel1", {437, 505, 106, 16}, {437, -1, 106, 16}},
        {"Deutsch", true, "lblAss_RedLevel2", {599, 505, 106, 16}, {599, -1, 106, 16}},
        {nullptr, false, "PowerOnLevel", {19, 17, 160, 18}, {19, 22, 160, 18}},
        {nullptr, false, "lblRed_Level_1", {203, 34, 80, 18}, {203, 44, 80, 19}},
        {nullptr, false, "lblTimeA", {50, 358, 88, 20}, {50, 459, 88, 26}},
        {nullptr, false, "lbl1", {173, 358, 30, 20}, {173, 459, 30, 26}},
        {nullptr, false, "lblTimeD_min", {208, 493, 16, 20}, {208, 632, 16, 26}},
        {nullptr, false, "lblDevice", {470, 17, 330, 20}, {470, 22, 330, 26}},
    };
    for (const char *language : {"English", "Deutsch"})
        for (const Row &row : rows) {
            if (row.language && qstrcmp(row.language, language) != 0)
                continue;
            QTest::addRow("%s 600 %s", language, row.name)
                << QString::fromLatin1(language) << 600 << row.sequencePage
                << QString::fromLatin1(row.name) << row.at600;
            QTest::addRow("%s 768 %s", language, row.name)
                << QString::fromLatin1(language) << 768 << row.sequencePage
                << QString::fromLatin1(row.name) << row.at768;
        }
}

void TestGeometry::labelsGrowFromTheirTableSizes()
{
    QFETCH(QString, language);
    QFETCH(int, height);
    QFETCH(bool, sequencePage);
    QFETCH(QString, name);
    QFETCH(QRect, expected);
    auto window = start(FrameArrival::BeforeShow);
    window->mnuLanguageClick(language);
    window->resize(798, 1368 - height - Frame.top() - Frame.bottom());
    // Texts longer than their labels' table sizes, shown between two runs and after the last
    // one: a fade and a hold time with milliseconds.
    TFrame1 *sequence = window->SequenceFrames[0];
    for (int step : {57, 58}) {
        sequence->scrlFade->setValue(step);
        sequence->scrlHold->setValue(step);
        window->resize(798, height - Frame.top() - Frame.bottom());
    }
    QVERIFY(sequence->lblHold->sizeHint().width() > 83);
    QCOMPARE(window->outerGeometry().height(), height);
    QWidget *page = sequencePage ? static_cast<QWidget *>(sequence) : window->BasicFrame;
    auto *control = page->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(control);
    QRect placed = control->geometry();
    if (expected.top() == -1)
        placed.moveTop(-1);
    QCOMPARE(placed, expected);
}

void TestGeometry::everyControlATableNamesExists()
{
    auto window = start(FrameArrival::BeforeShow);
    const QSize outer = window->outerGeometry().size();
    QCOMPARE(LayOutPage(*window->centralWidget(), outer, LayoutMainWindow), QStringList());
    QCOMPARE(window->BasicFrame->LayOut(outer), QStringList());
    for (TFrame1 *page : window->SequenceFrames)
        QCOMPARE(page->LayOut(outer), QStringList());
    // A renamed control is told, and the rest of the page is still placed.
    TFrame1 *page = window->SequenceFrames[1];
    page->lblHold->setObjectName(u"lblHoldTime"_s);
    page->btnPlay->setGeometry(1, 2, 3, 4);
    QCOMPARE(page->LayOut(outer), QStringList{u"lblHold"_s});
    QCOMPARE(page->btnPlay->geometry(), window->SequenceFrames[0]->btnPlay->geometry());
}

void TestGeometry::hiddenTabBarMovesNoPage()
{
    auto window = start(FrameArrival::BeforeShow);
    const int top = window->BasicFrame->y();
    QCOMPARE(top, window->pgc1->height());
    const auto white = window->mniDevice()->actions();
    for (QAction *a : white)
        if (a->data().toString() == u"VL60_W"_s)
            a->trigger();
    QVERIFY(!window->pgc1->isVisibleTo(window.get()));
    QCOMPARE(window->BasicFrame->y(), top);
    // Without tabs the sequence pages cannot be reached by the keyboard either.
    QTest::keyClick(window.get(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(window->pgc1->currentIndex(), 0);
    QVERIFY(window->BasicFrame->isVisible());
}

void TestGeometry::shortcuts()
{
    auto window = start(FrameArrival::Never);
    QCOMPARE(window->mnuNeu()->shortcut(), QKeySequence(QKeySequence::New));
    QCOMPARE(window->ffnen2()->shortcut(), QKeySequence(QKeySequence::Open));
    QCOMPARE(window->Speichern1()->shortcut(), QKeySequence(QKeySequence::Save));
    QCOMPARE(window->Beenden1()->shortcut(), QKeySequence(QKeySequence::Quit));
    QCOMPARE(window->mnuManualInEditor()->shortcut(), QKeySequence(Qt::Key_F1));
    QVERIFY(window->Bedienungsanleitung1()->shortcut().isEmpty());
    // The captions stay as the table gives them.
    QCOMPARE(windowtest::shown(window->mnuNeu()), u"Neu"_s);

    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F1);
    // F1 shows the manual in the editor at the page in front, or says where it belongs.
    QVERIFY2(window->HelpForm() && window->HelpForm()->isVisible(),
             qPrintable(m_dialogs->messages.join(u'\n')));
    QCOMPARE(window->HelpForm()->CurrentSection(), u"section-3"_s);
    window->HelpForm()->close();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    const QList<int> forward{1, 2, 3, 0};
    for (int expected : forward) {
        QTest::keyClick(window.get(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(window->pgc1->currentIndex(), expected);
        QCOMPARE(window->SequenceIndex(), expected - 1);
    }
    QTest::keyClick(window.get(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(window->pgc1->currentIndex(), 3);
    QVERIFY(window->SequenceFrames[2]->isVisible());
    QVERIFY(!window->BasicFrame->isVisible());
}

void TestGeometry::qtTextsFollowTheLanguage()
{
    auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    auto window = start(FrameArrival::Never);
    QCOMPARE(window->Language(), u"Deutsch"_s);
    QCOMPARE(cancel(), u"Abbrechen"_s);
    QDialogButtonBox buttons(QDialogButtonBox::Yes | QDialogButtonBox::No);
    QCOMPARE(buttons.button(QDialogButtonBox::Yes)->text().remove(u'&'), u"Ja"_s);

    window->mnuLanguageClick(u"English"_s);
    QCOMPARE(cancel(), u"Cancel"_s);
    window->mnuLanguageClick(u"Deutsch"_s);
    QCOMPARE(cancel(), u"Abbrechen"_s);
    window.reset();
}

void TestGeometry::dialogFrames()
{
    TFrm_Question question;
    const Qt::WindowFlags flags = question.windowFlags();
    QVERIFY(flags.testFlag(Qt::Tool));
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    for (Qt::WindowType button : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint,
                                  Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
        QVERIFY(!flags.testFlag(button));
    // The client area and the controls where the dialog's table puts them, whatever the title.
    QCOMPARE(question.size(), QSize(269, 149));
    QCOMPARE(question.cbb1->geometry().topLeft(), QPoint(8, 28));
    QCOMPARE(question.cbb1->width(), 253);
    QCOMPARE(question.btn1->geometry(), QRect(96, 95, 73, 33));
    QPoint shownAt;
    QTimer::singleShot(0, &question, [&] {
        shownAt = question.geometry().center();
        question.btn1->click();
    });
    question.AskLanguage({u"Deutsch"_s});
    // Centred up to the frame the platform adds around it.
    QVERIFY((shownAt - screenArea().center()).manhattanLength() <= 8);

    FakeDialogs dialogs;
    TFrm_Info info(dialogs);
    info.move(0, 0);
    info.ShowInfo(u"VX_LumS_V2_00_ger.pdf"_s, u"030510"_s);
    QVERIFY((info.geometry().center() - screenArea().center()).manhattanLength() <= 8);
    QVERIFY(info.btnExit->isDefault());
    QVERIFY(QTest::qWaitForWindowActive(&info));
    QTest::keyClick(&info, Qt::Key_Return);
    QVERIFY(!info.isVisible());
    info.ShowInfo(u"VX_LumS_V2_00_ger.pdf"_s, u"030510"_s);
    QVERIFY(QTest::qWaitForWindowActive(&info));
    QTest::keyClick(&info, Qt::Key_Escape);
    QVERIFY(!info.isVisible());
}

QTEST_MAIN(TestGeometry)
#include "tst_geometry.moc"
