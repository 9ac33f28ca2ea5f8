#include "FakeDialogs.h"
#include "WindowTestSupport.h"
#include "core/captions/Captions.h"
#include "ui/app/Info.h"
#include "ui/app/Lumetrytool.h"
#include "ui/app/Question.h"
#include "ui/app/Splashsceen.h"
#include "ui/app/WindowRules.h"
#include "ui/basic/Basic_frm.h"
#include "ui/sequences/TabFrame.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using windowtest::readFile;
using windowtest::writeFile;

namespace {

QStringList actionTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *a : menu->actions())
        texts << windowtest::shown(a);
    return texts;
}

// The offscreen platform says at every window operation what it cannot do; that is noise here.

QAction *actionNamed(const QMenu *menu, const QString &text)
{
    for (QAction *a : menu->actions())
        if (a->data().toString() == text)
            return a;
    return nullptr;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { windowtest::silenceOffscreenWarnings(); }
    void init();
    void cleanup();

    void nothingShownBeforeTheSplashTimer();
    void firstStartAsksOnceAndShowsCaptions();
    void languageMenuSwitchesAndPersists();
    void lowerCaseNoLanguageIsAName();
    void deviceChoiceWritesThenReads();
    void whiteOnlyDeviceHidesTabBar();
    void missingConfiguration();
    void conversionErrorIsReportedAndStartUpGoesOn();
    void unwritableConfigurationIsReported();
    void unreadableConfigurationIsLeftAlone();
    void resizeRule_data();
    void resizeRule();
    void savedGeometryPassesTheResizeRule_data();
    void savedGeometryPassesTheResizeRule();
    void closeWritesGeometryQuitDoesNot();
    void tabSwitchShowsIncludeWhite();
    void startFileIsTheFirstArgument();
    void languageQuestionWindow();
    void aboutBoxAndUserManual();

private:
    std::unique_ptr<TFrm_VX_Lum> start(const QStringList &arguments = {});

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_config;
    std::shared_ptr<FakeDialogs> m_dialogs;
    int m_terminated = 0;
};

void TestMainWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_config = m_dir->filePath(u"Lumetrytool_V2_05.ini"_s);
    QVERIFY(QFile::copy(QStringLiteral(LUMETRY_SOURCE_DIR "/Lumetrytool_V2_05.ini"), m_config));
    QFile::setPermissions(m_config, QFile::ReadOwner | QFile::WriteOwner);
    m_dialogs = std::make_shared<FakeDialogs>();
    m_terminated = 0;
}

void TestMainWindow::cleanup()
{
    m_dir.reset();
}

std::unique_ptr<TFrm_VX_Lum> TestMainWindow::start(const QStringList &arguments)
{
    auto window = std::make_unique<TFrm_VX_Lum>(arguments, m_config, m_dialogs);
    window->Terminate = [this] { ++m_terminated; };
    window->SplashTimerTimer();
    return window;
}

void TestMainWindow::nothingShownBeforeTheSplashTimer()
{
    TFrm_VX_Lum window({}, m_config, m_dialogs);
    QVERIFY(!window.isVisible());
    QVERIFY(window.SplashForm);
    QVERIFY(window.SplashTimer->isActive());
    QCOMPARE(window.SplashTimer->interval(), 2000);
    // The embedded pictures are where the windows look for them.
    QCOMPARE(window.SplashForm->Image1->pixmap().size(), QSize(586, 440));
    QCOMPARE(window.BasicFrame->img1->pixmap().size(), QSize(268, 67));
    QCOMPARE(window.SequenceFrames[0]->Image1->pixmap().size(), QSize(268, 67));
    QVERIFY(!window.windowIcon().isNull());
    QVERIFY(m_dialogs->questions.isEmpty());
    QCOMPARE(window.SequenceIndex(), -1);
    QCOMPARE(window.findChild<TFrame1 *>(u"Tessel_2"_s), window.SequenceFrames[2]);
    QCOMPARE(window.findChild<TFrame2 *>(u"morva_"_s), window.BasicFrame);
}

