#include "core/files/SettingsFileWriter.h"

#include "core/config/Configuration.h"
#include "core/config/SequenceBlocks.h"
#include "core/config/SettingLines.h"
#include "core/files/SettingsFileFormat.h"
#include "core/io/TextCodec.h"

#include <optional>

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

// The tag and the line end of every line of a sequence block.
constexpr char BlockLineEnd[] = {HexDigits[settingsfile::SceneTag >> 4],
                                 HexDigits[settingsfile::SceneTag & 0xF], '\r', '\n', '\0'};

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

struct Block
{
    int Start = 0;  // 16-bit start address
    int Length = 0; // 10·N + 1 addresses: N scenes and the end marker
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

// The setting lines in the order the file has always had them: kind by kind, each kind's rows
// in table order.
template <typename F> void forEachSettingInFileOrder(F &&f)
{
    for (const SettingKind kind :
         {SettingKind::Level, SettingKind::FeatureWord, SettingKind::Time, SettingKind::Assignment})
        for (const SettingLine &line : SettingLines)
            if (line.Kind == kind)
                f(line);
}

// A sequence's 16-bit start address: the low eight bits of each text read as hex, or nothing
// when either is no hex number.
std::optional<int> blockStart(const tDevices &profile, const SequenceBlock &block)
{
    const auto h = convertHex(profile.*block.High);
    const auto l = convertHex(profile.*block.Low);
    if (!h || !l)
        return std::nullopt;
    return ((*h & 0xFF) << 8) | (*l & 0xFF);
}

} // namespace

int32_t ExportedSettingValue(const SettingLine &line, const Work &work, const tDevices &profile)
{
    const int32_t value = SettingValue(line, work.Settings(), work.Assignment());
    return line.Kind == SettingKind::FeatureWord && profile.FluxConst == 1 ? value | 0x40 : value;
}

int32_t ExportedSceneValue(const TScene &scene, std::size_t field)
{
    const int32_t value = scene.*SceneFields[field].Member;
    return SceneFields[field].Member == &TScene::HoldStep && value == 0 ? 1 : value;
}

bool ExportsSequences(const tDevices &profile)
{
    return profile.RGB == 1;
}

SettingsExport CheckSettingsExport(const Work &work, const tDevices &profile)
{
    SettingsExport result;
    auto refuse = [&](QString TCaptions::*message, const QStringList &args) {
        result.Errors.append(fileProblem({}, 0, {}, message, args));
    };
    auto warn = [&](QString TCaptions::*message, const QStringList &args) {
        result.Warnings.append(fileProblem({}, 0, {}, message, args));
    };
    auto number = [](int v) { return QString::number(v); };
    result.Blocks = ExportsSequences(profile);

    // Values the line format cannot hold.
    if (profile.FW < 0 || profile.FW > 255)
        refuse(&TCaptions::ProblemFirmwareRange, {number(profile.FW)});
    forEachSettingInFileOrder([&](const SettingLine &line) {
        const int32_t v = SettingValue(line, work.Settings(), work.Assignment());
        if (v < 0 || v > 255)
            refuse(&TCaptions::ProblemSettingRange,
                   {QLatin1String(line.Name).toString(), number(v)});
    });
    if (!ExportsSequences(profile))
        return result;

    for (int k = 0; k < Work::SequenceCount; ++k) {
        const TSceneList &list = work.Sequences[size_t(k)];
        for (int n = 1; n <= list.Count(); ++n) {
            const TScene &scene = list.Scene(n);
            for (const std::size_t f : settingsfile::BlockFields) {
                const int32_t v = scene.*SceneFields[f].Member;
                if (v >= 0 && v <= 254)
                    continue;
                refuse(v == 255 ? &TCaptions::ProblemSceneValue255
                                : &TCaptions::ProblemSceneValueRange,
                       {number(k + 1), number(n), QLatin1String(SceneFields[f].Name).toString(),
                        number(v)});
            }
        }
    }

    // Start addresses and the room each block takes.
    std::array<Block, Work::SequenceCount> blocks;
    for (int k = 0; k < Work::SequenceCount; ++k) {
        const SequenceBlock &row = SequenceBlocks[size_t(k)];
        const QString &hh = profile.*row.High;
        const QString &ll = profile.*row.Low;
        const auto start = blockStart(profile, row);
        if (!start) {
            refuse(&TCaptions::ProblemStartAddress, {number(k + 1), hh, ll});
            continue;
        }
        Block &bl = blocks[size_t(k)];
        bl.Start = *start;
        bl.Length = int(settingsfile::BlockFields.size()) * work.Sequences[size_t(k)].Count() + 1;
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
                warn(
                    &TCaptions::ProblemBlocksSameDigit,
                    {number(i + 1), number(j + 1), QString(QLatin1Char(HexDigits[a.Start >> 12]))});
        }
    }

    // Blocks against every other address the file writes.
    std::vector<NamedAddress> named;
    for (size_t i = 0; i < settingsfile::IdentityLines; ++i)
        named.push_back(
            {&TCaptions::ProblemBlockOverlapsGtin, {number(int(i) + 1)}, profile.GTIN_ADDR[i]});
    named.push_back({&TCaptions::ProblemBlockOverlapsFirmware,
                     {},
                     settingAddress(profile.FW_addr_HH, profile.FW_addr_LL)});
    forEachSettingInFileOrder([&](const SettingLine &line) {
        for (const SettingAddress &a : line.Addresses)
            if (a.Key)
                named.push_back(
                    {&TCaptions::ProblemBlockOverlapsSetting,
                     {QLatin1String(line.Name).toString(), QLatin1String(a.Key).toString()},
                     settingAddress(profile.*a.High, profile.*a.Low)});
    });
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

    // The way out of a block that runs into another address: how many scenes fit before it.
    for (int k = 0; k < Work::SequenceCount; ++k) {
        const Block &bl = blocks[size_t(k)];
        int room = bl.Length;
        auto obstacle = [&](int address) {
            const int offset = (address - bl.Start) & 0xFFFF;
            if (address >= 0 && offset > 0 && bl.contains(address))
                room = std::min(room, offset);
        };
        for (int j = 0; j < Work::SequenceCount; ++j)
            if (j != k && blocks[size_t(j)].Valid)
                obstacle(blocks[size_t(j)].Start);
        for (const NamedAddress &n : named)
            obstacle(addressValue(n.Text));
        // N scenes and the end marker take 10·N + 1 addresses.
        if (room < bl.Length)
            refuse(&TCaptions::ProblemExportWayOut,
                   {number(k + 1), number((room - 1) / int(settingsfile::BlockFields.size())),
                    hex4((bl.Start + room) & 0xFFFF)});
    }
    return result;
}

