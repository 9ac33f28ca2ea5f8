#include "core/files/SettingsFile.h"

#include "core/io/TextCodec.h"
#include "core/io/SaveFile.h"
#include "core/sequences/TimeScale.h"

#include <QFile>

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

void appendHexByte(QByteArray &out, int value)
{
    out.append(HexDigits[(value >> 4) & 0xF]);
    out.append(HexDigits[value & 0xF]);
}

QString hex4(int address)
{
    return QStringLiteral("%1").arg(address & 0xFFFF, 4, 16, QLatin1Char('0')).toUpper();
}

// The characters of a setting line's address: the first two of the HH and of the LL text.
QString settingAddress(const QString &hh, const QString &ll)
{
    return hh.left(2) + ll.left(2);
}

// The ten values of a scene in the order of its block lines.
std::array<int32_t, 10> blockValues(const TScene &s)
{
    return {s.White,      s.WhiteAux,  s.RedLower,  s.RedUpper, s.GreenLower,
            s.GreenUpper, s.BlueLower, s.BlueUpper, s.FadeStep, s.HoldStep};
}

constexpr std::array<const char *, 10> BlockFieldNames{
    "White",      "WhiteAux",  "RedLower",  "RedUpper", "GreenLower",
    "GreenUpper", "BlueLower", "BlueUpper", "FadeStep", "HoldStep"};

struct Block
{
    int Start = 0;  // 16-bit start address
    int Length = 0; // 10·N + 1 addresses
    bool Valid = false;

    int last() const { return (Start + Length - 1) & 0xFFFF; }
    bool contains(int address) const { return Valid && ((address - Start) & 0xFFFF) < Length; }
};

// An address the file writes besides the blocks, with what names it in a message.
struct NamedAddress
{
    QString TCaptions::*Overlap; // the message when a block covers it
    QStringList Name;            // the message's arguments after the block's
    QString Text;
};

QString blockRange(const Block &b)
{
    return hex4(b.Start) + QStringLiteral("\u2013") + hex4(b.last());
}

// A 4-character address text as the block addresses are written, or -1 when it is none.
int addressValue(const QString &text)
{
    if (text.size() != 4)
        return -1;
    const auto v = convertHex(text);
    return v ? int(*v) : -1;
}

} // namespace