void TestMainWindow::firstStartAsksOnceAndShowsCaptions()
{
    m_dialogs->answer = u"English"_s;
    {
        auto window = start();
        QCOMPARE(m_dialogs->questions, (QList<QStringList>{{u"Deutsch"_s, u"English"_s}}));
        QVERIFY(window->isVisible());
        QVERIFY(!window->SplashForm);
        QCOMPARE(window->pgc1->currentIndex(), 0);
        QCOMPARE(window->SequenceIndex(), -1);
        QVERIFY(window->BasicFrame->isVisible());
        QVERIFY(window->pgc1->isVisible());
        QCOMPARE(windowtest::shown(window->Datei1()), u"File"_s);
        QCOMPARE(windowtest::shown(window->mniDevice()), u"Device"_s);
        QCOMPARE(windowtest::shown(window->About1()), u"Information"_s);
        QCOMPARE(window->pgc1->tabText(0), u"Basic Settings"_s);
        QCOMPARE(window->pgc1->tabText(3), u"Memory 3"_s);
        QCOMPARE(window->BasicFrame->lblDevice->text(), u"Selected Device: VL60_RGBW "_s);
        QCOMPARE(window->SequenceFrames[1]->lblDevice->text(), u"Selected Device: VL60_RGBW "_s);
        QCOMPARE(actionTexts(window->mniDevice()), (QStringList{u"VL60_RGBW"_s, u"VL60_W"_s}));
        QCOMPARE(actionTexts(window->mnuLanguage()), (QStringList{u"Deutsch"_s, u"English"_s}));
        QVERIFY(actionNamed(window->mnuLanguage(), u"English"_s)->isChecked());
        QVERIFY(!actionNamed(window->mnuLanguage(), u"Deutsch"_s)->isChecked());
        QVERIFY(window->mnuNeu()->isEnabled());
        // The further programming devices after Vantix: listed, not offered.
        QVERIFY(!window->Importfrom1()->actions().at(1)->isEnabled());
        QVERIFY(!window->Exportierennach1()->actions().at(2)->isEnabled());
        QVERIFY(m_dialogs->messages.isEmpty());
    }
    auto again = start();
    QCOMPARE(m_dialogs->questions.size(), 1);
    QCOMPARE(again->Language(), u"English"_s);
}

void TestMainWindow::languageMenuSwitchesAndPersists()
{
    auto window = start();
    QCOMPARE(windowtest::shown(window->Datei1()), u"Datei"_s);
    QCOMPARE(window->pgc1->tabText(1), u"Speicherplatz 1"_s);
    QCOMPARE(window->SequenceFrames[0]->lblincludeWhite->text(),
             u"Daten für\r\nweiße LEDs\r\nexportieren "_s);
    QVERIFY(window->UserGuideFile().endsWith(u"ger.pdf"_s));

    actionNamed(window->mnuLanguage(), u"English"_s)->trigger();
    QCOMPARE(window->Language(), u"English"_s);
    QCOMPARE(windowtest::shown(window->Datei1()), u"File"_s);
    QCOMPARE(windowtest::shown(window->Beenden1()), u"Quit"_s);
    QCOMPARE(window->pgc1->tabText(0), u"Basic Settings"_s);
    QCOMPARE(window->pgc1->tabText(2), u"Memory 2"_s);
    QCOMPARE(window->SequenceFrames[2]->lblDevice->text(), u"Selected Device: VL60_RGBW "_s);
    QCOMPARE(window->SequenceFrames[0]->lblincludeWhite->text(),
             u"Export data\r\nfor white LEDs "_s);
    QVERIFY(window->UserGuideFile().endsWith(u"eng.pdf"_s));
    QVERIFY(actionNamed(window->mnuLanguage(), u"English"_s)->isChecked());
    QVERIFY(!actionNamed(window->mnuLanguage(), u"Deutsch"_s)->isChecked());
    QVERIFY(readFile(m_config).contains("Language=English\r\n"));

    actionNamed(window->mnuLanguage(), u"Deutsch"_s)->trigger();
    QCOMPARE(windowtest::shown(window->Datei1()), u"Datei"_s);
    QVERIFY(window->UserGuideFile().endsWith(u"ger.pdf"_s));
    QVERIFY(readFile(m_config).contains("Language=Deutsch\r\n"));
}

