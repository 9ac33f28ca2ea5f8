#include "core/config/ConfigFile.h"
#include "core/config/IniFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

QByteArray crlf(const char *text)
{
    return QByteArray(text).replace("\n", "\r\n");
}

} // namespace

class TestConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splitText_data();
    void splitText();
    void convertDecimal_data();
    void convertDecimal();
    void convertHex_data();
    void convertHex();
    void slicesOfGtin();

    void iniReadsWithoutRegardToCase();
    void iniKeysInFileOrder();
    void iniWriteKeepsOtherLines_data();
    void iniWriteKeepsOtherLines();
    void iniKeepsWindows1252Bytes();
    void iniSaveFailureLeavesFileAlone();

    void readShippedConfiguration();
    void languageQuestion_data();
    void languageQuestion();
    void missingFileGivesDefaults();
    void unreadableFileIsNeverWritten_data();
    void unreadableFileIsNeverWritten();
    void conversionErrorsKeepDefaultsAndGoOn();
    void profileConversions_data();
    void profileConversions();
    void writeStoresSixKeysOnly();
    void writeFailureNamesTheFile();
    void byteOrderMarkHidesNoSection_data();
    void byteOrderMarkHidesNoSection();
};

void TestConfig::splitText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("trim");
    QTest::addColumn<bool>("quotes");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("languages") << u"Deutsch,English"_s << false << false
                               << QStringList{u"Deutsch"_s, u"English"_s};
    QTest::newRow("blank after comma stays")
        << u"Deutsch, English"_s << false << false << QStringList{u"Deutsch"_s, u" English"_s};
    QTest::newRow("two commas give an empty item")
        << u"a,,b"_s << false << false << QStringList{u"a"_s, QString(), u"b"_s};
    QTest::newRow("trailing comma adds nothing")
        << u"a,b,"_s << false << false << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("empty text") << QString() << true << true << QStringList{};
    QTest::newRow("quoted separator")
        << u" \"x,y\" , z "_s << true << true << QStringList{u"x,y"_s, u"z"_s};
    QTest::newRow("leading separator inside quotes removed")
        << u"\",a\",b"_s << true << true << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("blank comma blank")
        << u" , "_s << true << true << QStringList{QString(), QString()};
    QTest::newRow("numbers with blanks")
        << u"254, 127 ,\t50"_s << true << true << QStringList{u"254"_s, u"127"_s, u"50"_s};
}

void TestConfig::splitText()
{
    QFETCH(QString, text);
    QFETCH(bool, trim);
    QFETCH(bool, quotes);
    QFETCH(QStringList, items);
    QCOMPARE(SplitText(text, u',', trim, quotes), items);
}

void TestConfig::convertDecimal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << u"893"_s << true << 893;
    QTest::newRow("leading zero") << u"01"_s << true << 1;
    QTest::newRow("negative") << u"-20"_s << true << -20;
    QTest::newRow("plus") << u"+7"_s << true << 7;
    QTest::newRow("dollar hex") << u"$1A"_s << true << 26;
    QTest::newRow("0x hex") << u"0x1a"_s << true << 26;
    QTest::newRow("max") << u"2147483647"_s << true << 2147483647;
    QTest::newRow("min") << u"-2147483648"_s << true << int(-2147483647 - 1);
    QTest::newRow("overflow") << u"2147483648"_s << false << 0;
    QTest::newRow("empty") << QString() << false << 0;
    QTest::newRow("letters") << u"12a"_s << false << 0;
    QTest::newRow("lone sign") << u"-"_s << false << 0;
}

void TestConfig::convertDecimal()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    const auto result = ::convertDecimal(text);
    QCOMPARE(result.has_value(), ok);
    if (ok)
        QCOMPARE(*result, value);
}

