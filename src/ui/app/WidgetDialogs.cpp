#include "ui/app/WidgetDialogs.h"

#include "core/captions/Captions.h"
#include "ui/app/Question.h"
#include "ui/common/Keyboard.h"
#include "ui/common/Widgets.h"
#include "ui/sequences/FadeHoldDialog.h"
#include "ui/sequences/GenerateDialog.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QUrl>

void WidgetDialogs::showMessage(QWidget *parent, const QString &text, TMessageKind kind)
{
    const QString title = QStringLiteral("Halvor Vantix Lumetry Tool");
    switch (kind) {
    case TMessageKind::Information:
        QMessageBox::information(parent, title, text);
        break;
    case TMessageKind::Warning:
        QMessageBox::warning(parent, title, text);
        break;
    case TMessageKind::Critical:
        QMessageBox::critical(parent, title, text);
        break;
    }
}

QString WidgetDialogs::askLanguage(TFrm_Question *form, const QStringList &languages)
{
    return form->AskLanguage(languages);
}

bool WidgetDialogs::openDocument(const QString &pathOrUrl)
{
    const QUrl url = pathOrUrl.contains(u"://") ? QUrl(pathOrUrl) : QUrl::fromLocalFile(pathOrUrl);
    return QDesktopServices::openUrl(url);
}

QString WidgetDialogs::openFileName(QWidget *parent, const QString &title, const QString &filter,
                                    const QString &folder)
{
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

QString WidgetDialogs::saveFileName(QWidget *parent, const QString &defaultName,
                                    const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, QString(), defaultName, filter);
}

bool WidgetDialogs::askYesNo(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Halvor Vantix Lumetry Tool"), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(QStringLiteral("YesNoQuestion"));
    box.setDefaultButton(QMessageBox::Yes);
    // Only No says no: Esc and the close box go on, as Yes does. Left to itself the box would
    // take No for them.
    box.setEscapeButton(QMessageBox::Yes);
    return box.exec() != QMessageBox::No;
}

bool WidgetDialogs::confirm(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Halvor Vantix Lumetry Tool"), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(QStringLiteral("ConfirmQuestion"));
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::optional<bool> WidgetDialogs::askYesNoCancel(QWidget *parent, const QString &text)
{
    switch (QMessageBox::question(parent, QStringLiteral("Halvor Vantix Lumetry Tool"), text,
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                  QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return true;
    case QMessageBox::No:
        return false;
    default:
        return std::nullopt;
    }
}

std::optional<QColor> WidgetDialogs::pickColour(QWidget *parent, const QColor &initial)
{
    const QColor colour = QColorDialog::getColor(initial, parent);
    if (!colour.isValid())
        return std::nullopt;
    return colour;
}

TSaveChoice WidgetDialogs::askSaveChanges(QWidget *parent, const QString &text,
                                          const std::array<QString, 3> &buttons)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Halvor Vantix Lumetry Tool"), text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("SaveChangesQuestion"));
    box.button(QMessageBox::Save)->setText(buttons[0]);
    box.button(QMessageBox::Discard)->setText(buttons[1]);
    box.button(QMessageBox::Cancel)->setText(buttons[2]);
    // Alt and a letter answer it, as in the menus; the captions stay plain text.
    GiveMnemonics(QList<QAbstractButton *>{box.button(QMessageBox::Save),
                                           box.button(QMessageBox::Discard),
                                           box.button(QMessageBox::Cancel)});
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return TSaveChoice::Save;
    case QMessageBox::Discard:
        return TSaveChoice::Discard;
    default:
        return TSaveChoice::Cancel;
    }
}

TRecoveryChoice WidgetDialogs::askRecovery(QWidget *parent, const QString &text,
                                           const std::array<QString, 2> &buttons)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Halvor Vantix Lumetry Tool"), text,
                    QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("RecoveryQuestion"));
    QPushButton *restore = box.addButton(buttons[0], QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(buttons[1], QMessageBox::DestructiveRole);
    GiveMnemonics(QList<QAbstractButton *>{restore, discard});
    box.setDefaultButton(restore);
    // No escape button: neither Esc nor the title bar can close it without an answer.
    box.exec();
    if (box.clickedButton() == restore)
        return TRecoveryChoice::Restore;
    if (box.clickedButton() == discard)
        return TRecoveryChoice::Discard;
    return TRecoveryChoice::Unanswered;
}

