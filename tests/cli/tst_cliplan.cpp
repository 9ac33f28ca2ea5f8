#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

Run runTool(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(LUMETRY_BIN_DIR "/lumetrytool-cli"),
            QStringList{u"--config"_s, QStringLiteral(LUMETRY_BIN_DIR "/Lumetrytool_V2_05.ini")} +
                args);
    Run r;
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.exitCode = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// The timer mode; power-on 100 %, reduction 1 50 % from 2 h before to 1 h after the middle,
// reduction 2 25 % from 1 h 30 before to 30 min after; sequences 1, 2, 3 on the three states.
const QByteArray Project = "VL60_RGBW\r\n"
                           "254,127,64,24,12,18,6,1,57\r\n"
                           "0,254,254,0,0,100,100,0,0,40,0,1000,100,0\r\n"
                           "1,10,20,30,40,50,60,70,80,90,100,0,0,1\r\n"
                           "1,1,1,1,1,1,1,1,1,1,1,0,0,0\r\n"
                           "2,0,0,0,0,0,0,0,0,0,1,0,25,0\r\n";

const QString DoneWhenCsv = u"from,to,state,level,percent,sequence\n"
                            u"2000-01-01T17:00,2000-01-01T22:00,power-on,254,100,1\n"
                            u"2000-01-01T22:00,2000-01-01T22:30,reduction-1,127,50,2\n"
                            u"2000-01-01T22:30,2000-01-02T00:30,reduction-2,64,25,3\n"
                            u"2000-01-02T00:30,2000-01-02T01:00,reduction-1,127,50,2\n"
                            u"2000-01-02T01:00,2000-01-02T07:00,power-on,254,100,1\n"_s;

} // namespace

class TestCliPlan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void typedNight();
    void settingsFileGivesTheSameNight();
    void nightAtAPlace();
    void year();
    void polarNight();
    void errors_data();
    void errors();

private:
    QTemporaryDir dir;
    QString project;
};

void TestCliPlan::initTestCase()
{
    QVERIFY(dir.isValid());
    project = dir.filePath(u"plan.lmt"_s);
    QFile f(project);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(Project);
}

void TestCliPlan::typedNight()
{
    const Run r =
        runTool({u"plan"_s, project, u"--on"_s, u"17:00"_s, u"--off"_s, u"07:00"_s, u"--csv"_s});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, DoneWhenCsv);
    QCOMPARE(r.err, QString());

    // The same in words, in German: the hours and the output (3049 / 3556 of a full night).
    const Run de =
        runTool({u"--lang"_s, u"de"_s, u"plan"_s, project, u"--on=17:00"_s, u"--off=07:00"_s});
    QCOMPARE(de.exitCode, 0);
    QVERIFY2(de.out.contains(u"22:30 – 00:30  Reduzierwert 2, 25 %, Sequenz 3"_s),
             qPrintable(de.out));
    QVERIFY2(de.out.contains(u"Einschaltwert 11:00, Reduzierwert 1 1:00, Reduzierwert 2 2:00"_s),
             qPrintable(de.out));
    QVERIFY2(de.out.contains(u"Leistung 85,7 %"_s), qPrintable(de.out));
}

void TestCliPlan::settingsFileGivesTheSameNight()
{
    const QString settings = dir.filePath(u"PLAN.SET"_s);
    QCOMPARE(runTool({u"export"_s, project, settings}).exitCode, 0);
    const Run r =
        runTool({u"plan"_s, settings, u"--on"_s, u"17:00"_s, u"--off"_s, u"07:00"_s, u"--csv"_s});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, DoneWhenCsv);
}

void TestCliPlan::nightAtAPlace()
{
    // Munich, 21 December 2026: sunset 16:22, sunrise 08:01 (the reference table of the core's
    // test holds the published times); switched on 10 min later and off 5 min earlier.
    const Run r = runTool({u"plan"_s, project, u"--lat"_s, u"48°8.2'N"_s, u"--lon"_s, u"11.575"_s,
                           u"--tz"_s, u"Europe/Berlin"_s, u"--date"_s, u"2026-12-21"_s,
                           u"--on-offset"_s, u"10"_s, u"--off-offset"_s, u"-5"_s, u"--csv"_s});
    QCOMPARE(r.exitCode, 0);
    const QStringList lines = r.out.trimmed().split(u'\n');
    QCOMPARE(lines.size(), 6);
    const QRegularExpression first(
        u"^2026-12-21T16:3[1-3],2026-12-21T22:\\d\\d,power-on,254,100,1$"_s);
    QVERIFY2(first.match(lines.at(1)).hasMatch(), qPrintable(lines.at(1)));
    const QRegularExpression last(
        u"^2026-12-22T01:\\d\\d,2026-12-22T07:5[5-7],power-on,254,100,1$"_s);
    QVERIFY2(last.match(lines.at(5)).hasMatch(), qPrintable(lines.at(5)));
}

