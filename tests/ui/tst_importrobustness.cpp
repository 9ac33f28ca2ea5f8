#include "WindowFixture.h"
#include "core/files/SettingsFileWriter.h"
#include "core/io/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using windowtest::readFile;
using windowtest::writeFile;

// The editor's import and open paths with files that are cut, far too large, or read against
// a configuration that cannot be read.
class TestImportRobustness : public WindowTestBase
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { windowtest::silenceOffscreenWarnings(); }
    void init() { prepare(); }
    void cleanup() { m_dir.reset(); }

    void importNamesMissingBlocks();
    void importOfCutLineChangesNothing();
    void hugeFilesAreRefusedUnread();
    void unreadableConfigurationIsNamed();
};

void TestImportRobustness::importNamesMissingBlocks()
{
    auto window = start();
    Work work = NewWork(window->Device());
    work.Basic.PONLevel = 99;
    const QByteArray bytes = BuildSettingsFile(work, window->Device()).Bytes;
    writeFile(path(u"cut.SET"_s), bytes.left(bytes.indexOf("\r\n2000") + 2));
    m_dialogs->fileAnswer = path(u"cut.SET"_s);
    window->Vantix1Click();
    QCOMPARE(window->CurrentWork().Settings().PONLevel, 99);
    QCOMPARE(m_dialogs->messages.size(), 1);
    QVERIFY2(
        m_dialogs->messages.first().contains(u"the block of sequence 2, the block of sequence 3"_s),
        qPrintable(m_dialogs->messages.first()));
}

void TestImportRobustness::importOfCutLineChangesNothing()
{
    auto window = start();
    const Work before = window->CurrentWork();
    const QByteArray bytes = BuildSettingsFile(NewWork(window->Device()), window->Device()).Bytes;
    writeFile(path(u"cut.SET"_s), bytes.left(bytes.indexOf("\r\n2000") + 5));
    m_dialogs->fileAnswer = path(u"cut.SET"_s);
    window->Vantix1Click();
    QCOMPARE(m_dialogs->messages.size(), 1);
    QVERIFY2(m_dialogs->messages.first().contains(u"cut short"_s),
             qPrintable(m_dialogs->messages.first()));
    QVERIFY(window->CurrentWork() == before);
}

void TestImportRobustness::hugeFilesAreRefusedUnread()
{
    auto window = start();
    const Work before = window->CurrentWork();
    const QString huge = path(u"huge.SET"_s);
    {
        QFile f(huge);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(MaxReadFileSize * 4));
    }
    m_dialogs->fileAnswer = huge;
    window->Vantix1Click();
    window->oeffnen2Click();
    QCOMPARE(m_dialogs->messages.size(), 2);
    for (const QString &message : std::as_const(m_dialogs->messages))
        QVERIFY2(message.contains(u"is not read"_s), qPrintable(message));
    QVERIFY(window->CurrentWork() == before);
}

void TestImportRobustness::unreadableConfigurationIsNamed()
{
    const QByteArray bytes = BuildSettingsFile(NewWork(start()->Device()), start()->Device()).Bytes;
    writeFile(path(u"good.SET"_s), bytes);
    // The configuration is something that cannot be read as a file: the import knows no device
    // and says why, rather than calling the file incompatible.
    QVERIFY(QFile::remove(m_config));
    QVERIFY(QDir().mkpath(m_config));
    auto window = start();
    m_dialogs->messages.clear();
    m_dialogs->fileAnswer = path(u"good.SET"_s);
    window->Vantix1Click();
    QCOMPARE(m_dialogs->messages.size(), 1);
    QVERIFY2(m_dialogs->messages.first().contains(u"cannot read the configuration file"_s),
             qPrintable(m_dialogs->messages.first()));
}

QTEST_MAIN(TestImportRobustness)
#include "tst_importrobustness.moc"
