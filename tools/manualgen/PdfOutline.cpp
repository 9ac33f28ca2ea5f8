#include "PdfOutline.h"

#include <QHash>
#include <QRegularExpression>
#include <optional>

using namespace Qt::StringLiterals;

namespace manual {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

// The next run of non-blank bytes from pos on, which pos then follows.
QByteArray token(const QByteArray &pdf, qsizetype &pos)
{
    while (pos < pdf.size() && isSpace(pdf.at(pos)))
        ++pos;
    const qsizetype start = pos;
    while (pos < pdf.size() && !isSpace(pdf.at(pos)))
        ++pos;
    return pdf.mid(start, pos - start);
}

// The dictionary that begins at the first "<<" from pos on, with its brackets; empty if none.
QByteArray dictionaryAt(const QByteArray &pdf, qsizetype pos)
{
    const qsizetype start = pdf.indexOf("<<", pos);
    if (start < 0)
        return {};
    int depth = 0;
    for (qsizetype i = start; i + 1 < pdf.size(); ++i) {
        if (pdf.at(i) == '<' && pdf.at(i + 1) == '<') {
            ++depth;
            ++i;
        } else if (pdf.at(i) == '>' && pdf.at(i + 1) == '>') {
            --depth;
            ++i;
            if (depth == 0)
                return pdf.mid(start, i + 1 - start);
        }
    }
    return {};
}

struct Ref
{
    int Number = 0;
    int Generation = 0;
    QByteArray text() const
    {
        return QByteArray::number(Number) + ' ' + QByteArray::number(Generation) + " R";
    }
};

// The reference a dictionary gives for key ("/Root"), if it gives one.
std::optional<Ref> refOf(const QByteArray &dictionary, const char *key)
{
    const QRegularExpression pattern(QRegularExpression::escape(QLatin1String(key)) +
                                     u"\\s+(\\d+)\\s+(\\d+)\\s+R"_s);
    const auto match = pattern.match(QString::fromLatin1(dictionary));
    if (!match.hasMatch())
        return std::nullopt;
    return Ref{match.captured(1).toInt(), match.captured(2).toInt()};
}

class Reader
{
public:
    explicit Reader(const QByteArray &pdf) : m_pdf(pdf) {}

    // Reads the cross-reference sections from the last one back; the newest entry of each
    // object wins. The newest trailer is kept.
    bool readSections(qint64 offset, QString *error)
    {
        for (int sections = 0; sections < 100 && offset >= 0; ++sections) {
            qsizetype pos = qsizetype(offset);
            if (token(m_pdf, pos) != "xref") {
                *error = u"no cross-reference table at byte %1 (a compressed one?)"_s.arg(offset);
                return false;
            }
            for (;;) {
                const qsizetype lineStart = pos;
                const QByteArray first = token(m_pdf, pos);
                if (first == "trailer") {
                    pos = lineStart;
                    break;
                }
                bool ok1 = false, ok2 = false;
                const int start = first.toInt(&ok1);
                const int count = token(m_pdf, pos).toInt(&ok2);
                if (!ok1 || !ok2 || count < 0) {
                    *error = u"a damaged cross-reference table"_s;
                    return false;
                }
                for (int i = 0; i < count; ++i) {
                    const qint64 at = token(m_pdf, pos).toLongLong();
                    token(m_pdf, pos); // generation
                    if (token(m_pdf, pos) == "n" && !m_offsets.contains(start + i))
                        m_offsets.insert(start + i, at);
                }
            }
            const QByteArray trailer = dictionaryAt(m_pdf, pos);
            if (trailer.isEmpty()) {
                *error = u"no trailer"_s;
                return false;
            }
            if (m_trailer.isEmpty())
                m_trailer = trailer;
            static const QRegularExpression prev(u"/Prev\\s+(\\d+)"_s);
            const auto match = prev.match(QString::fromLatin1(trailer));
            offset = match.hasMatch() ? match.captured(1).toLongLong() : -1;
        }
        return true;
    }

    const QByteArray &trailer() const { return m_trailer; }

