#include "core/files/SettingsFileReader.h"

#include "core/files/SettingsFileFormat.h"
#include "core/io/SaveFile.h"
#include "core/sequences/TimeScale.h"
#include "core/work/WorkView.h"

#include <QFile>

namespace {

using Kind = SettingsFileContent::Kind;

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

    const std::array<std::pair<Kind, QString>, 9> settings{{
        {Kind::PONLevel, d.PON_Level_W1_Addr_HH + d.PON_Level_W1_Addr_LL},
        {Kind::RedLevel1, d.Red_Level1_W1_Addr_HH + d.Red_Level1_W1_Addr_LL},
        {Kind::RedLevel2, d.Red_Level2_W1_Addr_HH + d.Red_Level2_W1_Addr_LL},
        {Kind::TimeA, d.TimeA_Addr_HH + d.TimeA_Addr_LL},
        {Kind::TimeB, d.TimeB_Addr_HH + d.TimeB_Addr_LL},
        {Kind::TimeC, d.TimeC_Addr_HH + d.TimeC_Addr_LL},
        {Kind::TimeD, d.TimeD_Addr_HH + d.TimeD_Addr_LL},
        {Kind::FeatureWord, d.Feature_Word_Addr_HH + d.Feature_Word_Addr_LL},
        {Kind::Assignment, d.Assignment_Addr_HH + d.Assignment_Addr_LL},
    }};
    // An empty HH text finds no block.
    const std::array<QString, 3> blockFirst{d.extMem1_Addr_HH.left(1), d.extMem2_Addr_HH.left(1),
                                            d.extMem3_Addr_HH.left(1)};

    // One collection for all three sequences, as the blocks are found by their lines alone.
    std::vector<Collected> collection;
    const auto noHex = &TCaptions::ProblemDataByteNoHex;
    std::array<bool, 9> settingSeen{};
    std::array<bool, 3> blockSeen{};

    for (qsizetype i = settingsfile::IdentityLines; i < lines.size(); ++i) {
        const QString &text = lines.at(i);
        const int lineNo = int(i) + 1;
        const QStringView address = QStringView(text).left(4);
        for (const auto &[kind, settingAddr] : settings) {
            if (address != settingAddr)
                continue;
            const auto value = dataByte(text);
            if (!value) {
                problem(lineNo, text, noHex);
                continue;
            }
            content.Items.push_back({kind, lineNo, *value, 0, {}});
            settingSeen[size_t(kind)] = true;
        }
        // Scene lines are told by the last digit of their tag (SceneTag, 03) and the end marker
        // by its data as the writer spells it, upper case: the import has always compared text.
        if (text.isEmpty() || !text.endsWith(QLatin1Char('3')))
            continue;
        const bool endMarker = text.mid(4, 2) == QLatin1String("FF");
        for (int k = 0; k < 3; ++k) {
            if (blockFirst[size_t(k)].isEmpty() || text.at(0) != blockFirst[size_t(k)].at(0))
                continue;
            if (!endMarker) {
                collection.push_back({lineNo, text});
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
                content.Items.push_back({Kind::Sequence, lineNo, 0, k, decodeBlock(values)});
            collection.clear();
        }
    }
    if (!collection.empty())
        problem(collection.front().Line, collection.front().Text,
                &TCaptions::ProblemBlockNotClosed);

    static const std::array<const char *, 9> SettingNames{"PONLevel", "RedLevel1",   "RedLevel2",
                                                          "TimeA",    "TimeB",       "TimeC",
                                                          "TimeD",    "FeatureWord", "Assignment"};
    const bool rgb = content.Profile.RGB == 1;
    for (size_t i = 0; i < settingSeen.size(); ++i)
        if (!settingSeen[i] && (rgb || Kind(i) != Kind::Assignment))
            content.Missing << CaptionPart{&TCaptions::NoticeSettingLine,
                                           {QLatin1String(SettingNames[i])}};
    for (int k = 0; rgb && k < 3; ++k)
        if (!blockSeen[size_t(k)])
            content.Missing << CaptionPart{&TCaptions::NoticeSequenceBlock,
                                           {QString::number(k + 1)}};

    if (result.problems.isEmpty())
        result.value = std::move(content);
    return result;
}

Work ApplySettingsFile(const SettingsFileContent &content)
{
    Work work = NewWork(content.Profile);
    TBasicSettings &settings = work.Basic;
    for (const SettingsFileContent::Item &item : content.Items) {
        switch (item.What) {
        case Kind::PONLevel:
            settings.PONLevel = basic::ShownLevel(item.Value);
            break;
        case Kind::RedLevel1:
            settings.RedLevel1 = basic::ShownLevel(item.Value);
            break;
        case Kind::RedLevel2:
            settings.RedLevel2 = basic::ShownLevel(item.Value);
            break;
        case Kind::TimeA:
        case Kind::TimeB:
        case Kind::TimeC:
        case Kind::TimeD:
            basic::TimeField(settings, int(item.What) - int(Kind::TimeA)) =
                basic::ShownTime(item.Value);
            break;
        case Kind::FeatureWord:
            // Shown only at the end, once every line has been read.
            settings.FeatureWord = item.Value;
            break;
        case Kind::Assignment:
            // A repeated Assignment line replaces the earlier one as a whole.
            work.Assign = uint8_t(item.Value);
            break;
        case Kind::Sequence:
            work.Sequences[size_t(item.Index)].ReplaceScenes(item.Scenes);
            break;
        }
    }
    TWorkView view = NewWorkView(content.Profile);
    ShowFeatureWord(work, view, uint8_t(settings.FeatureWord));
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
