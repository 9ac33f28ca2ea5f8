#include "WindowFixture.h"
#include "core/preview/VL60Geometry.h"
#include "ui/basic/Basic_frm.h"
#include "ui/common/Mnemonics.h"
#include "ui/plan/NightPlanWindow.h"
#include "ui/preview/VL60_Graphics.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QTimeEdit>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The timer mode; power-on 100 %, reduction 1 at 50 % (2 h / 1 h), reduction 2 at 25 %
// (1 h 30 / 30 min); sequences 1, 2, 3 on the three states.
Work timerWork()
{
    Work w;
    w.Basic = {254, 127, 64, 24, 12, 18, 6, 1};
    w.Assign = 1 + 8 + 48;
    return w;
}

template <class T> T *part(QWidget *window, const char *name)
{
    T *w = window->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no %s", name);
    return w;
}

} // namespace

class TestNightPlanWindow : public WindowTestBase
{
    Q_OBJECT

private Q_SLOTS:
    void typedNight();
    void nightAtAPlace();
    void followsTheWork();
    void keepsThePlace();
    void playsTheNight();
    void germanTexts();
    void altLettersReachEveryField_data();
    void altLettersReachEveryField();
};

void TestNightPlanWindow::typedNight()
{
    TNightPlanWindow window(nullptr);
    window.SetWork(timerWork());
    part<QTimeEdit>(&window, "planOn")->setTime(QTime(17, 0));
    part<QTimeEdit>(&window, "planOff")->setTime(QTime(7, 0));
    const plan::TNightPlan &night = window.Night();
    QCOMPARE(night.Segments.size(), 5);
    QCOMPARE(night.Segments.at(2).State, plan::TState::Reduction2);
    QCOMPARE(night.Segments.at(2).From.time(), QTime(22, 30));
    QCOMPARE(night.Segments.at(2).To.time(), QTime(0, 30));
    const QString summary = part<QLabel>(&window, "planSummary")->text();
    QVERIFY2(summary.contains(u"85.7 %"_s), qPrintable(summary));
    QVERIFY2(summary.contains(u"reduction level 2 2:00"_s), qPrintable(summary));
    // The year of typed times: the same night on every date.
    QCOMPARE(window.Year().Total.Seconds[2], qint64(window.Year().Nights.size()) * 2 * 3600);
}

void TestNightPlanWindow::nightAtAPlace()
{
    TNightPlanWindow window(nullptr);
    window.SetWork(timerWork());
    part<QRadioButton>(&window, "planSun")->setChecked(true);
    part<QLineEdit>(&window, "planLatitude")->setText(u"48° 8.2' N"_s);
    part<QLineEdit>(&window, "planLongitude")->setText(u"11.575"_s);
    part<QComboBox>(&window, "planZone")->setCurrentText(u"Europe/Berlin"_s);
    part<QDateEdit>(&window, "planDate")->setDate(QDate(2026, 12, 21));
    const plan::TNightPlan &night = window.Night();
    QVERIFY(!night.Segments.isEmpty());
    // Sunset 16:22 and sunrise 08:01 in Munich on the winter solstice.
    QVERIFY2(std::abs(night.On.secsTo(
                 QDateTime(QDate(2026, 12, 21), QTime(16, 22), QTimeZone("Europe/Berlin")))) < 120,
             qPrintable(night.On.toString(Qt::ISODate)));
    QCOMPARE(window.Year().Nights.size(), 365);
    QVERIFY(!part<QLabel>(&window, "planYearSummary")->text().isEmpty());
    // The year's picture names every month below it and the hours at its left: there is text
    // (dark pixels) under each twelfth of it and in the margin at its left.
    window.resize(900, 900);
    window.layout()->activate();
    const QImage year = part<QWidget>(&window, "planYear")->grab().toImage();
    const int band = window.fontMetrics().height();
    const auto dark = [&year](const QRect &r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += qGray(year.pixel(x, y)) < 90;
        return n;
    };
    const int margin = window.fontMetrics().horizontalAdvance(u"18"_s) + 6;
    const int plotWidth = year.width() - margin - 2;
    for (int m = 0; m < 12; ++m)
        QVERIFY2(dark(QRect(margin + m * plotWidth / 12 + 2, year.height() - band - 2,
                            plotWidth / 12 - 4, band)) > 0,
                 qPrintable(u"month %1 has no name"_s.arg(m + 1)));
    QVERIFY(dark(QRect(0, 0, margin - 2, year.height() - band - 4)) > 0);
    // A typed place that is no angle shows no night, rather than a guess.
    part<QLineEdit>(&window, "planLatitude")->setText(u"north"_s);
    QVERIFY(window.Night().Segments.isEmpty());
}

