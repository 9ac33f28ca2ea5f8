// The floors of src as the README lists them ("from the ground up"), read from the README
// itself, and every #include of src checked against them: a folder may include its own files and
// those of folders on a floor below it, never one beside or above it.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Floor of each folder, by parent: "" → {core: 0, ui: 1, cli: 1}, "core" → {captions: 0, ...}.
using Floors = QHash<QString, QHash<QString, int>>;

// Reads the README's bullets "- `src/X/`, from the ground up: `a/` (...) and `b/`; `c/` ...":
// floors are parted by semicolons, folders on one floor by "and"; words in parentheses are
// descriptions and are skipped.
Floors readFloors(const QString &text)
{
    Floors floors;
    static const QRegularExpression bullet(u"^- `src/([a-z]*)/?`, from the ground up:(.*)$"_s);
    static const QRegularExpression aside(u"\\([^()]*\\)"_s);
    static const QRegularExpression folder(u"`([a-z]+)/`"_s);
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto match = bullet.match(lines[i]);
        if (!match.hasMatch())
            continue;
        QString body = match.captured(2);
        // The bullet goes on over its indented lines.
        while (i + 1 < lines.size() && lines[i + 1].startsWith(u"  "_s))
            body += u' ' + lines[++i].trimmed();
        while (body.contains(aside))
            body.remove(aside);
        QHash<QString, int> &level = floors[match.captured(1)];
        const QStringList parts = body.split(u';');
        for (qsizetype f = 0; f < parts.size(); ++f) {
            for (auto it = folder.globalMatch(parts[f]); it.hasNext();)
                level.insert(it.next().captured(1), int(f));
        }
    }
    return floors;
}

struct Include
{
    QString file; // relative to src, "core/work/Work.cpp"
    int line;
    QString target; // as written, "core/config/Configuration.h"
};

// The includes that name a folder of src ("core/...", "ui/...", "cli/...").
QList<Include> includesOf(const QString &srcDir, const QString &relative)
{
    QList<Include> result;
    QFile file(QDir(srcDir).filePath(relative));
    if (!file.open(QIODevice::ReadOnly))
        return {{relative, 0, u"<unreadable>"_s}};
    static const QRegularExpression include(u"^\\s*#\\s*include\\s*\"([^\"]+)\""_s);
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto match = include.match(lines[i]);
        if (match.hasMatch() && match.captured(1).contains(u'/'))
            result.append({relative, int(i + 1), match.captured(1)});
    }
    return result;
}

// The two folders that say where a path of src stands: "core/work/Work.h" → (core, work);
// a layer without subfolders ("cli/Tool.h") stands as (cli, "").
std::pair<QString, QString> placeOf(const Floors &floors, const QString &path)
{
    const QStringList parts = path.split(u'/');
    const QString layer = parts.value(0);
    if (!floors.contains(layer) || parts.size() < 3)
        return {layer, QString()};
    return {layer, parts.value(1)};
}

// One line per include that goes sideways or up, or names a folder the order does not know.
QStringList violations(const Floors &floors, const QList<Include> &includes)
{
    QStringList found;
    const QHash<QString, int> layers = floors.value(QString());
    for (const Include &inc : includes) {
        const auto [fromLayer, fromRoom] = placeOf(floors, inc.file);
        const auto [toLayer, toRoom] = placeOf(floors, inc.target);
        const QString where = u"%1:%2 includes %3"_s.arg(inc.file).arg(inc.line).arg(inc.target);
        if (!layers.contains(toLayer)) {
            // "foo/bar.h" that is not one of ours (a generated or a library header) is no floor.
            if (QStringList{u"core"_s, u"ui"_s, u"cli"_s}.contains(toLayer))
                found.append(where + u": the README's order has no "_s + toLayer);
            continue;
        }
        if (!layers.contains(fromLayer)) {
            found.append(where + u": the README's order has no "_s + fromLayer);
            continue;
        }
        if (fromLayer != toLayer) {
            if (layers[toLayer] >= layers[fromLayer])
                found.append(where + u": "_s + toLayer + u" is not below "_s + fromLayer);
            continue;
        }
        if (fromRoom == toRoom)
            continue;
        const QHash<QString, int> rooms = floors.value(fromLayer);
        if (!rooms.contains(fromRoom) || !rooms.contains(toRoom)) {
            found.append(where + u": the README's order of "_s + fromLayer + u" lacks "_s +
                         (rooms.contains(fromRoom) ? toRoom : fromRoom));
        } else if (rooms[toRoom] >= rooms[fromRoom]) {
            found.append(where + u": "_s + toRoom + u" is not below "_s + fromRoom);
        }
    }
    return found;
}

