#include "core/captions/Captions.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

class TestCaptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void languageChoice_data();
    void languageChoice();
    void exactTexts();
    void userGuideName_data();
    void userGuideName();
    void fillIn_data();
    void fillIn();
    void everyRow_data();
    void everyRow();
    void rowNamesUnique();
};

void TestCaptions::fillIn_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("result");
    QTest::newRow("in order") << u"%1 of %2"_s << QStringList{u"3"_s, u"7"_s} << u"3 of 7"_s;
    QTest::newRow("repeated") << u"extMem%1_HH, extMem%1_LL"_s << QStringList{u"2"_s}
                              << u"extMem2_HH, extMem2_LL"_s;
    QTest::newRow("argument holding a marker")
        << u"%1 and %2"_s << QStringList{u"100%2"_s, u"x"_s} << u"100%2 and x"_s;
    QTest::newRow("missing argument") << u"%1, %3 %"_s << QStringList{u"a"_s} << u"a, %3 %"_s;
    QTest::newRow("two digits") << u"%10|%1"_s
                                << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s,
                                               u"f"_s, u"g"_s, u"h"_s, u"i"_s, u"j"_s}
                                << u"j|a"_s;
}

void TestCaptions::fillIn()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, args);
    QFETCH(QString, result);
    QCOMPARE(::fillIn(pattern, args), result);
}

void TestCaptions::languageChoice_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("menuFile");
    QTest::newRow("English") << u"English"_s << u"File"_s;
    QTest::newRow("english") << u"english"_s << u"Datei"_s;
    QTest::newRow("blank English") << u" English"_s << u"Datei"_s;
    QTest::newRow("Deutsch") << u"Deutsch"_s << u"Datei"_s;
    QTest::newRow("empty") << QString() << u"Datei"_s;
    QTest::newRow("unknown") << u"Français"_s << u"Datei"_s;
}

void TestCaptions::languageChoice()
{
    QFETCH(QString, language);
    QFETCH(QString, menuFile);
    QCOMPARE(captionsFor(language).MenuFile, menuFile);
}

void TestCaptions::exactTexts()
{
    // Blanks and line breaks inside these texts are part of them.
    const TCaptions en = captionsFor(u"English"_s);
    const TCaptions de = captionsFor(u"Deutsch"_s);
    QCOMPARE(en.ExportWhite, u"Export data\r\nfor white LEDs "_s);
    QCOMPARE(de.ExportWhite, u"Daten für\r\nweiße LEDs\r\nexportieren "_s);
    QCOMPARE(en.SelectedDeviceLabel, u"Selected Device: "_s);
    QCOMPARE(de.SelectedDeviceLabel, u"Gewähltes Gerät: "_s);
    QCOMPARE(en.WhiteNotice[1], u"Please note that the option \"Include white LEDs\""_s);
    QCOMPARE(en.PlayingScene[1], u" of "_s);
    QCOMPARE(de.HourUnit, u"std"_s);
    QCOMPARE(en.PowerOnLevelLabel, u"PowerOnLevel "_s);
    QCOMPARE(en.AssignPowerOn, u"Power On Level "_s);
    QCOMPARE(de.FileAccessError, u"Fehler im Dateizugriff"_s);
    QVERIFY(!(en == de));
}

void TestCaptions::userGuideName_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("result");
    QTest::newRow("to English") << u"VX_LumS_V2_00_ger.pdf"_s << u"English"_s
                                << u"VX_LumS_V2_00_eng.pdf"_s;
    QTest::newRow("back to German")
        << u"VX_LumS_V2_00_eng.pdf"_s << u"Deutsch"_s << u"VX_LumS_V2_00_ger.pdf"_s;
    QTest::newRow("twice the same")
        << u"VX_LumS_V2_00_eng.pdf"_s << u"English"_s << u"VX_LumS_V2_00_eng.pdf"_s;
    QTest::newRow("five characters") << u"a.pdf"_s << u"English"_s << u"eng.pdf"_s;
    QTest::newRow("empty") << QString() << u"Deutsch"_s << u"ger.pdf"_s;
}

void TestCaptions::userGuideName()
{
    QFETCH(QString, file);
    QFETCH(QString, language);
    QFETCH(QString, result);
    QCOMPARE(::userGuideName(file, language), result);
}

void TestCaptions::everyRow_data()
{
    QTest::addColumn<int>("row");
    const std::span<const TCaptionRow> rows = captionRows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        QTest::newRow(rows[i].Name) << int(i);
}

void TestCaptions::everyRow()
{
    QFETCH(int, row);
    const TCaptionRow &entry = captionRows()[std::size_t(row)];
    QVERIFY2(!entry.English.isEmpty(), "no English text");
    QVERIFY2(!entry.German.isEmpty(), "no German text");
    if (entry.SameOnPurpose)
        QCOMPARE(entry.German, entry.English);
    else
        QVERIFY2(entry.German != entry.English, "the German text is the English one");
    // The row's texts are what the record of each language holds under its name.
    QCOMPARE(entry.Text(captionsFor(u"English"_s)), entry.English.toString());
    QCOMPARE(entry.Text(captionsFor(u"Deutsch"_s)), entry.German.toString());
}

void TestCaptions::rowNamesUnique()
{
    // Two rows of one line of an entry would fill it twice and leave another line empty.
    QSet<QString> names;
    for (const TCaptionRow &entry : captionRows()) {
        const QString name = QString::fromLatin1(entry.Name);
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);
    }
}

QTEST_GUILESS_MAIN(TestCaptions)
#include "tst_captions.moc"