void TestConfig::convertHex_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::newRow("1A") << u"1A"_s << true << 26;
    QTest::newRow("lower case") << u"fe"_s << true << 254;
    QTest::newRow("FFFFFFFF is -1") << u"FFFFFFFF"_s << true << -1;
    QTest::newRow("80000000 negative") << u"80000000"_s << true << int(0x80000000u);
    QTest::newRow("leading zeros") << u"000000001"_s << true << 1;
    QTest::newRow("above FFFFFFFF") << u"100000000"_s << false << 0;
    QTest::newRow("empty") << QString() << false << 0;
    QTest::newRow("not hex") << u"G1"_s << false << 0;
    QTest::newRow("no second dollar") << u"$1"_s << false << 0;
}

void TestConfig::convertHex()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    const auto result = ::convertHex(text);
    QCOMPARE(result.has_value(), ok);
    if (ok)
        QCOMPARE(*result, value);
}

void TestConfig::slicesOfGtin()
{
    const auto full = slices(u"0123456789AB"_s, 2);
    QCOMPARE(QStringList(full.begin(), full.end()),
             (QStringList{u"01"_s, u"23"_s, u"45"_s, u"67"_s, u"89"_s, u"AB"_s}));
    const auto shortValue = slices(u"FF"_s, 2);
    QCOMPARE(QStringList(shortValue.begin(), shortValue.end()),
             (QStringList{u"FF"_s, {}, {}, {}, {}, {}}));
    const auto addr = slices(u"00F000F100F2"_s, 4);
    QCOMPARE(addr[2], u"00F2"_s);
    QVERIFY(addr[3].isEmpty());
}

void TestConfig::iniReadsWithoutRegardToCase()
{
    const IniFile ini = IniFile::fromBytes(crlf("[general]\nlanguage =  English  \n"));
    QCOMPARE(ini.readString(u"GENERAL"_s, u"Language"_s, u"x"_s), u"English"_s);
    QCOMPARE(ini.readString(u"General"_s, u"Missing"_s, u"def"_s), u"def"_s);
    QCOMPARE(ini.readString(u"Other"_s, u"Language"_s, u"def"_s), u"def"_s);
}

void TestConfig::iniKeysInFileOrder()
{
    const IniFile ini =
        IniFile::fromBytes(crlf("[Devices]\nZeta=1\nAlpha=2\n; note\nMid=3\n[Next]\nX=1\n"));
    QCOMPARE(ini.keys(u"devices"_s), (QStringList{u"Zeta"_s, u"Alpha"_s, u"Mid"_s}));
}

void TestConfig::iniWriteKeepsOtherLines_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("replace keeps spelling and neighbours")
        << crlf("; head\n[General]\nlanguage = Deutsch\nPosY=  3 \n\n[Device]\nX=1\n")
        << u"GENERAL"_s << u"Language"_s
        << crlf("; head\n[General]\nlanguage=English\nPosY=  3 \n\n[Device]\nX=1\n");
    QTest::newRow("new key goes before the blank line")
        << crlf("[General]\nPosY=3\n\n[Device]\nX=1\n") << u"General"_s << u"Language"_s
        << crlf("[General]\nPosY=3\nLanguage=English\n\n[Device]\nX=1\n");
    QTest::newRow("new section at the end")
        << crlf("[Device]\nX=1\n") << u"General"_s << u"Language"_s
        << crlf("[Device]\nX=1\n\n[General]\nLanguage=English\n");
    QTest::newRow("empty file") << QByteArray() << u"General"_s << u"Language"_s
                                << crlf("[General]\nLanguage=English\n");
    QTest::newRow("LF file is written with CR LF")
        << QByteArray("[General]\nLanguage=Deutsch\n") << u"General"_s << u"Language"_s
        << crlf("[General]\nLanguage=English\n");
}

void TestConfig::iniWriteKeepsOtherLines()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QByteArray, after);
    IniFile ini = IniFile::fromBytes(before);
    ini.writeString(section, key, u"English"_s);
    QCOMPARE(ini.toBytes(), after);
}