QByteArray EncodeSettingsFile(const Work &work, const tDevices &profile)
{
    const bool rgb = ExportsSequences(profile);
    QByteArray out;
    int sceneTotal = 0;
    for (const TSceneList &list : work.Sequences)
        sceneTotal += list.Count();
    // The fixed lines, and for each block its scenes' lines and the end marker.
    int fixedLines = settingsfile::IdentityLines + 1;
    for (const SettingLine &line : SettingLines)
        for (const SettingAddress &a : line.Addresses)
            fixedLines += a.Key ? 1 : 0;
    const int blockLines =
        rgb ? Work::SequenceCount + int(settingsfile::BlockFields.size()) * sceneTotal : 0;
    out.reserve(qsizetype(settingsfile::LineLength + 2) * (fixedLines + blockLines));

    // The fixed lines copy configuration texts as they stand: put them together as text and
    // encode them once.
    QString head;
    auto hexText = [](int value) {
        return QString(QLatin1Char(HexDigits[(value >> 4) & 0xF])) +
               QLatin1Char(HexDigits[value & 0xF]);
    };
    const QString lineEnd = QStringLiteral("\r\n");
    const QString gtinTag = hexText(settingsfile::GtinTag);
    const QString settingTag = hexText(settingsfile::SettingTag);
    for (size_t i = 0; i < settingsfile::IdentityLines; ++i)
        head += profile.GTIN_ADDR[i] + profile.GTIN[i] + gtinTag + lineEnd;
    head += settingAddress(profile.FW_addr_HH, profile.FW_addr_LL) + hexText(profile.FW) +
            hexText(settingsfile::FirmwareTag) + lineEnd;
    forEachSettingInFileOrder([&](const SettingLine &line) {
        // The Assignment byte belongs to the colour sequences.
        if (line.Kind == SettingKind::Assignment && !rgb)
            return;
        const int32_t value = ExportedSettingValue(line, work, profile);
        for (const SettingAddress &a : line.Addresses)
            if (a.Key)
                head += settingAddress(profile.*a.High, profile.*a.Low) + hexText(value) +
                        settingTag + lineEnd;
    });
    out += textcodec::toWindows1252(head);
    if (!rgb)
        return out;

    for (int k = 0; k < Work::SequenceCount; ++k) {
        const TSceneList &list = work.Sequences[size_t(k)];
        int address = blockStart(profile, SequenceBlocks[size_t(k)]).value_or(0);
        auto line = [&](int value) {
            appendHexByte(out, address >> 8);
            appendHexByte(out, address & 0xFF);
            appendHexByte(out, value);
            out += BlockLineEnd;
            address = (address + 1) & 0xFFFF;
        };
        for (int n = 1; n <= list.Count(); ++n) {
            const TScene &scene = list.Scene(n);
            for (const std::size_t f : settingsfile::BlockFields)
                line(ExportedSceneValue(scene, f));
        }
        line(settingsfile::EndMarker);
    }
    return out;
}

SettingsExport BuildSettingsFile(const Work &work, const tDevices &profile)
{
    SettingsExport result = CheckSettingsExport(work, profile);
    if (result.ok())
        result.Bytes = EncodeSettingsFile(work, profile);
    return result;
}

void SettleExportedHoldSteps(Work &work, const SettingsExport &exported)
{
    if (!exported.Blocks)
        return;
    for (TSceneList &list : work.Sequences)
        for (int n = 1; n <= list.Count(); ++n)
            if (list.Scene(n).HoldStep == 0)
                list.Scene(n).HoldStep = 1;
}
