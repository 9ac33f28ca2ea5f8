#include "app/Dialogs.h"

#include "app/Question.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

void WidgetDialogs::showMessage(QWidget *parent, const QString &text)
{
    QMessageBox::information(parent, QStringLiteral("Halvor Vantix Lumetry Tool"), text);
}

QString WidgetDialogs::askLanguage(TFrm_Question *form, const QStringList &languages)
{
    return form->AskLanguage(languages);
}

void WidgetDialogs::openDocument(const QString &pathOrUrl)
{
    const QUrl url = pathOrUrl.contains(u"://") ? QUrl(pathOrUrl) : QUrl::fromLocalFile(pathOrUrl);
    QDesktopServices::openUrl(url);
}
