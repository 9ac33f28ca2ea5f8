#include "core/files/ProjectFile.h"

#include "core/config/SettingLines.h"
#include "core/io/SaveFile.h"
#include "core/io/TextCodec.h"
#include "core/sequences/SceneFields.h"
#include "core/work/WorkView.h"

#include <QFile>

namespace {

void appendNumber(QByteArray &out, int32_t value)
{
    out += QByteArray::number(value);
}

// A scene from the values of its line, in SceneFields order.
TScene sceneFromFields(const int32_t *f)
{
    TScene s;
    for (size_t i = 0; i < SceneFields.size(); ++i)
        s.*SceneFields[i].Member = f[i];
    return s;
}

void appendSceneFields(QByteArray &out, const TScene &scene)
{
    bool first = true;
    for (const SceneField &field : SceneFields) {
        if (!first)
            out += ',';
        first = false;
        appendNumber(out, scene.*field.Member);
    }
}

// The values of a scene line; the current form puts the sequence index in front of them.
constexpr int SceneItems = int(SceneFields.size());

const QString TrueText = QStringLiteral("TRUE");
const QString FalseText = QStringLiteral("FALSE");

class Parser
{
public:
    Parser(const QString &fileName, QList<FileProblem> &problems)
        : m_file(fileName), m_problems(problems)
    {
    }

    const QString &file() const { return m_file; }

    // The line split at its commas as the program has always done it (trimmed, quote-aware),
    // each of the first `count` items read as a decimal number. Surplus items are ignored.
    bool numbers(int lineNo, const QString &text, int count, std::vector<int32_t> &out)
    {
        if (text.isEmpty())
            return fail(lineNo, text, &TCaptions::ProblemEmptyLine);
        // Surplus items are ignored, so they are not even split off.
        const QStringList items = SplitText(text, QLatin1Char(','), true, true, count);
        if (items.size() < count)
            return fail(lineNo, text, &TCaptions::ProblemTooFewItems,
                        {QString::number(items.size()), QString::number(count)});
        out.clear();
        for (int i = 0; i < count; ++i) {
            const auto v = convertDecimal(items.at(i));
            if (!v)
                return fail(lineNo, text, &TCaptions::ProblemNoWholeNumber,
                            {QString::number(i + 1), items.at(i)});
            out.push_back(*v);
        }
        return true;
    }

    bool fail(int lineNo, const QString &text, QString TCaptions::*message,
              const QStringList &args = {})
    {
        appendProblem(m_problems, fileProblem(m_file, lineNo, text, message, args));
        return false;
    }

    void add(FileProblem p) { appendProblem(m_problems, std::move(p)); }

private:
    QString m_file;
    QList<FileProblem> &m_problems;
};

const DeviceCatalog::Entry *knownDevice(const DeviceCatalog &devices, const QString &name,
                                        Parser &parser, int lineNo, const QString &text,
                                        QString TCaptions::*message, const QStringList &args = {})
{
    const DeviceCatalog::Entry *entry = devices.find(name);
    if (!entry)
        parser.add(unknownDeviceProblem(devices, parser.file(), lineNo, text, message, args));
    return entry;
}

// The work New leaves for the device a file names on its first line, or the problem that
// keeps the device from being used.
std::optional<Work> newWorkFor(const DeviceCatalog::Entry &entry, const QString &fileName,
                               const QString &firstLine, QList<FileProblem> &problems)
{
    auto profile = profileForWork(entry, fileName, 1, firstLine);
    if (auto *p = std::get_if<FileProblem>(&profile)) {
        problems.append(*p);
        return std::nullopt;
    }
    return NewWork(std::get<tDevices>(profile));
}

// The items line `index` of a file beginning with `first` holds: the device name (or the
// older form's flag), the basic settings, the scene lines.
int itemsOfLine(const QString &first, qsizetype index)
{
    if (index == 0)
        return 1;
    if (first == TrueText || first == FalseText)
        return SceneItems;
    return index == 1 ? int(SettingLines.size()) : SceneItems + 1;
}

// Our writer ends every line with CR LF. A CR elsewhere is damage (a file from another system)
// and is named at its line. Editors and version control often drop the final line end: a last
// line without it is whole when it holds every item of its line, and otherwise the file was
// cut short inside it.
void checkLineEnds(const QByteArray &bytes, const QStringList &lines, Parser &parser)
{
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines.at(i).contains(QLatin1Char('\r')))
            parser.fail(int(i) + 1, lines.at(i), &TCaptions::ProblemStrayCarriageReturn);
    if (bytes.isEmpty() || bytes.endsWith('\n'))
        return;
    const QString &last = lines.constLast();
    const int needed = itemsOfLine(lines.constFirst(), lines.size() - 1);
    const QStringList items = SplitText(last, QLatin1Char(','), true, true, needed);
    // The line was cut after its last comma when the last item is empty.
    const qsizetype whole = items.size() - (!items.isEmpty() && items.constLast().isEmpty());
    if (whole < needed)
        parser.fail(int(lines.size()), last, &TCaptions::ProblemProjectLastLineCut,
                    {QString::number(whole), QString::number(needed)});
}

} // namespace