void TestCliPlan::year()
{
    const Run r = runTool({u"plan"_s, project, u"--lat"_s, u"-33.86"_s, u"--lon"_s, u"151.2"_s,
                           u"--tz"_s, u"Australia/Sydney"_s, u"--year"_s, u"2028"_s, u"--csv"_s});
    QCOMPARE(r.exitCode, 0);
    const QStringList lines = r.out.trimmed().split(u'\n');
    QCOMPARE(lines.size(), 1 + 366); // a leap year
    QCOMPARE(lines.first(), u"date,on,off,power-on_h,reduction-1_h,reduction-2_h,output_percent"_s);
    const QRegularExpression row(
        u"^(2028-\\d\\d-\\d\\d),(\\d\\d:\\d\\d),(\\d\\d:\\d\\d),(\\d+\\.\\d\\d),1\\.00,2\\.00,(\\d+\\.\\d\\d)$"_s);
    for (const QString &line : lines.mid(1))
        QVERIFY2(row.match(line).hasMatch(), qPrintable(line));
    QVERIFY(lines.at(1).startsWith(u"2028-01-01,20:"_s));
    // A summer night in Sydney is short, so the power-on level runs less of it than in June.
    const double january = row.match(lines.at(1)).captured(4).toDouble();
    const double june = row.match(lines.at(1 + 172)).captured(4).toDouble();
    QVERIFY2(june > january + 3, qPrintable(lines.at(1 + 172)));
}

void TestCliPlan::polarNight()
{
    const Run r = runTool({u"plan"_s, project, u"--lat"_s, u"69.65"_s, u"--lon"_s, u"18.96"_s,
                           u"--tz"_s, u"Europe/Oslo"_s, u"--date"_s, u"2026-12-21"_s});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.err.contains(u"polar night"_s), qPrintable(r.err));
    QVERIFY(r.out.isEmpty());
}

void TestCliPlan::errors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("no night") << QStringList{u"plan"_s, u"@FILE"_s} << 2 << u"plan needs"_s;
    QTest::newRow("on without off")
        << QStringList{u"plan"_s, u"@FILE"_s, u"--on"_s, u"17:00"_s} << 2 << u"plan needs"_s;
    QTest::newRow("place without a date")
        << QStringList{u"plan"_s, u"@FILE"_s, u"--lat"_s, u"48"_s, u"--lon"_s, u"11"_s} << 2
        << u"plan needs"_s;
    QTest::newRow("offset with typed times")
        << QStringList{u"plan"_s,  u"@FILE"_s, u"--on"_s,        u"17:00"_s,
                       u"--off"_s, u"07:00"_s, u"--on-offset"_s, u"5"_s}
        << 2 << u"plan needs"_s;
    QTest::newRow("missing value")
        << QStringList{u"plan"_s, u"@FILE"_s, u"--on"_s} << 2 << u"--on needs a value"_s;
    QTest::newRow("plan option elsewhere")
        << QStringList{u"check"_s, u"@FILE"_s, u"--csv"_s} << 2 << u"--csv applies only to plan"_s;
    QTest::newRow("bad time") << QStringList{u"plan"_s,  u"@FILE"_s, u"--on"_s,
                                             u"24:00"_s, u"--off"_s, u"07:00"_s}
                              << 1 << u"24:00 is no valid value for --on"_s;
    QTest::newRow("bad latitude") << QStringList{u"plan"_s,   u"@FILE"_s,     u"--lat"_s,
                                                 u"95"_s,     u"--lon"_s,     u"11"_s,
                                                 u"--date"_s, u"2026-01-01"_s}
                                  << 1 << u"95 is no valid value for --lat"_s;
    QTest::newRow("bad zone") << QStringList{u"plan"_s,        u"@FILE"_s,      u"--lat"_s,
                                             u"48"_s,          u"--lon"_s,      u"11"_s,
                                             u"--date"_s,      u"2026-01-01"_s, u"--tz"_s,
                                             u"Mars/Olympus"_s}
                              << 1 << u"unknown time zone Mars/Olympus"_s;
    QTest::newRow("bad date") << QStringList{u"plan"_s,  u"@FILE"_s, u"--lat"_s,  u"48"_s,
                                             u"--lon"_s, u"11"_s,    u"--date"_s, u"2026-02-30"_s}
                              << 1 << u"2026-02-30 is no valid value for --date"_s;
    QTest::newRow("missing file") << QStringList{u"plan"_s,  u"/nonexistent/x.lmt"_s,
                                                 u"--on"_s,  u"17:00"_s,
                                                 u"--off"_s, u"07:00"_s}
                                  << 1 << u"x.lmt"_s;
}

void TestCliPlan::errors()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    args.replaceInStrings(u"@FILE"_s, project);
    const Run r = runTool(args);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QVERIFY(r.out.isEmpty());
}

QTEST_GUILESS_MAIN(TestCliPlan)
#include "tst_cliplan.moc"