void TestMainWindow::lowerCaseNoLanguageIsAName()
{
    QByteArray ini = readFile(m_config);
    ini.replace("Language=NoLanguage", "Language=nolanguage");
    writeFile(m_config, ini);
    auto window = start();
    QVERIFY(m_dialogs->questions.isEmpty());
    QCOMPARE(windowtest::shown(window->Datei1()), u"Datei"_s);
    for (const QAction *a : window->mnuLanguage()->actions())
        QVERIFY(!a->isChecked());
}

void TestMainWindow::deviceChoiceWritesThenReads()
{
    auto window = start();
    window->pgc1->setCurrentIndex(2);
    QCOMPARE(window->SequenceIndex(), 1);
    actionNamed(window->mniDevice(), u"VL60_W"_s)->trigger();
    QCOMPARE(window->SelectedDevice(), u"VL60_W"_s);
    QCOMPARE(window->Device().DeviceName, u"VL60_W"_s);
    QCOMPARE(window->Device().Header, u"VL60W"_s);
    QCOMPARE(window->Device().RGB, 0);
    QCOMPARE(window->pgc1->currentIndex(), 0);
    QVERIFY(window->BasicFrame->isVisible());
    QCOMPARE(window->BasicFrame->lblDevice->text(), u"Gewähltes Gerät: VL60_W "_s);
    // Stored at once: a Quit now still starts with this device next time.
    QVERIFY(readFile(m_config).contains("Selected Device=VL60_W\r\n"));
    window->Beenden1()->trigger();
    QCOMPARE(m_terminated, 1);
    auto next = start();
    QCOMPARE(next->SelectedDevice(), u"VL60_W"_s);
}

void TestMainWindow::whiteOnlyDeviceHidesTabBar()
{
    auto window = start();
    QVERIFY(window->pgc1->isVisible());
    actionNamed(window->mniDevice(), u"VL60_W"_s)->trigger();
    QVERIFY(!window->pgc1->isVisible());
    actionNamed(window->mniDevice(), u"VL60_RGBW"_s)->trigger();
    QVERIFY(window->pgc1->isVisible());
}

void TestMainWindow::missingConfiguration()
{
    QFile::remove(m_config);
    auto window = start();
    QCOMPARE(m_dialogs->questions, (QList<QStringList>{{u"Deutsch"_s}}));
    QVERIFY(window->mniDevice()->actions().isEmpty());
    QCOMPARE(window->SelectedDevice(), u"VL60_RGBW"_s);
    QVERIFY(!window->pgc1->isVisible());
    QVERIFY(window->isVisible());
    QVERIFY(m_dialogs->messages.isEmpty());
}

void TestMainWindow::conversionErrorIsReportedAndStartUpGoesOn()
{
    QByteArray ini = readFile(m_config);
    ini.replace("PosY=0", "PosY=zero");
    ini.replace("FluxConst=1", "FluxConst=");
    writeFile(m_config, ini);
    auto window = start();
    QCOMPARE(m_dialogs->messages.size(), 1);
    const QString message = m_dialogs->messages.first();
    QVERIFY(message.contains(m_config));
    QVERIFY(message.contains(u"[General]"_s));
    QVERIFY(message.contains(u"PosY"_s));
    QVERIFY(message.contains(u"\"zero\""_s));
    QVERIFY(message.contains(u"FluxConst"_s));
    QVERIFY(window->isVisible());
    QCOMPARE(window->mniDevice()->actions().size(), 2);
    QCOMPARE(window->Device().RGB, 1);
    QVERIFY(window->pgc1->isVisible());
}

void TestMainWindow::unwritableConfigurationIsReported()
{
    m_config = m_dir->filePath(u"no-such-folder/Lumetrytool_V2_05.ini"_s);
    auto window = start();
    // The answer to the language question cannot be stored.
    QCOMPARE(m_dialogs->messages.size(), 1);
    QVERIFY(m_dialogs->messages.first().contains(m_config));
    QVERIFY(window->isVisible());
    // A language chosen from the menu still applies to this run.
    window->mnuLanguageClick(u"English"_s);
    QCOMPARE(m_dialogs->messages.size(), 2);
    QVERIFY(m_dialogs->messages.last().contains(m_config));
    QCOMPARE(windowtest::shown(window->Datei1()), u"File"_s);
    // A device that cannot be stored is not selected.
    window->SelectDevice(u"Other"_s);
    QCOMPARE(m_dialogs->messages.size(), 3);
    QCOMPARE(window->SelectedDevice(), u"VL60_RGBW"_s);
}

