#include "core/captions/Captions.h"
#include "core/config/DeviceCatalog.h"
#include "core/files/Exchange.h"
#include "core/files/ProjectFile.h"
#include "core/files/SettingsFileReader.h"
#include "core/files/SettingsFileWriter.h"
#include "core/io/FileProblem.h"
#include "core/io/SaveFile.h"
#include "core/work/Work.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

using namespace Qt::StringLiterals;
using testsupport::shippedCatalog;
using testsupport::shippedProfile;

Q_DECLARE_METATYPE(FileProblem)

namespace {

// The real file system with one call failing with one errno.
class FailingFileSystem : public SaveFileSystem
{
public:
    enum Call
    {
        Create,
        Write,
        Rename,
    };
    FailingFileSystem(Call call, int error) : m_call(call), m_error(error) {}

    int createNew(const QByteArray &path, int mode) override
    {
        if (m_call == Create)
            return errno = m_error, -1;
        return SaveFileSystem::createNew(path, mode);
    }
    ssize_t write(int fd, const char *data, size_t size) override
    {
        if (m_call == Write)
            return errno = m_error, -1;
        return SaveFileSystem::write(fd, data, size);
    }
    int rename(const QByteArray &from, const QByteArray &to) override
    {
        if (m_call == Rename)
            return errno = m_error, -1;
        return SaveFileSystem::rename(from, to);
    }

private:
    Call m_call;
    int m_error;
};

FileProblem saveFailure(const QString &path, FailingFileSystem::Call call, int error)
{
    FailingFileSystem fs(call, error);
    const ScopedSaveFileSystem scoped(fs);
    return saveFileAtomically(path, "content").value_or(FileProblem{});
}

FileProblem readFailure(const QString &path)
{
    auto read = readWholeFile(path);
    return std::holds_alternative<FileProblem>(read) ? std::get<FileProblem>(read) : FileProblem{};
}

// The words of an English message that a German one must not hold: those of three letters
// or more, less what both languages show as it stands (file names, the offending text, the
// values filled in).
QSet<QString> englishWords(const FileProblem &p, const QString &english)
{
    static const QRegularExpression word(u"[A-Za-z][A-Za-z-]{2,}"_s);
    QString verbatim = p.file + u' ' + p.text + u' ' + p.args.join(u' ');
    for (const CaptionPart &part : p.parts)
        verbatim += u' ' + part.args.join(u' ');
    // A rare cause may stay as the system words it.
    const QString reason = errorReason(p.error, captionsFor(u"English"_s));
    if (p.error != 0 && reason == errorReason(p.error, captionsFor(u"Deutsch"_s)))
        verbatim += u' ' + reason;
    verbatim += u' ' + p.systemReason;
    // Words German writes as English does.
    static const QSet<QString> shared{u"block"_s, u"bytes"_s, u"export"_s, u"import"_s};
    QSet<QString> words;
    for (auto it = word.globalMatch(english); it.hasNext();) {
        const QString w = it.next().captured().toLower();
        if (!verbatim.toLower().contains(w) && !shared.contains(w))
            words.insert(w);
    }
    return words;
}

QByteArray settingsCutAfterFirstBlock()
{
    const tDevices profile = std::get<tDevices>(shippedCatalog().find(u"VL60_RGBW"_s)->Profile);
    const QByteArray whole = BuildSettingsFile(NewWork(profile), profile).Bytes;
    // The longest cut at a line end that is taken with parts missing.
    for (qsizetype n = whole.size() - 2; n > 0; --n) {
        if (whole.at(n - 1) != '\n')
            continue;
        const auto read = ReadSettingsFile(whole.left(n), u"cut.SET"_s, shippedCatalog());
        if (read.ok() && !read.notices.isEmpty())
            return whole.left(n);
    }
    return {};
}

} // namespace

class TestMessages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void germanMessagesHoldNoEnglish_data();
    void germanMessagesHoldNoEnglish();
    void commonCausesAreWordedFromErrno();
    void excerptCountsInTheUsersLanguage();
    void damagedFileLeads_data();
    void damagedFileLeads();

private:
    QTemporaryDir m_dir;
};

void TestMessages::germanMessagesHoldNoEnglish_data()
{
    QTest::addColumn<FileProblem>("problem");
    const QString target = m_dir.filePath(u"out.lmt"_s);
    QTest::newRow("create, read-only disk")
        << saveFailure(target, FailingFileSystem::Create, EROFS);
    QTest::newRow("create, no permission")
        << saveFailure(target, FailingFileSystem::Create, EACCES);
    QTest::newRow("create, a rare cause") << saveFailure(target, FailingFileSystem::Create, EMFILE);
    QTest::newRow("write, disk full") << saveFailure(target, FailingFileSystem::Write, ENOSPC);
    QTest::newRow("replace, folder in the way")
        << saveFailure(target, FailingFileSystem::Rename, EISDIR);
    QTest::newRow("read, not found") << readFailure(m_dir.filePath(u"gone.lmt"_s));
    QTest::newRow("read, a folder") << readFailure(m_dir.path());

    QByteArray huge(MaxReadFileSize + 10, 'x');
    QBuffer buffer(&huge);
    const auto tooLarge = readWholeDevice(buffer, u"huge.lmt"_s);
    QTest::newRow("read, too large") << std::get<FileProblem>(tooLarge);

    const auto notices =
        ReadSettingsFile(settingsCutAfterFirstBlock(), u"cut.SET"_s, shippedCatalog()).notices;
    QTest::newRow("settings file lacking parts")
        << (notices.isEmpty() ? FileProblem{} : notices.first());

    QList<FileProblem> many;
    for (int i = 0; i <= MaxProblems; ++i)
        appendProblem(many, fileProblem(u"bad.lmt"_s, i + 1, u"x"_s, &TCaptions::ProblemEmptyLine));
    QTest::newRow("list cut") << many.last();

    QTest::newRow("long line") << fileProblem(u"long.lmt"_s, 3, QString(209, u'7'),
                                              &TCaptions::ProblemEmptyLine);

    const QString picture = m_dir.filePath(u"picture.lmt"_s);
    {
        QFile f(picture);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) + QByteArray(300, '\x7f'));
    }
    const WorkFileRead binary = ReadWorkFile(picture, shippedCatalog(), WorkFileKind::Project);
    QCOMPARE(binary.failure, WorkReadFailure::ForeignFile);
    QTest::newRow("not a project file") << binary.result.problems.value(0);
    QTest::newRow("neither kind of file")
        << ReadWorkFile(picture, shippedCatalog()).result.problems.value(0);
}

