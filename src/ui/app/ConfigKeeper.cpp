#include "ui/app/ConfigKeeper.h"

#include "core/captions/Captions.h"

#include <QFileInfo>

QStringList TConfigKeeper::TProblems::messages(const TCaptions &captions, const QString &path) const
{
    QStringList messages;
    if (Unreadable)
        messages << captions.ConfigUnreadable.arg(path, Unreadable->messageIn(captions));
    if (WriteError)
        messages << captions.ConfigWriteError.arg(path, WriteError->messageIn(captions));
    if (!ValueErrors.isEmpty()) {
        QStringList lines;
        for (const ConfigError &e : ValueErrors)
            lines << captions.ConfigValueError.arg(e.file, e.section, e.key, e.text);
        messages << lines.join(QStringLiteral("\r\n\r\n"));
    }
    return messages;
}

TConfigKeeper::TProblems
TConfigKeeper::read(const std::function<QString(const QStringList &)> &askLanguage)
{
    const ConfigReadResult result = readConfiguration(m_path, m_state, askLanguage);
    return {result.writeError, result.conversionErrors, result.unreadable};
}

TConfigKeeper::TProblems TConfigKeeper::write()
{
    return {writeConfiguration(m_path, m_state), {}, {}};
}

TConfigKeeper::TProblems TConfigKeeper::selectDevice(const QString &name)
{
    const QString previous = m_state.SelectedDevice;
    m_state.SelectedDevice = name;
    TProblems problems = write();
    if (!problems.stored())
        m_state.SelectedDevice = previous;
    return problems;
}

void TConfigKeeper::keepGeometry(const QRect &outer)
{
    m_state.Device.PosY = outer.top();
    m_state.Device.PosX = outer.left();
    m_state.Device.Height = outer.height();
    m_state.Device.Width = outer.width();
}

void TConfigKeeper::fileUsed(const QString &path, TRecentFiles::Folder kind, bool listed)
{
    const QFileInfo info(path);
    m_state.Recent.setFolder(kind, info.absolutePath());
    if (listed)
        m_state.Recent.add(info.absoluteFilePath());
    storeRecent();
}

void TConfigKeeper::forget(const QString &path)
{
    m_state.Recent.remove(path);
    storeRecent();
}

void TConfigKeeper::clearRecentFiles()
{
    m_state.Recent.Files.clear();
    storeRecent();
}

void TConfigKeeper::storeRecent()
{
    storeRecentFiles(m_path, m_state);
}
