// Where the configuration file is, as a table: beside the program, the user's own, a first
// start that copies the shipped one, and a user folder that cannot take it.
#include "core/config/ConfigLocation.h"
#include "core/config/Configuration.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestConfigLocation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rule_data();
    void rule();
};

void TestConfigLocation::rule_data()
{
    QTest::addColumn<bool>("beside");  // a file beside the program
    QTest::addColumn<bool>("user");    // a file in the user's folder already
    QTest::addColumn<bool>("shipped"); // the shipped file in share/lumetrytool
    QTest::addColumn<bool>("userWritable");
    QTest::addColumn<ConfigLocation::Kind>("kind");
    QTest::addColumn<QString>("path");           // bin, user or share
    QTest::addColumn<QByteArray>("userContent"); // afterwards; null: no user file

    using K = ConfigLocation::Kind;
    QTest::newRow("beside the program wins")
        << true << true << true << true << K::BesideProgram << u"bin"_s << QByteArray("mine");
    QTest::newRow("first start: copied")
        << false << false << true << true << K::UserFile << u"user"_s << QByteArray("shipped");
    QTest::newRow("user file kept")
        << false << true << true << true << K::UserFile << u"user"_s << QByteArray("mine");
    QTest::newRow("user folder not writable")
        << false << false << true << false << K::ReadOnly << u"scratch"_s << QByteArray();
    QTest::newRow("nothing anywhere")
        << false << false << false << true << K::Missing << u"bin"_s << QByteArray();
}

void TestConfigLocation::rule()
{
    QFETCH(bool, beside);
    QFETCH(bool, user);
    QFETCH(bool, shipped);
    QFETCH(bool, userWritable);
    QFETCH(ConfigLocation::Kind, kind);
    QFETCH(QString, path);
    QFETCH(QByteArray, userContent);

    QTemporaryDir root;
    const QDir dir(root.path());
    for (const char *folder : {"bin", "share", "scratch"})
        QVERIFY(dir.mkpath(QLatin1String(folder)));
    // The user's folder is one level below a home that may refuse new folders.
    const QString userDir = dir.filePath(u"home/config"_s);
    auto write = [&](const QString &file, const QByteArray &bytes) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    const QString name = configFileName();
    if (beside)
        write(dir.filePath(u"bin/"_s + name), "beside");
    if (user) {
        QVERIFY(dir.mkpath(userDir));
        write(QDir(userDir).filePath(name), "mine");
    }
    if (shipped) {
        write(dir.filePath(u"share/"_s + name), "shipped");
        QFile::setPermissions(dir.filePath(u"share/"_s + name),
                              QFileDevice::ReadOwner | QFileDevice::ReadOther);
    }
    // A home that is a file refuses every folder, whoever asks (root too).
    if (!userWritable)
        write(dir.filePath(u"home"_s), "not a folder");

    const ConfigLocation found = locateConfiguration(
        dir.filePath(u"bin"_s), dir.filePath(u"share"_s), userDir, dir.filePath(u"scratch"_s));
    QFile::setPermissions(dir.filePath(u"home"_s),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(found.How, kind);
    const QString where =
        path == u"user" ? QDir(userDir).filePath(name) : dir.filePath(path + u'/' + name);
    QCOMPARE(found.Path, where);
    QCOMPARE(found.UnwritableFolder.isEmpty(), kind != ConfigLocation::Kind::ReadOnly);

    // This run's copy is the shipped file's.
    if (kind == ConfigLocation::Kind::ReadOnly) {
        QFile copy(found.Path);
        QVERIFY(copy.open(QIODevice::ReadWrite));
        QCOMPARE(copy.readAll(), QByteArray("shipped"));
    }
    QFile userFile(QDir(userDir).filePath(name));
    if (userContent.isNull()) {
        QVERIFY(!userFile.exists());
    } else if (kind != ConfigLocation::Kind::BesideProgram) {
        QVERIFY(userFile.open(QIODevice::ReadWrite)); // the user's copy is the user's to write
        QCOMPARE(userFile.readAll(), userContent);
    }
    // The shipped file is never written.
    if (shipped) {
        QFile shippedFile(dir.filePath(u"share/"_s + name));
        QVERIFY(shippedFile.open(QIODevice::ReadOnly));
        QCOMPARE(shippedFile.readAll(), QByteArray("shipped"));
    }
}

QTEST_GUILESS_MAIN(TestConfigLocation)
#include "tst_configlocation.moc"
