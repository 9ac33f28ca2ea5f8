#include "app/Dialogs.h"

#include "app/Question.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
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

QString WidgetDialogs::openFileName(QWidget *parent, const QString &title, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, title, QString(), filter);
}

QString WidgetDialogs::saveFileName(QWidget *parent, const QString &defaultName,
                                    const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, QString(), defaultName, filter);
}

bool WidgetDialogs::askYesNo(QWidget *parent, const QString &text)
{
    return QMessageBox::information(parent, QStringLiteral("Halvor Vantix Lumetry Tool"), text,
                                    QMessageBox::Yes | QMessageBox::No,
                                    QMessageBox::Yes) != QMessageBox::No;
}

std::optional<QColor> WidgetDialogs::pickColour(QWidget *parent, const QColor &initial)
{
    const QColor colour = QColorDialog::getColor(initial, parent);
    if (!colour.isValid())
        return std::nullopt;
    return colour;
}
