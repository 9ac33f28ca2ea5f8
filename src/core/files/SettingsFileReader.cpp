#include "core/files/SettingsFileReader.h"

#include "core/captions/Captions.h"
#include "core/config/SequenceBlocks.h"
#include "core/files/SettingsFileFormat.h"
#include "core/io/SaveFile.h"
#include "core/sequences/TimeScale.h"
#include "core/work/WorkView.h"

#include <QFile>

namespace {

struct Collected
{
    int Line;
    QString Text;
};

std::optional<int32_t> dataByte(const QString &line)
{
    const QString digits = line.mid(4, 2);
    if (digits.isEmpty())
        return std::nullopt;
    return convertHex(digits);
}

// Turns a closed block into scenes: one line per field of BlockFields, scene after scene.
// The caller has checked the count.
QList<TScene> decodeBlock(const std::vector<int32_t> &values)
{
    constexpr size_t lines = settingsfile::BlockFields.size();
    QList<TScene> scenes;
    scenes.reserve(qsizetype(values.size() / lines));
    for (size_t g = 0; g + lines <= values.size(); g += lines) {
        TScene s;
        for (size_t i = 0; i < lines; ++i)
            s.*SceneFields[settingsfile::BlockFields[i]].Member = values[g + i];
        const bool allBars =
            s.RedLower == s.RedUpper && s.GreenLower == s.GreenUpper && s.BlueLower == s.BlueUpper;
        s.ColourRange = allBars ? 0 : 1;
        SetDurationsFromSteps(s);
        scenes.append(s);
    }
    return scenes;
}

bool isWholeLine(const QString &line)
{
    if (line.size() != settingsfile::LineLength)
        return false;
    for (QChar c : line) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F') || (u >= u'a' && u <= u'f')))
            return false;
    }
    return true;
}

QString identityOf(const QStringList &lines)
{
    QString identity;
    for (int i = 0; i < settingsfile::IdentityLines; ++i)
        identity += lines.value(i).mid(4, 2);
    return identity;
}

} // namespace

QString SettingsFileIdentity(const QByteArray &bytes)
{
    return identityOf(decodeFileLines(bytes));
}