QByteArray ProjectFileBytes(const Work &work)
{
    QByteArray out;
    int sceneTotal = 0;
    for (const TSceneList &list : work.Sequences)
        sceneTotal += list.Count();
    out.reserve(64 + 48 * sceneTotal);

    out += textcodec::toWindows1252(work.DeviceName);
    out += "\r\n";
    for (const SettingLine &line : SettingLines) {
        if (&line != &SettingLines.front())
            out += ',';
        appendNumber(out, SettingValue(line, work.Settings(), work.Assignment()));
    }
    out += "\r\n";
    for (int k = 0; k < Work::SequenceCount; ++k) {
        const TSceneList &list = work.Sequences[size_t(k)];
        for (int n = 1; n <= list.Count(); ++n) {
            appendNumber(out, k);
            out += ',';
            appendSceneFields(out, list.Scene(n));
            out += "\r\n";
        }
    }
    return out;
}

std::optional<FileProblem> WriteProjectFile(const QString &path, const Work &work)
{
    return saveFileAtomically(path, ProjectFileBytes(work));
}

ReadResult<Work> ReadProjectFile(const QByteArray &bytes, const QString &fileName,
                                 const DeviceCatalog &devices)
{
    ReadResult<Work> result;
    Parser parser(fileName, result.problems);
    const QStringList lines = decodeFileLines(bytes);
    if (lines.isEmpty()) {
        parser.fail(1, {}, &TCaptions::ProblemEmptyProjectFile);
        return result;
    }
    const QString &first = lines.at(0);
    std::vector<int32_t> items;
    checkLineEnds(bytes, lines, parser);

    if (first == TrueText || first == FalseText) {
        const QString legacyDevice = QLatin1String(LegacyProjectDevice);
        const auto *entry = knownDevice(devices, legacyDevice, parser, 1, first,
                                        &TCaptions::ProblemLegacyDeviceUnknown, {legacyDevice});
        QList<TScene> scenes;
        bool toldTooMany = false;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const int lineNo = int(i) + 1;
            if (!parser.numbers(lineNo, lines.at(i), SceneItems, items))
                continue;
            // Said once, at the first scene too many: the lines after it are no news.
            if (scenes.size() == TSceneList::MaxScenes) {
                if (!toldTooMany)
                    parser.fail(lineNo, lines.at(i), &TCaptions::ProblemTooManyScenes,
                                {QString::number(TSceneList::MaxScenes), QStringLiteral("1")});
                toldTooMany = true;
                continue;
            }
            scenes.append(sceneFromFields(items.data()));
        }
        if (!entry || !result.problems.isEmpty())
            return result;
        std::optional<Work> fresh = newWorkFor(*entry, fileName, first, result.problems);
        if (!fresh)
            return result;
        Work work = std::move(*fresh);
        if (!scenes.isEmpty())
            work.Sequences[0].ReplaceScenes(scenes);
        // The white flag is not the work's: OlderFormWhite gives it to the pages, and the
        // Assignment byte keeps the 0 of New.
        result.value = std::move(work);
        return result;
    }

    const DeviceCatalog::Entry *entry = nullptr;
    if (first.isEmpty())
        parser.fail(1, first, &TCaptions::ProblemNoDeviceName);
    else
        entry = knownDevice(devices, first, parser, 1, first, &TCaptions::ProblemUnknownDevice);

    std::vector<int32_t> basic;
    if (lines.size() < 2)
        parser.fail(2, {}, &TCaptions::ProblemBasicLineMissing);
    else
        parser.numbers(2, lines.at(1), int(SettingLines.size()), basic);

    // A scene line whose sequence differs from the line before starts that sequence anew.
    std::array<std::optional<QList<TScene>>, Work::SequenceCount> sequences;
    std::array<bool, Work::SequenceCount> toldTooMany{};
    int previous = -1;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const int lineNo = int(i) + 1;
        const QString &text = lines.at(i);
        if (!parser.numbers(lineNo, text, SceneItems + 1, items))
            continue;
        const int32_t index = items[0];
        if (index < 0 || index >= Work::SequenceCount) {
            parser.fail(lineNo, text, &TCaptions::ProblemSequenceIndex,
                        {QString::number(index), QString::number(Work::SequenceCount - 1)});
            continue;
        }
        auto &list = sequences[size_t(index)];
        if (index != previous)
            list = QList<TScene>{};
        previous = index;
        if (list->size() == TSceneList::MaxScenes) {
            if (!toldTooMany[size_t(index)])
                parser.fail(lineNo, text, &TCaptions::ProblemTooManyScenes,
                            {QString::number(TSceneList::MaxScenes), QString::number(index + 1)});
            toldTooMany[size_t(index)] = true;
            continue;
        }
        list->append(sceneFromFields(items.data() + 1));
    }

    if (!entry || !result.problems.isEmpty())
        return result;
    std::optional<Work> fresh = newWorkFor(*entry, fileName, first, result.problems);
    if (!fresh)
        return result;

    Work work = std::move(*fresh);
    work.DeviceName = entry->Name;
    TWorkView view = NewWorkView(std::get<tDevices>(entry->Profile));
    for (size_t i = 0; i < SettingLines.size(); ++i) {
        PutSetting(work, SettingLines[i], basic[i]);
        // The mode shows before the Assignment byte is stored, as the pages take a file.
        if (SettingLines[i].Kind == SettingKind::FeatureWord)
            ShowFeatureWord(work, view, uint8_t(basic[i]));
    }
    for (int k = 0; k < Work::SequenceCount; ++k)
        if (sequences[size_t(k)])
            work.Sequences[size_t(k)].ReplaceScenes(*sequences[size_t(k)]);
    result.value = std::move(work);
    return result;
}