    // The text of object ref between "obj" and "endobj"; empty when it is not there.
    QByteArray object(const Ref &ref) const
    {
        const auto found = m_offsets.constFind(ref.Number);
        if (found == m_offsets.cend())
            return {};
        qsizetype pos = qsizetype(*found);
        if (token(m_pdf, pos).toInt() != ref.Number ||
            token(m_pdf, pos).toInt() != ref.Generation || token(m_pdf, pos) != "obj")
            return {};
        const qsizetype end = m_pdf.indexOf("endobj", pos);
        return end < 0 ? QByteArray() : m_pdf.mid(pos, end - pos);
    }

private:
    const QByteArray &m_pdf;
    QHash<int, qint64> m_offsets;
    QByteArray m_trailer;
};

struct Page
{
    Ref Object;
    double Top = 842; // the upper edge of the media box, in points
};

// The pages in order, from the page tree under node; inherited media boxes included.
bool collectPages(const Reader &reader, const Ref &node, double inheritedTop, QList<Page> &pages,
                  int depth, QString *error)
{
    const QByteArray body = reader.object(node);
    const QByteArray dictionary = dictionaryAt(body, 0);
    if (dictionary.isEmpty() || depth > 32) {
        *error = u"the page tree's object %1 cannot be read"_s.arg(node.Number);
        return false;
    }
    const QString text = QString::fromLatin1(dictionary);
    static const QRegularExpression box(
        u"/MediaBox\\s*\\[\\s*([-+.\\d]+)\\s+([-+.\\d]+)\\s+([-+.\\d]+)\\s+([-+.\\d]+)\\s*\\]"_s);
    const auto boxMatch = box.match(text);
    const double top = boxMatch.hasMatch() ? boxMatch.captured(4).toDouble() : inheritedTop;
    static const QRegularExpression pagesType(u"/Type\\s*/Pages\\b"_s);
    static const QRegularExpression pageType(u"/Type\\s*/Page\\b"_s);
    if (!pagesType.match(text).hasMatch()) {
        if (!pageType.match(text).hasMatch()) {
            *error = u"object %1 of the page tree is no page"_s.arg(node.Number);
            return false;
        }
        pages.append({node, top});
        return true;
    }
    static const QRegularExpression kids(u"/Kids\\s*\\[([^\\]]*)\\]"_s);
    const auto kidsMatch = kids.match(text);
    if (!kidsMatch.hasMatch()) {
        *error = u"a page tree node without /Kids"_s;
        return false;
    }
    static const QRegularExpression ref(u"(\\d+)\\s+(\\d+)\\s+R"_s);
    for (auto it = ref.globalMatch(kidsMatch.captured(1)); it.hasNext();) {
        const auto kid = it.next();
        if (!collectPages(reader, {kid.captured(1).toInt(), kid.captured(2).toInt()}, top, pages,
                          depth + 1, error))
            return false;
    }
    return true;
}

// A text string as PDF keeps any language: UTF-16BE with its byte order mark, in hex.
QByteArray textString(const QString &text)
{
    QByteArray hex = "<FEFF";
    for (const QChar c : text)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex + '>';
}

QByteArray number(double v)
{
    return QByteArray::number(v, 'f', 2);
}

} // namespace