void TestMainWindow::unreadableConfigurationIsLeftAlone()
{
    // A valid file followed by more comment lines than the reader takes.
    QByteArray ini = readFile(m_config);
    ini.replace("Language=English", "Language=NoLanguage");
    for (int i = 0; i < 120000; ++i)
        ini += "; a comment line the user keeps in the file\r\n";
    writeFile(m_config, ini);
    m_dialogs->answer = u"Deutsch"_s;
    auto window = start();
    QCOMPARE(m_dialogs->questions.size(), 1);
    QCOMPARE(m_dialogs->messages.size(), 1);
    const QString message = m_dialogs->messages.first();
    QVERIFY(message.contains(m_config));
    QVERIFY2(message.contains(u"nicht gelesen"_s), qPrintable(message));
    QVERIFY(window->isVisible());

    window->mnuLanguageClick(u"English"_s);
    QCOMPARE(windowtest::shown(window->Datei1()), u"File"_s);
    QVERIFY(window->SelectDevice(u"Other"_s));
    window->close();
    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->questions.size(), 1);
    QVERIFY(readFile(m_config) == ini);
}

void TestMainWindow::resizeRule_data()
{
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QSize>("result");
    QTest::newRow("default height") << QSize(803, 893) << QSize(800, 768);
    QTest::newRow("too low") << QSize(1200, 500) << QSize(800, 600);
    QTest::newRow("lower limit") << QSize(800, 600) << QSize(800, 600);
    QTest::newRow("upper limit") << QSize(10, 768) << QSize(800, 768);
    QTest::newRow("in range") << QSize(799, 700) << QSize(800, 700);
}

void TestMainWindow::resizeRule()
{
    QFETCH(QSize, outer);
    QFETCH(QSize, result);
    QCOMPARE(ResizeRule(outer), result);
}

void TestMainWindow::savedGeometryPassesTheResizeRule_data()
{
    QTest::addColumn<QByteArray>("height");
    QTest::addColumn<QByteArray>("width");
    QTest::addColumn<QSize>("size");
    QTest::newRow("893") << QByteArray("893") << QByteArray("803") << QSize(800, 768);
    QTest::newRow("500") << QByteArray("500") << QByteArray("1000") << QSize(800, 600);
    QTest::newRow("650") << QByteArray("650") << QByteArray("640") << QSize(800, 650);
}

void TestMainWindow::savedGeometryPassesTheResizeRule()
{
    QFETCH(QByteArray, height);
    QFETCH(QByteArray, width);
    QFETCH(QSize, size);
    QByteArray ini = readFile(m_config);
    ini.replace("Height=893", "Height=" + height);
    ini.replace("Width=803", "Width=" + width);
    writeFile(m_config, ini);
    auto window = start();
    QCOMPARE(window->frameGeometry().size(), size);
    // The pages follow the window.
    QCOMPARE(window->BasicFrame->width(), window->centralWidget()->width());
    QVERIFY(window->BasicFrame->geometry().bottom() <= window->centralWidget()->height());
    window->resize(900, 300);
    QCOMPARE(window->frameGeometry().size(), QSize(800, 600));
}

void TestMainWindow::closeWritesGeometryQuitDoesNot()
{
    {
        auto window = start();
        window->move(40, 30);
        window->resize(800, 700);
        const QRect outer = window->frameGeometry();
        window->close();
        QCOMPARE(m_terminated, 1);
        const QByteArray ini = readFile(m_config);
        QVERIFY(ini.contains("PosY=" + QByteArray::number(outer.top()) + "\r\n"));
        QVERIFY(ini.contains("PosX=" + QByteArray::number(outer.left()) + "\r\n"));
        QVERIFY(ini.contains("Height=" + QByteArray::number(outer.height()) + "\r\n"));
        QVERIFY(ini.contains("Width=800\r\n"));
        QVERIFY(outer.height() >= 700);
    }
    const QByteArray before = readFile(m_config);
    auto window = start();
    window->resize(800, 620);
    window->Beenden1()->trigger();
    window->close();
    QCOMPARE(readFile(m_config), before);
}

