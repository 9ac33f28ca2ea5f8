#include "core/config/RecentFiles.h"

#include <QUrl>

namespace {

const QString RecentSection = QStringLiteral("Recent Files");
const QString FolderSection = QStringLiteral("Recent Folders");
const std::array<const char *, 3> FolderKeys{"Project", "Settings", "Report"};

QString fileKey(qsizetype n)
{
    return QStringLiteral("File%1").arg(n + 1);
}

QString encoded(const QString &path)
{
    return path.isEmpty() ? QString() : QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

QString decoded(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && url.isLocalFile() ? url.toLocalFile() : QString();
}

} // namespace

void TRecentFiles::add(const QString &path)
{
    Files.removeAll(path);
    Files.prepend(path);
    while (Files.size() > MaxFiles)
        Files.removeLast();
}

void TRecentFiles::remove(const QString &path)
{
    Files.removeAll(path);
}

TRecentFiles readRecentFiles(const IniFile &ini)
{
    TRecentFiles recent;
    for (qsizetype n = 0; n < TRecentFiles::MaxFiles; ++n) {
        const QString path = decoded(ini.readString(RecentSection, fileKey(n), QString()));
        if (!path.isEmpty() && !recent.Files.contains(path))
            recent.Files << path;
    }
    for (size_t k = 0; k < FolderKeys.size(); ++k)
        recent.Folders[k] =
            decoded(ini.readString(FolderSection, QLatin1String(FolderKeys[k]), QString()));
    return recent;
}

void writeRecentFiles(IniFile &ini, const TRecentFiles &recent)
{
    // Every key is written, an unused one empty, so a shorter list leaves no stale entry.
    for (qsizetype n = 0; n < TRecentFiles::MaxFiles; ++n)
        ini.writeString(RecentSection, fileKey(n), encoded(recent.Files.value(n)));
    for (size_t k = 0; k < FolderKeys.size(); ++k)
        ini.writeString(FolderSection, QLatin1String(FolderKeys[k]), encoded(recent.Folders[k]));
}
