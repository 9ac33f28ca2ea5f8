#include "core/captions/Captions.h"

using namespace Qt::StringLiterals;

namespace {

constexpr TCaptionRow Rows[] = {
#define LUMETRY_CAPTION(name, use, english, german)                                                \
    {#name,                                                                                        \
     TCaptionUse::use,                                                                             \
     english,                                                                                      \
     german,                                                                                       \
     false,                                                                                        \
     [](TCaptions &c) -> QString & { return c.name; },                                             \
     [](const TCaptions &c) -> const QString & { return c.name; }},
#define LUMETRY_CAPTION_SAME(name, use, text)                                                      \
    {#name,                                                                                        \
     TCaptionUse::use,                                                                             \
     text,                                                                                         \
     text,                                                                                         \
     true,                                                                                         \
     [](TCaptions &c) -> QString & { return c.name; },                                             \
     [](const TCaptions &c) -> const QString & { return c.name; }},
#define LUMETRY_CAPTION_ITEM(name, index, use, english, german)                                    \
    {#name "[" #index "]",                                                                         \
     TCaptionUse::use,                                                                             \
     english,                                                                                      \
     german,                                                                                       \
     false,                                                                                        \
     [](TCaptions &c) -> QString & { return c.name[index]; },                                      \
     [](const TCaptions &c) -> const QString & { return c.name[index]; }},
#include "core/captions/CaptionTable.h"
#undef LUMETRY_CAPTION
#undef LUMETRY_CAPTION_SAME
#undef LUMETRY_CAPTION_ITEM
};

// A line numbered past its entry's rows would lie outside the array.
#define LUMETRY_CAPTION(name, use, english, german)
#define LUMETRY_CAPTION_SAME(name, use, text)
// The name is a member's, which parentheses would break.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define LUMETRY_CAPTION_ITEM(name, index, use, english, german)                                    \
    static_assert(index < std::tuple_size_v<decltype(TCaptions::name)>,                            \
                  "the lines of " #name " are numbered from 0 without a gap");
// NOLINTEND(bugprone-macro-parentheses)
#include "core/captions/CaptionTable.h"
#undef LUMETRY_CAPTION
#undef LUMETRY_CAPTION_SAME
#undef LUMETRY_CAPTION_ITEM

TCaptions captionsIn(bool english)
{
    TCaptions c;
    for (const TCaptionRow &row : Rows)
        row.Member(c) = (english ? row.English : row.German).toString();
    return c;
}

} // namespace

std::span<const TCaptionRow> captionRows()
{
    return Rows;
}

bool isEnglish(const QString &language)
{
    return language == u"English";
}

TCaptions captionsFor(const QString &language)
{
    static const TCaptions en = captionsIn(true);
    static const TCaptions de = captionsIn(false);
    return isEnglish(language) ? en : de;
}

QString fillIn(const QString &pattern, const QStringList &args)
{
    QString out;
    out.reserve(pattern.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'%' && i + 1 < pattern.size() && pattern.at(i + 1).isDigit()) {
            qsizetype end = i + 1;
            int number = 0;
            while (end < pattern.size() && end < i + 3 && pattern.at(end).isDigit())
                number = number * 10 + pattern.at(end++).digitValue();
            if (number >= 1 && number <= args.size()) {
                out += args.at(number - 1);
                i = end - 1;
                continue;
            }
        }
        out += c;
    }
    return out;
}

QString userGuideName(const QString &fileName, const QString &language)
{
    QString name = fileName;
    name.chop(7);
    return name + (isEnglish(language) ? u"eng.pdf"_s : u"ger.pdf"_s);
}