void TestConfig::iniKeepsWindows1252Bytes()
{
    const QByteArray bytes = crlf("[Ger\xe4t]\nName=Stra\xdf"
                                  "e \x80\x81\n");
    IniFile ini = IniFile::fromBytes(bytes);
    QCOMPARE(ini.readString(u"Gerät"_s, u"Name"_s, {}), u"Straße €\u0081"_s);
    QCOMPARE(ini.toBytes(), bytes);
    ini.writeString(u"Gerät"_s, u"Neu"_s, u"Größe"_s);
    QVERIFY(ini.toBytes().contains("Neu=Gr\xf6\xdf"
                                   "e\r\n"));
}

void TestConfig::iniSaveFailureLeavesFileAlone()
{
    QTemporaryDir dir;
    const QString missingFolder = dir.filePath(u"nope/config.ini"_s);
    IniFile ini;
    ini.writeString(u"General"_s, u"Language"_s, u"English"_s);
    QString error;
    QVERIFY(!ini.save(missingFolder, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(missingFolder));
}

void TestConfig::readShippedConfiguration()
{
    ConfigState state;
    int asked = 0;
    QTemporaryDir dir;
    const QString path = dir.filePath(configFileName());
    QVERIFY(QFile::copy(QStringLiteral(LUMETRY_SOURCE_DIR "/Lumetrytool_V2_05.ini"), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    const auto result = readConfiguration(path, state, [&](const QStringList &offered) {
        ++asked;
        return offered.value(1);
    });
    QCOMPARE(asked, 1);
    QVERIFY(result.conversionErrors.isEmpty());
    QCOMPARE(state.Language, u"English"_s);
    QCOMPARE(state.DeviceNames.size(), 2);
    QCOMPARE(state.DeviceNames.first(), u"VL60_RGBW"_s);
    QCOMPARE(state.SelectedDevice, u"VL60_RGBW"_s);
    QCOMPARE(state.Device.DeviceName, u"VL60_RGBW"_s);
    QCOMPARE(state.Device.RGB, 1);
    QCOMPARE(state.Device.FluxConst, 1);
    QCOMPARE(state.Device.Standard_PONLevel, 254);
    QVERIFY(state.DeviceGTINs.first() != state.DeviceGTINs.last());
    // The answer was written back, and the next reading asks no more.
    QVERIFY(readFile(path).contains("Language=English\r\n"));
    readConfiguration(path, state, [&](const QStringList &) {
        ++asked;
        return QString();
    });
    QCOMPARE(asked, 1);
}

void TestConfig::languageQuestion_data()
{
    QTest::addColumn<QByteArray>("general");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<QStringList>("offered");
    QTest::newRow("NoLanguage") << crlf(
                                       "Language=NoLanguage\nAvailable_Languages=Deutsch,English\n")
                                << true << QStringList{u"Deutsch"_s, u"English"_s};
    QTest::newRow("empty") << crlf("Language=\n") << true << QStringList{u"Deutsch"_s};
    QTest::newRow("missing key") << QByteArray() << true << QStringList{u"Deutsch"_s};
    QTest::newRow("other case is a real name")
        << crlf("Language=nolanguage\n") << false << QStringList{};
    QTest::newRow("stored") << crlf("Language=English\n") << false << QStringList{};
}

void TestConfig::languageQuestion()
{
    QFETCH(QByteArray, general);
    QFETCH(bool, asks);
    QFETCH(QStringList, offered);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"c.ini"_s);
    writeFile(path, "[General]\r\n" + general);
    ConfigState state;
    QStringList seen;
    bool asked = false;
    const auto result = readConfiguration(path, state, [&](const QStringList &languages) {
        asked = true;
        seen = languages;
        return u"Deutsch"_s;
    });
    QCOMPARE(asked, asks);
    QCOMPARE(result.languageAsked, asks);
    QCOMPARE(seen, offered);
    if (asks)
        QCOMPARE(state.Language, u"Deutsch"_s);
}

void TestConfig::missingFileGivesDefaults()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"c.ini"_s);
    ConfigState state;
    const auto result = readConfiguration(
        path, state, [](const QStringList &languages) { return languages.value(0); });
    QVERIFY(!result.fileFound);
    QVERIFY(result.languageAsked);
    QVERIFY(state.DeviceNames.isEmpty());
    QCOMPARE(state.SelectedDevice, u"VL60_RGBW"_s);
    QCOMPARE(state.Device.RGB, 0);
    QCOMPARE(state.Device.Height, 893);
    QCOMPARE(state.Device.Width, 803);
    QCOMPARE(state.Device.FW, 255);
    QCOMPARE(state.Device.Feature_Word_Preset, uint16_t(0));
    QCOMPARE(state.Device.TimeA_Addr_HH, u"00"_s);
    QCOMPARE(state.Device.GTIN[0], u"FF"_s);
    QCOMPARE(state.UserGuideFile, u"VX_LumS_V2_00_ger.pdf"_s);
    // The answer to the question creates the file.
    QCOMPARE(readFile(path), crlf("[General]\nLanguage=Deutsch\n"));
}