ReadResult<SettingsFileContent> ParseSettingsFile(const QByteArray &bytes, const QString &fileName,
                                                  const DeviceCatalog &devices)
{
    ReadResult<SettingsFileContent> result;
    auto problem = [&](int line, const QString &text, QString TCaptions::*message,
                       const QStringList &args = {}) {
        appendProblem(result.problems, fileProblem(fileName, line, text, message, args));
    };

    const QStringList lines = decodeFileLines(bytes);
    // Our writer ends every line with CR LF: a CR anywhere else is damage.
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines.at(i).contains(QLatin1Char('\r')))
            problem(int(i) + 1, lines.at(i), &TCaptions::ProblemStrayCarriageReturn);

    SettingsFileContent content;
    content.Identity = identityOf(lines);
    const DeviceCatalog::Entry *entry = devices.findByIdentity(content.Identity);
    if (!entry) {
        appendProblem(result.problems, unknownDeviceProblem(devices, fileName, 1, lines.value(0),
                                                            &TCaptions::ProblemNotCompatible,
                                                            {excerpt(content.Identity, 24)}));
        return result;
    }
    // A last line without its end is whole only when it is a complete line of the format;
    // anything shorter is a file cut short, whatever the line would have been.
    if (!bytes.isEmpty() && !bytes.endsWith('\n') && !isWholeLine(lines.constLast()))
        problem(int(lines.size()), lines.constLast(), &TCaptions::ProblemSettingsLastLineCut);
    auto profile = profileForWork(*entry, fileName, 1, lines.value(0));
    if (auto *p = std::get_if<FileProblem>(&profile)) {
        result.problems.append(*p);
        return result;
    }
    content.DeviceName = entry->Name;
    content.Profile = std::get<tDevices>(profile);
    const tDevices &d = content.Profile;

    // The import reads each setting at its first address, the texts put together as they stand.
    std::array<QString, SettingLines.size()> settingAddresses;
    for (size_t i = 0; i < SettingLines.size(); ++i) {
        const SettingAddress &first = SettingLines[i].Addresses[0];
        settingAddresses[i] = d.*first.High + d.*first.Low;
    }
    // A block's lines are told by the first character of its HH text; an empty one finds none.
    std::array<QString, Work::SequenceCount> blockFirst;
    for (size_t k = 0; k < blockFirst.size(); ++k)
        blockFirst[k] = (d.*SequenceBlocks[k].High).left(1);

    // One collection for all sequences, as the blocks are found by their lines alone.
    std::vector<Collected> collection;
    // The sequence whose lines the collection holds: the lines of another one joining it means
    // the end marker between them was lost.
    int collecting = -1;
    bool runOn = false;
    const auto noHex = &TCaptions::ProblemDataByteNoHex;
    std::array<bool, SettingLines.size()> settingSeen{};
    std::array<bool, Work::SequenceCount> blockSeen{};

    for (qsizetype i = settingsfile::IdentityLines; i < lines.size(); ++i) {
        const QString &text = lines.at(i);
        const int lineNo = int(i) + 1;
        const QStringView address = QStringView(text).left(4);
        for (size_t s = 0; s < SettingLines.size(); ++s) {
            if (address != settingAddresses[s])
                continue;
            const auto value = dataByte(text);
            if (!value) {
                problem(lineNo, text, noHex);
                continue;
            }
            content.Items.push_back({&SettingLines[s], lineNo, *value, 0, {}});
            settingSeen[s] = true;
        }
        // Scene lines are told by the last digit of their tag (SceneTag, 03) and the end marker
        // by its data as the writer spells it, upper case: the import has always compared text.
        if (text.isEmpty() || !text.endsWith(QLatin1Char('3')))
            continue;
        const bool endMarker = text.mid(4, 2) == QLatin1String("FF");
        for (int k = 0; k < Work::SequenceCount; ++k) {
            if (blockFirst[size_t(k)].isEmpty() || text.at(0) != blockFirst[size_t(k)].at(0))
                continue;
            if (!endMarker) {
                if (collecting >= 0 && blockFirst[size_t(collecting)] != blockFirst[size_t(k)] &&
                    !runOn) {
                    problem(
                        lineNo, text, &TCaptions::ProblemBlockRunsIntoNext,
                        {QString::number(collecting + 1), text.left(4), QString::number(k + 1)});
                    runOn = true;
                }
                if (collection.empty())
                    collecting = k;
                collection.push_back({lineNo, text});
                continue;
            }
            collecting = -1;
            if (runOn) {
                // Said once at the line where it happened; the lines it mixed give no block.
                runOn = false;
                blockSeen[size_t(k)] = true;
                collection.clear();
                continue;
            }
            blockSeen[size_t(k)] = true;
            // An end marker alone (or after one line) hands nothing over.
            if (collection.size() < 2) {
                if (collection.size() == 1) {
                    problem(lineNo, text, &TCaptions::ProblemBlockOneLine,
                            {QString::number(k + 1)});
                    collection.clear();
                }
                continue;
            }
            const auto count = qsizetype(collection.size());
            bool good = true;
            const auto sceneLines = qsizetype(settingsfile::BlockFields.size());
            if (count % sceneLines != 0) {
                problem(lineNo, text, &TCaptions::ProblemBlockLines,
                        {QString::number(k + 1), QString::number(count)});
                good = false;
            } else if (count / sceneLines > TSceneList::MaxScenes) {
                problem(lineNo, text, &TCaptions::ProblemBlockScenes,
                        {QString::number(k + 1), QString::number(count / sceneLines),
                         QString::number(TSceneList::MaxScenes)});
                good = false;
            }
            std::vector<int32_t> values;
            values.reserve(collection.size());
            for (const Collected &c : collection) {
                const auto value = dataByte(c.Text);
                if (!value) {
                    problem(c.Line, c.Text, noHex);
                    good = false;
                    continue;
                }
                // Only an end marker (FF in upper case) carries 255; as a scene value no
                // control could show it and no export could write it back.
                if (*value == 255) {
                    problem(c.Line, c.Text, &TCaptions::ProblemReadSceneValue255);
                    good = false;
                    continue;
                }
                values.push_back(*value);
            }
            if (good)
                content.Items.push_back({nullptr, lineNo, 0, k, decodeBlock(values)});
            collection.clear();
        }
    }
    if (!collection.empty() && !runOn)
        problem(collection.front().Line, collection.front().Text,
                &TCaptions::ProblemBlockNotClosed);

    const bool rgb = content.Profile.RGB == 1;
    for (size_t s = 0; s < SettingLines.size(); ++s) {
        const SettingLine &line = SettingLines[s];
        if (!settingSeen[s] && (rgb || line.Kind != SettingKind::Assignment))
            content.Missing << CaptionPart{&TCaptions::NoticeSettingLine,
                                           {QLatin1String(line.Name)}};
    }
    for (int k = 0; rgb && k < Work::SequenceCount; ++k)
        if (!blockSeen[size_t(k)])
            content.Missing << CaptionPart{&TCaptions::NoticeSequenceBlock,
                                           {QString::number(k + 1)}};

    if (result.problems.isEmpty())
        result.value = std::move(content);
    return result;
}

Work SettingsFileAsWritten(const SettingsFileContent &content)
{
    Work work = NewWork(content.Profile);
    for (const SettingsFileContent::Item &item : content.Items) {
        if (item.Setting)
            PutSetting(work, *item.Setting, item.Value);
        else
            work.Sequences[size_t(item.Index)].ReplaceScenes(item.Scenes);
    }
    return work;
}

Work ApplySettingsFile(const SettingsFileContent &content)
{
    Work work = SettingsFileAsWritten(content);
    // The reduction mode shows once every line has been read.
    TWorkView view = NewWorkView(content.Profile);
    ShowFeatureWord(work, view, uint8_t(work.Basic.FeatureWord));
    return work;
}

ReadResult<Work> SettingsFileWork(const ReadResult<SettingsFileContent> &parsed,
                                  const QString &fileName)
{
    ReadResult<Work> result;
    result.problems = parsed.problems;
    if (!parsed.ok())
        return result;
    result.value = ApplySettingsFile(*parsed.value);
    if (const QList<CaptionPart> &missing = parsed.value->Missing; !missing.isEmpty()) {
        FileProblem notice{fileName, 0, {}, {}, &TCaptions::NoticeFileLacks};
        notice.parts = missing;
        result.notices.append(notice.inEnglish());
    }
    return result;
}

ReadResult<Work> ReadSettingsFile(const QByteArray &bytes, const QString &fileName,
                                  const DeviceCatalog &devices)
{
    return SettingsFileWork(ParseSettingsFile(bytes, fileName, devices), fileName);
}

ReadResult<Work> ReadSettingsFile(QIODevice &in, const QString &fileName,
                                  const DeviceCatalog &devices)
{
    return readFromDevice<Work>(in, fileName, [&](const QByteArray &bytes) {
        return ReadSettingsFile(bytes, fileName, devices);
    });
}

ReadResult<Work> ReadSettingsFile(const QString &path, const DeviceCatalog &devices)
{
    QFile file(path);
    return ReadSettingsFile(file, path, devices);
}
