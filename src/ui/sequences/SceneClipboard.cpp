#include "ui/sequences/SceneClipboard.h"

#include "core/files/ProjectFile.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

const QString SceneMimeType = QStringLiteral("application/x-lumetry-scenes");

} // namespace

namespace SceneClipboard {

void Put(const QList<TScene> &scenes)
{
    const QString text = SceneLinesText(scenes);
    auto *mime = new QMimeData;
    mime->setText(text);
    mime->setData(SceneMimeType, text.toLatin1());
    QGuiApplication::clipboard()->setMimeData(mime);
}

ReadResult<QList<TScene>> Take()
{
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    QString text;
    if (mime && mime->hasFormat(SceneMimeType))
        text = QString::fromLatin1(mime->data(SceneMimeType));
    else if (mime && mime->hasText())
        text = mime->text();
    return ReadSceneLines(text);
}

} // namespace SceneClipboard