void TestConfig::unreadableFileIsNeverWritten_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("too large") << u"large"_s << u"bytes large"_s;
    QTest::newRow("read error") << u"folder"_s << u"cannot"_s;
    QTest::newRow("no permission") << u"private"_s << u"permission"_s;
}

// A file we could not read must survive the run byte for byte: the language answer, a device
// choice, the geometry at close and the recent files all stay in memory.
void TestConfig::unreadableFileIsNeverWritten()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"c.ini"_s);
    QByteArray before = crlf("[General]\nLanguage=NoLanguage\n[Devices]\nA=1\n; mine\n");
    if (kind == u"large") {
        before += QByteArray(5 * 1024 * 1024, ';');
        writeFile(path, before);
    } else if (kind == u"folder") {
        QVERIFY(QDir(dir.path()).mkdir(u"c.ini"_s));
    } else {
        writeFile(path, before);
        QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
        QFile probe(path);
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("this user reads files without read permission");
    }

    ConfigState state;
    int asked = 0;
    const auto ask = [&](const QStringList &) {
        ++asked;
        return u"English"_s;
    };
    const auto first = readConfiguration(path, state, ask);
    QVERIFY(first.unreadable.has_value());
    QVERIFY2(first.unreadable->toString().contains(reason),
             qPrintable(first.unreadable->toString()));
    QVERIFY(!first.writeError.has_value());
    QCOMPARE(asked, 1);
    QVERIFY(state.DeviceNames.isEmpty());

    state.SelectedDevice = u"B"_s;
    state.Device.Width = 1000;
    QVERIFY(!writeConfiguration(path, state).has_value());
    state.Recent.add(dir.filePath(u"x.lmt"_s));
    QVERIFY(!storeRecentFiles(path, state).has_value());

    // The run goes on with what it chose; the file is read no more and said no more.
    const auto again = readConfiguration(path, state, ask);
    QCOMPARE(asked, 1);
    QVERIFY(!again.unreadable.has_value());
    QCOMPARE(state.Language, u"English"_s);
    QCOMPARE(state.SelectedDevice, u"B"_s);
    QCOMPARE(state.Recent.Files.size(), 1);

    if (kind == u"folder") {
        QVERIFY(QFileInfo(path).isDir());
    } else {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(readFile(path) == before);
    }
}

void TestConfig::conversionErrorsKeepDefaultsAndGoOn()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"c.ini"_s);
    writeFile(path, crlf("[General]\nLanguage=English\nPosY=abc\nHeight=700\n[Devices]\nA=1\nB=2\n"
                         "[Device]\nSelected Device=A\n[A]\nRGB=1\nFluxConst=\nFW=1A\n"));
    ConfigState state;
    const auto result = readConfiguration(path, state, {});
    QCOMPARE(result.conversionErrors.size(), 2);
    const ConfigError first = result.conversionErrors.first();
    QCOMPARE(first.section, u"General"_s);
    QCOMPARE(first.key, u"PosY"_s);
    QCOMPARE(first.text, u"abc"_s);
    QVERIFY(first.message().contains(path));
    QVERIFY(first.message().contains(u"\"abc\""_s));
    QCOMPARE(result.conversionErrors.last().key, u"FluxConst"_s);
    // The bad values keep their defaults, everything after them is still read.
    QCOMPARE(state.Device.PosY, 0);
    QCOMPARE(state.Device.Height, 700);
    QCOMPARE(state.DeviceNames, (QStringList{u"A"_s, u"B"_s}));
    QCOMPARE(state.Device.RGB, 1);
    QCOMPARE(state.Device.FluxConst, 0);
    QCOMPARE(state.Device.FW, 26);
}

