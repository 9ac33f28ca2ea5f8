#include "core/config/IniFile.h"

#include "core/io/TextCodec.h"

#include "core/io/SaveFile.h"

#include <QFile>
#include <QSet>

namespace {

// Section header "[name]": returns the name, or a null string for any other line.
QString sectionName(const QString &line)
{
    const QString t = line.trimmed();
    if (!t.startsWith(u'['))
        return {};
    const qsizetype close = t.indexOf(u']');
    if (close < 0)
        return {};
    return t.mid(1, close - 1).trimmed();
}

bool isComment(const QString &line)
{
    const QString t = line.trimmed();
    return t.startsWith(u';');
}

// Key name of a "key=value" line, or a null string.
QString keyName(const QString &line)
{
    if (isComment(line))
        return {};
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return {};
    const QString k = line.left(eq).trimmed();
    return k.isEmpty() ? QString() : k;
}

} // namespace

IniFile IniFile::fromBytes(const QByteArray &bytes)
{
    IniFile ini;
    // An editor that saved the file as UTF-8 may have put a byte-order mark before the first
    // section; it is no part of the header line. toBytes() writes none back. A file saved so
    // twice has two: all go, or the second would come back as the next reading's mark.
    QByteArrayView content(bytes);
    while (content.startsWith("\xEF\xBB\xBF"))
        content = content.sliced(3);
    const QString text = textcodec::fromWindows1252(content);
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start < n) {
        qsizetype i = start;
        while (i < n && text[i] != u'\r' && text[i] != u'\n')
            ++i;
        ini.m_lines.push_back({text.mid(start, i - start)});
        if (i < n && text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            i += 2;
        else if (i < n)
            ++i;
        start = i;
    }
    return ini;
}

QByteArray IniFile::toBytes() const
{
    QString text;
    for (const Line &l : m_lines) {
        text += l.text;
        text += u"\r\n";
    }
    return textcodec::toWindows1252(text);
}

std::optional<FileProblem> IniFile::loadFile(const QString &path)
{
    m_lines.clear();
    m_indexed = false;
    if (!QFile::exists(path))
        return std::nullopt;
    auto bytes = readWholeFile(path);
    if (auto *problem = std::get_if<FileProblem>(&bytes))
        return *problem;
    *this = fromBytes(std::get<QByteArray>(bytes));
    return std::nullopt;
}

bool IniFile::load(const QString &path, QString *errorText)
{
    const auto problem = loadFile(path);
    if (problem && errorText)
        *errorText = problem->message;
    return !problem;
}

std::optional<FileProblem> IniFile::saveFile(const QString &path) const
{
    return saveFileAtomically(path, toBytes());
}

bool IniFile::save(const QString &path, QString *errorText) const
{
    const auto problem = saveFile(path);
    if (problem && errorText)
        *errorText = problem->message;
    return !problem;
}

void IniFile::buildIndex() const
{
    if (m_indexed)
        return;
    m_index.clear();
    SectionIndex *current = nullptr;
    for (int i = 0; i < lineCount(); ++i) {
        const QString &text = m_lines[size_t(i)].text;
        const QString name = sectionName(text);
        if (!name.isNull()) {
            const QString folded = name.toCaseFolded();
            // A section named twice: only the first is read, as a plain search would find.
            current = m_index.contains(folded) ? nullptr : &m_index[folded];
            if (current)
                current->HeaderLine = i;
            continue;
        }
        if (!current)
            continue;
        const QString key = keyName(text);
        if (!key.isNull()) {
            const QString folded = key.toCaseFolded();
            if (!current->Keys.contains(folded))
                current->Keys.insert(folded, i);
        }
    }
    m_indexed = true;
}

const IniFile::SectionIndex *IniFile::indexOf(const QString &section) const
{
    buildIndex();
    const auto it = m_index.constFind(section.toCaseFolded());
    return it == m_index.cend() ? nullptr : &*it;
}

int IniFile::findSection(const QString &section) const
{
    const SectionIndex *s = indexOf(section);
    return s ? s->HeaderLine : -1;
}

int IniFile::sectionEnd(int sectionLine) const
{
    int i = sectionLine + 1;
    while (i < lineCount() && sectionName(m_lines[size_t(i)].text).isNull())
        ++i;
    return i;
}

int IniFile::findKey(const QString &section, const QString &key) const
{
    const SectionIndex *s = indexOf(section);
    return s ? s->Keys.value(key.toCaseFolded(), -1) : -1;
}

bool IniFile::hasSection(const QString &section) const
{
    return findSection(section) >= 0;
}

bool IniFile::hasKey(const QString &section, const QString &key) const
{
    return findKey(section, key) >= 0;
}

QString IniFile::readString(const QString &section, const QString &key,
                            const QString &defaultValue) const
{
    const int k = findKey(section, key);
    if (k < 0)
        return defaultValue;
    const QString &line = m_lines[size_t(k)].text;
    return line.mid(line.indexOf(u'=') + 1).trimmed();
}

QStringList IniFile::keys(const QString &section) const
{
    QStringList result;
    const int s = findSection(section);
    if (s < 0)
        return result;
    const int end = sectionEnd(s);
    QSet<QString> seen;
    for (int i = s + 1; i < end; ++i) {
        const QString k = keyName(m_lines[size_t(i)].text);
        if (k.isNull())
            continue;
        const QString folded = k.toCaseFolded();
        if (!seen.contains(folded)) {
            seen.insert(folded);
            result << k;
        }
    }
    return result;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    writeLine(section, key, value);
    m_indexed = false;
}

void IniFile::writeLine(const QString &section, const QString &key, const QString &value)
{
    int s = findSection(section);
    if (s < 0) {
        if (!m_lines.empty() && !m_lines.back().text.trimmed().isEmpty())
            m_lines.push_back({QString()});
        m_lines.push_back({u'[' + section + u']'});
        m_lines.push_back({key + u'=' + value});
        return;
    }
    const int k = findKey(section, key);
    if (k >= 0) {
        // Keep the key's spelling as the file has it.
        m_lines[size_t(k)].text = keyName(m_lines[size_t(k)].text) + u'=' + value;
        return;
    }
    // A new key goes after the section's last non-blank line, before the blank lines that
    // separate it from the next section.
    int insertAt = sectionEnd(s);
    while (insertAt > s + 1 && m_lines[size_t(insertAt - 1)].text.trimmed().isEmpty())
        --insertAt;
    m_lines.insert(m_lines.begin() + insertAt, {key + u'=' + value});
}