QByteArray AppendOutline(const QByteArray &pdf, const QList<OutlineEntry> &entries, QString *error)
{
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    if (startxref < 0) {
        *error = u"no startxref"_s;
        return {};
    }
    qsizetype pos = startxref + 9;
    bool ok = false;
    const qint64 previous = token(pdf, pos).toLongLong(&ok);
    if (!ok) {
        *error = u"no offset after startxref"_s;
        return {};
    }
    Reader reader(pdf);
    if (!reader.readSections(previous, error))
        return {};
    const QByteArray &trailer = reader.trailer();
    if (trailer.contains("/Encrypt")) {
        *error = u"the file is encrypted"_s;
        return {};
    }
    const auto root = refOf(trailer, "/Root");
    static const QRegularExpression sizePattern(u"/Size\\s+(\\d+)"_s);
    const auto sizeMatch = sizePattern.match(QString::fromLatin1(trailer));
    if (!root || !sizeMatch.hasMatch()) {
        *error = u"the trailer names no /Root or no /Size"_s;
        return {};
    }
    const QByteArray catalog = dictionaryAt(reader.object(*root), 0);
    const auto pagesRoot = refOf(catalog, "/Pages");
    if (catalog.isEmpty() || !pagesRoot) {
        *error = u"the catalog cannot be read"_s;
        return {};
    }
    if (catalog.contains("/Outlines")) {
        *error = u"the file has an outline already"_s;
        return {};
    }
    QList<Page> pages;
    if (!collectPages(reader, *pagesRoot, 842, pages, 0, error))
        return {};

    // The tree: each entry's parent is the nearest entry before it of a lower level.
    const int count = int(entries.size());
    QList<int> parent(count, -1);
    QList<int> stack;
    for (int i = 0; i < count; ++i) {
        const OutlineEntry &e = entries.at(i);
        if (e.Page < 0 || e.Page >= pages.size()) {
            *error = u"the bookmark «%1» names page %2 of %3"_s.arg(e.Title)
                         .arg(e.Page + 1)
                         .arg(pages.size());
            return {};
        }
        while (!stack.isEmpty() && entries.at(stack.back()).Level >= e.Level)
            stack.removeLast();
        parent[i] = stack.isEmpty() ? -1 : stack.back();
        stack.append(i);
    }
    QList<QList<int>> children(count + 1); // the last list is the outline's own
    for (int i = 0; i < count; ++i)
        children[parent[i] < 0 ? count : parent[i]].append(i);
    QList<int> descendants(count, 0);
    for (int i = count - 1; i >= 0; --i)
        if (parent[i] >= 0)
            descendants[parent[i]] += descendants[i] + 1;

    const int size = sizeMatch.captured(1).toInt();
    const int outlineNumber = size;
    auto numberOf = [&](int i) { return i < 0 ? outlineNumber : size + 1 + i; };
    auto ref = [](int n) { return QByteArray::number(n) + " 0 R"; };

    QByteArray out = pdf;
    if (!out.endsWith('\n'))
        out += '\n';
    QList<std::pair<int, qint64>> written; // object number, offset
    auto write = [&](int n, int generation, const QByteArray &body) {
        written.append({n, out.size()});
        out += QByteArray::number(n) + ' ' + QByteArray::number(generation) + " obj\n" + body +
               "\nendobj\n";
    };

    const QList<int> &top = children[count];
    QByteArray outline = "<<\n/Type /Outlines\n";
    if (!top.isEmpty())
        outline += "/First " + ref(numberOf(top.front())) + "\n/Last " + ref(numberOf(top.back())) +
                   "\n/Count " + QByteArray::number(count) + '\n';
    write(outlineNumber, 0, outline + ">>");
    for (int i = 0; i < count; ++i) {
        const OutlineEntry &e = entries.at(i);
        const QList<int> &siblings = children[parent[i] < 0 ? count : parent[i]];
        const qsizetype at = siblings.indexOf(i);
        QByteArray item =
            "<<\n/Title " + textString(e.Title) + "\n/Parent " + ref(numberOf(parent[i])) + '\n';
        if (at > 0)
            item += "/Prev " + ref(numberOf(siblings.at(at - 1))) + '\n';
        if (at + 1 < siblings.size())
            item += "/Next " + ref(numberOf(siblings.at(at + 1))) + '\n';
        if (!children[i].isEmpty())
            item += "/First " + ref(numberOf(children[i].front())) + "\n/Last " +
                    ref(numberOf(children[i].back())) + "\n/Count " +
                    QByteArray::number(descendants[i]) + '\n';
        const Page &page = pages.at(e.Page);
        item +=
            "/Dest [" + page.Object.text() + " /XYZ 0 " + number(page.Top - e.Top) + " null]\n>>";
        write(numberOf(i), 0, item);
    }
    // The catalog again, under its own number, now with the outline, which the viewer opens.
    QByteArray newCatalog = catalog.chopped(2);
    newCatalog += "/Outlines " + ref(outlineNumber) + "\n/PageMode /UseOutlines\n>>";
    write(root->Number, root->Generation, newCatalog);

    const qint64 xref = out.size();
    out += "xref\n";
    auto entry = [](qint64 offset, int generation) {
        return QByteArray::number(offset).rightJustified(10, '0') + ' ' +
               QByteArray::number(generation).rightJustified(5, '0') + " n \n";
    };
    out +=
        QByteArray::number(root->Number) + " 1\n" + entry(written.back().second, root->Generation);
    out += QByteArray::number(size) + ' ' + QByteArray::number(count + 1) + '\n';
    for (qsizetype i = 0; i + 1 < written.size(); ++i)
        out += entry(written.at(i).second, 0);

    QByteArray newTrailer = "trailer\n<<\n/Size " + QByteArray::number(size + count + 1) +
                            "\n/Root " + root->text() + '\n';
    if (const auto info = refOf(trailer, "/Info"))
        newTrailer += "/Info " + info->text() + '\n';
    static const QRegularExpression id(u"/ID\\s*\\[[^\\]]*\\]"_s);
    if (const auto idMatch = id.match(QString::fromLatin1(trailer)); idMatch.hasMatch())
        newTrailer += idMatch.captured(0).toLatin1() + '\n';
    newTrailer += "/Prev " + QByteArray::number(previous) + "\n>>\nstartxref\n" +
                  QByteArray::number(xref) + "\n%%EOF\n";
    return out + newTrailer;
}

} // namespace manual
