#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace captionTable {

// The number of LUMETRY_CAPTION_ITEM rows of an entry: the size of its array.
inline constexpr std::string_view ItemNames[] = {
#define LUMETRY_CAPTION(name, use, english, german)
#define LUMETRY_CAPTION_SAME(name, use, text)
#define LUMETRY_CAPTION_ITEM(name, index, use, english, german) #name,
#include "core/captions/CaptionTable.h"
#undef LUMETRY_CAPTION
#undef LUMETRY_CAPTION_SAME
#undef LUMETRY_CAPTION_ITEM
};

constexpr std::size_t itemCount(std::string_view name)
{
    std::size_t count = 0;
    for (const std::string_view item : ItemNames)
        count += item == name ? 1 : 0;
    return count;
}

} // namespace captionTable

// An entry made of lines is one array, declared by its first line's row. The name is a member's,
// which parentheses would break.
// NOLINTNEXTLINE(bugprone-macro-parentheses)
#define LUMETRY_CAPTION_DECLARE_0(name) std::array<QString, captionTable::itemCount(#name)> name;
#define LUMETRY_CAPTION_DECLARE_1(name)
#define LUMETRY_CAPTION_DECLARE_2(name)
#define LUMETRY_CAPTION_DECLARE_3(name)
#define LUMETRY_CAPTION_DECLARE_4(name)
#define LUMETRY_CAPTION_DECLARE_5(name)
#define LUMETRY_CAPTION_DECLARE_6(name)
#define LUMETRY_CAPTION_DECLARE_7(name)
#define LUMETRY_CAPTION_DECLARE_8(name)
#define LUMETRY_CAPTION_DECLARE_9(name)

// Every user-visible text that depends on the language, one member per entry of
// CaptionTable.h.
struct TCaptions
{
#define LUMETRY_CAPTION(name, use, english, german) QString name;
#define LUMETRY_CAPTION_SAME(name, use, text) QString name;
#define LUMETRY_CAPTION_ITEM(name, index, use, english, german)                                    \
    LUMETRY_CAPTION_DECLARE_##index(name)
#include "core/captions/CaptionTable.h"
#undef LUMETRY_CAPTION
#undef LUMETRY_CAPTION_SAME
#undef LUMETRY_CAPTION_ITEM

    bool operator==(const TCaptions &) const = default;
};

// Where the user meets a text; the manual is checked against the Message and Screen rows.
enum class TCaptionUse
{
    Message,   // a message box or question of the editor, or a problem the tools report
    Screen,    // a menu, tab, control, dialog title or button
    Report,    // text of the commissioning report, seen in the PDF it writes
    Assistive, // a name given to assistive technology only
    Terminal,  // words of what the command-line tool prints as its result or its help
    Manual,    // printed by the manual itself, such as its table of contents' heading
    Unused,    // in the table, but no code shows it
};

// One row of the caption table, for code that walks all texts (the manual, the tests).
struct TCaptionRow
{
    const char *Name; // "FileAccessError", or "WhiteNotice[3]" for a line of an entry
    TCaptionUse Use;
    QStringView English;
    QStringView German;
    bool SameOnPurpose; // the German text is the English one on purpose
    QString &(*Member)(TCaptions &);
    const QString &(*Text)(const TCaptions &);
};

// Every row, in the table's order.
std::span<const TCaptionRow> captionRows();

// "English" (exactly) gives the English texts; every other name the German ones.
bool isEnglish(const QString &language);
TCaptions captionsFor(const QString &language);

// pattern with every %1 … %99 replaced by the argument of that number, in one pass, so an
// argument's own "%2" stays as it is; a number without an argument stays too.
QString fillIn(const QString &pattern, const QStringList &args);

// The user manual's name for a language: the last seven characters are replaced by
// "eng.pdf" or "ger.pdf".
QString userGuideName(const QString &fileName, const QString &language);