void TestNightPlanWindow::followsTheWork()
{
    prepare();
    auto main = start();
    QAction *entry = main->findChild<QAction *>(u"mnuNightPlan"_s);
    QVERIFY(entry);
    QVERIFY(entry->isEnabled());
    entry->trigger();
    auto *window = main->findChild<TNightPlanWindow *>();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), u"Night plan"_s);
    main->BasicFrame->btnPON50->click();
    QCOMPARE(window->Night().Segments.first().Level, 127);
    main->BasicFrame->btnPON25->click();
    QCOMPARE(window->Night().Segments.first().Level, 64);
    // Esc closes it; the entry brings the same window back.
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    entry->trigger();
    QCOMPARE(main->findChildren<TNightPlanWindow *>().size(), 1);
    QVERIFY(window->isVisible());
}

void TestNightPlanWindow::keepsThePlace()
{
    prepare();
    {
        auto main = start();
        main->findChild<QAction *>(u"mnuNightPlan"_s)->trigger();
        auto *window = main->findChild<TNightPlanWindow *>();
        QVERIFY(window);
        part<QRadioButton>(window, "planSun")->setChecked(true);
        part<QLineEdit>(window, "planLatitude")->setText(u"59° 54.8' N"_s);
        part<QLineEdit>(window, "planLongitude")->setText(u"10.752"_s);
        part<QComboBox>(window, "planZone")->setCurrentText(u"Europe/Oslo"_s);
        part<QSpinBox>(window, "planOnOffset")->setValue(12);
        window->setGeometry(120, 80, 950, 860);
        window->close();
    }
    const QByteArray ini = windowtest::readFile(m_config);
    QVERIFY2(ini.contains("[NightPlan]"), ini.constData());
    QVERIFY(ini.contains("Zone=Europe/Oslo"));
    // The next run opens the window on the place kept.
    auto main = start();
    main->findChild<QAction *>(u"mnuNightPlan"_s)->trigger();
    auto *window = main->findChild<TNightPlanWindow *>();
    const auto place = window->ChosenPlace();
    QVERIFY(place);
    QVERIFY(std::abs(place->Place.Latitude - 59.9133) < 1e-3);
    QCOMPARE(place->OnOffsetMin, 12);
    QCOMPARE(QString::fromUtf8(place->Place.Zone.id()), u"Europe/Oslo"_s);
    // And where the window was, as large as it was.
    QVERIFY(ini.contains("[NightPlanWindow]"));
    QCOMPARE(window->geometry(), QRect(120, 80, 950, 860));
}