QString srcDir()
{
    return QStringLiteral(LUMETRY_SOURCE_DIR "/src");
}

Floors readmeFloors()
{
    QFile readme(QStringLiteral(LUMETRY_SOURCE_DIR "/README.md"));
    if (!readme.open(QIODevice::ReadOnly))
        return {};
    return readFloors(QString::fromUtf8(readme.readAll()));
}

} // namespace

class TestLayering : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void checkerFindsWrongIncludes_data();
    void checkerFindsWrongIncludes();
    void readmeNamesEveryFolder();
    void srcIncludesOnlyDownwards();
};

// A small order of the README's kind, with a semicolon inside a description, and includes that
// go each way.
void TestLayering::checkerFindsWrongIncludes_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("own folder") << u"core/io/A.cpp"_s << u"core/io/A.h"_s << true;
    QTest::newRow("floor below") << u"core/config/C.cpp"_s << u"core/io/A.h"_s << true;
    QTest::newRow("two floors below") << u"core/config/C.cpp"_s << u"core/base/B.h"_s << true;
    QTest::newRow("floor above") << u"core/io/A.cpp"_s << u"core/config/C.h"_s << false;
    QTest::newRow("same floor") << u"core/io/A.cpp"_s << u"core/seq/S.h"_s << false;
    QTest::newRow("unknown folder") << u"core/io/A.cpp"_s << u"core/misc/M.h"_s << false;
    QTest::newRow("layer below") << u"ui/app/W.cpp"_s << u"core/config/C.h"_s << true;
    QTest::newRow("layer above") << u"core/io/A.cpp"_s << u"ui/app/W.h"_s << false;
    QTest::newRow("layer beside") << u"ui/app/W.cpp"_s << u"cli/Tool.h"_s << false;
    QTest::newRow("flat layer, own file") << u"cli/Tool.cpp"_s << u"cli/Tool.h"_s << true;
    QTest::newRow("library header") << u"core/io/A.cpp"_s << u"benchmark/benchmark.h"_s << true;
}

void TestLayering::checkerFindsWrongIncludes()
{
    QFETCH(QString, file);
    QFETCH(QString, target);
    QFETCH(bool, allowed);
    const Floors floors = readFloors(u"Intro.\n"
                                     "- `src/`, from the ground up: `core/`; `ui/` and `cli/`.\n"
                                     "- `src/core/`, from the ground up: `base/` (one; two);\n"
                                     "  `io/` (files) and `seq/`; `config/`.\n"
                                     "- `src/ui/`, from the ground up: `app/`.\n"
                                     "- `notes/`\n"_s);
    const QStringList found = violations(floors, {{file, 1, target}});
    QCOMPARE(found.isEmpty(), allowed);
}

// A folder the README does not place, or a place the tree no longer has, fails here, so that the
// order below stays the whole of src.
void TestLayering::readmeNamesEveryFolder()
{
    const Floors floors = readmeFloors();
    QVERIFY2(floors.contains(QString()), "README.md lists no \"- `src/`, from the ground up:\"");
    for (const QString &layer : QDir(srcDir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        QVERIFY2(floors[QString()].contains(layer), qPrintable(u"src/"_s + layer));
    for (auto it = floors.cbegin(); it != floors.cend(); ++it) {
        const QDir dir(srcDir() + u'/' + it.key());
        const QStringList onDisk = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QSet<QString> listed(it.value().keyBegin(), it.value().keyEnd());
        QCOMPARE(listed, QSet<QString>(onDisk.cbegin(), onDisk.cend()));
    }
}

void TestLayering::srcIncludesOnlyDownwards()
{
    const Floors floors = readmeFloors();
    QList<Include> includes;
    const QDir src(srcDir());
    QDirIterator it(srcDir(), {u"*.cpp"_s, u"*.h"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        includes += includesOf(srcDir(), src.relativeFilePath(it.next()));
    QVERIFY(includes.size() > 100);
    const QStringList found = violations(floors, includes);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestLayering)
#include "tst_layering.moc"