// Every message the file layer builds reads in German without an English word of its own.
void TestMessages::germanMessagesHoldNoEnglish()
{
    QFETCH(FileProblem, problem);
    QVERIFY2(problem.caption, qPrintable(problem.toString()));
    const QString english = problem.toString(captionsFor(u"English"_s));
    const QString german = problem.toString(captionsFor(u"Deutsch"_s));
    QCOMPARE(english, problem.toString());
    QVERIFY(german != english);
    const QSet<QString> words = englishWords(problem, english);
    QVERIFY2(!words.isEmpty(), qPrintable(english));
    for (const QString &w : words) {
        const QRegularExpression whole(u"\\b"_s + QRegularExpression::escape(w) + u"\\b"_s,
                                       QRegularExpression::CaseInsensitiveOption);
        QVERIFY2(!whole.match(german).hasMatch(), qPrintable(u"«%1» in «%2»"_s.arg(w, german)));
    }
}

void TestMessages::commonCausesAreWordedFromErrno()
{
    const TCaptions de = captionsFor(u"Deutsch"_s);
    const TCaptions en = captionsFor(u"English"_s);
    const QString target = m_dir.filePath(u"out.SET"_s);
    const FileProblem full = saveFailure(target, FailingFileSystem::Write, ENOSPC);
    QCOMPARE(full.toString(de), target + u": "_s +
                                    fillIn(de.ProblemCannotWrite, {de.ReasonDiskFull}) + u"; "_s +
                                    de.ProblemNoFileWritten);
    QCOMPARE(full.message, fillIn(en.ProblemCannotWrite, {en.ReasonDiskFull}) + u"; "_s +
                               en.ProblemNoFileWritten);

    // An old file stays, and says so.
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    const FileProblem kept = saveFailure(target, FailingFileSystem::Create, EROFS);
    QVERIFY(kept.toString(de).endsWith(de.ReasonReadOnly + u"; "_s + de.ProblemFileKept));

    QVERIFY(readFailure(m_dir.filePath(u"gone.lmt"_s)).toString(de).contains(de.ReasonNotFound));
    QVERIFY(readFailure(m_dir.path()).toString(de).contains(de.ReasonIsFolder));
}

void TestMessages::excerptCountsInTheUsersLanguage()
{
    const FileProblem p =
        fileProblem(u"long.lmt"_s, 3, QString(209, u'7'), &TCaptions::ProblemEmptyLine);
    QVERIFY(p.toString().endsWith(u"\u2026 (209 characters)\u00BB"_s));
    QVERIFY(p.toString(captionsFor(u"Deutsch"_s)).endsWith(u"\u2026 (209 Zeichen)\u00BB"_s));
}

void TestMessages::damagedFileLeads_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("lead"); // the caption that leads, by name; empty: none

    const tDevices profile = std::get<tDevices>(shippedCatalog().find(u"VL60_RGBW"_s)->Profile);
    const QByteArray project = ProjectFileBytes(NewWork(profile));
    const QByteArray settings = BuildSettingsFile(NewWork(profile), profile).Bytes;

    QTest::newRow("project, a line cut short")
        << u"p.lmt"_s << project.chopped(8) << u"LeadProjectDamaged"_s;
    QTest::newRow("project, sequence index 7")
        << u"p.lmt"_s << QByteArray(project).replace("\r\n0,", "\r\n7,") << u"LeadProjectDamaged"_s;
    QTest::newRow("settings, a block never closed")
        << u"S.SET"_s << settings.left(settings.indexOf("\r\n1000") + 2) + "10000003\r\n"
        << u"LeadSettingsDamaged"_s;
    // Not damaged: the configuration lacks the device, which another file would not help.
    QTest::newRow("project of a device the configuration lacks")
        << u"p.lmt"_s << QByteArray(project).replace("VL60_RGBW", "VL99") << QString();
    QTest::newRow("settings of an unknown GTIN")
        << u"S.SET"_s << QByteArray(settings).replace("00F004FF", "00F099FF") << QString();
    QTest::newRow("a picture: its own sentence")
        << u"p.lmt"_s << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) << QString();
}

// The sentence a person reads first names the file, says nothing changed and what to do.
void TestMessages::damagedFileLeads()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, lead);
    const QString path = m_dir.filePath(name);
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    const WorkFileRead read = ReadWorkFile(path, shippedCatalog());
    QVERIFY(!read.ok());
    for (const QString &language : {u"English"_s, u"Deutsch"_s}) {
        const TCaptions captions = captionsFor(language);
        const QString expected =
            lead.isEmpty() ? QString()
                           : fillIn(lead == u"LeadProjectDamaged" ? captions.LeadProjectDamaged
                                                                  : captions.LeadSettingsDamaged,
                                    {name});
        QCOMPARE(DamagedFileLead(path, read.kind, read.failure, read.result.problems, captions),
                 expected);
    }
}

QTEST_GUILESS_MAIN(TestMessages)
#include "tst_messages.moc"