ReadResult<Work> ReadProjectFile(QIODevice &in, const QString &fileName,
                                 const DeviceCatalog &devices)
{
    return readFromDevice<Work>(in, fileName, [&](const QByteArray &bytes) {
        return ReadProjectFile(bytes, fileName, devices);
    });
}

ReadResult<Work> ReadProjectFile(const QString &path, const DeviceCatalog &devices)
{
    QFile file(path);
    return ReadProjectFile(file, path, devices);
}

bool OlderFormWhite(const QByteArray &bytes)
{
    // The first line as the reader takes it: up to LF, without a CR before it.
    QByteArray first = bytes.left(bytes.indexOf('\n'));
    if (first.endsWith('\r'))
        first.chop(1);
    return first == "TRUE";
}

QString SceneLinesText(const QList<TScene> &scenes)
{
    QByteArray out;
    out.reserve(48 * scenes.size());
    for (const TScene &scene : scenes) {
        appendSceneFields(out, scene);
        out += "\r\n";
    }
    return QString::fromLatin1(out); // digits, commas and minus signs only
}

ReadResult<QList<TScene>> ReadSceneLines(const QString &text)
{
    ReadResult<QList<TScene>> result;
    Parser parser(QString(), result.problems);
    QList<TScene> scenes;
    std::vector<int32_t> items;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNo = int(i) + 1;
        QString line = lines.at(i);
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        // Counted first, since a project file reader ignores surplus items and this must not.
        const auto count = SplitText(line, QLatin1Char(','), true, true).size();
        if (count != SceneItems && count != SceneItems + 1) {
            parser.fail(lineNo, line, &TCaptions::ProblemSceneLineItems, {QString::number(count)});
            continue;
        }
        if (!parser.numbers(lineNo, line, int(count), items))
            continue;
        const int32_t *f = items.data();
        if (count == SceneItems + 1) {
            if (f[0] < 0 || f[0] >= Work::SequenceCount) {
                parser.fail(lineNo, line, &TCaptions::ProblemSequenceIndex,
                            {QString::number(f[0]), QString::number(Work::SequenceCount - 1)});
                continue;
            }
            ++f;
        }
        bool valid = true;
        for (size_t k = 0; k < SceneFields.size() && valid; ++k) {
            const int32_t v = f[k];
            const auto member = SceneFields[k].Member;
            const bool duration = member == &TScene::FadeMs || member == &TScene::HoldMs;
            const int32_t max = member == &TScene::ColourRange ? 2 : 254;
            const QString name = QLatin1String(SceneFields[k].Name);
            if (v < 0 && duration)
                valid = parser.fail(lineNo, line, &TCaptions::ProblemSceneDurationNegative,
                                    {name, QString::number(v)});
            else if (!duration && (v < 0 || v > max))
                valid = parser.fail(lineNo, line, &TCaptions::ProblemSceneValueOutside,
                                    {name, QString::number(v), QString::number(max)});
        }
        if (valid)
            scenes.append(sceneFromFields(f));
    }
    if (result.problems.isEmpty() && scenes.isEmpty())
        parser.fail(1, QString(), &TCaptions::ProblemNoSceneLines);
    else if (scenes.size() > TSceneList::MaxScenes)
        parser.fail(1, QString(), &TCaptions::ProblemSceneLinesTooMany,
                    {QString::number(scenes.size()), QString::number(TSceneList::MaxScenes)});
    if (result.problems.isEmpty())
        result.value = std::move(scenes);
    return result;
}

bool LooksLikeProjectFile(const QByteArray &bytes)
{
    const QList<QByteArray> lines = splitFileLines(bytes);
    if (lines.isEmpty())
        return false;
    if (lines.at(0) == "TRUE" || lines.at(0) == "FALSE")
        return true;
    return lines.size() > 1 && lines.at(1).contains(',');
}