SettingsExport BuildSettingsFile(const Work &work, const tDevices &profile)
{
    SettingsExport result;
    auto refuse = [&](QString TCaptions::*message, const QStringList &args) {
        result.Errors.append(fileProblem({}, 0, {}, message, args));
    };
    auto warn = [&](QString TCaptions::*message, const QStringList &args) {
        result.Warnings.append(fileProblem({}, 0, {}, message, args));
    };
    auto number = [](int v) { return QString::number(v); };

    const TBasicSettings &b = work.Settings();
    const bool rgb = profile.RGB == 1;
    int32_t featureWord = b.FeatureWord;

    struct Setting
    {
        const char *Name;
        const char *AddressKey;
        QString Address;
        int32_t Value;
    };
    const std::array<Setting, 11> settings{{
        {"PONLevel", "PON_Level_W1_Addr",
         settingAddress(profile.PON_Level_W1_Addr_HH, profile.PON_Level_W1_Addr_LL), b.PONLevel},
        {"PONLevel", "PON_Level_W2_Addr",
         settingAddress(profile.PON_Level_W2_Addr_HH, profile.PON_Level_W2_Addr_LL), b.PONLevel},
        {"RedLevel1", "Red_Level1_W1_Addr",
         settingAddress(profile.Red_Level1_W1_Addr_HH, profile.Red_Level1_W1_Addr_LL), b.RedLevel1},
        {"RedLevel1", "Red_Level1_W2_Addr",
         settingAddress(profile.Red_Level1_W2_Addr_HH, profile.Red_Level1_W2_Addr_LL), b.RedLevel1},
        {"RedLevel2", "Red_Level2_W1_Addr",
         settingAddress(profile.Red_Level2_W1_Addr_HH, profile.Red_Level2_W1_Addr_LL), b.RedLevel2},
        {"RedLevel2", "Red_Level2_W2_Addr",
         settingAddress(profile.Red_Level2_W2_Addr_HH, profile.Red_Level2_W2_Addr_LL), b.RedLevel2},
        {"FeatureWord", "Feature_Word_Addr",
         settingAddress(profile.Feature_Word_Addr_HH, profile.Feature_Word_Addr_LL), featureWord},
        {"TimeA", "TimeA_Addr", settingAddress(profile.TimeA_Addr_HH, profile.TimeA_Addr_LL),
         b.TimeA},
        {"TimeB", "TimeB_Addr", settingAddress(profile.TimeB_Addr_HH, profile.TimeB_Addr_LL),
         b.TimeB},
        {"TimeC", "TimeC_Addr", settingAddress(profile.TimeC_Addr_HH, profile.TimeC_Addr_LL),
         b.TimeC},
        {"TimeD", "TimeD_Addr", settingAddress(profile.TimeD_Addr_HH, profile.TimeD_Addr_LL),
         b.TimeD},
    }};

    // Values the line format cannot hold.
    if (profile.FW < 0 || profile.FW > 255)
        refuse(&TCaptions::ProblemFirmwareRange, {number(profile.FW)});
    for (size_t i = 0; i < settings.size(); i += (i < 6 ? 2 : 1)) {
        const Setting &s = settings[i];
        if (s.Value < 0 || s.Value > 255)
            refuse(&TCaptions::ProblemSettingRange,
                   {QLatin1String(s.Name).toString(), number(s.Value)});
    }
    if (profile.FluxConst == 1)
        featureWord |= 0x40;

    std::array<Block, Work::SequenceCount> blocks;
    if (rgb) {
        for (int k = 0; k < Work::SequenceCount; ++k) {
            const TSceneList &list = work.Sequences[size_t(k)];
            for (int n = 1; n <= list.Count(); ++n) {
                const auto values = blockValues(list.Scene(n));
                for (size_t f = 0; f < values.size(); ++f) {
                    const int32_t v = values[f];
                    if (v >= 0 && v <= 254)
                        continue;
                    refuse(v == 255 ? &TCaptions::ProblemSceneValue255
                                    : &TCaptions::ProblemSceneValueRange,
                           {number(k + 1), number(n), QLatin1String(BlockFieldNames[f]).toString(),
                            number(v)});
                }
            }
        }

        // Start addresses and the room each block takes.
        const std::array<std::pair<const QString *, const QString *>, 3> starts{{
            {&profile.extMem1_Addr_HH, &profile.extMem1_Addr_LL},
            {&profile.extMem2_Addr_HH, &profile.extMem2_Addr_LL},
            {&profile.extMem3_Addr_HH, &profile.extMem3_Addr_LL},
        }};
        for (int k = 0; k < Work::SequenceCount; ++k) {
            const QString &hh = *starts[size_t(k)].first;
            const QString &ll = *starts[size_t(k)].second;
            const auto h = convertHex(hh);
            const auto l = convertHex(ll);
            if (!h || !l) {
                refuse(&TCaptions::ProblemStartAddress, {number(k + 1), hh, ll});
                continue;
            }
            Block &bl = blocks[size_t(k)];
            bl.Start = ((*h & 0xFF) << 8) | (*l & 0xFF);
            bl.Length = 10 * work.Sequences[size_t(k)].Count() + 1;
            bl.Valid = true;
            const QChar digit = QLatin1Char(HexDigits[bl.Start >> 12]);
            if ((bl.last() >> 12) != (bl.Start >> 12))
                warn(&TCaptions::ProblemBlockCrossesDigit,
                     {number(k + 1), hex4(bl.Start), hex4(bl.last()), digit});
            // The import finds a block by the first character of the HH text as it stands.
            if (hh.isEmpty() || hh.at(0) != digit)
                warn(&TCaptions::ProblemStartDigit, {number(k + 1), hh, digit});
        }

        // Blocks against each other.
        for (int i = 0; i < Work::SequenceCount; ++i) {
            for (int j = i + 1; j < Work::SequenceCount; ++j) {
                const Block &a = blocks[size_t(i)];
                const Block &c = blocks[size_t(j)];
                if (!a.Valid || !c.Valid)
                    continue;
                for (int d = 0; d < a.Length; ++d) {
                    const int address = (a.Start + d) & 0xFFFF;
                    if (c.contains(address)) {
                        refuse(&TCaptions::ProblemBlocksOverlap,
                               {number(i + 1), blockRange(a), number(j + 1), blockRange(c),
                                hex4(address)});
                        break;
                    }
                }
                if ((a.Start >> 12) == (c.Start >> 12))
                    warn(&TCaptions::ProblemBlocksSameDigit,
                         {number(i + 1), number(j + 1),
                          QString(QLatin1Char(HexDigits[a.Start >> 12]))});
            }
        }

        // Blocks against every other address the file writes.
        std::vector<NamedAddress> named;
        for (size_t i = 0; i < 6; ++i)
            named.push_back(
                {&TCaptions::ProblemBlockOverlapsGtin, {number(int(i) + 1)}, profile.GTIN_ADDR[i]});
        named.push_back({&TCaptions::ProblemBlockOverlapsFirmware,
                         {},
                         settingAddress(profile.FW_addr_HH, profile.FW_addr_LL)});
        for (const Setting &s : settings)
            named.push_back(
                {&TCaptions::ProblemBlockOverlapsSetting,
                 {QLatin1String(s.Name).toString(), QLatin1String(s.AddressKey).toString()},
                 s.Address});
        named.push_back({&TCaptions::ProblemBlockOverlapsSetting,
                         {QStringLiteral("Assignment"), QStringLiteral("Assignment_Addr")},
                         settingAddress(profile.Assignment_Addr_HH, profile.Assignment_Addr_LL)});
        for (const NamedAddress &n : named) {
            const int address = addressValue(n.Text);
            if (address < 0)
                continue;
            for (int k = 0; k < Work::SequenceCount; ++k) {
                const Block &bl = blocks[size_t(k)];
                if (bl.contains(address))
                    refuse(n.Overlap, QStringList{number(k + 1), blockRange(bl)} + n.Name +
                                          QStringList{hex4(address)});
            }
        }
    }

    if (!result.Errors.isEmpty())
        return result;

    QByteArray &out = result.Bytes;
    int sceneTotal = 0;
    for (const TSceneList &list : work.Sequences)
        sceneTotal += list.Count();
    out.reserve(10 * (19 + (rgb ? 3 + 10 * sceneTotal : 0)));

    // The fixed lines copy configuration texts as they stand: put them together as text and
    // encode them once.
    QString head;
    auto hexText = [](int value) {
        return QString(QLatin1Char(HexDigits[(value >> 4) & 0xF])) +
               QLatin1Char(HexDigits[value & 0xF]);
    };
    const QString lineEnd = QStringLiteral("\r\n");
    for (size_t i = 0; i < 6; ++i)
        head += profile.GTIN_ADDR[i] + profile.GTIN[i] + QStringLiteral("FF") + lineEnd;
    head += settingAddress(profile.FW_addr_HH, profile.FW_addr_LL) + hexText(profile.FW) +
            QStringLiteral("FE") + lineEnd;
    for (const Setting &s : settings)
        head += s.Address +
                hexText(s.Name == std::string_view("FeatureWord") ? featureWord : s.Value) +
                QStringLiteral("02") + lineEnd;
    if (rgb)
        head += settingAddress(profile.Assignment_Addr_HH, profile.Assignment_Addr_LL) +
                hexText(work.Assignment()) + QStringLiteral("02") + lineEnd;
    out += textcodec::toWindows1252(head);
    if (!rgb)
        return result;

    for (int k = 0; k < Work::SequenceCount; ++k) {
        const TSceneList &list = work.Sequences[size_t(k)];
        int address = blocks[size_t(k)].Start;
        auto line = [&](int value) {
            appendHexByte(out, address >> 8);
            appendHexByte(out, address & 0xFF);
            appendHexByte(out, value);
            out += "03\r\n";
            address = (address + 1) & 0xFFFF;
        };
        for (int n = 1; n <= list.Count(); ++n) {
            auto values = blockValues(list.Scene(n));
            if (values[9] == 0)
                values[9] = 1;
            for (int32_t v : values)
                line(v);
        }
        appendHexByte(out, address >> 8);
        appendHexByte(out, address & 0xFF);
        out += "FF03\r\n";
    }
    return result;
}