void TestConfig::profileConversions_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("rgb");
    QTest::addColumn<int>("preset");
    QTest::newRow("RGB 01 counts as 1") << QByteArray("RGB=01") << 1 << 0;
    QTest::newRow("RGB 2") << QByteArray("RGB=2") << 2 << 0;
    QTest::newRow("preset keeps low 16 bits")
        << QByteArray("Feature_Word_Preset=12345") << 0 << 0x2345;
}

void TestConfig::profileConversions()
{
    QFETCH(QByteArray, line);
    QFETCH(int, rgb);
    QFETCH(int, preset);
    const IniFile ini = IniFile::fromBytes("[Dev]\r\n" + line + "\r\n");
    tDevices profile;
    QVERIFY(!readDeviceProfile(ini, u"dev"_s, profile).has_value());
    QCOMPARE(profile.RGB, rgb);
    QCOMPARE(int(profile.Feature_Word_Preset), preset);
}

void TestConfig::writeStoresSixKeysOnly()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"c.ini"_s);
    const QByteArray before =
        crlf("[General]\nLanguage=Deutsch\nAvailable_Languages=Deutsch,English\n"
             "PosY=1\nPosX=2\nHeight=3\nWidth=4\n\n[Device]\n"
             "Selected Device=A\n\n[A]\nRGB=1\n");
    writeFile(path, before);
    ConfigState state;
    state.Language = u"English"_s;
    state.SelectedDevice = u"B"_s;
    state.Device.PosY = 10;
    state.Device.PosX = 20;
    state.Device.Height = 768;
    state.Device.Width = 800;
    state.Device.RGB = 5; // not written
    QVERIFY(!writeConfiguration(path, state).has_value());
    QCOMPARE(readFile(path),
             crlf("[General]\nLanguage=English\nAvailable_Languages=Deutsch,English\n"
                  "PosY=10\nPosX=20\nHeight=768\nWidth=800\n\n[Device]\nSelected Device=B\n\n"
                  "[A]\nRGB=1\n"));
}

void TestConfig::writeFailureNamesTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"missing-folder/c.ini"_s);
    ConfigState state;
    const auto error = writeConfiguration(path, state);
    QVERIFY(error.has_value());
    QVERIFY(error->toString().contains(path));
}

// An editor that saved the file as UTF-8 put a byte-order mark before [General]: the language
// chosen there is read, not asked again, and writing keeps one [General] and adds no mark.
// Saved so twice, the file has two marks; a second left in would be the next reading's mark.
void TestConfig::byteOrderMarkHidesNoSection_data()
{
    QTest::addColumn<QByteArray>("marks");
    QTest::newRow("one mark") << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("two marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF");
}

void TestConfig::byteOrderMarkHidesNoSection()
{
    QFETCH(QByteArray, marks);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"c.ini"_s);
    const QByteArray lines =
        crlf("[General]\nLanguage=Deutsch\nAvailable_Languages=Deutsch,English\n"
             "PosY=1\nPosX=2\nHeight=3\nWidth=4\n\n[Device]\n"
             "Selected Device=A\n");
    writeFile(path, marks + lines);
    ConfigState state;
    bool asked = false;
    readConfiguration(path, state, [&](const QStringList &) {
        asked = true;
        return u"English"_s;
    });
    QVERIFY(!asked);
    QCOMPARE(state.Language, u"Deutsch"_s);
    QVERIFY(!writeConfiguration(path, state).has_value());
    QCOMPARE(readFile(path), lines);
}

QTEST_GUILESS_MAIN(TestConfig)
#include "tst_config.moc"