void TestNightPlanWindow::playsTheNight()
{
    TNightPlanWindow window(nullptr);
    Work work = timerWork();
    // Sequence 1 (power-on) full red above, sequence 2 (reduction 1) full blue, no fades.
    TScene &red = work.Sequences[0].Scene(1);
    red = {};
    red.RedUpper = 254;
    red.HoldMs = 1000;
    TScene &blue = work.Sequences[1].Scene(1);
    blue = {};
    blue.BlueUpper = 254;
    blue.HoldMs = 1000;
    window.SetWork(work);
    part<QTimeEdit>(&window, "planOn")->setTime(QTime(17, 0));
    part<QTimeEdit>(&window, "planOff")->setTime(QTime(7, 0));
    auto *picture = window.findChild<TVL60_Graphic *>();
    QVERIFY(picture);
    window.Play();
    QVERIFY(window.Playing());
    // From black, as a sequence page plays, into the scene on the next tick.
    QCOMPARE(picture->Image().pixel(vl60::UpperStraight.Seed), qRgb(0, 0, 0));
    window.PlayTick();
    QCOMPARE(picture->Image().pixel(vl60::UpperStraight.Seed), qRgb(254, 0, 0));
    for (int i = 0; i < 19; ++i)
        window.PlayTick();
    // One hour of the night per second: 21 ticks of 50 ms are 1 h 03 min.
    QCOMPARE(window.Night().On.secsTo(window.PlayClock()), 21 * 180);
    QVERIFY2(part<QLabel>(&window, "planClock")->text().startsWith(u"18:00"_s),
             qPrintable(part<QLabel>(&window, "planClock")->text()));
    // Into reduction level 1 at 22:00: sequence 2 at half the level.
    while (window.PlayClock() <= QDateTime(QDate::currentDate(), QTime(22, 0)).addSecs(180))
        window.PlayTick();
    QCOMPARE(picture->Image().pixel(vl60::UpperStraight.Seed), qRgb(0, 0, 127));
    window.Stop();
    QVERIFY(!window.Playing());
    QVERIFY(part<QLabel>(&window, "planClock")->text().isEmpty());
}

void TestNightPlanWindow::germanTexts()
{
    TNightPlanWindow window(nullptr);
    window.SetCaptions(captionsFor(u"Deutsch"_s));
    window.SetWork(timerWork());
    QCOMPARE(window.windowTitle(), u"Nachtplan"_s);
    QCOMPARE(part<QPushButton>(&window, "planPlay")->text(), u"&Nacht abspielen"_s);
    QVERIFY(part<QLabel>(&window, "planSummary")->text().contains(u"Einschaltwert"_s));
}

void TestNightPlanWindow::altLettersReachEveryField_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << u"English"_s;
    QTest::newRow("German") << u"Deutsch"_s;
}

void TestNightPlanWindow::altLettersReachEveryField()
{
    QFETCH(QString, language);
    TNightPlanWindow window(nullptr);
    window.SetCaptions(captionsFor(language));
    window.SetWork(timerWork());
    const auto marked = [&window](const char *name) -> QString {
        const QWidget *w = part<QWidget>(&window, name);
        const QString text = qobject_cast<const QLabel *>(w)
                                 ? static_cast<const QLabel *>(w)->text()
                                 : static_cast<const QAbstractButton *>(w)->text();
        const qsizetype at = text.indexOf(u'&');
        return at < 0 || at + 1 >= text.size() ? QString() : text.mid(at + 1, 1).toLower();
    };
    QSet<QString> taken;
    for (const TMnemonic &row : TNightPlanWindow::Mnemonics()) {
        const QString letter = marked(row.Control);
        // Every row's letter is in its caption, once in the window, and reaches a field.
        QCOMPARE(letter, QString(MnemonicLetter(row, captionsFor(language))));
        QVERIFY2(!taken.contains(letter), row.Control);
        taken.insert(letter);
        if (const auto *label = part<QWidget>(&window, row.Control);
            qobject_cast<const QLabel *>(label))
            QVERIFY2(static_cast<const QLabel *>(label)->buddy(), row.Control);
    }
    QCOMPARE(taken.size(), 12);
    // The Play button keeps its letter while it says Stop.
    const QString play = marked("planPlay");
    window.Play();
    QCOMPARE(marked("planPlay"), play);
    window.Stop();
    // Alt and the letter of "Switch-on" puts the focus in its box.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const TMnemonic &on = TNightPlanWindow::Mnemonics()[1];
    QCOMPARE(QByteArray(on.Control), QByteArray("planOnLabel"));
    QTest::keyClick(&window, MnemonicLetter(on, captionsFor(language)).toLatin1(), Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), part<QWidget>(&window, "planOn"));
}

QTEST_MAIN(TestNightPlanWindow)
#include "tst_nightplanwindow.moc"