void SettleExportedHoldSteps(Work &work)
{
    for (TSceneList &list : work.Sequences)
        for (int n = 1; n <= list.Count(); ++n)
            if (list.Scene(n).HoldStep == 0)
                list.Scene(n).HoldStep = 1;
}

QList<FileProblem> WriteSettingsFile(const QString &path, Work &work, const tDevices &profile)
{
    SettingsExport exported = BuildSettingsFile(work, profile);
    if (!exported.ok()) {
        for (FileProblem &p : exported.Errors)
            p.file = path;
        return exported.Errors;
    }
    if (auto problem = saveFileAtomically(path, exported.Bytes))
        return {*problem};
    SettleExportedHoldSteps(work);
    return {};
}

// ---- reading

namespace {

// How a notice names a block the file lacks.
QString blockName(int k)
{
    return QStringLiteral("the block of sequence %1").arg(k + 1);
}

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

// Turns a closed block into scenes: ten lines per scene in the order the export writes them.
// The caller has checked the count.
QList<TScene> decodeBlock(const std::vector<int32_t> &values)
{
    QList<TScene> scenes;
    scenes.reserve(qsizetype(values.size() / 10));
    for (size_t g = 0; g + 10 <= values.size(); g += 10) {
        TScene s;
        s.White = values[g];
        s.WhiteAux = values[g + 1];
        s.RedLower = values[g + 2];
        s.RedUpper = values[g + 3];
        s.GreenLower = values[g + 4];
        s.GreenUpper = values[g + 5];
        s.BlueLower = values[g + 6];
        s.BlueUpper = values[g + 7];
        s.FadeStep = values[g + 8];
        s.HoldStep = values[g + 9];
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
    if (line.size() != 8)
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
    for (int i = 0; i < 6; ++i)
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

    for (qsizetype i = 6; i < lines.size(); ++i) {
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
            if (count % 10 != 0) {
                problem(lineNo, text, &TCaptions::ProblemBlockLines,
                        {QString::number(k + 1), QString::number(count)});
                good = false;
            } else if (count / 10 > TSceneList::MaxScenes) {
                problem(lineNo, text, &TCaptions::ProblemBlockScenes,
                        {QString::number(k + 1), QString::number(count / 10),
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
            content.Missing << QStringLiteral("the %1 line").arg(QLatin1String(SettingNames[i]));
    for (int k = 0; rgb && k < 3; ++k)
        if (!blockSeen[size_t(k)])
            content.Missing << blockName(k);

    if (result.problems.isEmpty())
        result.value = std::move(content);
    return result;
}

Work ApplySettingsFile(const SettingsFileContent &content)
{
    Work work = NewWork(content.Profile);
    for (const SettingsFileContent::Item &item : content.Items) {
        switch (item.What) {
        case Kind::PONLevel:
            work.Basic.PutLevel(TLevel::PON, item.Value);
            break;
        case Kind::RedLevel1:
            work.Basic.PutLevel(TLevel::RedLevel1, item.Value);
            break;
        case Kind::RedLevel2:
            work.Basic.PutLevel(TLevel::RedLevel2, item.Value);
            break;
        case Kind::TimeA:
        case Kind::TimeB:
        case Kind::TimeC:
        case Kind::TimeD:
            work.Basic.EnableTimeControls(true);
            work.Basic.PutTime(int(item.What) - int(Kind::TimeA), item.Value);
            work.Basic.EnableTimeControls(false);
            break;
        case Kind::FeatureWord:
            // Shown only at the end, once every line has been read.
            work.Basic.Settings.FeatureWord = item.Value;
            break;
        case Kind::Assignment:
            // A repeated Assignment line replaces the earlier one as a whole.
            work.Assign.ApplyAssignment(TAssignmentState::ResetAll, u"Off");
            work.Assign.ApplyAssignmentByte(uint8_t(item.Value));
            break;
        case Kind::Sequence:
            work.Sequences[size_t(item.Index)].ReplaceScenes(item.Scenes);
            break;
        }
    }
    work.Basic.ShowFeatureWord(uint8_t(work.Basic.Settings.FeatureWord), work.Assign);
    return work;
}

ReadResult<Work> ReadSettingsFile(const QByteArray &bytes, const QString &fileName,
                                  const DeviceCatalog &devices)
{
    ReadResult<Work> result;
    auto parsed = ParseSettingsFile(bytes, fileName, devices);
    result.problems = parsed.problems;
    if (!parsed.ok())
        return result;
    result.value = ApplySettingsFile(*parsed.value);
    if (const QStringList &missing = parsed.value->Missing; !missing.isEmpty())
        result.notices.append(
            {fileName,
             0,
             {},
             QStringLiteral("the file lacks what an export always writes: %1; the import keeps "
                            "the values New gives them")
                 .arg(missing.join(QStringLiteral(", ")))});
    return result;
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