void TestMainWindow::tabSwitchShowsIncludeWhite()
{
    auto window = start();
    // The white LEDs are included from the first page; the third shows it when it comes up.
    window->pgc1->setCurrentIndex(1);
    window->SequenceFrames[0]->pnlincludeWhite->click();
    QCOMPARE(window->IncludeWhite(), 1);
    window->pgc1->setCurrentIndex(3);
    QCOMPARE(window->SequenceIndex(), 2);
    QVERIFY(window->SequenceFrames[2]->isVisible());
    QVERIFY(!window->BasicFrame->isVisible());
    QVERIFY(!window->SequenceFrames[0]->isVisible());
    QPushButton *panel = window->SequenceFrames[2]->pnlincludeWhite;
    QVERIFY(panel->isChecked());

    // A page whose panel shows the check mark gets the cross when the flag is off.
    window->SequenceFrames[2]->pnlincludeWhite->click();
    QCOMPARE(window->IncludeWhite(), 0);
    window->SequenceFrames[0]->ShowIncludeWhiteLook(true);
    window->pgc1->setCurrentIndex(1);
    QCOMPARE(window->SequenceIndex(), 0);
    QVERIFY(!window->SequenceFrames[0]->pnlincludeWhite->isChecked());

    window->pgc1->setCurrentIndex(0);
    QCOMPARE(window->SequenceIndex(), -1);
    QVERIFY(window->BasicFrame->isVisible());
    QVERIFY(!window->SequenceFrames[0]->isVisible());
}

void TestMainWindow::startFileIsTheFirstArgument()
{
    QCOMPARE(TFrm_VX_Lum({}, m_config, m_dialogs).StartFile, QString());
    QCOMPARE(TFrm_VX_Lum({u"a b.lmt"_s, u"second.lmt"_s}, m_config, m_dialogs).StartFile,
             u"a b.lmt"_s);
}

void TestMainWindow::languageQuestionWindow()
{
    TFrm_Question question;
    QCOMPARE(question.windowTitle(), u"Bitte Sprache wählen / please select language"_s);
    QTimer::singleShot(0, &question, [&] { question.btn1->click(); });
    QCOMPARE(question.AskLanguage({u"Deutsch"_s, u"English"_s}), u"Deutsch"_s);

    // A second question appends its items after the first ones; closing without OK answers
    // the empty text.
    QTimer::singleShot(0, &question, [&] { question.reject(); });
    QCOMPARE(question.AskLanguage({u"English"_s}), QString());
    QCOMPARE(question.cbb1->count(), 3);

    TFrm_Question empty;
    QTimer::singleShot(0, &empty, [&] { empty.btn1->click(); });
    QCOMPARE(empty.AskLanguage({}), QString());
}

void TestMainWindow::aboutBoxAndUserManual()
{
    m_dialogs->answer = u"English"_s;
    auto window = start();
    window->About1()->trigger();
    QVERIFY(window->InfoForm->isVisible());
    QCOMPARE(window->InfoForm->imgLogo->pixmap().size(), QSize(273, 73));
    const QStringList lines = window->InfoForm->lblInfo->text().split(u"\r\n"_s);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], u"SW Release:               2.05"_s);
    QCOMPARE(lines[1], u"HelpFileRelease:          VX_LumS_V2_00_eng.pdf"_s);
    QCOMPARE(lines[2], u"Ini Release:              030510"_s);
    QCOMPARE(lines[3], u"Date:                     05.04.2010"_s);
    window->InfoForm->btnExit->click();
    QVERIFY(!window->InfoForm->isVisible());
    window->mnuLanguageClick(u"Deutsch"_s);
    window->About1()->trigger();
    QVERIFY(window->InfoForm->isVisible());
    QVERIFY(window->InfoForm->lblInfo->text().contains(u"VX_LumS_V2_00_ger.pdf"_s));

    // The German manual opens, or the user hears where it belongs.
    window->Bedienungsanleitung1()->trigger();
    QStringList said = m_dialogs->opened;
    for (const FakeDialogs::Choice &choice : std::as_const(m_dialogs->choices))
        said << choice.text;
    QCOMPARE(said.size(), 1);
    QVERIFY(said.first().contains(u"/VX_LumS_V2_00_ger.pdf"_s));
    window->InfoForm->lblLinkClick();
    QCOMPARE(m_dialogs->opened.last(), QLatin1String(TFrm_Info::WebAddress));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