std::optional<std::pair<int, int>>
WidgetDialogs::askSceneRange(QWidget *parent, const QString &title, const QString &fromLabel,
                             const QString &toLabel, const QString &cancelText, int count,
                             int current)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("SceneRangeDialog"));
    dialog.setWindowTitle(title);
    auto *form = new QFormLayout(&dialog);
    auto spin = [&](const char *name, const QString &label) {
        return SceneSpinBox(form, name, label, count, current);
    };
    QSpinBox *from = spin("spnFrom", fromLabel);
    QSpinBox *to = spin("spnTo", toLabel);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Cancel)->setText(cancelText);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    from->setFocus();
    from->selectAll();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return std::pair{from->value(), to->value()};
}

std::optional<TFadeHoldChoice> WidgetDialogs::askFadeHold(QWidget *parent,
                                                          const TCaptions &captions, int count,
                                                          int current, int fadeStep, int holdStep)
{
    TFadeHoldDialog dialog(parent, captions, count, current, fadeStep, holdStep);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Choice();
}

std::optional<TGenerateSettings> WidgetDialogs::askGenerate(QWidget *parent,
                                                            const TCaptions &captions,
                                                            const TGenerateSettings &initial)
{
    TGenerateDialog dialog(parent, captions, *this, initial);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Settings();
}

namespace {

// The values of key in section of an ini-like desktop file, split at ';'.
QStringList desktopListValue(const QString &path, const QString &section, const QString &key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool inSection = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'[')) {
            inSection = line == u'[' + section + u']';
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (inSection && equals > 0 && line.left(equals).trimmed() == key)
            return line.mid(equals + 1).split(u';', Qt::SkipEmptyParts);
    }
    return {};
}

bool installedEntry(const QString &entry, const QStringList &dataDirs)
{
    for (const QString &dir : dataDirs)
        if (QFileInfo(QDir(dir).filePath(QStringLiteral("applications/") + entry)).isFile())
            return true;
    return false;
}

} // namespace

QString DefaultApplicationFromFiles(const QString &mimeType, const QStringList &configDirs,
                                    const QStringList &dataDirs)
{
    QStringList lists;
    for (const QString &dir : configDirs)
        lists << QDir(dir).filePath(QStringLiteral("mimeapps.list"));
    for (const QString &dir : dataDirs)
        lists << QDir(dir).filePath(QStringLiteral("applications/mimeapps.list"));
    for (const QString &list : std::as_const(lists))
        for (const QString &entry :
             desktopListValue(list, QStringLiteral("Default Applications"), mimeType))
            if (installedEntry(entry.trimmed(), dataDirs))
                return entry.trimmed();
    for (const QString &dir : dataDirs) {
        const QString cache = QDir(dir).filePath(QStringLiteral("applications/mimeinfo.cache"));
        for (const QString &entry : desktopListValue(cache, QStringLiteral("MIME Cache"), mimeType))
            if (installedEntry(entry.trimmed(), dataDirs))
                return entry.trimmed();
    }
    return {};
}

QString WidgetDialogs::defaultApplication(const QString &mimeType)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QStringList dataDirs =
        QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    // xdg-mime knows the desktop's own rules best; without it, the same files are read here.
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (!xdgMime.isEmpty()) {
        QProcess query;
        query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
        if (query.waitForFinished(3000) && query.exitStatus() == QProcess::NormalExit) {
            const QString entry = QString::fromUtf8(query.readAllStandardOutput()).trimmed();
            return !entry.isEmpty() && installedEntry(entry, dataDirs) ? entry : QString();
        }
        query.kill();
        query.waitForFinished(500);
    }
    return DefaultApplicationFromFiles(
        mimeType, QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation),
        dataDirs);
#else
    // Elsewhere the shell always answers, with its own "open with" question if need be.
    Q_UNUSED(mimeType);
    return QStringLiteral("shell");
#endif
}

int WidgetDialogs::askChoice(QWidget *parent, const QString &text, const QStringList &buttons)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Halvor Vantix Lumetry Tool"), text,
                    QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("ChoiceQuestion"));
    QList<QAbstractButton *> made;
    for (qsizetype i = 0; i < buttons.size(); ++i)
        made << box.addButton(buttons.at(i), i + 1 == buttons.size() ? QMessageBox::RejectRole
                                                                     : QMessageBox::AcceptRole);
    if (made.isEmpty())
        return -1;
    GiveMnemonics(made);
    box.setDefaultButton(qobject_cast<QPushButton *>(made.first()));
    box.setEscapeButton(made.last());
    box.exec();
    return int(made.indexOf(box.clickedButton()));
}
